// The numbered message table: nearly every text the game shows.
#pragma once

#include <string>

#include "model/Nations.h"

namespace vexor {

constexpr int MessageCount = 84;

// Entry i (0..83) exactly as the game shows it, blanks included; "" out of range.
const std::string& Message(int index);
const std::string& NationName(TNation nation);       // entry nation + 2
const std::string& NationAdjective(TNation nation);  // entry nation + 55
const std::string& UnitName(TUnitType type);         // entry type + 13

}  // namespace vexor
