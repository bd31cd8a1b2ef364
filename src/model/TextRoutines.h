// SPDX-License-Identifier: GPL-3.0-or-later
// Small text routines shared across the game.
#pragma once

#include <string>

namespace vexor {

// Walks a delimited list: if delimiter occurs in rest, head becomes the part before its
// first occurrence and rest the part after it, cut to maxLength; otherwise head takes all
// of rest and rest becomes empty. Callers loop until rest is empty.
void SplitFirst(std::string& head, std::string& rest, size_t maxLength, char delimiter);

// Strict decimal conversion: optional sign and digits only, within the int range.
bool TryStrToInt(const std::string& text, int& value);

}  // namespace vexor
