// SPDX-License-Identifier: GPL-3.0-or-later
// Text bound for the terminal that may hold names from outside (file names, shared files).
#pragma once

#include <string>

namespace vexor {

// The text with every control character written as \xNN, so a name cannot move the
// cursor, recolour the terminal or ring its bell.
std::string PrintableText(const std::string& text);

}  // namespace vexor
