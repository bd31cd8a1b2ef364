// SPDX-License-Identifier: GPL-3.0-or-later
// The map board as screen readers see it: a list whose items are the 114 zones, each
// with its name and, as its description, its owner and the units in it. The zone under
// the keyboard cursor is the focused item, and a move of the cursor is announced.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <vector>

namespace vexor {

class TGame;
class TMapBoard;

// What a screen reader says of a zone beside its name: "Held by Germany. Units: Germany
// 6 Infantry, 2 Armor; France 1 Fighter." ("No units." for an empty one).
QString ZoneAccessibleDescription(const TGame& game, int zone);
// The zone's name on the screen (sea zones are named by their coasts).
QString ZoneAccessibleName(const TGame& game, int zone);

class TMapBoardAccessible : public QAccessibleWidget {
 public:
  explicit TMapBoardAccessible(TMapBoard* board);
  ~TMapBoardAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  TMapBoard* Board() const;

  // The factory that gives every board this interface.
  static QAccessibleInterface* Factory(const QString& className, QObject* object);

 private:
  mutable std::vector<QAccessible::Id> Children;  // created when first asked for; 0 not yet
};

// The board tells screen readers the cursor went to a zone.
void AnnounceCursorZone(TMapBoard& board, int zone);

}  // namespace vexor
