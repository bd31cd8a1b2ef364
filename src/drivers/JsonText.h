// SPDX-License-Identifier: GPL-3.0-or-later
// JSON as one line of text, for what the script runner and the bots' connection write.
// Scripts and bots may send any bytes: what is no UTF-8 is replaced, never thrown on.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vexor {

inline std::string JsonText(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A text as a JSON string: quoted and escaped.
inline std::string Quoted(const std::string& text) { return JsonText(text); }

}  // namespace vexor
