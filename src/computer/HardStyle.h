// SPDX-License-Identifier: GPL-3.0-or-later
// The Hard computer's judgement in a few numbers. The defaults are the Hard computer's own;
// the Expert computer tries the others as variations of its plan.
#pragma once

namespace vexor {

struct THardStyle {
  // Attacks below this simulated chance are never made; a battle goes on while its chance,
  // worked out again after every round, stays at least HoldOnOdds.
  double AttackThreshold = 0.7;
  double HoldOnOdds = 0.35;
  // Scales the share of a threat that a zone keeps at home against it.
  double GarrisonScale = 1.0;
  // Of the purchases at a safe factory, every FighterEvery-th is a fighter and every
  // ArmorEvery-th an armour unit (when the fighter's turn does not come first).
  int FighterEvery = 8;
  int ArmorEvery = 3;
  bool operator==(const THardStyle&) const = default;
};

}  // namespace vexor
