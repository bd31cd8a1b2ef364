// SPDX-License-Identifier: GPL-3.0-or-later
// The map board.
#include "ui/controls/TMapBoard.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QToolTip>
#include <cmath>

#include "flow/Game.h"
#include "model/ZoneCursor.h"
#include "ui/EffectSpeed.h"
#include "ui/NamedColours.h"
#include "ui/WaitMilliseconds.h"
#include "ui/ZoneNames.h"
#include "ui/controls/TMapBoardAccessible.h"
#include "ui/controls/ZonePainter.h"
#include "ui/media/ContinentPictures.h"
#include "ui/media/TAtomicPanel.h"

namespace vexor {

namespace {

// Paints the zones of a game over the sea and turns mouse and keyboard input into ZoneClicked and
// CursorMoved. Zones are kept in map pixels: OnBoard takes their rectangles to widget pixels for
// repaints, and OnMap takes pointer positions back for the hit test. Cursor and move target
// changes schedule a repaint of the zones concerned, while flashes and shakes paint at once and
// then wait, so they run in step with their caller. The painter reads the looks, the shake offset
// and the targets, so these are set before a repaint is asked for.
QRect ToQRect(const TRect& r) { return {r.Left, r.Top, r.Width, r.Height}; }

const QColor MoveTargetGreen(0, 230, 0);
QRect ToQRect(const TRectData& r) { return {r.Left, r.Top, r.Width, r.Height}; }

}  // namespace

TMapBoard::TMapBoard(QWidget* parent) : QWidget(parent) {
  setObjectName("Panel2");
  setFixedSize(MapWidth, MapHeight);
  // Qt does not clear the background of an opaque widget, so paintEvent has to cover the whole
  // dirty area itself; its navy fill does that.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Slot 0 is painted before zone 0 and slot i + 1 after zone i, so a picture created after zone 5
  // goes into slot 6, and one marked -1 into slot 0.
  for (int i = 0; i < static_cast<int>(MapPictures.size()); ++i)
    PicturesAfter[MapPictures[i].CreatedAfterZone + 1].push_back(i);
  ActiveRowTops.fill(DefaultActiveRowTop);
  panelAtomic = new TAtomicPanel(this);
  setFocusPolicy(Qt::StrongFocus);
  // The static initialiser runs once, so further boards do not install the factory again.
  static const bool accessible = (QAccessible::installFactory(&TMapBoardAccessible::Factory), true);
  (void)accessible;
}

void TMapBoard::SetCursorZone(int zone) {
  if (zone == Cursor) return;
  // Called on both sides of the assignment: first to repaint the zone that loses the frame, then
  // the one that gains it.
  UpdateCursor();
  Cursor = zone;
  UpdateCursor();
  AnnounceCursorZone(*this, zone);
}

void TMapBoard::SetMoveTargets(const std::vector<int>& zones) {
  std::array<bool, ZoneCount> next{};
  for (const int zone : zones)
    if (zone >= 0 && zone < ZoneCount) next[static_cast<size_t>(zone)] = true;
  // Compares with the old targets, so it must come before they are overwritten. Going from zones 3
  // and 4 to 4 and 5 repaints 3 and 5 and leaves 4 alone.
  for (size_t i = 0; i < next.size(); ++i)
    if (next[i] != Targets[i] && Game && static_cast<int>(i) < Game->World.Count())
      update(OnBoard(ZoneRect(Game->World.Tile(static_cast<int>(i)))));
  Targets = next;
}

void TMapBoard::UpdateCursor() {
  if (Game && Cursor >= 0 && Cursor < Game->World.Count()) update(OnBoard(ZoneRect(Game->World.Tile(Cursor))));
}

void TMapBoard::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  UpdateCursor();
  AnnounceCursorZone(*this, Cursor);
}

void TMapBoard::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  UpdateCursor();
}

void TMapBoard::keyPressEvent(QKeyEvent* event) {
  if (!Game || Game->World.Count() == 0) return QWidget::keyPressEvent(event);
  int dx = 0, dy = 0;
  switch (event->key()) {
    case Qt::Key_Left:
      dx = -1;
      break;
    case Qt::Key_Right:
      dx = 1;
      break;
    case Qt::Key_Up:
      dy = -1;
      break;
    case Qt::Key_Down:
      dy = 1;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (Cursor != NoZone) emit ZoneClicked(Cursor);
      return;
    default:
      return QWidget::keyPressEvent(event);
  }
  // Without a cursor yet, any arrow key starts it at zone 0. When no zone lies that way the key is
  // still used up and the cursor stays.
  const int next = Cursor == NoZone ? 0 : ZoneInDirection(Game->World, Cursor, dx, dy);
  if (next == NoZone) return;
  SetCursorZone(next);
  emit CursorMoved(next);
}

