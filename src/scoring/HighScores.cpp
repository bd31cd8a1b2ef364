// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery's lists: reading and writing the high-score file, and who gets in.
#include "scoring/HighScores.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "model/Messages.h"
#include "model/TextRoutines.h"
#include "persistence/FileIO.h"

namespace vexor {

namespace {
constexpr int NationListStart = 2 * AllianceTopCount;

std::vector<std::string> SplitLines(const std::vector<uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::string line;
  // Files written on other systems end their lines with CR LF. Every CR at a line's end,
  // the file's last line included, belongs to the ending: kept, one would be lost at
  // each save and load, and the entry would change by itself.
  const auto push = [&] {
    while (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    line.clear();
  };
  for (const uint8_t byte : bytes) {
    if (byte == '\n')
      push();
    else
      line.push_back(static_cast<char>(byte));
  }
  if (!line.empty()) push();
  return lines;
}

// A line of the gallery's file holds a score, a date and a name, separated by ";". A file
// whose lines are not such lines (garbage, or some other file under the name) is no
// gallery: it is taken as unreadable, not shown.
bool IsGalleryLine(const std::string& line) { return std::count(line.begin(), line.end(), ';') >= 2; }

// A line break in a typed name would shift every later line of the file.
std::string OneLine(std::string name) {
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return name;
}

std::string AskName(TGameView& view, const std::string& caption, const std::string& prompt) {
  std::string name;
  if (!view.InputText(caption, prompt, name)) return "";
  return GalleryName(std::move(name));
}
}  // namespace

std::string GalleryName(std::string name) {
  name = OneLine(std::move(name));
  int characters = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;  // within a character
    if (++characters > HighScoreNameLength) {
      name.resize(i);
      break;
    }
  }
  return name;
}

std::string UnreadableGalleryText(const std::string& path) {
  return "The high-score gallery " + path +
         " cannot be read. It is left as it is, and no new entry is written into it.";
}

THighScoreLine ParseHighScoreLine(const std::string& line) {
  THighScoreLine result;
  std::string rest = line;
  SplitFirst(result.ScoreField, rest, std::string::npos, ';');
  SplitFirst(result.Date, rest, std::string::npos, ';');
  result.Name = rest;
  int value = 0;
  result.Score = TryStrToInt(result.ScoreField, value) ? value : 0;
  return result;
}

int32_t HighScoreOf(const std::string& line) { return ParseHighScoreLine(line).Score; }

std::string SystemToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m/%d/%y", &local);
  return text;
}

THighScores::THighScores() : strScores(InitialHighScores()) { FillLists(); }

void THighScores::FillLists() {
  const auto& lines = strScores.Strings;
  Allies.assign(lines.begin(), lines.begin() + AllianceTopCount);
  Axis.assign(lines.begin() + AllianceTopCount, lines.begin() + NationListStart);
  Nation.assign(lines.begin() + NationListStart, lines.begin() + HighScoreLineCount);
}

void THighScores::LoadHighScores(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::vector<std::string> lines;
  struct stat info {};
  Unreadable = false;
  if (ReadWholeFile(path, bytes, TFileKind::HighScores))
    lines = SplitLines(bytes);
  else
    Unreadable = !path.empty() && ::stat(path.c_str(), &info) == 0;
  const std::vector<std::string> initial = InitialHighScores().Strings;
  // A damaged line is skipped, and only its place falls back to the initial line: one bad
  // line must not cost the other entries. Within an alliance's list the good entries keep
  // their order and the initial lines fill the list from the bottom; a national best keeps
  // its nation's place.
  SkippedLines = 0;
  std::vector<std::string> result;
  const auto takeBlock = [&](int from, int count, bool keepPlaces) {
    std::vector<std::string> kept;
    for (int i = from; i < from + count; ++i) {
      const auto at = static_cast<size_t>(i);
      if (at < lines.size() && IsGalleryLine(lines[at])) {
        kept.push_back(lines[at]);
        continue;
      }
      if (at < lines.size()) ++SkippedLines;
      if (keepPlaces) kept.push_back(initial[at]);
    }
    while (kept.size() < static_cast<size_t>(count)) kept.push_back(initial[static_cast<size_t>(from) + kept.size()]);
    result.insert(result.end(), kept.begin(), kept.end());
  };
  takeBlock(0, AllianceTopCount, false);
  takeBlock(AllianceTopCount, AllianceTopCount, false);
  takeBlock(NationListStart, HighScoreLineCount - NationListStart, true);
  strScores.Strings = std::move(result);
  FillLists();
  Recorded = false;
}

