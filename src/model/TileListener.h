// SPDX-License-Identifier: GPL-3.0-or-later
// What a zone tells whoever shows it. Kept apart from the zones themselves so that the view
// interface needs no zone header.
#pragma once

namespace vexor {

class TVexorTileBase;

// Told when a zone's look changes (the map view repaints it) and when the move cursor
// must go back to normal. Rules never draw; they only notify.
class TTileListener {
 public:
  virtual ~TTileListener() = default;
  virtual void TileChanged(const TVexorTileBase& tile) = 0;
  virtual void MoveCursorChanged(bool /*moveCursor*/) {}
};

}  // namespace vexor