void TMapBoard::SetZoom(double zoom) {
  // Written as a negation so that NaN is turned away along with zero and negative values; the
  // conversions divide by the zoom.
  if (!(zoom > 0)) return;
  ZoomFactor = zoom;
  setFixedSize(static_cast<int>(std::lround(MapWidth * zoom)), static_cast<int>(std::lround(MapHeight * zoom)));
  update();
}

QRect TMapBoard::OnBoard(const QRect& mapRect) const {
  if (ZoomFactor == 1.0) return mapRect;
  // Rounded outwards, so that a repaint covers every pixel the zone's drawing touches.
  const QRectF r(mapRect.x() * ZoomFactor, mapRect.y() * ZoomFactor, mapRect.width() * ZoomFactor,
                 mapRect.height() * ZoomFactor);
  // At zoom 0.5 a span from 5 to 26 becomes 2.5 to 13, is aligned to 2 to 13 and then widened to 1
  // to 14.
  return r.toAlignedRect().adjusted(-1, -1, 1, 1);
}

QPoint TMapBoard::OnMap(QPoint boardPoint) const {
  // Floor, not truncation: at zoom 2 a point at -1 gives -1, whereas a cast alone would give 0 and
  // hit a zone at the board's edge.
  return {static_cast<int>(std::floor(boardPoint.x() / ZoomFactor)),
          static_cast<int>(std::floor(boardPoint.y() / ZoomFactor))};
}

void TMapBoard::SetGame(const TGame* game) {
  Game = game;
  Targets = {};
  update();
}

int TMapBoard::ZoneAt(QPoint point) const {
  if (!Game) return NoZone;
  point = OnMap(point);
  // Tests the resting bounds, not ZoneRect, so a shaking zone is still hit where it normally lies.
  // The order is the reverse of painting, so the topmost zone is found first.
  for (int i = Game->World.Count() - 1; i >= 0; --i)
    if (ToQRect(Game->World.Tile(i).Bounds).contains(point)) return i;
  return NoZone;
}

QRect TMapBoard::ZoneRect(const TVexorTileBase& zone) const {
  const QRect rect = ToQRect(zone.Bounds);
  return zone.Index == ShakingZone ? rect.translated(ShakeOffset) : rect;
}

void TMapBoard::ZoneChanged(const TVexorTileBase& zone) { update(OnBoard(ZoneRect(zone))); }

void TMapBoard::FlashZone(const TVexorTileBase& zone, TRgb color) {
  // The pause is a look only: it draws from its own generator, not the game's.
  TZoneLook& look = Look(zone.Index);
  look.FlashColor = QColor(color.R, color.G, color.B);
  look.Flashing = true;
  // repaint() paints before it returns, so the colour is drawn before the pause begins. The pause
  // is 100 to 299 ms before EffectMs adjusts it.
  repaint(OnBoard(ZoneRect(zone)));
  WaitMilliseconds(EffectMs(100 + QRandomGenerator::global()->bounded(200)));
  look.Flashing = false;
  repaint(OnBoard(ZoneRect(zone)));
  WaitMilliseconds(EffectMs(50));
}

void TMapBoard::ShakeZone(const TVexorTileBase& zone, int dx, int dy, int holdMs) {
  // Taken before the offset changes, so the repaint covers both the old and the new place. Moving
  // from 3 pixels right to 3 pixels left repaints a strip 6 pixels wider than the zone; without
  // the old place, a trail would stay behind.
  const QRect before = ZoneRect(zone);
  ShakingZone = dx == 0 && dy == 0 ? NoZone : zone.Index;
  ShakeOffset = QPoint(dx, dy);
  repaint(OnBoard(before.united(ZoneRect(zone))));
  WaitMilliseconds(EffectMs(holdMs));
}

void TMapBoard::PlayShake(const TVexorTileBase& zone, const std::vector<TShakeFrame>& frames) {
  TZoneLook& look = Look(zone.Index);
  for (const TShakeFrame& frame : frames) {
    // The radius and the shaking flag are set before ShakeZone, whose repaint shows them. They are
    // not reset after the loop, so the last frame decides how the zone is left.
    look.ExplosionRadius = frame.Radius;
    look.Shaking = frame.Shaking;
    ShakeZone(zone, frame.Dx, frame.Dy, frame.HoldMs);
  }
}

