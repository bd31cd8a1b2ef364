// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of a game that the zones do not hold: turn, treasuries, events, history.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/GameEvents.h"
#include "model/Nations.h"
#include "model/Real48.h"

namespace vexor {

constexpr int NoZone = -1;  // a zone reference that names no zone

struct TNationState {
  TReal48 Resources;
  int16_t Reserved = 0;      // cleared at every production; nothing reads it
  int16_t BlockadeLoss = 0;  // lost to enemy submarines in the last production
  bool Computer = false;
  int16_t Commitment = 0;  // war commitment in percent (USA and USSR only)
  int16_t Received = 0;    // grants and Vichy share waiting for the next production
  TReal48 Randomness;
  TReal48 ProductionFactor;
  TReal48 Research;
  bool HasBomb = false;
  bool operator==(const TNationState&) const = default;
};

// One value per playing nation for one game turn.
using THistoryRecord = std::array<int16_t, NationCount>;

// The last game turn a saved game can hold (its turn counter is 16-bit): the game ends when
// this game turn is over.
constexpr int16_t MaxGameTurn = 32767;

// Everything of a game's record that decides what happens next.
struct TPlayState {
  int PortZone = NoZone;
  bool VictoryCheckOff = false;
  bool AutoReserve = false;
  bool BombDropped = false;
  bool FreeForAll = false;
  bool GameOver = false;
  int16_t StartResources = 0;
  uint8_t TurnStep = 1;
  int16_t Turn = 0;
  TNation CurrentNation = nNaziGermany;
  std::array<TNationState, NationCount> Nations{};
  bool MovePending = false;
  int SelectedZone = NoZone;
  TReal48 ResearchDivisor = 1.0;
  std::vector<THistoryRecord> ProductionHistory;
  std::vector<THistoryRecord> ValueHistory;
  uint8_t CurrentEvent = 0;
  uint32_t Events = 0;  // bit n = event n has occurred; bit 2 marks the Vichy government
  int16_t EnglandBombing = 0;
  bool SovietsAttacked = false;
  std::string SetupFile = "BASIC.VXS";
  std::string NetworkFile;
  bool NetworkGame = false;
  uint8_t LocalNations = 0;  // bit n = nation n is played by this program

  bool HasEvent(int event) const { return event >= 0 && event < 32 && (Events >> event) & 1u; }
  void AddEvent(int event) { Events |= uint32_t{1} << event; }
  void RemoveEvent(int event) { Events &= ~(uint32_t{1} << event); }
  bool CurrentIsComputer() const { return CurrentNation < NationCount && Nations[CurrentNation].Computer; }
  bool IsLocal(TNation n) const { return (LocalNations >> n) & 1u; }

  // Empties both history lists.
  void ClearHistory();

  bool operator==(const TPlayState&) const = default;
};

// The record as a game keeps it and its saved file holds it: the play state and the two
// switches stored beside it, which decide nothing in play.
struct TGameState : TPlayState {
  bool SoundOn = true;
  bool MusicOn = true;
  bool operator==(const TGameState&) const = default;
};

}  // namespace vexor
