// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy rules: parsing rule lines, reading RULES.TXT, and the adjustments they and
// the US pull across the oceans make to a land target's rating.
#include <gtest/gtest.h>

#include <fstream>

#include "computer/ComputerFixture.h"
#include "model/TextHolders.h"
#include "persistence/FileIO.h"
#include "support/TempDir.h"

namespace vexor::test {
namespace {

class StrategyRules : public TComputerFixture {
 protected:
  // The rating of target after the rules, for units in source.
  double Adjusted(const std::string& source, const std::string& target, double score) {
    Computer.Plans[P(target)].Score = score;
    Computer.ApplyRules(P(source), P(target));
    return Computer.Plans[P(target)].Score;
  }

  void UseRules(const std::vector<std::string>& lines) {
    Computer.Rules.clear();
    for (const std::string& line : lines) {
      TRule rule;
      ASSERT_TRUE(ParseRule(line, Game.World, rule)) << line;
      Computer.Rules.push_back(rule);
    }
  }

  std::string RulesFile(const std::string& text) {
    const std::string path = FreshTempDir() + "RULES.TXT";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(StrategyRules, LinesParseIntoTheirFields) {
  struct TCase {
    const char* Line;
    TNation Nation;
    const char* ZoneName;
    int Add;
    double Factor;
    int Kind;
    const char* Zone;   // "" none
    const char* Zone2;  // "" none
  };
  const TCase cases[] = {
      {"GER;Spain;-200;0.5;=", nNaziGermany, "Spain", -200, 0.5, 0, "SPA", ""},
      {"ITL;Africa;0;2;IN", nItaly, "Africa", 0, 2.0, 1, "", ""},
      {"JAP;Japan;0;3;=", nJapanOld, "Japan", 0, 3.0, 0, "JAP", ""},
      {"UK;Egypt;+15;  1.25;=", nUK, "Egypt", 15, 1.25, 0, "EGYP", ""},
      {"FRA;Spain;5;1e1;=", nFrance, "Spain", 5, 10.0, 0, "SPA", ""},
      {"USSR;Poland;1;-2;=;ignored", nUSSR, "Poland", 1, -2.0, 0, "POL", ""},
      {"USA;Japan;0;2;FROM;Western United States", nUSA, "Japan", 0, 2.0, 2, "JAP", "WUSA"},
      // The source zone is all the rest of the line, ";" included.
      {"USA;Japan;0;2;x;Western United States;x", nUSA, "Japan", 0, 2.0, 2, "JAP", ""},
      // Codes are exact and upper case; anything else is a rule for the United States.
      {"ger;Spain;0;2;=", nUSA, "Spain", 0, 2.0, 0, "SPA", ""},
      {"GERMANY;Spain;0;2;=", nUSA, "Spain", 0, 2.0, 0, "SPA", ""},
      // A factor that is no number is 0, without a word.
      {"GER;Spain;0;half;=", nNaziGermany, "Spain", 0, 0.0, 0, "SPA", ""},
      {"GER;Spain;0;0.5x;=", nNaziGermany, "Spain", 0, 0.0, 0, "SPA", ""},
      {"GER;Spain;0;;=", nNaziGermany, "Spain", 0, 0.0, 0, "SPA", ""},
      {"GER;Spain;0;inf;=", nNaziGermany, "Spain", 0, 0.0, 0, "SPA", ""},
      // Names are case-sensitive and exact; a name that names no zone never matches.
      {"GER;spain;0;2;=", nNaziGermany, "spain", 0, 2.0, 0, "", ""},
      {"GER;Spain ;0;2;=", nNaziGermany, "Spain ", 0, 2.0, 0, "", ""},
      // Without kind and source the rule is of kind 2 with no source: it never matches.
      {"GER;Spain;7", nNaziGermany, "Spain", 7, 0.0, 2, "SPA", ""},
      {"GER;Spain;0;2;", nNaziGermany, "Spain", 0, 2.0, 2, "SPA", ""},
      {"GER;Abcdefghijklmnopqrstuvwxyz0123456789;0;2;IN", nNaziGermany, "Abcdefghijklmnopqrstuvwxyz0123", 0, 2.0, 1, "",
       ""},
      {"GER;Spain;32767;1;=", nNaziGermany, "Spain", 32767, 1.0, 0, "SPA", ""},
      {"GER;Spain;-32768;1;=", nNaziGermany, "Spain", -32768, 1.0, 0, "SPA", ""},
  };
  for (const TCase& c : cases) {
    TRule rule;
    ASSERT_TRUE(ParseRule(c.Line, Game.World, rule)) << c.Line;
    EXPECT_EQ(rule.Nation, c.Nation) << c.Line;
    EXPECT_EQ(rule.ZoneName, c.ZoneName) << c.Line;
    EXPECT_EQ(rule.Add, c.Add) << c.Line;
    EXPECT_DOUBLE_EQ(rule.Factor, c.Factor) << c.Line;
    EXPECT_EQ(rule.Kind, c.Kind) << c.Line;
    EXPECT_EQ(rule.Zone, *c.Zone ? &Z(c.Zone) : nullptr) << c.Line;
    EXPECT_EQ(rule.Zone2, *c.Zone2 ? &Z(c.Zone2) : nullptr) << c.Line;
  }
}

TEST_F(StrategyRules, ALineWithoutAWholeNumberAsThirdFieldIsNoRule) {
  for (const char* line :
       {"", "GER", "GER;Spain", "GER;Spain;;0.5;=", "GER;Spain;1.5;0.5;=", "GER;Spain; 5;0.5;=", "GER;Spain;5 ;0.5;=",
        "GER;Spain;x;0.5;=", "GER;Spain;32768;1;=", "GER;Spain;-32769;1;=", "GER;Spain;+-5;1;="}) {
    TRule rule;
    rule.Add = 99;
    EXPECT_FALSE(ParseRule(line, Game.World, rule)) << line;
    EXPECT_EQ(rule.Add, 99) << line;
  }
}

TEST_F(StrategyRules, ZoneByNameFindsTheExactNameOfALandZone) {
  EXPECT_EQ(ZoneByName(Game.World, "Italian East Africa"), &Z("ITAF"));
  EXPECT_EQ(ZoneByName(Game.World, "Western Canada"), &Z("WCAN"));
  EXPECT_EQ(ZoneByName(Game.World, "italy"), nullptr);
  EXPECT_EQ(ZoneByName(Game.World, "Ital"), nullptr);
  // Sea zones have no name; an empty name names no zone rather than the first sea zone.
  EXPECT_EQ(ZoneByName(Game.World, ""), nullptr);
}

TEST_F(StrategyRules, WithoutARulesFileTheBuiltInListIsUsed) {
  ASSERT_EQ(Computer.Rules.size(), BuiltinRules().Strings.size());
  EXPECT_EQ(Computer.Rules[0].Zone, &Z("SPA"));
  EXPECT_EQ(Computer.Rules[3].Nation, nJapanOld);
  TComputer fromFolder(Game, FreshTempDir());  // a folder is no rules file
  EXPECT_EQ(fromFolder.Rules.size(), 4u);
  TComputer missing(Game, FreshTempDir() + "NONE.TXT");
  EXPECT_EQ(missing.Rules.size(), 4u);
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(StrategyRules, TheRulesFileReplacesTheBuiltInList) {
  TComputer computer(Game, RulesFile("UK;Egypt;10;2;=\r\n\r\n  \r\nITL;Spain;0;3;IN\nUSSR;Poland;0;1;="));
  ASSERT_EQ(computer.Rules.size(), 3u);
  EXPECT_EQ(computer.Rules[0].Zone, &Z("EGYP"));
  EXPECT_EQ(computer.Rules[0].Kind, 0);  // the line's CR is no part of the kind
  EXPECT_EQ(computer.Rules[1].Kind, 1);
  EXPECT_EQ(computer.Rules[2].Zone, &Z("POL"));
  EXPECT_TRUE(View.Messages.empty());  // blank lines are skipped without a word

  TComputer empty(Game, RulesFile(""));
  EXPECT_TRUE(empty.Rules.empty());
}

TEST_F(StrategyRules, ALineThatIsNoRuleIsReportedOnceAndLeftOut) {
  const std::string path = RulesFile("GER;Spain;-200;0.5;=\nGER;England;lots;0.5;=\n\nJAP;Japan;0;3;=\n");
  TComputer computer(Game, path);
  ASSERT_EQ(computer.Rules.size(), 2u);
  EXPECT_EQ(computer.Rules[1].Nation, nJapanOld);
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text,
            path +
                ", line 2: \"GER;England;lots;0.5;=\" is not a rule (the third field must be a whole "
                "number); it is left out.");
  EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::Ok);
}

TEST_F(StrategyRules, ManyBadLinesMakeOneMessageQuotingTheFirstFew) {
  std::string text = "GER;Spain;150;0.3;=\n";
  for (int i = 0; i < 51; ++i) text += "bad line " + std::to_string(i) + "\n";
  text += std::string(200, 'x') + "\n";
  const std::string path = RulesFile(text);
  TComputer computer(Game, path);
  ASSERT_EQ(computer.Rules.size(), 1u);
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text,
            path +
                ": 52 lines are not rules (the third field must be a whole number); they are left out:\n"
                "line 2: \"bad line 0\"\nline 3: \"bad line 1\"\nline 4: \"bad line 2\"\n"
                "line 5: \"bad line 3\"\nline 6: \"bad line 4\"\nand 47 more.");
}

TEST_F(StrategyRules, ARulesFileOverItsBoundIsUnreadableAndTheBuiltInListStands) {
  const std::string rule = "GER;Spain;150;0.3;=\n";
  std::string text;
  while (text.size() + rule.size() <= MaxFileSize(TFileKind::Rules)) text += rule;
  TComputer fits(Game, RulesFile(text + std::string(MaxFileSize(TFileKind::Rules) - text.size(), '\n')));
  EXPECT_EQ(fits.Rules.size(), text.size() / rule.size());
  TComputer over(Game, RulesFile(text + std::string(MaxFileSize(TFileKind::Rules) - text.size() + 1, '\n')));
  EXPECT_EQ(over.Rules.size(), TComputer(Game, "").Rules.size());
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(StrategyRules, TheBuiltInRulesAdjustTheirNationsRatings) {
  struct TCase {
    TNation Nation;
    const char* Source;
    const char* Target;
    double Score, Expected;
  };
  const TCase cases[] = {
      {nNaziGermany, "GER", "SPA", 500, 150},    // (500 - 200) x 0.5
      {nNaziGermany, "GER", "SPA", -300, -250},  // negative: Spain becomes more attractive
      {nNaziGermany, "GER", "ENG", 300, 150},
      {nNaziGermany, "GER", "ITAF", 300, 300},  // Italy's rule is not Germany's
      {nItaly, "ITLY", "ITAF", 300, 600},       // "Africa" within "Italian East Africa"
      {nItaly, "ITLY", "NAF", 40, 80},
      {nItaly, "ITLY", "SAF", -40, -80},
      {nItaly, "ITLY", "SPA", 300, 300},  // Germany's rule is not Italy's
      {nJapanOld, "KOR", "JAP", 100, 300},
      {nNaziGermany, "GER", "SPA", -10000, -5100},  // excluded stays far below the floor
      {nItaly, "ITLY", "ITAF", -10000, -20000},
  };
  for (const TCase& c : cases) {
    StartTurn(c.Nation);
    EXPECT_DOUBLE_EQ(Adjusted(c.Source, c.Target, c.Score), c.Expected) << c.Target << " " << c.Nation;
  }
}

TEST_F(StrategyRules, OnlyTheFirstMatchingRuleOfTheNationApplies) {
  UseRules({"ITL;Spain;0;10;=", "GER;Spain;0;2;=", "GER;Spain;0;3;=", "GER;Spa;0;5;IN", "GER;France;100;1;FROM;Germany",
            "GER;France;0;3;="});
  EXPECT_DOUBLE_EQ(Adjusted("GER", "SPA", 10), 20);   // Italy's match does not stop the search
  EXPECT_DOUBLE_EQ(Adjusted("GER", "FRA", 10), 110);  // from Germany: the kind 2 rule
  EXPECT_DOUBLE_EQ(Adjusted("ITLY", "FRA", 10), 30);  // from elsewhere: the next rule
}

TEST_F(StrategyRules, ARuleWithASmallFactorLiftsExcludedTargetsAboveTheFloor) {
  UseRules({"GER;Spain;0;0.05;="});
  EXPECT_GT(Adjusted("GER", "SPA", -10000), -900);
}

TEST_F(StrategyRules, USForcesArePulledAcrossTheOceans) {
  struct TCase {
    const char* Source;
    const char* Target;
    double Expected;
  };
  const TCase cases[] = {
      {"EUSA", "ENG", 1100},                          // x 520: Europe, Africa and the Middle East
      {"EUSA", "EGYP", 1100},                         // x 1416
      {"EUSA", "JAP", 100},   {"EUSA", "FRA", 1100},  // x 1288
      {"EUSA", "MOSC", 100},                          // x 1816: beyond
      {"WCAN", "JAP", 1100},                          // x 336: eastern Asia and the Pacific
      {"WUSA", "MW", 1100},   {"WUSA", "ENG", 100},  {"ALAS", "PHI", 1100}, {"ONT", "ENG", 1100},  // x 520
      {"QUEB", "ENG", 100},                                                                        // x 696: no pull
      {"sEA", "ENG", 100},    // x 696: a fleet off the east coast
      {"sYUK", "JAP", 1100},  // x 184: a fleet off the west coast
  };
  StartTurn(nUSA);
  for (const TCase& c : cases)
    EXPECT_DOUBLE_EQ(Adjusted(c.Source, c.Target, 100), c.Expected) << c.Source << " " << c.Target;
  StartTurn(nUK);
  EXPECT_DOUBLE_EQ(Adjusted("EUSA", "ENG", 100), 100);
}

TEST_F(StrategyRules, TheUSPullComesAfterTheRules) {
  UseRules({"USA;Japan;0;0.5;="});
  StartTurn(nUSA);
  EXPECT_DOUBLE_EQ(Adjusted("WUSA", "JAP", 100), 1050);
}

}  // namespace
}  // namespace vexor::test
