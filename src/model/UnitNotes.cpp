// The Build Forces dialog's notes on each unit type. Infantry and Armor share one note.
#include "model/Nations.h"
#include "model/TextHolders.h"

namespace vexor {

const TStringHolder& LandUnitNotes() {
  static const TStringHolder holder{{
      "The Attack/Defense strength of Land Units is halved when they strike Air Units.",
      "Two Infantry Units or one Armor Unit can be loaded onto a single Transport.",
      "When engaged in battle, Land Units will always attack enemy Land Units before attacking "
      "Air Units.",
  }};
  return holder;
}

const TStringHolder& FighterNotes() {
  static const TStringHolder holder{{
      "Fighters can attack Land, Air or Sea Units.",
      "They may fly over enemy-occupied Zones without attacking.",
      "You can instruct Air Units to attack when over an enemy-occupied Zone by chosing the "
      "\"Air Strike\" command button.",
      "Fighters must end their turn based at an Airfield ( owned by you or an ally ) or Carrier "
      "( owned only by you ) or they will be lost.",
      "Four Fighters may land on a single Carrier.",
  }};
  return holder;
}

const TStringHolder& BomberNotes() {
  static const TStringHolder holder{{
      "Bombers can attack Land, Air or Sea Units.",
      "They may fly over enemy-occupied Zones without attacking.",
      "You can instruct Air Units to attack when over an enemy-occupied Zone by chosing the "
      "\"Air Strike\" command button.",
      "When flying over enemy-occupied Zones, Bombers can conduct Strategic Bombing runs, that "
      "can damage enemy production.",
      "Bombers must end their turn based at an Airfield ( owned by you or an ally ) or they "
      "will be lost.",
  }};
  return holder;
}

const TStringHolder& TransportNotes() {
  static const TStringHolder holder{{
      "A single Transport can carry two Infantry Units or one Armor Unit.",
      "If a Transport is destroyed in battle, and Units aboard the ship are lost.",
  }};
  return holder;
}

const TStringHolder& CarrierNotes() {
  static const TStringHolder holder{{
      "Carriers serve as mobile naval air fields.",
      "Up to four Fighters may use a single Carrier as an air base.",
  }};
  return holder;
}

const TStringHolder& DestroyerNotes() {
  static const TStringHolder holder{{
      "Destroyers are swift, small warships.",
      "They are used as escort vessels and scouts.",
      "Destroyers can move three Zones per turn, while all other Naval Units may move only two.",
  }};
  return holder;
}

const TStringHolder& SubmarineNotes() {
  static const TStringHolder holder{{
      "Any units that attacks a Submarine, unless it is another Submarine, receives a 50% "
      "penalty to their attack strength.",
      "When you attack with Submarines, any enemy vessel destroyed by a Submarine hit are not "
      "allowed a counter-attack.",
      "Submarines will blockade resources when left in an enemy's port sea zone.",
  }};
  return holder;
}

const TStringHolder& BattleshipNotes() {
  static const TStringHolder holder{{
      "Battleships provide the offensive punch for a fleet.",
      "Fleets that contain Battleships can eliminate adjacent enemy ground units by conducting "
      "shore bombardment once per turn.",
  }};
  return holder;
}

const TStringHolder& UnitNotes(int unitType) {
  switch (unitType) {
    case utInfantry:
    case utArmor:
      return LandUnitNotes();
    case utFighter:
      return FighterNotes();
    case utBomber:
      return BomberNotes();
    case utTransport:
      return TransportNotes();
    case utCarrier:
      return CarrierNotes();
    case utDestroyer:
      return DestroyerNotes();
    case utSubmarine:
      return SubmarineNotes();
    case utBattleship:
      return BattleshipNotes();
    default:
      throw EInvalidUnit("UnitNotes");
  }
}

}  // namespace vexor
