// SPDX-License-Identifier: GPL-3.0-or-later
// The map board for screen readers.
#include "ui/controls/TMapBoardAccessible.h"

#include <QCoreApplication>
#include <QStringList>

#include "flow/Game.h"
#include "model/Messages.h"
#include "ui/Translations.h"
#include "ui/ZoneNames.h"
#include "ui/controls/TMapBoard.h"

namespace vexor {

namespace {

// One zone of the board: no object of its own, everything read from the board's game.
class TZoneAccessible : public QAccessibleInterface {
 public:
  // Holds a reference to the board's interface, which deletes its zone interfaces in its
  // destructor, so the reference does not outlive its target.
  TZoneAccessible(TMapBoardAccessible& board, int zone) : Board(board), Zone(zone) {}

  // A reader may keep this interface while the board loses its game or shows one with fewer zones.
  // The name, rectangle and state therefore check this before they read the zone.
  bool isValid() const override { return Board.isValid() && Game() && Zone < Game()->World.Count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return Board.window(); }
  QAccessibleInterface* parent() const override { return &Board; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::ListItem; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return ZoneAccessibleName(*Game(), Zone);
    if (t == QAccessible::Description) return ZoneAccessibleDescription(*Game(), Zone);
    return {};
  }

  QRect rect() const override {
    if (!isValid()) return {};
    const TMapBoard* board = Board.Board();
    const QRect onBoard = board->OnBoard(board->ZoneRect(Game()->World.Tile(Zone)));
    // Only the corner needs mapping to the screen; the size is already in zoomed widget pixels.
    // ZoneRect makes the rectangle follow a shake.
    return {board->mapToGlobal(onBoard.topLeft()), onBoard.size()};
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const TMapBoard* board = Board.Board();
    s.focusable = true;
    s.selectable = true;
    // Selected and focused are separate: the selection comes from the game's state, the focus from
    // the keyboard cursor, and that only while the board has the focus.
    s.selected = Game()->State.SelectedZone == Zone;
    s.focused = board->hasFocus() && board->CursorZone() == Zone;
    return s;
  }

 private:
  // The board pointer is null once the widget is gone, so this gives null both then and when no
  // game is shown.
  const TGame* Game() const { return Board.Board() ? Board.Board()->ShownGame() : nullptr; }

  TMapBoardAccessible& Board;
  int Zone;
};

}  // namespace

QString ZoneAccessibleName(const TGame& game, int zone) { return ZoneName(game.World, game.World.Tile(zone)); }

// Builds up to two sentences: the owner, for land zones only, and the units. Counts of zero are
// left out, and so is a nation without units; commas part the unit types and semicolons the
// nations. Each pattern is translated whole, so a language can reorder its parts.
QString ZoneAccessibleDescription(const TGame& game, int zone) {
  const TVexorTileBase& tile = game.World.Tile(zone);
  QStringList sentences;
  if (const TVexorTile* land = tile.IsLand() ? tile.AsLand() : nullptr)
    sentences << QCoreApplication::translate("TMapBoardAccessible", "Held by %1.", "a land zone's owner")
                     .arg(GameText(NationName(land->Nation)));
  QStringList nations;
  for (int n = 0; n < NationRowCount; ++n) {
    const auto nation = static_cast<TNation>(n);
    QStringList units;
    for (int t = 0; t < UnitTypeCount; ++t)
      if (const int count = tile.Count(nation, static_cast<TUnitType>(t)); count > 0)
        units << QCoreApplication::translate("TMapBoardAccessible", "%1 %2", "a count of units and their type's name")
                     .arg(count)
                     .arg(GameText(UnitName(static_cast<TUnitType>(t))));
    if (!units.isEmpty())
      nations << QCoreApplication::translate("TMapBoardAccessible", "%1 %2", "a nation and its units in a zone")
                     .arg(GameText(NationName(nation)), units.join(", "));
  }
  sentences << (nations.isEmpty()
                    ? QCoreApplication::translate("TMapBoardAccessible", "No units.")
                    : QCoreApplication::translate("TMapBoardAccessible", "Units: %1.", "the units in a zone, by nation")
                          .arg(nations.join("; ")));
  return sentences.join(' ');
}

// The list has its full size from the start, with 0 for a zone whose interface has not been made,
// so a zone's number is its index throughout.
TMapBoardAccessible::TMapBoardAccessible(TMapBoard* board)
    : QAccessibleWidget(board, QAccessible::List), Children(ZoneCount, 0) {}

TMapBoardAccessible::~TMapBoardAccessible() {
  // Registered interfaces belong to Qt's cache, so they are deleted through it by id, not with
  // delete.
  for (QAccessible::Id id : Children)
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

// The cast relies on the constructor, which takes nothing but a TMapBoard.
TMapBoard* TMapBoardAccessible::Board() const { return static_cast<TMapBoard*>(widget()); }

int TMapBoardAccessible::childCount() const {
  const TGame* game = Board()->ShownGame();
  return game ? game->World.Count() : 0;
}

QAccessibleInterface* TMapBoardAccessible::child(int index) const {
  // Two upper limits: the child count follows the game shown and is 0 without one, while the list
  // of ids has a fixed size.
  if (index < 0 || index >= childCount() || index >= static_cast<int>(Children.size())) return nullptr;
  // A reference into the list, so the id from the first registration is kept and later calls
  // return the same interface.
  QAccessible::Id& id = Children[static_cast<size_t>(index)];
  if (id == 0)
    id = QAccessible::registerAccessibleInterface(new TZoneAccessible(
        const_cast<TMapBoardAccessible&>(*this), index));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  return QAccessible::accessibleInterface(id);
}

// Looks only among interfaces already made and creates none; one that child() never handed out
// gives -1.
int TMapBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < static_cast<int>(Children.size()); ++i)
    if (Children[static_cast<size_t>(i)] != 0 &&
        QAccessible::accessibleInterface(Children[static_cast<size_t>(i)]) == child)
      return i;
  return -1;
}

QAccessibleInterface* TMapBoardAccessible::childAt(int x, int y) const {
  // Goes from screen to widget coordinates; ZoneAt then allows for the zoom.
  const int zone = Board()->ZoneAt(Board()->mapFromGlobal(QPoint(x, y)));
  return zone == NoZone ? nullptr : child(zone);
}

QAccessibleInterface* TMapBoardAccessible::focusChild() const {
  const int cursor = Board()->CursorZone();
  return Board()->hasFocus() && cursor != NoZone ? child(cursor) : nullptr;
}

// Returning null for other objects lets Qt go on to its other factories.
QAccessibleInterface* TMapBoardAccessible::Factory(const QString&, QObject* object) {
  if (auto* board = qobject_cast<TMapBoard*>(object)) return new TMapBoardAccessible(board);
  return nullptr;
}

void AnnounceCursorZone(TMapBoard& board, int zone) {
  // Does nothing when no assistive tool is active, or when the board lacks the focus, as when the
  // cursor is set by code. SetCursorZone calls this after storing the cursor, so focusChild
  // already agrees with the event.
  if (!QAccessible::isActive() || zone == NoZone || !board.hasFocus()) return;
  QAccessibleEvent focus(&board, QAccessible::Focus);
  // Zones have no QObject, so the event names the board and gives the zone as the child index,
  // which child() resolves.
  focus.setChild(zone);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace vexor
