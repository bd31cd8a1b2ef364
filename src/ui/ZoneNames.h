// SPDX-License-Identifier: GPL-3.0-or-later
// The name a zone goes by on the screen. Land zones have their own; the world gives sea
// zones none, so they are named by the coasts they touch.
#pragma once

#include <QString>

namespace vexor {

class TWorld;
class TVexorTileBase;

// A land zone's name in the interface's language. A sea zone is "Sea off England and
// France" from the first two land zones its neighbour list reaches, or "Sea off England"
// from one. Where that would name two seas alike, or a sea touches no coast, it is told by
// where it lies from a coast: "Sea west of Chile", "Open Sea east of Greenland" (the
// nearest land zone a neighbouring sea touches). Every sea of the world has a name of its
// own.
QString ZoneName(const TWorld& world, const TVexorTileBase& zone);

}  // namespace vexor
