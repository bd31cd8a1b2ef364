// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the high-score reader: LoadHighScores on the bytes as "HISCORE.TXT", then a
// recorded entry saved and read back.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "scoring/HighScores.h"

using namespace vexor;

namespace {

std::vector<std::string> AllLines(const THighScores& hs) {
  std::vector<std::string> lines = hs.Allies;
  lines.insert(lines.end(), hs.Axis.begin(), hs.Axis.end());
  lines.insert(lines.end(), hs.Nation.begin(), hs.Nation.end());
  return lines;
}

// A line the gallery shows is a whole gallery line of the file (no line break in it, no CR at its end, two ";"
// at least) or the initial line standing in for a damaged or missing one.
bool LineOfFileOrInitial(const std::string& line, const std::string& initial, const std::string& text) {
  if (line == initial) return true;
  if (line.find('\n') != std::string::npos || (!line.empty() && line.back() == '\r')) return false;
  if (std::count(line.begin(), line.end(), ';') < 2) return false;
  return text.find(line) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> initial = AllLines(THighScores());
  const std::string path = fuzz::WriteInput("HISCORE.TXT", data, size);
  THighScores hs;
  hs.Today = [] { return std::string("01/02/03"); };
  hs.LoadHighScores(path);
  fuzz::Require(
      hs.Allies.size() == AllianceTopCount && hs.Axis.size() == AllianceTopCount && hs.Nation.size() == NationCount,
      "the gallery's lists are not 10, 10 and 7 lines");
  const std::vector<std::string> lines = AllLines(hs);
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& line : lines)
    fuzz::Require(LineOfFileOrInitial(line, initial.front(), text), "a line is neither the file's nor the initial one");
  fuzz::Require(hs.SkippedLines >= 0 && hs.SkippedLines <= HighScoreLineCount, "more lines skipped than read");
  for (const std::string& line : lines) (void)ParseHighScoreLine(line);  // as the gallery draws

  // What is recorded and saved reads back as the same lists.
  THeadlessView view;
  view.Answers.push_back("Fuzz");
  hs.RecordAllianceScore(view, INT32_MAX, sideAxis);
  hs.RecordNationalBest(view, nItaly, INT32_MAX);
  const std::string savedPath = fuzz::ScratchFolder() + "SAVED.TXT";
  std::remove(savedPath.c_str());  // an earlier input's
  fuzz::Require(hs.SaveHighScores(savedPath, view), "the gallery could not be saved");
  THighScores back;
  back.LoadHighScores(savedPath);
  fuzz::Require(AllLines(back) == AllLines(hs), "saved high scores read back as other lines");
  return 0;
}
