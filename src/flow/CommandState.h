// SPDX-License-Identifier: GPL-3.0-or-later
// Which commands of the command bar are enabled, computed from the commands' own checks.
#pragma once

namespace vexor {

struct TCommandState {
  bool Manage = false;  // Assign, the eight shift commands and Swap share this
  bool AirStrike = false;
  bool Bomb = false;
  bool Kamikaze = false;
  bool ABomb = false;
  bool BuildUnit = false;
  bool BuildFactory = false;
  bool BuildAA = false;
  bool BuildAirfield = false;
  bool Grant = false;
  bool Research = false;
  bool Undo = false;  // the current person's last command can be taken back
  bool operator==(const TCommandState&) const = default;
};

}  // namespace vexor
