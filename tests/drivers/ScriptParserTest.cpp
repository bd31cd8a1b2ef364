// SPDX-License-Identifier: GPL-3.0-or-later
// Script lines: what each command parses into, and the error every kind of bad line gives.
#include "drivers/ScriptParser.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

const TWorld& World() {
  static const TWorld world;
  return world;
}

TScriptCommand Parsed(const std::string& line) {
  const TScriptParse p = ParseScriptLine(line, World());
  EXPECT_EQ(p.Error, "") << line;
  EXPECT_TRUE(p.Command.has_value()) << line;
  return p.Command.value_or(TScriptCommand{});
}

TEST(ScriptParser, BlankLinesAndCommentsHoldNoCommand) {
  for (const char* line : {"", "   ", "\t", "# new seed=1", "   # click GER", "\r"}) {
    const TScriptParse p = ParseScriptLine(line, World());
    EXPECT_FALSE(p.Command.has_value()) << line;
    EXPECT_EQ(p.Error, "") << line;
  }
}

TEST(ScriptParser, CommandsWithoutArguments) {
  const std::pair<const char*, TScriptOp> cases[] = {
      {"activate-all", TScriptOp::ActivateAll},
      {"reserve-all", TScriptOp::ReserveAll},
      {"swap", TScriptOp::Swap},
      {"build-factory", TScriptOp::BuildFactory},
      {"build-aa", TScriptOp::BuildAA},
      {"build-airfield", TScriptOp::BuildAirfield},
      {"air-strike", TScriptOp::AirStrike},
      {"bomb", TScriptOp::Bomb},
      {"kamikaze", TScriptOp::Kamikaze},
      {"abomb", TScriptOp::ABomb},
      {"research", TScriptOp::Research},
      {"end-turn", TScriptOp::EndTurn},
      {"dump", TScriptOp::Dump},
      {"  end-turn  # and go on", TScriptOp::EndTurn},
      {"dump\r", TScriptOp::Dump},
      {"undo", TScriptOp::Undo},
  };
  for (const auto& [line, op] : cases) EXPECT_EQ(Parsed(line).Op, op) << line;
}

TEST(ScriptParser, NewTakesItsOptionsInAnyOrder) {
  const TScriptCommand plain = Parsed("new");
  EXPECT_EQ(plain.Op, TScriptOp::New);
  EXPECT_FALSE(plain.Seed.has_value());
  EXPECT_FALSE(plain.AnyComputer);
  EXPECT_FALSE(plain.FreeForAll);
  EXPECT_EQ(plain.SetupFile, "");

  const TScriptCommand full = Parsed("new setup=maps/MY.VXS ffa computer=GER,IT,JAP seed=4294967295");
  EXPECT_EQ(full.Seed, uint64_t{4294967295u});
  EXPECT_TRUE(full.FreeForAll);
  EXPECT_EQ(full.SetupFile, "maps/MY.VXS");
  EXPECT_TRUE(full.AnyComputer);
  const std::array<bool, NationCount> axis = {false, false, false, false, true, true, true};
  EXPECT_EQ(full.Computer, axis);

  EXPECT_EQ(Parsed("new seed=0").Seed, uint64_t{0});
}

TEST(ScriptParser, ZonesNationsTypesAndCounts) {
  EXPECT_EQ(Parsed("click WCAN").Zone, 0);
  const TScriptCommand go = Parsed("goto sENG");
  EXPECT_EQ(go.Op, TScriptOp::GoTo);
  EXPECT_EQ(go.Zone, World().IndexOf("sENG"));

  EXPECT_EQ(Parsed("activate air").Class, ucAir);
  const TScriptCommand reserve = Parsed("reserve sea");
  EXPECT_EQ(reserve.Op, TScriptOp::Reserve);
  EXPECT_EQ(reserve.Class, ucSea);
  EXPECT_EQ(Parsed("activate land").Class, ucLand);

  const TScriptCommand assign = Parsed("assign FTR 3 2");
  EXPECT_EQ(assign.Type, utFighter);
  EXPECT_EQ(assign.Active, 3);
  EXPECT_EQ(assign.Reserve, 2);

  const TScriptCommand build = Parsed("build BAT 32767 reserve");
  EXPECT_EQ(build.Type, utBattleship);
  EXPECT_EQ(build.Count, 32767);
  EXPECT_TRUE(build.IntoReserve);
  EXPECT_FALSE(Parsed("build INF 0 active").IntoReserve);

  const TScriptCommand grant = Parsed("grant RUS 12");
  EXPECT_EQ(grant.Nation, nUSSR);
  EXPECT_EQ(grant.Amount, 12);
}

