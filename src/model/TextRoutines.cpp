// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TextRoutines.h"

#include <charconv>

namespace vexor {

// Peels delimited text apart one field at a time and converts a field to an int, reporting bad
// input through the return value instead of an exception.
void SplitFirst(std::string& head, std::string& rest, size_t maxLength, char delimiter) {
  const auto pos = rest.find(delimiter);
  if (pos == std::string::npos) {
    head = rest;
    rest.clear();
    return;
  }
  head = rest.substr(0, pos);
  rest = rest.substr(pos + 1, maxLength);
}

bool TryStrToInt(const std::string& text, int& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') {
    // std::from_chars takes a leading minus but no plus, so the plus is skipped here; "+-5" must
    // then fail rather than read as -5.
    ++first;
    if (first != last && *first == '-') return false;
  }
  if (first == last) return false;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last;
}

}  // namespace vexor
