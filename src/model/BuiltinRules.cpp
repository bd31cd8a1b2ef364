// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's default strategy rules, used when no RULES.TXT replaces them:
// Germany cooler on Spain and England, Italy drawn to Africa, Japan holding its home.
#include "model/TextHolders.h"

namespace vexor {

const TStringHolder& BuiltinRules() {
  static const TStringHolder holder{{
      "GER;Spain;-200;0.5;=",
      "GER;England;0;0.5;=",
      "ITL;Africa;0;2;IN",
      "JAP;Japan;0;3;=",
  }};
  return holder;
}

}  // namespace vexor
