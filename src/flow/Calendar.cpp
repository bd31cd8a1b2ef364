// SPDX-License-Identifier: GPL-3.0-or-later
// Season and year of a game turn, from the message table's season names.
#include "flow/Calendar.h"

#include "model/Messages.h"

namespace vexor {

int SeasonIndex(int turn) {
  // The mathematical remainder, so a turn before the first still names a season.
  const int s = (turn - 1) % 4;
  return s < 0 ? s + 4 : s;
}

const std::string& SeasonName(int turn) { return Message(MsgAfter(TMsg::Spring, SeasonIndex(turn))); }

int EventYear(int turn) { return 1940 + turn / 4; }

std::string TurnHeading(int turn) {
  return Message(TMsg::Turn) + " " + std::to_string(turn) + ", " + SeasonName(turn) + " " +
         std::to_string(EventYear(turn));
}

}  // namespace vexor
