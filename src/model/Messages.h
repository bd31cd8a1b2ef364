// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered message table: nearly every text the game shows.
#pragma once

#include <string>

#include "model/Nations.h"

namespace vexor {

constexpr int MessageCount = 85;

// The entries of the message table, named for what they say. The numbers are the table's
// own and never change: entries nobody shows keep their place.
enum class TMsg : int {
  Human = 0,
  Computer = 1,
  UnitedStates = 2,  // first of the seven nation names, in nation order
  UnitedKingdom = 3,
  France = 4,
  USSR = 5,
  Germany = 6,
  Japan = 7,
  Italy = 8,
  NoResources = 9,
  Resources = 10,
  Move = 11,
  SelectOwnUnits = 12,
  Infantry = 13,  // first of the nine unit names, in unit-type order
  Armor = 14,
  Fighter = 15,
  Bomber = 16,
  Transport = 17,
  Carrier = 18,
  Destroyer = 19,
  Submarine = 20,
  Battleship = 21,
  EndTurnNow = 22,
  TurnOn = 23,
  TurnOff = 24,
  Sound = 25,
  Music = 26,
  SureToExit = 27,
  SaveFirst = 28,
  WaitingFor = 29,
  BuildFactory = 30,
  BuildAAGun = 31,
  BuildAirfield = 32,
  For = 33,
  PriceResources = 34,
  ProductionDamage = 35,
  NoProductionDamage = 36,
  FactoryDestroyed = 37,
  AAGunDestroyed = 38,
  AirfieldDestroyed = 39,
  BombingResults = 40,
  DestroyedByAA = 41,
  AAFire = 42,
  StrandedAir = 43,
  RankingOnTurn = 44,
  Spring = 45,  // first of the four seasons
  Summer = 46,
  Fall = 47,
  Winter = 48,
  Turn = 49,
  VichyQuestion = 50,
  BombardmentNoEffect = 51,
  EliminatedByBombardment = 52,
  ComputerActing = 53,
  ForcesAttack = 54,
  AdjectiveUS = 55,  // first of the seven nation adjectives, in nation order
  AdjectiveBritish = 56,
  AdjectiveFrench = 57,
  AdjectiveSoviet = 58,
  AdjectiveGerman = 59,
  AdjectiveJapanese = 60,
  AdjectiveItalian = 61,
  ForcesConquered = 62,
  ComputerCompleted = 63,
  FleetEngages = 64,
  BombersBombed = 65,
  ValueReducedBy = 66,
  ContinueAfterVictory = 67,
  AlliesHave = 68,
  AxisHas = 69,
  VictoryConditions = 70,
  Victory = 71,
  AirEngagesFleet = 72,
  TopAllianceScore = 73,
  EnterTeamName = 74,
  HiScore = 75,
  EnterPlayerName = 76,
  FreeForAll = 77,
  NeedHuman = 78,
  NetworkLeave = 79,
  SelectANation = 80,
  NotAllNations = 81,
  NoNeutralAttacks = 82,
  NoSetupFile = 83,
  LastGameTurn = 84,
};

// The entry offset places after first (a season after Spring, a nation after the first name).
constexpr TMsg MsgAfter(TMsg first, int offset) { return static_cast<TMsg>(static_cast<int>(first) + offset); }

// The entry exactly as the game shows it, blanks included; "" outside the table.
const std::string& Message(TMsg id);
const std::string& NationName(TNation nation);       // UnitedStates + nation
const std::string& NationAdjective(TNation nation);  // AdjectiveUS + nation
const std::string& UnitName(TUnitType type);         // Infantry + type

}  // namespace vexor
