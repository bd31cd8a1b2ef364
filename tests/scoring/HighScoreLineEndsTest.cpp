// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery file's line ends: CRs at the end of a line are never part of an entry, so a
// gallery saved and read again is the same gallery (found by the high-score fuzz target).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "drivers/HeadlessView.h"
#include "scoring/HighScores.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

std::vector<std::string> Lines(const THighScores& hs) {
  std::vector<std::string> lines = hs.Allies;
  lines.insert(lines.end(), hs.Axis.begin(), hs.Axis.end());
  lines.insert(lines.end(), hs.Nation.begin(), hs.Nation.end());
  return lines;
}

TEST(HighScoreLineEnds, TrailingCarriageReturnsAreLineEnds) {
  const std::string dir = test::FreshTempDir();
  {
    std::ofstream out(dir + "HISCORE.TXT", std::ios::binary);
    out << "12;01/01/41;Doubled\r\r\n";  // a converter's doubled CR
    for (int i = 1; i < 26; ++i) out << "0;1/1/1995;Open\r\n";
    out << "5;02/02/42;Last\r";  // the last line: CR, then the end of the file
  }
  THighScores hs;
  hs.LoadHighScores(dir + "HISCORE.TXT");
  EXPECT_EQ(hs.Allies[0], "12;01/01/41;Doubled");
  EXPECT_EQ(hs.Allies[1], "0;1/1/1995;Open");
  EXPECT_EQ(hs.Nation[6], "5;02/02/42;Last");

  // Saved and read again, nothing changes by itself.
  THeadlessView view;
  view.Answers.push_back("Again");
  hs.Today = [] { return std::string("03/03/43"); };
  ASSERT_TRUE(hs.RecordAllianceScore(view, 99, sideAxis));
  ASSERT_TRUE(hs.SaveHighScores(dir + "SAVED.TXT", view));
  THighScores back;
  back.LoadHighScores(dir + "SAVED.TXT");
  EXPECT_EQ(Lines(back), Lines(hs));
}

}  // namespace
}  // namespace vexor
