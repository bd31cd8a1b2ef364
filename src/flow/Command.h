// SPDX-License-Identifier: GPL-3.0-or-later
// A command as a value: everything the main window, its dialogs, a script or a bot can ask
// of the game, one small struct a kind. TGame::Execute carries any of them out, so a
// command can be kept, written as a line of text, read back and given again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "model/Nations.h"

namespace vexor {

enum class TRefusal : uint8_t;

namespace cmd {

// The map: a click on a zone (select, arm or carry out a move), and the map's go-to, which
// selects without arming a move.
struct ClickZone {
  int Zone = -1;
  bool operator==(const ClickZone&) const = default;
};
struct GoToZone {
  int Zone = -1;
  bool operator==(const GoToZone&) const = default;
};

// Reserves of the selected zone.
struct ActivateAll {
  bool operator==(const ActivateAll&) const = default;
};
struct ReserveAll {
  bool operator==(const ReserveAll&) const = default;
};
struct Activate {
  TUnitClass Class = ucLand;
  bool operator==(const Activate&) const = default;
};
struct Reserve {
  TUnitClass Class = ucLand;
  bool operator==(const Reserve&) const = default;
};
struct Swap {
  bool operator==(const Swap&) const = default;
};
// One row of the Assign dialog: how a type of the zone splits into active and reserve.
struct TAssignSplit {
  TUnitType Type = utInfantry;
  int Active = 0;
  int Reserve = 0;
  bool operator==(const TAssignSplit&) const = default;
};
// The Assign dialog's OK: its rows, each adding up to what the zone holds of its type.
struct Assign {
  std::vector<TAssignSplit> Rows;
  bool operator==(const Assign&) const = default;
};
struct ToggleAutoReserve {
  bool operator==(const ToggleAutoReserve&) const = default;
};

// Attacks from the selected zone.
struct AirStrike {
  bool operator==(const AirStrike&) const = default;
};
struct Bomb {
  bool operator==(const Bomb&) const = default;
};
struct Kamikaze {
  bool operator==(const Kamikaze&) const = default;
};
struct AtomicBomb {
  bool operator==(const AtomicBomb&) const = default;
};

// The economy: the Build Forces dialog's units of each type, into either stack; the
// installations; a grant to an ally; research.
struct BuildUnits {
  std::array<int, UnitTypeCount> Counts{};
  bool IntoReserve = false;
  bool operator==(const BuildUnits&) const = default;
};
struct BuildFactory {
  bool operator==(const BuildFactory&) const = default;
};
struct BuildAA {
  bool operator==(const BuildAA&) const = default;
};
struct BuildAirfield {
  bool operator==(const BuildAirfield&) const = default;
};
struct Grant {
  TNation Nation = nUSA;
  int Amount = 0;
  bool operator==(const Grant&) const = default;
};
struct Research {
  bool operator==(const Research&) const = default;
};

// The turn: taking back the last command, ending the turn, and the answer to the next
// question the game asks ("yes", "no", "cancel" or a text).
struct Undo {
  bool operator==(const Undo&) const = default;
};
struct EndTurn {
  bool operator==(const EndTurn&) const = default;
};
struct Answer {
  std::string Text;
  bool operator==(const Answer&) const = default;
};

}  // namespace cmd

// A new kind is a struct above, its row in the trait table (flow/CommandTraits.cpp) and
// whatever button gives it.
using TCommand = std::variant<cmd::ClickZone, cmd::GoToZone, cmd::ActivateAll, cmd::ReserveAll, cmd::Activate,
                              cmd::Reserve, cmd::Swap, cmd::Assign, cmd::ToggleAutoReserve, cmd::AirStrike, cmd::Bomb,
                              cmd::Kamikaze, cmd::AtomicBomb, cmd::BuildUnits, cmd::BuildFactory, cmd::BuildAA,
                              cmd::BuildAirfield, cmd::Grant, cmd::Research, cmd::Undo, cmd::EndTurn, cmd::Answer>;

// What TGame::Execute did: refused by the command's check (its button would be disabled;
// nothing changed), or carried out. Done is false when the rule itself then declined what
// was asked: Assign rows that no longer add up, units the Build Forces dialog does not
// offer, a grant above the treasury.
struct TExecution {
  TRefusal Refusal{};  // TRefusal::None: it ran
  bool Done = true;
  // It ran, and did what was asked.
  explicit operator bool() const { return Refusal == TRefusal{} && Done; }
};

}  // namespace vexor
