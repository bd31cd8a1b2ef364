// SPDX-License-Identifier: GPL-3.0-or-later
// The Build Forces dialog's notes on each unit type. Infantry and Armor share one note.
#include "model/Nations.h"
#include "model/TextHolders.h"
#include "model/TranslateMarker.h"

namespace vexor {

// Supplies the fixed list of help sentences for a unit type. UnitNotes picks the list by type
// number; each list sits in a function-local static that is built on first use and returned by
// reference, so it is not rebuilt and the reference stays good until static objects are destroyed
// at exit. The English sentences double as translation keys in the "UnitNotes" context, so
// rewording one detaches it from its existing translations.
const TStringHolder& LandUnitNotes() {
  // Neighbouring literals inside one macro call join into a single entry, so the space that ends a
  // fragment is what keeps the words apart.
  static const TStringHolder holder{{
      QT_TRANSLATE_NOOP("UnitNotes", "The Attack/Defense strength of Land Units is halved when they strike Air Units."),
      QT_TRANSLATE_NOOP("UnitNotes", "Two Infantry Units or one Armor Unit can be loaded onto a single Transport."),
      QT_TRANSLATE_NOOP("UnitNotes",
                        "When engaged in battle, Land Units will always attack enemy Land Units before attacking "
                        "Air Units."),
  }};
  return holder;
}

// The landing rule here has its counterpart in the zone queries: AirfieldSpace counts aircraft by
// side, while CarrierSpace looks at the current nation's row alone and allows four fighters per
// carrier. Change the numbers in both places.
const TStringHolder& FighterNotes() {
  static const TStringHolder holder{{
      QT_TRANSLATE_NOOP("UnitNotes", "Fighters can attack Land, Air or Sea Units."),
      QT_TRANSLATE_NOOP("UnitNotes", "They may fly over enemy-occupied Zones without attacking."),
      QT_TRANSLATE_NOOP("UnitNotes",
                        "You can instruct Air Units to attack when over an enemy-occupied Zone by chosing the "
                        "\"Air Strike\" command button."),
      QT_TRANSLATE_NOOP("UnitNotes",
                        "Fighters must end their turn based at an Airfield ( owned by you or an ally ) or Carrier "
                        "( owned only by you ) or they will be lost."),
      QT_TRANSLATE_NOOP("UnitNotes", "Four Fighters may land on a single Carrier."),
  }};
  return holder;
}

// Two sentences are word for word the same as in the fighter list, which makes them one
// translation entry in this context. Rewording one copy alone would split it into two entries.
const TStringHolder& BomberNotes() {
  static const TStringHolder holder{{
      QT_TRANSLATE_NOOP("UnitNotes", "Bombers can attack Land, Air or Sea Units."),
      QT_TRANSLATE_NOOP("UnitNotes", "They may fly over enemy-occupied Zones without attacking."),
      QT_TRANSLATE_NOOP("UnitNotes",
                        "You can instruct Air Units to attack when over an enemy-occupied Zone by chosing the "
                        "\"Air Strike\" command button."),
      QT_TRANSLATE_NOOP("UnitNotes",
                        "When flying over enemy-occupied Zones, Bombers can conduct Strategic Bombing runs, that "
                        "can damage enemy production."),
      QT_TRANSLATE_NOOP("UnitNotes",
                        "Bombers must end their turn based at an Airfield ( owned by you or an ally ) or they "
                        "will be lost."),
  }};
  return holder;
}

// The load limits match TransportSpace, which gives a transport two places and charges one for
// infantry and two for armor.
const TStringHolder& TransportNotes() {
  static const TStringHolder holder{{
      QT_TRANSLATE_NOOP("UnitNotes", "A single Transport can carry two Infantry Units or one Armor Unit."),
      QT_TRANSLATE_NOOP("UnitNotes", "If a Transport is destroyed in battle, and Units aboard the ship are lost."),
  }};
  return holder;
}

// The figure of four is also the factor in CarrierSpace; the text does not follow if that factor
// changes.
const TStringHolder& CarrierNotes() {
  static const TStringHolder holder{{
      QT_TRANSLATE_NOOP("UnitNotes", "Carriers serve as mobile naval air fields."),
      QT_TRANSLATE_NOOP("UnitNotes", "Up to four Fighters may use a single Carrier as an air base."),
  }};
  return holder;
}

// The speeds quoted are the Movement column of BaseUnits, 3 for the destroyer and 2 for the other
// ships, so an edit there calls for an edit here.
const TStringHolder& DestroyerNotes() {
  static const TStringHolder holder{{
      QT_TRANSLATE_NOOP("UnitNotes", "Destroyers are swift, small warships."),
      QT_TRANSLATE_NOOP("UnitNotes", "They are used as escort vessels and scouts."),
      QT_TRANSLATE_NOOP("UnitNotes",
                        "Destroyers can move three Zones per turn, while all other Naval Units may move only two."),
  }};
  return holder;
}

const TStringHolder& SubmarineNotes() {
  static const TStringHolder holder{{
      QT_TRANSLATE_NOOP("UnitNotes",
                        "Any units that attacks a Submarine, unless it is another Submarine, receives a 50% "
                        "penalty to their attack strength."),
      QT_TRANSLATE_NOOP("UnitNotes",
                        "When you attack with Submarines, any enemy vessel destroyed by a Submarine hit are not "
                        "allowed a counter-attack."),
      QT_TRANSLATE_NOOP("UnitNotes", "Submarines will blockade resources when left in an enemy's port sea zone."),
  }};
  return holder;
}

// Only prose lives here; the battleship's cost, strengths and movement (15, 60, 80 and 2) come
// from its row in BaseUnits.
const TStringHolder& BattleshipNotes() {
  static const TStringHolder holder{{
      QT_TRANSLATE_NOOP("UnitNotes", "Battleships provide the offensive punch for a fleet."),
      QT_TRANSLATE_NOOP("UnitNotes",
                        "Fleets that contain Battleships can eliminate adjacent enemy ground units by conducting "
                        "shore bombardment once per turn."),
  }};
  return holder;
}

const TStringHolder& UnitNotes(int unitType) {
  switch (unitType) {
    // Both land types fall through to one list, so a sentence added there must hold for infantry
    // and armor alike.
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
    // The type arrives as a plain int, so a value such as -1 can reach this point. It throws
    // rather than returning an empty list, and a new unit type does the same until it gets its own
    // case.
    default:
      throw EInvalidUnit("UnitNotes");
  }
}

}  // namespace vexor
