// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/HighScores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drivers/HeadlessView.h"
#include "persistence/FileIO.h"

namespace vexor {
namespace {

namespace fs = std::filesystem;

// Records what each name box asked.
class TAskingView : public THeadlessView {
 public:
  // Initial is the text the box opened with, before the answer replaced it.
  struct TQuestion {
    std::string Caption, Prompt, Initial;
  };
  std::vector<TQuestion> Questions;
  bool InputText(const std::string& caption, const std::string& prompt, std::string& value) override {
    // The question is recorded before the base class answers, because that call may overwrite
    // value and the initial text would be lost.
    Questions.push_back({caption, prompt, value});
    return THeadlessView::InputText(caption, prompt, value);
  }
};

class HighScoresTest : public testing::Test {
 protected:
  // The folder carries the test's name, so tests that run at the same time don't share a file, and
  // it is emptied first in case an aborted run left something behind. The fixed date makes whole
  // entries comparable as text.
  void SetUp() override {
    Folder = fs::path(testing::TempDir()) /
             ("vexor-hiscore-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    File = (Folder / "HISCORE.TXT").string();
    Scores.Today = [] { return std::string("06/15/24"); };
  }
  void TearDown() override { fs::remove_all(Folder); }

  void WriteFile(const std::vector<std::string>& lines, const std::string& ending = "\n") {
    // Binary mode writes the line ends exactly as given, which the CR LF case needs on platforms
    // that translate them.
    std::ofstream out(File, std::ios::binary);
    for (const auto& line : lines) out << line << ending;
  }
  std::vector<std::string> ReadFile() {
    // Read in binary and split at LF only, so a stray CR in a saved file would stay in the line
    // and fail the comparison.
    std::ifstream in(File, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // 27 distinct lines: Allied 1000, 900, ..., Axis 2000, 1900, ..., national bests 10..70.
  static std::vector<std::string> SampleLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i) lines.push_back(std::to_string(1000 - 100 * i) + ";01/02/95;Ally" + std::to_string(i));
    for (int i = 0; i < 10; ++i) lines.push_back(std::to_string(2000 - 100 * i) + ";03/04/96;Axis" + std::to_string(i));
    for (int n = 0; n < 7; ++n) lines.push_back(std::to_string(10 * (n + 1)) + ";05/06/97;Best" + std::to_string(n));
    return lines;
  }
  static std::vector<int32_t> ScoresOf(const std::vector<std::string>& list) {
    std::vector<int32_t> result;
    for (const auto& line : list) result.push_back(HighScoreOf(line));
    return result;
  }

  fs::path Folder;
  std::string File;
  THighScores Scores;
  TAskingView View;
};

// --- one line taken apart ---------------------------------------------------------------------

struct LineCase {
  // ScoreField is the raw text before the first separator, kept even when it is no number and
  // Score becomes 0.
  std::string Line;
  std::string ScoreField;
  int32_t Score;
  std::string Date, Name;
};

TEST(HighScoreLineTest, SplitsScoreDateAndName) {
  // A score counts only if the whole field is a number that fits 32 bits. "12x" gives 0 and not
  // 12, a leading blank gives 0 too, and 99999999999 is above 2147483647 and also gives 0. Without
  // separators the whole line is the score field, and date and name stay empty.
  const LineCase cases[] = {
      {"0;1/1/1995;Open", "0", 0, "1/1/1995", "Open"},
      {"12500;06/15/24;Panzer Group", "12500", 12500, "06/15/24", "Panzer Group"},
      {"-250;01/02/03;", "-250", -250, "01/02/03", ""},
      {"7;01/02/03;Team;B", "7", 7, "01/02/03", "Team;B"},  // the name is the rest of the line
      {"lots;01/02/03;Cheat", "lots", 0, "01/02/03", "Cheat"},
      {"12x;01/02/03;X", "12x", 0, "01/02/03", "X"},
      {"99999999999;01/02/03;Big", "99999999999", 0, "01/02/03", "Big"},
      {" 5;01/02/03;Blank", " 5", 0, "01/02/03", "Blank"},
      {"42", "42", 42, "", ""},
      {"", "", 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    const THighScoreLine parsed = ParseHighScoreLine(c.Line);
    EXPECT_EQ(parsed.ScoreField, c.ScoreField);
    EXPECT_EQ(parsed.Score, c.Score);
    EXPECT_EQ(parsed.Date, c.Date);
    EXPECT_EQ(parsed.Name, c.Name);
  }
}

TEST(HighScoreLineTest, TodayIsTwoDigitMonthDayYear) {
  const std::string today = SystemToday();
  // The date changes daily, so only its form is checked: two digits each for month, day and year
  // make eight characters, with slashes at 2 and 5.
  ASSERT_EQ(today.size(), 8u);
  EXPECT_EQ(today[2], '/');
  EXPECT_EQ(today[5], '/');
}

// --- loading ------------------------------------------------------------------------------------

TEST_F(HighScoresTest, MissingFileGivesTheInitialLines) {
  Scores.LoadHighScores(File);
  EXPECT_EQ(Scores.Allies, std::vector<std::string>(10, "0;1/1/1995;Open"));
  EXPECT_EQ(Scores.Axis, std::vector<std::string>(10, "0;1/1/1995;Open"));
  EXPECT_EQ(Scores.Nation, std::vector<std::string>(7, "0;1/1/1995;Open"));
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(HighScoresTest, AShortFileKeepsItsLinesAndTheInitialLinesFillTheRest) {
  auto lines = SampleLines();
  // 22 lines fill both alliance lists and two national places, so Nation[1] is the last one from
  // the file and Nation[2] the first initial line.
  lines.resize(22);
  WriteFile(lines);
  Scores.LoadHighScores(File, View);
  EXPECT_EQ(Scores.Allies, std::vector<std::string>(lines.begin(), lines.begin() + 10));
  EXPECT_EQ(Scores.Axis, std::vector<std::string>(lines.begin() + 10, lines.begin() + 20));
  EXPECT_EQ(Scores.Nation[1], lines[21]);
  EXPECT_EQ(Scores.Nation[2], "0;1/1/1995;Open");
  EXPECT_EQ(Scores.SkippedLines, 0);
  EXPECT_TRUE(View.Messages.empty());  // missing lines are no damage
}

// A line that lost its separators, in each of the three lists.
TEST_F(HighScoresTest, DamagedLinesAreSkippedAndEveryOtherEntryIsKeptAndWritten) {
  struct TCase {
    std::vector<size_t> Damaged;
  };
  // The indexes cover the three lists and their edges: 15 is inside the Axis list, 0 and 9 are the
  // ends of the Allied list, 22 is a national best, and 19 and 26 are the last Axis and last
  // national lines.
  const TCase cases[] = {{{15}}, {{0, 9, 22}}, {{19, 26}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Damaged.front());
    auto lines = SampleLines();
    for (size_t d : c.Damaged) lines[d] = "damaged line " + std::to_string(d);
    WriteFile(lines);
    // A new object is needed for each case, since the gallery remembers that it has already
    // reported damage and would stay silent in the second one.
    THighScores scores;
    scores.Today = [] { return std::string("06/15/24"); };
    THeadlessView view;
    scores.LoadHighScores(File, view);
    EXPECT_EQ(scores.SkippedLines, static_cast<int>(c.Damaged.size()));
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Text, File + ": " + std::to_string(c.Damaged.size()) +
                                         (c.Damaged.size() == 1 ? " damaged line was" : " damaged lines were") +
                                         " skipped; the gallery keeps the other entries.");
    EXPECT_EQ(view.Messages[0].Kind, TMsgKind::Warning);
    // Said once: the gallery opened again says nothing more of the same damage.
    scores.LoadHighScores(File, view);
    EXPECT_EQ(view.Messages.size(), 1u);

    // Every good line is in the lists, in its list and order.
    std::vector<std::string> shown = scores.Allies;
    shown.insert(shown.end(), scores.Axis.begin(), scores.Axis.end());
    shown.insert(shown.end(), scores.Nation.begin(), scores.Nation.end());
    for (size_t i = 0; i < lines.size(); ++i) {
      const bool damaged = std::find(c.Damaged.begin(), c.Damaged.end(), i) != c.Damaged.end();
      // The count runs over the three lists together, so an entry that was dropped or doubled is
      // noticed. A damaged line must not appear at all.
      EXPECT_EQ(std::count(shown.begin(), shown.end(), lines[i]), damaged ? 0 : 1) << i;
    }

    // A new national best then writes every good entry back.
    ASSERT_TRUE(scores.RecordNationalBest(view, nItaly, 1000));
    ASSERT_TRUE(scores.SaveHighScores(File, view));
    const auto written = ReadFile();
    ASSERT_EQ(written.size(), 27u);
    // The loop stops before 26 because that line was Italy's old best, which the new entry has
    // just replaced.
    for (size_t i = 0; i < 26; ++i) {
      const bool damaged = std::find(c.Damaged.begin(), c.Damaged.end(), i) != c.Damaged.end();
      if (!damaged) {
        EXPECT_EQ(std::count(written.begin(), written.end(), lines[i]), 1) << i;
      }
    }
  }
}

TEST_F(HighScoresTest, AGalleryFileOverItsBoundIsRefusedWithAWordAndNeverOverwritten) {
  auto lines = SampleLines();
  WriteFile(lines);
  const auto size = fs::file_size(File);
  // The last line is padded until the file is exactly as large as allowed. That still loads; the
  // one byte added further down makes it too large.
  lines.back() += std::string(MaxFileSize(TFileKind::HighScores) - size, 'x');
  WriteFile(lines);
  Scores.LoadHighScores(File);
  EXPECT_EQ(Scores.Allies.front(), lines.front());
  lines.back() += "x";
  WriteFile(lines);
  Scores.LoadHighScores(File, View);
  // A refused file leaves the initial lines in the lists, not the entries of the load before.
  EXPECT_EQ(Scores.Allies.front(), "0;1/1/1995;Open");
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, UnreadableGalleryText(File));
  // The next victory's entries do not replace the 19 it holds.
  ASSERT_TRUE(Scores.RecordAllianceScore(View, 5000, sideAllies));
  // The recorded entry sits on top of initial lines, so writing it would wipe out a file that was
  // never read. The save is refused and the file keeps its lines.
  EXPECT_FALSE(Scores.SaveHighScores(File, View));
  EXPECT_EQ(ReadFile(), lines);
  EXPECT_EQ(View.Messages.size(), 1u) << "said once";
}

TEST_F(HighScoresTest, ANameIsCutToItsLengthInCharactersNotBytes) {
  const std::string han = "\xE5\x90\x8D";  // one character of three bytes
  std::string manyHan;
  for (int i = 0; i < 32767; ++i) manyHan += han;
  std::string fortyHan;
  // HighScoreNameLength counts characters, so this name takes three times as many bytes as one of
  // plain letters.
  for (int i = 0; i < HighScoreNameLength; ++i) fortyHan += han;
  // The last case puts a three-byte character on the final allowed place. A cut by bytes would
  // split or lose it; here one is kept whole and the second dropped.
  const struct {
    std::string Typed, Kept;
  } cases[] = {
      {"Short", "Short"},
      {std::string(HighScoreNameLength, 'a'), std::string(HighScoreNameLength, 'a')},
      {std::string(32767, 'b'), std::string(HighScoreNameLength, 'b')},
      {manyHan, fortyHan},
      {std::string(HighScoreNameLength - 1, 'c') + han + han, std::string(HighScoreNameLength - 1, 'c') + han},
  };
  for (const auto& c : cases) EXPECT_EQ(GalleryName(c.Typed), c.Kept) << c.Typed.size();

  // Two of the longest names, or a whole gallery of them, still read back.
  Scores.LoadHighScores(File);
  // The scores rise from 100 to 109, so each new entry goes to the top and the ten initial lines
  // are pushed out. The last one, 109, ends up at index 0.
  for (int i = 0; i < AllianceTopCount; ++i) {
    View.Answers = {manyHan};
    ASSERT_TRUE(Scores.RecordAllianceScore(View, 100 + i, sideAxis));
  }
  EXPECT_EQ(Scores.Axis[0], "109;06/15/24;" + fortyHan);
  ASSERT_TRUE(Scores.SaveHighScores(File, View));
  THighScores again;
  again.LoadHighScores(File, View);
  // Ten names of full length must still fit the file's size bound, or the gallery could write a
  // file it then refuses to read.
  EXPECT_EQ(again.Axis, Scores.Axis);
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(HighScoresTest, FullFileFillsTheThreeListsInOrder) {
  const auto lines = SampleLines();
  // Both line ends must give the same entries, so the CR may not remain at the end of a name.
  for (const std::string ending : {"\n", "\r\n"}) {
    SCOPED_TRACE(ending == std::string("\n") ? "LF" : "CR LF");
    WriteFile(lines, ending);
    Scores.LoadHighScores(File);
    EXPECT_EQ(Scores.Allies, std::vector<std::string>(lines.begin(), lines.begin() + 10));
    EXPECT_EQ(Scores.Axis, std::vector<std::string>(lines.begin() + 10, lines.begin() + 20));
    EXPECT_EQ(Scores.Nation, std::vector<std::string>(lines.begin() + 20, lines.end()));
  }
}

TEST_F(HighScoresTest, LinesBeyondTheTwentySeventhAreIgnored) {
  auto lines = SampleLines();
  // The extra score is higher than any other in the file, so it would be easy to see if the line
  // got into a list.
  lines.push_back("99999;01/01/01;Extra");
  WriteFile(lines);
  Scores.LoadHighScores(File);
  EXPECT_EQ(Scores.Nation.size(), 7u);
  EXPECT_EQ(Scores.Nation.back(), lines[26]);
}

TEST_F(HighScoresTest, LoadingAgainForgetsUnsavedEntries) {
  Scores.LoadHighScores(File);
  ASSERT_TRUE(Scores.RecordAllianceScore(View, 5, sideAllies));
  // The file doesn't exist, so loading brings back the initial lines and also clears the mark that
  // something waits to be saved.
  Scores.LoadHighScores(File);
  EXPECT_EQ(Scores.Allies.front(), "0;1/1/1995;Open");
  // With nothing waiting, saving succeeds without writing, which is why no file appears.
  EXPECT_TRUE(Scores.SaveHighScores(File, View));
  EXPECT_FALSE(fs::exists(File));
}

// --- the alliance lists -----------------------------------------------------------------------

struct AllianceCase {
  // Before and After hold only the scores, best first. Recorded is the expected result and also
  // tells whether a name may be asked.
  const char* Name;
  std::vector<int32_t> Before;
  int32_t Score;
  bool Recorded;
  std::vector<int32_t> After;
};

TEST_F(HighScoresTest, AllianceScoreGoesAboveTheFirstSmallerEntry) {
  const std::vector<int32_t> open(10, 0);
  const std::vector<int32_t> falling = {900, 800, 700, 600, 500, 400, 300, 200, 100, 50};
  // A score is put before the first entry that is strictly smaller, and the last entry drops out.
  // 650 goes before 600 and pushes out 50; 500 goes below the 500 already there; 50 beats nothing
  // and is not recorded. An initial line counts as 0, so a negative score can't get onto a fresh
  // list.
  const AllianceCase cases[] = {
      {"first victory goes to the top", open, 1, true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"better than all", falling, 1000, true, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}},
      {"a tie goes below", falling, 500, true, {900, 800, 700, 600, 500, 500, 400, 300, 200, 100}},
      {"a tie with the last is not recorded", falling, 50, false, falling},
      {"between two entries", falling, 650, true, {900, 800, 700, 650, 600, 500, 400, 300, 200, 100}},
      {"only the last beaten: it drops out", falling, 60, true, {900, 800, 700, 600, 500, 400, 300, 200, 100, 60}},
      {"worse than all", falling, 10, false, falling},
      {"negative on a fresh list", open, -5, false, open},
      {"negative while the last holds 0",
       {90, 80, 70, 60, 50, 40, 30, 20, 10, 0},
       -1,
       false,
       {90, 80, 70, 60, 50, 40, 30, 20, 10, 0}},
      {"negative beats a lower negative",
       {90, 80, 70, 60, 50, 40, 30, 20, 10, -300},
       -200,
       true,
       {90, 80, 70, 60, 50, 40, 30, 20, 10, -200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const TSide alliance : {sideAllies, sideAxis}) {
      THighScores scores;
      scores.Today = [] { return std::string("06/15/24"); };
      // A reference, so the checks below see the list after the call.
      auto& list = alliance == sideAllies ? scores.Allies : scores.Axis;
      list.clear();
      for (const int32_t s : c.Before) list.push_back(std::to_string(s) + ";01/01/95;Old");
      // A copy, unlike list above, so it shows whether the other alliance's entries were touched.
      const auto other = alliance == sideAllies ? scores.Axis : scores.Allies;
      TAskingView view;
      view.Answers = {"Team"};
      EXPECT_EQ(scores.RecordAllianceScore(view, c.Score, alliance), c.Recorded);
      EXPECT_EQ(ScoresOf(list), c.After);
      EXPECT_EQ(alliance == sideAllies ? scores.Axis : scores.Allies, other);
      // The player is asked for a name only when the score has earned a place.
      EXPECT_EQ(view.Questions.size(), c.Recorded ? 1u : 0u);
    }
  }
}

TEST_F(HighScoresTest, AllianceEntryAsksTheTeamNameAndIsDated) {
  Scores.LoadHighScores(File);
  View.Answers = {"Panzer Group"};
  ASSERT_TRUE(Scores.RecordAllianceScore(View, 12500, sideAxis));
  ASSERT_EQ(View.Questions.size(), 1u);
  EXPECT_EQ(View.Questions[0].Caption, "Top 10 Alliance Score: 12500");
  EXPECT_EQ(View.Questions[0].Prompt, "Enter Team Name for Axis:");
  EXPECT_EQ(View.Questions[0].Initial, "");
  EXPECT_EQ(Scores.Axis[0], "12500;06/15/24;Panzer Group");
  // The initial line that was on top has moved down one place.
  EXPECT_EQ(Scores.Axis[1], "0;1/1/1995;Open");

  View.Answers = {"Free French"};
  ASSERT_TRUE(Scores.RecordAllianceScore(View, 800, sideAllies));
  EXPECT_EQ(View.Questions[1].Prompt, "Enter Team Name for Allies:");
  EXPECT_EQ(Scores.Allies[0], "800;06/15/24;Free French");
}

TEST_F(HighScoresTest, CancelledNameIsStoredEmpty) {
  Scores.LoadHighScores(File);
  // The headless view takes this answer as a cancelled box. The score is recorded all the same,
  // with nothing after the last separator.
  View.Answers = {"cancel"};
  ASSERT_TRUE(Scores.RecordAllianceScore(View, 300, sideAllies));
  EXPECT_EQ(Scores.Allies[0], "300;06/15/24;");
  View.Answers = {"cancel"};
  ASSERT_TRUE(Scores.RecordNationalBest(View, nUK, 20));
  EXPECT_EQ(Scores.Nation[nUK], "20;06/15/24;");
}

TEST_F(HighScoresTest, LineBreaksInANameDoNotSplitTheLine) {
  Scores.LoadHighScores(File);
  View.Answers = {"Two\r\nLines"};
  ASSERT_TRUE(Scores.RecordAllianceScore(View, 300, sideAllies));
  // CR and LF each become a blank, hence the two blanks. A line break kept in the name would split
  // the entry in the file and move the lines after it down by one.
  EXPECT_EQ(Scores.Allies[0], "300;06/15/24;Two  Lines");
}

TEST_F(HighScoresTest, BadScoreFieldInTheFileCountsAsZero) {
  auto lines = SampleLines();
  for (int i = 0; i < 10; ++i) lines[i] = std::to_string(90 - 10 * i) + ";01/01/95;Old";
  // The line still has its separators, so it isn't skipped as damaged; its unreadable score counts
  // as 0. It holds the last place, where 0 only ties and is refused, while 1 takes the place.
  lines[9] = "junk;01/01/95;Broken";
  lines[20] = "many;01/01/95;Broken";
  WriteFile(lines);
  Scores.LoadHighScores(File);
  EXPECT_FALSE(Scores.RecordAllianceScore(View, 0, sideAllies));
  EXPECT_TRUE(Scores.RecordAllianceScore(View, 1, sideAllies));
  EXPECT_EQ(HighScoreOf(Scores.Allies[9]), 1);
  EXPECT_FALSE(Scores.RecordNationalBest(View, nUSA, 0));
  EXPECT_TRUE(Scores.RecordNationalBest(View, nUSA, 1));
}

TEST_F(HighScoresTest, OnlyAllianceSidesHaveLists) {
  const auto allies = Scores.Allies;
  const auto axis = Scores.Axis;
  // Neutral and the free-for-all sides have no list, so even 100 against initial lines is refused,
  // and no name is asked.
  EXPECT_FALSE(Scores.RecordAllianceScore(View, 100, sideNeutral));
  EXPECT_FALSE(Scores.RecordAllianceScore(View, 100, sideFreeForAllBase + nUSA));
  EXPECT_EQ(Scores.Allies, allies);
  EXPECT_EQ(Scores.Axis, axis);
  EXPECT_TRUE(View.Questions.empty());
}

// --- national bests ------------------------------------------------------------------------------

struct NationalCase {
  int32_t Stored, Value;
  bool Recorded;
};

TEST_F(HighScoresTest, OnlyABetterNationalBestIsRecorded) {
  // Only a strictly better value replaces the stored one: 51 beats 50, but 50 does not. An initial
  // 0 therefore keeps out 0 and negative values.
  const NationalCase cases[] = {
      {0, 35, true}, {0, 0, false}, {0, -4, false}, {50, 49, false}, {50, 50, false}, {50, 51, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Stored) + " then " + std::to_string(c.Value));
    THighScores scores;
    scores.Today = [] { return std::string("06/15/24"); };
    const std::string old = std::to_string(c.Stored) + ";01/01/95;Old";
    scores.Nation[nNaziGermany] = old;
    // A copy of the whole list, for checking that the other nations' bests stay as they were.
    const auto others = scores.Nation;
    TAskingView view;
    view.Answers = {"Rommel"};
    EXPECT_EQ(scores.RecordNationalBest(view, nNaziGermany, c.Value), c.Recorded);
    EXPECT_EQ(scores.Nation[nNaziGermany], c.Recorded ? std::to_string(c.Value) + ";06/15/24;Rommel" : old);
    for (int n = 0; n < NationCount; ++n) {
      if (n != nNaziGermany) {
        EXPECT_EQ(scores.Nation[n], others[n]);
      }
    }
    EXPECT_EQ(view.Questions.size(), c.Recorded ? 1u : 0u);
  }
}

TEST_F(HighScoresTest, NationalBestAsksThePlayerByNationName) {
  View.Answers = {"Zhukov"};
  ASSERT_TRUE(Scores.RecordNationalBest(View, nUSSR, 44));
  ASSERT_EQ(View.Questions.size(), 1u);
  EXPECT_EQ(View.Questions[0].Caption, "Hi Score USSR: 44");
  EXPECT_EQ(View.Questions[0].Prompt, "Enter Name of Player for USSR");
  EXPECT_EQ(View.Questions[0].Initial, "");
  EXPECT_EQ(Scores.Nation[nUSSR], "44;06/15/24;Zhukov");
}

TEST_F(HighScoresTest, NoNationalBestForTheNeutralPowers) {
  const auto before = Scores.Nation;
  // 500 would beat an initial line, so the refusal comes from the nation and not from the value.
  EXPECT_FALSE(Scores.RecordNationalBest(View, nCanada, 500));
  EXPECT_EQ(Scores.Nation, before);
}

// --- saving ----------------------------------------------------------------------------------------

TEST_F(HighScoresTest, SavedFileReadsBackAsTheSameLists) {
  Scores.LoadHighScores(File);
  // The answers are used up in the order of the calls below: Allies, Axis, then the national best.
  View.Answers = {"Allied Team", "Axis Team", "Best"};
  Scores.RecordAllianceScore(View, 700, sideAllies);
  Scores.RecordAllianceScore(View, 400, sideAxis);
  Scores.RecordNationalBest(View, nItaly, 9);
  ASSERT_TRUE(Scores.SaveHighScores(File, View));
  EXPECT_TRUE(View.Messages.empty());

  const auto lines = ReadFile();
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0], "700;06/15/24;Allied Team");
  EXPECT_EQ(lines[10], "400;06/15/24;Axis Team");
  EXPECT_EQ(lines[26], "9;06/15/24;Best");
  EXPECT_EQ(lines[1], "0;1/1/1995;Open");

