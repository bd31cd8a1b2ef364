// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintableText.h"

#include <cstdio>

namespace vexor {

// Copies text byte by byte; bytes from 0x80 up pass unchanged, so UTF-8 names survive.
std::string PrintableText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would compare as negative and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    out += escaped;
  }
  return out;
}

}  // namespace vexor