void THighScores::LoadHighScores(const std::string& path, TGameView& view) {
  LoadHighScores(path);
  if (Unreadable) {
    if (DamageSaid == path) return;
    DamageSaid = path;
    view.ShowMessage(UnreadableGalleryText(path), TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  const std::string damage = path + ": " + std::to_string(SkippedLines);
  if (SkippedLines == 0 || damage == DamageSaid) return;
  // Said once for the file as it is: the gallery is read again each time it opens.
  DamageSaid = damage;
  const bool one = SkippedLines == 1;
  view.ShowMessage(path + ": " + std::to_string(SkippedLines) + (one ? " damaged line was" : " damaged lines were") +
                       " skipped; the gallery keeps the other entries.",
                   TMsgKind::Warning, TMsgButtons::Ok);
}

bool THighScores::RecordAllianceScore(TGameView& view, int32_t score, TSide alliance) {
  if (alliance != sideAllies && alliance != sideAxis) return false;
  auto& list = alliance == sideAllies ? Allies : Axis;
  const auto place =
      std::find_if(list.begin(), list.end(), [score](const std::string& line) { return HighScoreOf(line) < score; });
  if (place == list.end()) return false;
  const auto p = place - list.begin();
  list.insert(place, std::string());
  if (list.size() > static_cast<size_t>(AllianceTopCount)) list.resize(AllianceTopCount);
  const std::string label = alliance == sideAllies ? "Allies:" : "Axis:";
  const std::string name = AskName(view, Message(TMsg::TopAllianceScore) + ": " + std::to_string(score),
                                   Message(TMsg::EnterTeamName) + label);
  list[p] = std::to_string(score) + ";" + Today() + ";" + name;
  Recorded = true;
  return true;
}

bool THighScores::RecordNationalBest(TGameView& view, TNation nation, int32_t value) {
  if (nation >= NationCount || nation >= Nation.size()) return false;
  if (value <= HighScoreOf(Nation[nation])) return false;
  const std::string& nationName = NationName(nation);
  const std::string name = AskName(view, Message(TMsg::HiScore) + nationName + ": " + std::to_string(value),
                                   Message(TMsg::EnterPlayerName) + nationName);
  Nation[nation] = std::to_string(value) + ";" + Today() + ";" + name;
  Recorded = true;
  return true;
}

bool THighScores::SaveHighScores(const std::string& path, TGameView& view) {
  if (!Recorded) return true;
  // No data folder: no gallery is kept (the caller said so once).
  if (path.empty()) {
    Recorded = false;
    return true;
  }
  if (Unreadable) {
    // Said once already by the load that found it.
    if (DamageSaid != path) view.ShowMessage(UnreadableGalleryText(path), TMsgKind::Warning, TMsgButtons::Ok);
    DamageSaid = path;
    SaveFailed = true;
    return false;
  }
  auto& lines = strScores.Strings;
  lines = Allies;
  lines.insert(lines.end(), Axis.begin(), Axis.end());
  lines.insert(lines.end(), Nation.begin(), Nation.end());
  std::vector<uint8_t> bytes;
  for (const auto& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\n');
  }
  if (!WriteFileAtomically(path, bytes)) {
    view.ShowMessage("Save data failed!", TMsgKind::Warning, TMsgButtons::Ok);
    SaveFailed = true;
    return false;
  }
  Recorded = false;
  return true;
}

}  // namespace vexor
