// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score gallery: the ten best scores of each alliance and each nation's best.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/GameView.h"
#include "model/Nations.h"
#include "model/TextHolders.h"

namespace vexor {

constexpr int AllianceTopCount = 10;  // entries of each alliance's list
// The longest name a gallery entry takes, in characters: the name box takes no more, and a
// longer answer is cut. 27 such names keep the file far within its read bound.
constexpr int HighScoreNameLength = 40;
// A name as the gallery keeps it: on one line, at most HighScoreNameLength characters (cut
// between UTF-8 characters).
std::string GalleryName(std::string name);
// What the gallery says when its file exists but cannot be read (too large, or not
// readable): it is left as it is, and no entry is written into it.
std::string UnreadableGalleryText(const std::string& path);

// One gallery line "score;date;name" taken apart for drawing and comparing.
struct THighScoreLine {
  std::string ScoreField;  // the first field as written, shown in the alliance lists
  int32_t Score = 0;       // its value; a field that is no decimal number counts as 0
  std::string Date;
  std::string Name;  // the rest of the line, ";" included; may be empty
};
THighScoreLine ParseHighScoreLine(const std::string& line);
// The score of a line as the insertion rules compare it.
int32_t HighScoreOf(const std::string& line);

// Today as the gallery writes it: "mm/dd/yy" from the system clock, local time.
std::string SystemToday();

// Which of the gallery's two Close buttons shows: Default is the one that Enter presses
// (the end of a game), Plain the other (the gallery opened on demand).
enum class TGalleryClose { Default, Plain };

class THighScores {
 public:
  // Lists start from the initial lines, so recording works even before a load.
  THighScores();

  // The three lists as the gallery shows them: 10 Allied lines, 10 Axis lines, 7 national
  // bests in nation order, each "score;date;name".
  std::vector<std::string> Allies, Axis, Nation;
  // The 27 lines while the file is read or written.
  TStringHolder strScores;
  TGalleryClose CloseButton = TGalleryClose::Plain;
  // Today's date as written into a new entry; tests replace it.
  std::function<std::string()> Today = SystemToday;

  // Reads the file into the lists; a missing or unreadable file gives the initial lines
  // (an unreadable one is marked Unreadable).
  // A damaged line (one that is no "score;date;name" line) is skipped and counted in
  // SkippedLines: the other entries stay, and the initial lines fill the gaps.
  void LoadHighScores(const std::string& path);
  // The same, and a warning naming the file and the skipped lines, once for that damage;
  // for a file it cannot read, UnreadableGalleryText, once.
  void LoadHighScores(const std::string& path, TGameView& view);
  // Puts score into the alliance's top 10 (sideAllies or sideAxis) if it beats an entry,
  // asking the team name; true when it was recorded.
  bool RecordAllianceScore(TGameView& view, int32_t score, TSide alliance);
  // Replaces the nation's best if value beats it, asking the player's name; true when it
  // was recorded.
  bool RecordNationalBest(TGameView& view, TNation nation, int32_t value);
  // Writes the lists to the file if anything was recorded since they were loaded. A file
  // that cannot be written gets one "Save data failed!" warning; the lists keep their
  // entries. A file the load could not read is not replaced: the warning is
  // UnreadableGalleryText. False on either failure. An empty path keeps no gallery: nothing
  // is written.
  bool SaveHighScores(const std::string& path, TGameView& view);

  // Damaged lines skipped by the last load.
  int SkippedLines = 0;
  // The last load found a file it could not read: it is never overwritten.
  bool Unreadable = false;
  // A save of recorded entries has failed since the game began (a script's run reports it).
  bool SaveFailed = false;

 private:
  void FillLists();
  bool Recorded = false;   // an entry waits to be written
  std::string DamageSaid;  // the file and count of the last damage warned of
};

}  // namespace vexor
