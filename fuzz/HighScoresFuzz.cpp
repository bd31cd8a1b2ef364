// Fuzzes the high-score reader: LoadHighScores on the bytes as "HISCORE.TXT", then a
// recorded entry saved and read back.
#include <climits>
#include <cstdio>
#include <cstddef>
#include <cstdint>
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

// The lines are the file's first lines in order, each ended by LF after any CRs (the last
// may end the file instead), and no line ends in CR.
bool LinesOfFile(const std::vector<std::string>& lines, const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t at = 0;
  for (const std::string& line : lines) {
    if (!line.empty() && line.back() == '\r') return false;
    if (text.compare(at, line.size(), line) != 0) return false;
    at += line.size();
    while (at < text.size() && text[at] == '\r') ++at;
    if (at == text.size()) continue;
    if (text[at] != '\n') return false;
    ++at;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> initial = AllLines(THighScores());
  const std::string path = fuzz::WriteInput("HISCORE.TXT", data, size);
  THighScores hs;
  hs.Today = [] { return std::string("01/02/03"); };
  hs.LoadHighScores(path);
  fuzz::Require(hs.Allies.size() == AllianceTopCount && hs.Axis.size() == AllianceTopCount &&
                    hs.Nation.size() == NationCount,
                "the gallery's lists are not 10, 10 and 7 lines");
  const std::vector<std::string> lines = AllLines(hs);
  // Accepted, the lists are the file's lines; refused, the initial ones.
  fuzz::Require(lines == initial || LinesOfFile(lines, data, size),
                "the lists are neither the file's lines nor the initial ones");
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
