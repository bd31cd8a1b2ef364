// SPDX-License-Identifier: GPL-3.0-or-later
// Script lines: what each command parses into, and the error every kind of bad line gives.
#include "drivers/ScriptParser.h"

#include <gtest/gtest.h>

#include "flow/CommandTraits.h"

namespace vexor {
namespace {

// Built once on first use and shared by all tests here, which look up zone codes in it.
const TWorld& World() {
  static const TWorld world;
  return world;
}

// Reads a line that is expected to be good. A bad one is reported with its text, and a default
// command is returned in its place, so a caller's loop can go on to its other lines.
TScriptCommand Parsed(const std::string& line) {
  const TScriptParse p = ParseScriptLine(line, World());
  EXPECT_EQ(p.Error, "") << line;
  EXPECT_TRUE(p.Command.has_value()) << line;
  return p.Command.value_or(TScriptCommand{});
}

TEST(ScriptParser, BlankLinesAndCommentsHoldNoCommand) {
  // The lone "\r" is what remains of an empty line from a file with Windows line ends once it is
  // split at "\n".
  for (const char* line : {"", "   ", "\t", "# new seed=1", "   # click GER", "\r"}) {
    const TScriptParse p = ParseScriptLine(line, World());
    EXPECT_FALSE(p.Command.has_value()) << line;
    // No command together with no error is an outcome of its own: the line is skipped, whereas a
    // bad line gives an error text.
    EXPECT_EQ(p.Error, "") << line;
  }
}

TEST(ScriptParser, CommandsWithoutArguments) {
  // One of the lines has spaces around the command and a comment after it; both must be dropped
  // before the arguments are counted, or it would fail as having too many.
  const std::pair<const char*, TCommand> cases[] = {
      {"activate-all", cmd::ActivateAll{}},
      {"reserve-all", cmd::ReserveAll{}},
      {"swap", cmd::Swap{}},
      {"build-factory", cmd::BuildFactory{}},
      {"build-aa", cmd::BuildAA{}},
      {"build-airfield", cmd::BuildAirfield{}},
      {"air-strike", cmd::AirStrike{}},
      {"bomb", cmd::Bomb{}},
      {"kamikaze", cmd::Kamikaze{}},
      {"abomb", cmd::AtomicBomb{}},
      {"research", cmd::Research{}},
      {"end-turn", cmd::EndTurn{}},
      {"  end-turn  # and go on", cmd::EndTurn{}},
      {"undo", cmd::Undo{}},
  };
  for (const auto& [line, command] : cases) {
    const TScriptCommand parsed = Parsed(line);
    EXPECT_EQ(parsed.Op, TScriptOp::Game) << line;
    EXPECT_EQ(parsed.Game, command) << line;
  }
  // A dump is an operation of the script and not a move in the game, so only Op is compared. The
  // second line shows that a trailing carriage return is not taken as part of the word.
  EXPECT_EQ(Parsed("dump").Op, TScriptOp::Dump);
  EXPECT_EQ(Parsed("dump\r").Op, TScriptOp::Dump);
}

TEST(ScriptParser, NewTakesItsOptionsInAnyOrder) {
  const TScriptCommand plain = Parsed("new");
  EXPECT_EQ(plain.Op, TScriptOp::New);
  // A seed left out must stay distinguishable from a seed of 0, which the last line of this test
  // checks.
  EXPECT_FALSE(plain.Seed.has_value());
  EXPECT_FALSE(plain.AnyComputer);
  EXPECT_FALSE(plain.FreeForAll);
  EXPECT_EQ(plain.SetupFile, "");

  // The options stand in another order than in the usage text, and the seed is the largest
  // accepted, 2^32 - 1.
  const TScriptCommand full = Parsed("new setup=maps/MY.VXS ffa computer=GER,IT,JAP seed=4294967295");
  EXPECT_EQ(full.Seed, uint64_t{4294967295u});
  EXPECT_TRUE(full.FreeForAll);
  EXPECT_EQ(full.SetupFile, "maps/MY.VXS");
  EXPECT_TRUE(full.AnyComputer);
  // The flags stand in nation order, USA UK FRA RUS GER JAP IT, so the last three are set even
  // though the line names IT before JAP.
  const std::array<bool, NationCount> axis = {false, false, false, false, true, true, true};
  EXPECT_EQ(full.Computer, axis);

  EXPECT_EQ(Parsed("new seed=0").Seed, uint64_t{0});
}

TEST(ScriptParser, ZonesNationsTypesAndCounts) {
  // Build counts land by unit type and not by their place in the line: "ARM 2 INF 3" becomes {3,
  // 2}, because INF comes first. Assign keeps its entries in the order written. The count 32767 is
  // the largest accepted.
  const std::pair<const char*, TCommand> cases[] = {
      {"click WCAN", cmd::ClickZone{0}},
      {"goto sENG", cmd::GoToZone{World().IndexOf("sENG")}},
      {"activate air", cmd::Activate{ucAir}},
      {"reserve sea", cmd::Reserve{ucSea}},
      {"activate land", cmd::Activate{ucLand}},
      {"assign FTR 3 2", cmd::Assign{{{utFighter, 3, 2}}}},
      {"assign FTR 3 2 INF 0 7", cmd::Assign{{{utFighter, 3, 2}, {utInfantry, 0, 7}}}},
      {"build BAT 32767 reserve", cmd::BuildUnits{{0, 0, 0, 0, 0, 0, 0, 0, 32767}, true}},
      {"build INF 0 active", cmd::BuildUnits{{}, false}},
      {"build ARM 2 INF 3 active", cmd::BuildUnits{{3, 2}, false}},
      {"grant RUS 12", cmd::Grant{nUSSR, 12}},
  };
  for (const auto& [line, command] : cases) EXPECT_EQ(Parsed(line).Game, command) << line;
}

TEST(ScriptParser, FilesAndAnswersTakeTheRestOfTheLine) {
  // Spaces around the path are trimmed but those inside it are kept, so a file name needs no
  // quotes.
  EXPECT_EQ(Parsed("load  my games/turn 3.VXG  ").Path, "my games/turn 3.VXG");
  // A comment still ends the line here, so a "#" cannot be part of the path in this form.
  EXPECT_EQ(Parsed("save out.VXG # keep it").Path, "out.VXG");
  const std::pair<const char*, const char*> answers[] = {
      {"answer Red Army Choir", "Red Army Choir"},
      // The three answer words in any capitals, so that "No" never passes as a name (= Yes).
      {"answer No", "no"},
      {"answer YES", "yes"},
      {"answer cancel", "cancel"},
      {"answer no way", "no way"},
  };
  // Only a whole answer that is one of the three words is put in small letters. "Red Army Choir"
  // keeps its capitals, and "no way" passes as free text although it starts with "no".
  for (const auto& [line, answer] : answers) EXPECT_EQ(Parsed(line).Game, TCommand(cmd::Answer{answer})) << line;
}

TEST(ScriptParser, BadLinesSayWhatIsWrong) {
  // Each line has one fault and its full message. The number of arguments must fit the command's
  // pattern: build takes pairs and a closing word, so "INF 2 ARM active" fails with four, and
  // assign takes threes, so "INF 3 1 ARM 2" fails with five. Commands, zone codes and options are
  // matched with their capitals, as "End-Turn", "ger" and "FFA" show. Numbers too long for any
  // integer type get the same message as those just past the limit.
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
      {"build INF 2 ARM active", "wrong number of arguments (usage: build TYPE COUNT active|reserve)"},
      {"build INF 2 INF 3 active", "unit type \"INF\" given twice"},
      {"assign INF 3 1 ARM 2", "wrong number of arguments (usage: assign TYPE ACTIVE RESERVE)"},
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
    // A bad line must give no command at all, not even one made from the part that could be read.
    EXPECT_FALSE(p.Command.has_value()) << line;
    // The whole message is compared, so a change of wording in the parser, or in the lists of
    // codes it prints, has to be made in the table as well.
    EXPECT_EQ(p.Error, error) << line;
  }
}

}  // namespace
}  // namespace vexor
