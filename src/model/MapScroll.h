// SPDX-License-Identifier: GPL-3.0-or-later
// The map's scroll arithmetic: where GoToZone scrolls, when the map-edge buttons show, and
// how the locator turns a mouse position into a scroll position.
#pragma once

namespace vexor {

// GoToZone along one axis: the scroll position that brings a zone starting at zoneStart
// into a view viewExtent wide (the scroll box's width or height) over a map mapExtent long.
int GoToZoneScroll(int zoneStart, int viewExtent, int mapExtent);

// The map-edge buttons: the left one while the map is scrolled to its left end, the right
// one while it is scrolled to its right end (both on a window wider than the map).
struct TEdgeButtons {
  bool Left = false;
  bool Right = false;
};
TEdgeButtons EdgeButtonsVisible(int position, int range, int clientWidth);

// The locator's scale along one axis: map pixels per locator pixel, from the scroll box's
// range and extent and the locator's extent; 0 while it cannot be computed.
float LocatorScale(int range, int boxExtent, int locatorExtent);
// The locator's mouse position as a map scroll position (MouseX, MouseY): may be negative.
int LocatorMouse(int mouse, float scale, int boxExtent);
// The position the scroll box is given: the mouse position kept within 0 .. range.
int LocatorScrollPosition(int mouse, float scale, int boxExtent, int range);

}  // namespace vexor
