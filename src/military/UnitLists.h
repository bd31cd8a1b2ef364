// SPDX-License-Identifier: GPL-3.0-or-later
// What the Unit List and Troop Deployment windows show: their rows, item texts and order.
#pragma once

#include <string>
#include <vector>

#include "model/GameState.h"
#include "model/Nations.h"
#include "model/VexorTile.h"
#include "model/World.h"

namespace vexor {

// Item texts are sorted as the windows' sorted lists sort them: as text, letter case aside.
bool ListTextLess(const std::string& a, const std::string& b);

// One row of the Unit List window: units of one nation and type in the zone.
struct TUnitListRow {
  std::string Item;  // nation number, "-", type number, "-", count text ("3-0-3/5")
  TNation Nation;
  TUnitType Type;
  std::string CountText;  // active "/" active + reserve for the current nation, else the count
  bool ShowFlag;          // the neutral powers show no flag
  TSide IconSide;         // the nation's real alliance, Free-For-All aside
  std::string Caption;    // unit name and ":"
};

// FillUnitList: every nation's units in the zone, the neutral row last within each type,
// then sorted as text.
std::vector<TUnitListRow> FillUnitList(const TGameState& gs, const TVexorTileBase& zone);
// The row an item text of the list stands for (the list's draw handler splits it at "-").
TUnitListRow UnitListRowFromItem(const TGameState& gs, const std::string& item);

// One row of the Troop Deployment window.
struct TDeploymentRow {
  std::string Item;       // label, ";", moves left, ";", zone index
  std::string Label;      // the land zone's name; for sea " Air", "/Sea" or " Sea"
  std::string MovesText;  // the moves left, at most 3 characters
  int Zone;               // what a double click goes to (GoToZone)
};

struct TDeployment {
  std::vector<TDeploymentRow> Forces;    // every zone with units of the current nation
  std::vector<TDeploymentRow> Aircraft;  // zones whose aircraft have no airfield or carrier
};

// Both lists of the Troop Deployment window, each sorted as text.
TDeployment FillDeployment(const TGameState& gs, const TWorld& world);

}  // namespace vexor