  THighScores again;
  again.LoadHighScores(File);
  EXPECT_EQ(again.Allies, Scores.Allies);
  EXPECT_EQ(again.Axis, Scores.Axis);
  EXPECT_EQ(again.Nation, Scores.Nation);
}

TEST_F(HighScoresTest, SavingReplacesTheFileAndLeavesNoTemporaryFile) {
  WriteFile(SampleLines());
  Scores.LoadHighScores(File);
  ASSERT_TRUE(Scores.RecordAllianceScore(View, 5000, sideAllies));
  ASSERT_TRUE(Scores.SaveHighScores(File, View));
  const auto lines = ReadFile();
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(HighScoreOf(lines[0]), 5000);
  EXPECT_EQ(lines[1], SampleLines()[0]);
  EXPECT_EQ(lines[9], SampleLines()[8]);
  EXPECT_EQ(lines[10], SampleLines()[10]);
  // One entry in the folder means the gallery file alone is left.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
}

TEST_F(HighScoresTest, NothingRecordedWritesNothing) {
  Scores.LoadHighScores(File);
  EXPECT_FALSE(Scores.RecordAllianceScore(View, -1, sideAxis));
  EXPECT_FALSE(Scores.RecordNationalBest(View, nJapanOld, 0));
  // Having nothing to save counts as success, not as an error, and leaves no file behind.
  EXPECT_TRUE(Scores.SaveHighScores(File, View));
  EXPECT_FALSE(fs::exists(File));
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(HighScoresTest, UnwritableFileWarnsOnceAndKeepsTheEntries) {
  // The folder is never created, so a save to this path has to fail.
  const std::string unwritable = (Folder / "no such folder" / "HISCORE.TXT").string();
  Scores.LoadHighScores(unwritable);
  View.Answers = {"Allies", "Axis", "Best"};
  Scores.RecordAllianceScore(View, 700, sideAllies);
  Scores.RecordAllianceScore(View, 400, sideAxis);
  Scores.RecordNationalBest(View, nFrance, 12);
  // Three copies, to show that a failed save changes none of the lists.
  const auto allies = Scores.Allies, axis = Scores.Axis, nation = Scores.Nation;

  EXPECT_FALSE(Scores.SaveHighScores(unwritable, View));
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, "Save data failed!");
  EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::Ok);
  EXPECT_EQ(Scores.Allies, allies);
  EXPECT_EQ(Scores.Axis, axis);
  EXPECT_EQ(Scores.Nation, nation);

  // The entries still wait to be written: a later save to a writable place keeps them.
  ASSERT_TRUE(Scores.SaveHighScores(File, View));
  const auto lines = ReadFile();
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0], "700;06/15/24;Allies");
  EXPECT_EQ(lines[22], "12;06/15/24;Best");
}

}  // namespace
}  // namespace vexor