void TMapBoard::AtomicBlast(const TVexorTileBase& zone) { panelAtomic->Play(OnBoard(ToQRect(zone.Bounds))); }

bool TMapBoard::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  // The hint names the zone under the pointer, the seas too, which the map leaves unlabelled.
  const auto* help = static_cast<QHelpEvent*>(event);
  const int zone = ZoneAt(help->pos());
  if (zone == NoZone) {
    QToolTip::hideText();
    event->ignore();
  } else {
    // The rectangle is in widget pixels and tells Qt to drop the hint once the pointer leaves the
    // zone.
    const QRect rect = OnBoard(ZoneRect(Game->World.Tile(zone)));
    QToolTip::showText(help->globalPos(), ZoneName(Game->World, Game->World.Tile(zone)), this, rect);
  }
  return true;
}

void TMapBoard::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), Navy);
  // Everything below is drawn in map pixels; a zoomed board scales it.
  QRect dirty = event->rect();
  if (ZoomFactor != 1.0) {
    p.scale(ZoomFactor, ZoomFactor);
    p.setRenderHint(QPainter::SmoothPixmapTransform, ZoomFactor < 1.0);
    // Zones are compared in map pixels, so the dirty area is scaled back and rounded outwards;
    // rounding inwards could skip a zone that touches its edge.
    dirty =
        QRectF(dirty.x() / ZoomFactor, dirty.y() / ZoomFactor, dirty.width() / ZoomFactor, dirty.height() / ZoomFactor)
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1);
  }
  const auto pictures = [&](int slot) {
    for (int picture : PicturesAfter[slot])
      if (ToQRect(MapPictures[picture].Rect).intersects(dirty)) PaintMapPicture(p, picture);
  };
  pictures(0);
  if (!Game) return;
  for (int i = 0; i < Game->World.Count(); ++i) {
    const TVexorTileBase& zone = Game->World.Tile(i);
    const QRect rect = ZoneRect(zone);
    if (rect.intersects(dirty)) {
      // The save and restore pair keeps each zone's shift, clip and pens from reaching the next
      // zone or picture.
      p.save();
      p.translate(rect.topLeft());
      p.setClipRect(QRect(QPoint(0, 0), rect.size()), Qt::IntersectClip);
      TZoneLook& look = Looks[static_cast<size_t>(i)];
      look.ActiveRowTop = &ActiveRowTops[static_cast<size_t>(i)];
      PaintZone(p, Game->State, zone, look);
      if (Targets[static_cast<size_t>(i)]) {
        // Black under green: seen on the sea and on every nation's colour, and unlike the
        // keyboard cursor's dashes. Zones above cover it, as they cover the zone.
        const QRect frame = QRect(QPoint(0, 0), rect.size()).adjusted(2, 2, -3, -3);
        // The 5 pixel pen reaches 2 pixels to either side of its line, so the inset just keeps it
        // inside the zone's clip. The 3 pixel green pen then leaves a pixel of black along both
        // edges.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 5));
        p.drawRect(frame);
        p.setPen(QPen(MoveTargetGreen, 3));
        p.drawRect(frame);
      }
      p.restore();
    }
    pictures(i + 1);
  }
  // Drawn after the whole loop, so no later zone or picture covers the cursor, unlike the move
  // target frames.
  if (hasFocus() && Cursor >= 0 && Cursor < Game->World.Count()) {
    // Black under white dashes: seen on the navy sea and on every nation's colour.
    const QRect r = ZoneRect(Game->World.Tile(Cursor)).adjusted(2, 2, -3, -3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(r);
    p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    p.drawRect(r);
  }
}

void TMapBoard::mousePressEvent(QMouseEvent* event) {
  // Another button stores NoZone, which cancels a left press under way: its release then matches
  // nothing.
  PressedZone = event->button() == Qt::LeftButton ? ZoneAt(event->position().toPoint()) : NoZone;
}

void TMapBoard::mouseReleaseEvent(QMouseEvent* event) {
  // A click: pressed and released over the same zone.
  const int zone = ZoneAt(event->position().toPoint());
  const bool click = event->button() == Qt::LeftButton && zone != NoZone && zone == PressedZone;
  // Cleared before the signal goes out, so a slot that brings in further mouse events finds no
  // press pending.
  PressedZone = NoZone;
  if (click) emit ZoneClicked(zone);
}

}  // namespace vexor