TEST(ScriptParser, FilesAndAnswersTakeTheRestOfTheLine) {
  EXPECT_EQ(Parsed("load  my games/turn 3.VXG  ").Path, "my games/turn 3.VXG");
  EXPECT_EQ(Parsed("save out.VXG # keep it").Path, "out.VXG");
  EXPECT_EQ(Parsed("answer Red Army Choir").Answer, "Red Army Choir");
  // The three answer words in any capitals, so that "No" never passes as a name (= Yes).
  EXPECT_EQ(Parsed("answer No").Answer, "no");
  EXPECT_EQ(Parsed("answer YES").Answer, "yes");
  EXPECT_EQ(Parsed("answer cancel").Answer, "cancel");
  EXPECT_EQ(Parsed("answer no way").Answer, "no way");
}

TEST(ScriptParser, BadLinesSayWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"fly", "unknown command \"fly\""},
      {"End-Turn", "unknown command \"End-Turn\""},
      {"click", "wrong number of arguments (usage: click CODE)"},
      {"click GER FRA", "wrong number of arguments (usage: click CODE)"},
      {"click ger", "unknown zone \"ger\""},
      {"goto Atlantis", "unknown zone \"Atlantis\""},
      {"swap now", "wrong number of arguments (usage: swap)"},
      {"activate", "wrong number of arguments (usage: activate land|air|sea)"},
      {"activate tanks", "expected land, air or sea, got \"tanks\""},
      {"reserve all", "expected land, air or sea, got \"all\""},
      {"assign INF 3", "wrong number of arguments (usage: assign TYPE ACTIVE RESERVE)"},
      {"assign TANK 3 1", "unknown unit type \"TANK\" (INF ARM FTR BOM TRA CAR DES SUB BAT)"},
      {"assign INF -1 4", "bad ACTIVE \"-1\": expected a whole number from 0 to 32767"},
      {"assign INF 3 x", "bad RESERVE \"x\": expected a whole number from 0 to 32767"},
      {"build INF 32768 active", "bad COUNT \"32768\": expected a whole number from 0 to 32767"},
      {"build INF 2.5 active", "bad COUNT \"2.5\": expected a whole number from 0 to 32767"},
      {"build INF +2 active", "bad COUNT \"+2\": expected a whole number from 0 to 32767"},
      {"build INF 2 front", "expected active or reserve, got \"front\""},
      {"build INF 99999999999999999999 active",
       "bad COUNT \"99999999999999999999\": expected a whole number from 0 to 32767"},
      {"grant CAN 5", "unknown nation \"CAN\" (USA UK FRA RUS GER JAP IT)"},
      {"grant NEU 5", "unknown nation \"NEU\" (USA UK FRA RUS GER JAP IT)"},
      {"grant UK", "wrong number of arguments (usage: grant NAT N)"},
      {"grant UK lots", "bad N \"lots\": expected a whole number from 0 to 32767"},
      {"load", "wrong number of arguments (usage: load FILE)"},
      {"save   # nowhere", "wrong number of arguments (usage: save FILE)"},
      {"answer", "wrong number of arguments (usage: answer yes|no|cancel|TEXT)"},
      {"new seed=", "bad seed \"\": expected a whole number from 0 to 4294967295"},
      {"new seed=-4", "bad seed \"-4\": expected a whole number from 0 to 4294967295"},
      {"new seed=18446744073709551616",
       "bad seed \"18446744073709551616\": expected a whole number from 0 to 4294967295"},
      // A seed past 32 bits would play the game of a smaller one.
      {"new seed=4294967296", "bad seed \"4294967296\": expected a whole number from 0 to 4294967295"},
      {"new seed=18446744073709551615",
       "bad seed \"18446744073709551615\": expected a whole number from 0 to 4294967295"},
      {"new seed=1 seed=2", "option seed= given twice"},
      {"new ffa ffa", "option ffa given twice"},
      {"new computer=GER computer=IT", "option computer= given twice"},
      {"new computer=", "computer= needs nation codes separated by commas (USA UK FRA RUS GER JAP IT)"},
      {"new computer=GER,,IT", "computer= needs nation codes separated by commas (USA UK FRA RUS GER JAP IT)"},
      {"new computer=GER,", "computer= needs nation codes separated by commas (USA UK FRA RUS GER JAP IT)"},
      {"new computer=GER,ITA", "unknown nation \"ITA\" (USA UK FRA RUS GER JAP IT)"},
      {"new setup=", "setup= needs a file name"},
      {"new FFA", "unknown option \"FFA\" (usage: new [seed=N] [computer=NAT,...] [ffa] [setup=FILE])"},
      {"new seed 4", "unknown option \"seed\" (usage: new [seed=N] [computer=NAT,...] [ffa] [setup=FILE])"},
      // Bytes that are no text still come out as a readable, quoted word.
      {"\xff\xfe", "unknown command \"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"click \x01", "unknown zone \"\\u0001\""},
  };
  for (const auto& [line, error] : cases) {
    const TScriptParse p = ParseScriptLine(line, World());
    EXPECT_FALSE(p.Command.has_value()) << line;
    EXPECT_EQ(p.Error, error) << line;
  }
}

}  // namespace
}  // namespace vexor
