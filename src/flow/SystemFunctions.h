// SPDX-License-Identifier: GPL-3.0-or-later
// What the System Functions dialog shows; its commands are methods of TGame.
#pragma once

#include <string>

#include "model/GameState.h"

namespace vexor {

// "Turn Off So&und" while sound is on, else "Turn On So&und"; the music button likewise.
std::string SoundButtonCaption(const TGameState& gs);
std::string MusicButtonCaption(const TGameState& gs);
// "&Save the Game" and "Return to the &Game" are offered only while the game is not over.
bool OffersSaveAndReturn(const TGameState& gs);

}  // namespace vexor
