// SPDX-License-Identifier: GPL-3.0-or-later
// What the status bar says when a zone click moves nothing: the move check's refusal as a
// whole sentence naming the zones.
#pragma once

#include <QString>
#include <cstdint>

namespace vexor {

class TGame;
enum class TRefusal : uint8_t;

// The sentence for a refused move from source into target, or for a source that could not
// arm its stack (target NoZone); empty for a refusal no click gives.
QString MoveRefusalText(const TGame& game, int source, int target, TRefusal refusal);

}  // namespace vexor
