// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Nations.h"

namespace vexor {

namespace {
// Translates turn steps, sides, nations and unit types to and from their play order, colours and
// text codes, with nCanada as the answer for an unknown step or nation word.
constexpr std::array<const char*, 8> NationCodes = {"USA", "UK", "FRA", "RUS", "GER", "JAP", "IT", "NEU"};
constexpr std::array<const char*, 9> UnitCodes = {"INF", "ARM", "FTR", "BOM", "TRA", "CAR", "DES", "SUB", "BAT"};
}  // namespace

TNation NationOfStep(int turnStep) {
  // Steps count from 1 and PlayOrder from 0: step 4 reads PlayOrder[3], nUSSR.
  if (turnStep < 1 || turnStep > 7) return nCanada;
  return PlayOrder[turnStep - 1];
}

int StepOfNation(TNation nation) {
  for (int i = 0; i < 7; ++i)
    if (PlayOrder[i] == nation) return i + 1;
  return 0;
}

TRgb SideColor(TSide side) {
  switch (side) {
    case sideAllies:
      return {0, 0, 255};
    case sideAxis:
      return {255, 0, 0};
    default:
      return {128, 128, 128};
  }
}

const char* NationCode(TNation nation) { return NationCodes[nation <= nCanada ? nation : nCanada]; }

TNation NationFromCode(const std::string& word) {
  // Stops before "NEU" at index 7, which still yields nCanada through the return below.
  for (int n = 0; n < NationCount; ++n)
    if (word == NationCodes[n]) return static_cast<TNation>(n);
  return nCanada;
}

const char* UnitCode(TUnitType type) { return type < UnitTypeCount ? UnitCodes[type] : ""; }

bool UnitTypeFromCode(const std::string& word, TUnitType& type) {
  for (int t = 0; t < UnitTypeCount; ++t)
    if (word == UnitCodes[t]) {
      type = static_cast<TUnitType>(t);
      return true;
    }
  // On failure type keeps the value the caller gave it.
  return false;
}

}  // namespace vexor
