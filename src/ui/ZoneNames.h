// SPDX-License-Identifier: GPL-3.0-or-later
// The name a zone goes by on the screen. Land zones have their own; the world gives sea
// zones none, so they are named by the coasts they touch.
#pragma once

#include <QString>

namespace vexor {

class TWorld;
class TVexorTileBase;

// A land zone's name; a sea zone's "Sea off England and France" from the first two land
// zones it reaches, "Sea off England" from one, "Open Sea" from none.
QString ZoneName(const TWorld& world, const TVexorTileBase& zone);

}  // namespace vexor
