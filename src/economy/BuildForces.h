// SPDX-License-Identifier: GPL-3.0-or-later
// The Build Forces dialog's arithmetic: which unit types a zone offers, how many of each
// can still be chosen, and what is left; and what the dialog shows of a type.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "flow/Game.h"
#include "model/Messages.h"

namespace vexor {

using TBuildCounts = std::array<int, UnitTypeCount>;

// The land zone's port sea zone: the zone whose code is its Port; nullptr when none is.
TVexorTileBase* PortSeaZone(TWorld& world, const TVexorTile& zone);
const TVexorTileBase* PortSeaZone(const TWorld& world, const TVexorTile& zone);
// Ships can be launched into a port that holds no air or sea unit of an enemy or a neutral.
bool NavalBuildingAllowed(const TGameState& gs, const TVexorTileBase* port);

// The dialog's state from one opening to its close. Open reads the selected zone; the
// other members only change the choice, which TGame::BuildUnits then builds.
class TBuildForces {
 public:
  void Open(const TGame& game);  // FormActivate

  int BuildZone() const { return Zone; }
  int BuildPort() const { return Port; }  // NoZone when the zone has none
  bool NavalAllowed() const { return Naval; }
  // The types with a row in both lists, in type order.
  const std::vector<TUnitType>& Offered() const { return Rows; }
  int Cost(TUnitType type) const { return Costs[type]; }

  // Selects a row of either list (lbUnitsClick, lbBuildClick) and sets the scroll bar's
  // range from what is left; false (and no change) for a row that does not exist.
  bool Select(int row);
  int SelectedRow() const { return Row; }  // -1 while no row is selected
  TUnitType SelectedType() const { return Type; }
  int ScrollMax() const { return Max; }
  int ScrollPosition() const { return Row < 0 ? 0 : Quantities[Type]; }
  // The scroll bar moved (scrollBuildScroll): the selected type's quantity, kept within
  // the scroll bar's range.
  void Scroll(int position);

  int Quantity(TUnitType type) const { return Quantities[type]; }
  const TBuildCounts& Chosen() const { return Quantities; }
  int AvailableResources() const { return Resources; }
  int AvailableFactories() const { return Factories; }
  int ResourcesAtOpen() const { return ResourcesOpen; }
  int FactoriesAtOpen() const { return FactoriesOpen; }

 private:
  int Zone = NoZone;
  int Port = NoZone;
  bool Naval = false;
  std::vector<TUnitType> Rows;
  TBuildCounts Costs{};
  TBuildCounts Quantities{};
  int Row = -1;
  TUnitType Type = utInfantry;
  int Max = 0;
  int Resources = 0, Factories = 0;
  int ResourcesOpen = 0, FactoriesOpen = 0;
};

// What the dialog's detail panel shows of a type for the current nation.
struct TBuildUnitDetails {
  std::string Name;
  int Attack = 0, Defense = 0, Movement = 0, Cost = 0;
  std::string Notes;  // the type's notes flowed into one paragraph
};
TBuildUnitDetails BuildUnitDetails(const TGameState& gs, TUnitType type);

// The confirmation of an installation: "Build a Factory for 8 Resources".
std::string InstallationQuestion(TMsg question, int price);

}  // namespace vexor
