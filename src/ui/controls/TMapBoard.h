// SPDX-License-Identifier: GPL-3.0-or-later
// The board of the map (Panel2): 2650 x 1200 map pixels of navy sea with the continent
// pictures and the 114 zones painted in creation order, each zone above those created
// before it. It finds the zone under a click and plays the zones' effects. At a zoom other
// than 1 the board is that much larger or smaller on the screen; zones keep their map
// rectangles and only the drawing and the hit test scale.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>
#include <array>
#include <vector>

#include "model/Nations.h"
#include "model/VexorTile.h"
#include "model/WorldData.h"
#include "ui/controls/ZonePainter.h"
#include "ui/media/ShakeFrames.h"

namespace vexor {

class TGame;
class TAtomicPanel;

class TMapBoard : public QWidget {
  Q_OBJECT

 public:
  explicit TMapBoard(QWidget* parent = nullptr);

  // The game whose zones the board shows; nothing but the sea is painted without one.
  void SetGame(const TGame* game);
  const TGame* ShownGame() const { return Game; }

  // How large the map shows: 1 is one map pixel a screen pixel. The board takes the
  // zoomed size of the map.
  double Zoom() const { return ZoomFactor; }
  void SetZoom(double zoom);
  // A rectangle of the map as it lies on the zoomed board, and a point of the board on the map.
  QRect OnBoard(const QRect& mapRect) const;
  QPoint OnMap(QPoint boardPoint) const;

  // The zone under a point of the board: walking the zones from the last created to the
  // first, so Panama wins over the sea zone around it; NoZone where no zone lies.
  int ZoneAt(QPoint point) const;
  // Where the zone is drawn now, in map pixels: its rectangle, moved while it shakes.
  QRect ZoneRect(const TVexorTileBase& zone) const;
  // A zone's look changed: only its rectangle is painted again.
  void ZoneChanged(const TVexorTileBase& zone);

  // The keyboard's zone cursor: the arrow keys move it to the zone lying that way, Enter or
  // Space clicks it. It follows the selection and is drawn while the board has the focus;
  // screen readers hear of each zone it goes to.
  int CursorZone() const { return Cursor; }
  void SetCursorZone(int zone);

  // The zones an armed stack may move into, framed in green; the others lose the frame.
  void SetMoveTargets(const std::vector<int>& zones);
  bool IsMoveTarget(int zone) const { return zone >= 0 && zone < ZoneCount && Targets[static_cast<size_t>(zone)]; }

  // The effects; each returns when it has finished.
  void FlashZone(const TVexorTileBase& zone, TRgb color);
  // One frame: the zone drawn moved by (dx, dy), held holdMs; (0, 0) puts it back.
  void ShakeZone(const TVexorTileBase& zone, int dx, int dy, int holdMs);
  // Every frame in turn, with its circle and hidden rows, ending as the last one says.
  void PlayShake(const TVexorTileBase& zone, const std::vector<TShakeFrame>& frames);
  void AtomicBlast(const TVexorTileBase& zone);

  // The looks of a zone's effects as the board paints them; after a change, ZoneChanged.
  TZoneLook& Look(int zone) { return Looks[static_cast<size_t>(zone)]; }

 signals:
  void ZoneClicked(int zone);
  // The cursor went to the zone; the map scrolls to show it.
  void CursorMoved(int zone);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  const TGame* Game = nullptr;
  // Map pictures by place in the creation order: [0] before zone 0, [i + 1] after zone i.
  std::array<std::vector<int>, ZoneCount + 1> PicturesAfter;
  std::array<int, ZoneCount> ActiveRowTops{};
  std::array<TZoneLook, ZoneCount> Looks{};
  int ShakingZone = NoZone;
  QPoint ShakeOffset;
  int PressedZone = NoZone;
  int Cursor = NoZone;
  std::array<bool, ZoneCount> Targets{};
  double ZoomFactor = 1.0;
  void UpdateCursor();
  TAtomicPanel* panelAtomic;
};

}  // namespace vexor
