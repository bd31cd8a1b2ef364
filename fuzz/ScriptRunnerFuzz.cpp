// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the script runner on short scripts: a game driven by the main window's commands,
// with files only in the target's scratch folder. The output is JSON lines, a stop is one
// "line N: reason", and the game stays sound at every dump.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "GameJson.h"
#include "drivers/ScriptParser.h"
#include "drivers/ScriptRunner.h"
#include "flow/Invariants.h"

using namespace vexor;

namespace {

// A script stays short, so every run is bounded: each line runs at most one nation turn
// of a person, and there are no computer nations to play.
constexpr size_t MaxLines = 48;

// Only file names without a folder: a script must not reach files outside the scratch
// folder (the setup file may still come from the data folder, read only).
bool Confined(const std::string& text, size_t& lines) {
  static const TWorld world;
  std::istringstream script(text);
  std::string line;
  lines = 0;
  while (std::getline(script, line)) {
    if (++lines > MaxLines) return false;
    const TScriptParse parsed = ParseScriptLine(line, world);
    if (!parsed.Command) continue;
    const std::string& path = parsed.Command->Op == TScriptOp::New ? parsed.Command->SetupFile : parsed.Command->Path;
    if (path.find('/') != std::string::npos) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool inScratch = ::chdir(fuzz::ScratchFolder().c_str()) == 0;
  fuzz::Require(inScratch, "cannot work in the scratch folder");
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t lines = 0;
  if (!Confined(text, lines)) return -1;  // not kept in the corpus
  fuzz::ClearScratchFolder();

  TScriptRunOptions options;
  options.Paths.HighScoreFile = fuzz::ScratchFolder() + "HISCORE.TXT";
  options.Dump = [](const TGame& game) {
    const std::string error = CheckInvariants(game);
    fuzz::Require(error.empty(), "the game is unsound at a dump: " + error);
    return DumpJson(game.State, game.World).dump();
  };
  std::istringstream script(text);
  std::ostringstream out, err;
  const bool ran = RunScript(script, out, err, options);

  std::istringstream printed(out.str());
  std::string line;
  while (std::getline(printed, line)) {
    try {
      (void)nlohmann::json::parse(line);
    } catch (const nlohmann::json::exception& e) {
      fuzz::Fail(std::string("an output line that is no JSON: ") + e.what());
    }
  }
  const std::string stop = err.str();
  if (ran) {
    fuzz::Require(stop.empty(), "a script that ran to its end printed an error");
  } else {
    fuzz::Require(stop.rfind("line ", 0) == 0 && stop.find('\n') == stop.size() - 1,
                  "a stopped script did not say one \"line N: reason\"");
    const int number = std::stoi(stop.substr(5));
    fuzz::Require(number >= 1 && static_cast<size_t>(number) <= lines, "a stop names no line of the script");
  }
  return 0;
}
