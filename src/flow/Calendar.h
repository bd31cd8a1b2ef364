// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar of game turns: where one begins, season, year and the heading of the New
// Turn Events dialog.
#pragma once

#include <string>

#include "model/Nations.h"

namespace vexor {

// Germany's turn start begins the next game turn.
constexpr bool StartsGameTurn(TNation nation) { return nation == nNaziGermany; }

// 0 Spring, 1 Summer, 2 Fall, 3 Winter; game turn 1 is Spring.
int SeasonIndex(int turn);
const std::string& SeasonName(int turn);
// The year changes with the Winter game turn: turn 4 is Winter 1941.
int EventYear(int turn);
// "Turn 5, Spring 1941".
std::string TurnHeading(int turn);

}  // namespace vexor
