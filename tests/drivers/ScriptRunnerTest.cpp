// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts run in process: what they print, where they stop and why, and the game they leave.
#include "drivers/ScriptRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "flow/Game.h"
#include "model/Messages.h"
#include "model/VexorTile.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"
#include "persistence/SetupFile.h"
#include "support/TempDir.h"
#include "support/WonGame.h"

namespace vexor {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Records which nations it was asked to play; plays nothing.
class TFakeComputer : public TPlayer {
 public:
  // The command sink is ignored, so a computer turn passes without a single move. The nation is
  // read at the moment of the call, which makes Played the order in which computer turns came.
  void PlayTurn(const TGame& game, TCommandSink& /*commands*/) override { Played.push_back(game.State.CurrentNation); }
  std::vector<TNation> Played;
};

// What the tests read of the game: a few fields, the selected zone's stacks and
// installations, the treasuries, and the whole game as its saved bytes.
std::string TestDump(const TGame& game) {
  const TGameState& gs = game.State;
  // The saved bytes hold what the encoder writes of state and world, so two dumps with equal
  // "saved" text stand for the same game even where the named fields say nothing.
  const std::vector<uint8_t> bytes = EncodeSavedGame(gs, game.World);
  nlohmann::json j{{"nation", NationCode(gs.CurrentNation)},
                   {"turn", gs.Turn},
                   {"step", gs.TurnStep},
                   {"selected", ""},
                   {"saved", std::string(bytes.begin(), bytes.end())}};
  // Nations are pushed in array order, so a test can index the result with a nation constant, as
  // in nations[nNaziGermany].
  for (const TNationState& n : gs.Nations)
    j["nations"].push_back(
        {{"resources", double(n.Resources)}, {"received", n.Received}, {"research", double(n.Research)}});
  // With no zone selected, the stack and installation keys are absent from the dump, not zero.
  if (gs.SelectedZone != NoZone) {
    const TVexorTileBase& zone = game.World.Tile(gs.SelectedZone);
    j["selected"] = zone.Code;
    j["units"] = zone.UnitCounts[gs.CurrentNation];
    j["active"] = zone.ActiveUnits;
    j["reserve"] = zone.ReserveUnits;
    // Sums the units of the nations that are not on turn in this zone. With Germany on turn and
    // FRA selected it counts the French defenders, which is how a test sees that an attack hit
    // someone.
    int others = 0;
    for (int n = 0; n < NationRowCount; ++n)
      for (int t = 0; t < UnitTypeCount && n != gs.CurrentNation; ++t) others += zone.UnitCounts[n][t];
    j["others"] = others;
    // Sea zones give null here, so their dumps have no installations, value or bombDamage. The
    // array order is factories, factories used, AA guns, airfields, and the build test's table
    // relies on it.
    if (const TVexorTile* land = zone.AsLand()) {
      j["installations"] = {land->Factories, land->FactoriesUsed, land->AAGuns, land->AirStrips};
      j["value"] = land->Value;
      j["bombDamage"] = land->BombDamage;
    }
  }
  // The saved bytes are mostly not valid UTF-8, and the default handler would throw on them;
  // replace puts a substitute character instead. The text therefore serves for comparing, not for
  // decoding back into a game. No indentation keeps a dump on one line, which the line-by-line
  // reading of the output needs.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A gallery file of the running test's own, beside its folder (which the test may empty).
std::string OwnHighScoreFile() {
  // Google Test gives null here when no test is running, so this may be called from a test body
  // but not from a static initializer.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "vexor-tests";
  // Succeeds quietly when the folder is already there, so the tests can call it in any order.
  std::filesystem::create_directories(dir);
  return (dir / (std::string(info->test_suite_name()) + "." + info->name() + ".HISCORE.TXT")).string();
}

// Out holds the output split at line ends, without the newlines; Err stays one string, so expected
// error texts must include their final newline.
struct TResult {
  bool Ok = false;
  std::vector<std::string> Out;  // lines
  std::string Err;
};

// Runs one whole script as a session of its own, with fresh streams and options. Two calls in a
// test share nothing but files, which is why tests that edit a game pass it on through a save. A
// null computer stands for a build without computer players and makes scripts that ask for one
// fail.
TResult RunLines(const std::string& script, TPlayer* computer = nullptr, const std::string& highScores = "") {
  std::istringstream in(script);
  std::ostringstream out, err;
  TScriptRunOptions options;
  options.ComputerPlayer = computer;
  // Never the gallery of whoever runs the tests.
  options.Paths.HighScoreFile = highScores.empty() ? OwnHighScoreFile() : highScores;
  // Supplies the text that the dump command prints, so the dump readers below look for its keys.
  options.Dump = TestDump;
  TResult r;
  r.Ok = RunScript(in, out, err, options);
  std::istringstream lines(out.str());
  // getline yields no extra empty line after the last newline, so Out.size() is the number of
  // lines printed.
  for (std::string line; std::getline(lines, line);) r.Out.push_back(line);
  r.Err = err.str();
  return r;
}

// Searches from the end and knows a dump by its "saved" key, which messages and beeps do not have.
// Each line visited must be valid JSON, since parse throws otherwise.
nlohmann::json LastDump(const TResult& r) {
  for (auto it = r.Out.rbegin(); it != r.Out.rend(); ++it) {
    const auto j = nlohmann::json::parse(*it);
    if (j.contains("saved")) return j;
  }
  // Marks the test as failed but lets it go on; the null value returned then makes the caller's
  // own comparisons fail too.
  ADD_FAILURE() << "no dump printed";
  return {};
}

// Keeps the order of printing, so d[0] belongs to the first dump command of the script, d[1] to
// the second. Callers assert the size before they index.
std::vector<nlohmann::json> Dumps(const TResult& r) {
  std::vector<nlohmann::json> dumps;
  for (const std::string& line : r.Out)
    if (auto j = nlohmann::json::parse(line); j.contains("saved")) dumps.push_back(j);
  return dumps;
}

// Compared as text with whole output lines, so the key order, message before kind, matters as much
// as the wording.
const std::string EndTurnQuestion = R"({"message":"End Your Turn Now?","kind":"confirmation"})";

// The three scripts are no text at all, blank lines, and a comment followed by a line of spaces;
// none of them needs a game in progress.
TEST(ScriptRunner, EmptyScriptsRunAndPrintNothing) {
  for (const char* script : {"", "\n\n", "# nothing to do\n   \n"}) {
    const TResult r = RunLines(script);
    EXPECT_TRUE(r.Ok);
    EXPECT_TRUE(r.Out.empty());
    EXPECT_EQ(r.Err, "");
  }
}

TEST(ScriptRunner, ABadLineStopsTheScriptAndNamesTheLine) {
  struct TCase {
    const char* Script;
    const char* Error;
  };
  const TCase cases[] = {
      {"new seed=1\n\n# a comment\nfly\nend-turn\n", "line 4: unknown command \"fly\"\n"},
      {"new seed=1\r\nclick Atlantis\r\n", "line 2: unknown zone \"Atlantis\"\n"},
      {"click GER\n", "line 1: no game in progress (start one with new or load)\n"},
      {"answer yes\ndump\n", "line 2: no game in progress (start one with new or load)\n"},
      {"end-turn", "line 1: no game in progress (start one with new or load)\n"},
      {"new computer=GER\n", "line 1: computer players are not available in this build\n"},
      {"new seed=1\nnew seed=2 computer=USA,IT\n", "line 2: computer players are not available in this build\n"},
      // Germany's turn starts with its capital selected; Japan holds no German units.
      {"new seed=1\nclick JAP\nclick JAP\nactivate-all\n",
       "line 4: \"activate-all\" is not available now: its button is disabled\n"},
      {"new seed=1\ngoto JAP\nswap\n", "line 3: \"swap\" is not available now: its button is disabled\n"},
      {"new seed=1\ngoto JAP\nair-strike\n", "line 3: \"air-strike\" is not available now: its button is disabled\n"},
      {"new seed=1\ngoto JAP\nassign INF 1 1\n", "line 3: \"assign\" is not available now: its button is disabled\n"},
      {"new seed=1\ngoto JAP\nbuild INF 1 active\n",
       "line 3: \"build\" is not available now: its button is disabled\n"},
      {"new seed=1\ngoto JAP\nbuild-factory\n",
       "line 3: \"build-factory\" is not available now: its button is disabled\n"},
      {"new seed=1 ffa\ngrant IT 1\n", "line 2: \"grant\" is not available now: its button is disabled\n"},
      {"new seed=1\ngrant USA 1\n", "line 2: USA is not in the Grant Resources list: only the allies of GER are\n"},
      {"new seed=1\ngrant GER 1\n", "line 2: GER is not in the Grant Resources list: only the allies of GER are\n"},
  };
  // The first script alone has an end-turn after its bad line, so it is the one where a runner
  // that carried on would print the question.
  for (const TCase& c : cases) {
    const TResult r = RunLines(c.Script);
    EXPECT_FALSE(r.Ok) << c.Script;
    EXPECT_EQ(r.Err, c.Error) << c.Script;
    // Nothing after the bad line ran: no end-turn question was printed.
    EXPECT_EQ(std::count(r.Out.begin(), r.Out.end(), EndTurnQuestion), 0) << c.Script;
  }
}

// Giving 0 active and 0 reserve cannot match a zone that holds infantry. The number held comes
// from the setup, so the error is checked in two pieces around it.
TEST(ScriptRunner, AssignThatDoesNotAddUpIsRefused) {
  const TResult r = RunLines("new seed=1\ngoto GER\nassign INF 0 0\n");
  EXPECT_FALSE(r.Ok);
  EXPECT_THAT(r.Err, StartsWith("line 3: assign refused: the selected zone holds "));
  EXPECT_THAT(r.Err, HasSubstr(" INF of yours, so ACTIVE + RESERVE must make "));
}

TEST(ScriptRunner, BuildingMoreThanTheDialogOffersIsRefused) {
  const TResult r = RunLines("new seed=1\ngoto GER\nbuild INF 32767 active\n");
  EXPECT_FALSE(r.Ok);
  // The figures in the parentheses depend on the setup, so the match stops at the opening one and
  // the next line looks for the wording alone.
  EXPECT_THAT(r.Err, StartsWith("line 3: build refused: the Build Forces dialog does not offer 32767 INF here ("));
  EXPECT_THAT(r.Err, HasSubstr(" factories free, "));
}

TEST(ScriptRunner, ReserveCommandsShapeTheSelectedZonesStacks) {
  // A first run reads what Germany starts with; the second uses the same seed and can therefore be
  // judged against these counts without fixing them in the test.
  const TResult start = RunLines("new seed=3\ngoto GER\ndump\n");
  ASSERT_TRUE(start.Ok) << start.Err;
  using TStack = std::array<int, UnitTypeCount>;
  const TStack all = LastDump(start)["units"];
  // At least two infantry leave both stacks with some after the assign below, and at least one
  // fighter keeps the air stack from being empty, so that swap and reserve air have something to
  // show.
  ASSERT_GE(all[utInfantry], 2);
  ASSERT_GT(all[utFighter], 0);

  // Dumps come after reserve air, activate-all, activate land, swap and assign, five in all. The
  // script works through one game, so each step starts from the stacks the step before it left.
  const TResult r = RunLines(
      "new seed=3\ngoto GER\nreserve air\ndump\nactivate-all\ndump\nreserve-all\nactivate land\ndump\n"
      "swap\ndump\nassign INF " +
      std::to_string(all[utInfantry] - 1) + " 1\ndump\n");
  ASSERT_TRUE(r.Ok) << r.Err;
  const std::vector<nlohmann::json> d = Dumps(r);
  ASSERT_EQ(d.size(), 5u);
  TStack air{}, ground{};
  air[utFighter] = all[utFighter];
  air[utBomber] = all[utBomber];
  // Whatever does not fly counts as ground, so air and ground add up to the full stack for each
  // type.
  for (int t = 0; t < UnitTypeCount; ++t) ground[t] = all[t] - air[t];
  const TStack none{};
  EXPECT_EQ(d[0]["active"], ground);  // reserve air
  EXPECT_EQ(d[0]["reserve"], air);
  EXPECT_EQ(d[1]["active"], all);  // activate-all
  EXPECT_EQ(d[1]["reserve"], none);
  EXPECT_EQ(d[2]["active"], ground);  // reserve-all, activate land (the zone holds no ships)
  EXPECT_EQ(d[2]["reserve"], air);
  EXPECT_EQ(d[3]["active"], air);  // swap
  EXPECT_EQ(d[3]["reserve"], ground);
  // After the swap the aircraft are active and the rest is in reserve; assign INF changes the
  // infantry alone. With 5 infantry it would leave 4 active and 1 in reserve, and the other types
  // stay where the swap put them.
  TStack active = air, reserve = ground;  // assign: all the infantry but one active
  active[utInfantry] = all[utInfantry] - 1;
  reserve[utInfantry] = 1;
  EXPECT_EQ(d[4]["active"], active);
  EXPECT_EQ(d[4]["reserve"], reserve);
  // Shifting units between active and reserve never changes how many the zone holds.
  EXPECT_EQ(d[4]["units"], all);
}

TEST(ScriptRunner, BuildingResearchAndGrantsSpendTheTreasury) {
  struct TCase {
    const char* Lines;
    double Spent;
    std::array<int, 4> Installations;  // factories, factories used, AA guns, airfields: added
    int ReserveInfantry;               // added
    double Research;                   // Germany's, added
    int ItalyReceives;
    const char* Message;  // the confirmation shown, if any
  };
  // A confirmation with no answer queued counts as yes: plain build-factory spends 8, while the
  // same command after answer no spends nothing. A new factory arrives already used, hence 1 and
  // 1. Two infantry at 2 each cost 4 and take two factories. The second research costs 2 again but
  // adds 0.5 where the first added 1.0.
  const TCase cases[] = {
      {"build INF 2 reserve", 4, {0, 2, 0, 0}, 2, 0, 0, nullptr},
      {"build-factory", 8, {1, 1, 0, 0}, 0, 0, 0, "Build a Factory for 8 Resources"},
      {"answer no\nbuild-factory", 0, {0, 0, 0, 0}, 0, 0, 0, "Build a Factory for 8 Resources"},
      {"build-aa", 4, {0, 0, 1, 0}, 0, 0, 0, "Build an AA-Gun for 4 Resources"},
      {"build-airfield", 4, {0, 0, 0, 1}, 0, 0, 0, "Build an Airfield for 4 Resources"},
      {"research", 2, {0, 0, 0, 0}, 0, 1.0, 0, nullptr},
      {"research\nresearch", 4, {0, 0, 0, 0}, 0, 1.5, 0, nullptr},
      {"grant IT 3", 3, {0, 0, 0, 0}, 0, 0, 3, nullptr},
      // More than the treasury: the dialog closes and grants nothing.
      {"grant IT 30000", 0, {0, 0, 0, 0}, 0, 0, 0, nullptr},
  };
  for (const TCase& c : cases) {
    // Each case starts a new game from the same seed, so spending in one row cannot reach the
    // next. The two dumps enclose just the commands under test.
    const TResult r = RunLines(std::string("new seed=3\ngoto GER\ndump\n") + c.Lines + "\ndump\n");
    ASSERT_TRUE(r.Ok) << c.Lines << ": " << r.Err;
    const std::vector<nlohmann::json> d = Dumps(r);
    ASSERT_EQ(d.size(), 2u) << c.Lines;
    const auto& before = d[0];
    const auto& after = d[1];
    EXPECT_DOUBLE_EQ(
        double(before["nations"][nNaziGermany]["resources"]) - double(after["nations"][nNaziGermany]["resources"]),
        c.Spent)
        << c.Lines;
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(int(after["installations"][i]) - int(before["installations"][i]), c.Installations[i])
          << c.Lines << " " << i;
    // Reserve and total must grow by the same number, which shows that the built units went into
    // reserve and none became active.
    EXPECT_EQ(int(after["reserve"][utInfantry]) - int(before["reserve"][utInfantry]), c.ReserveInfantry) << c.Lines;
    EXPECT_EQ(int(after["units"][utInfantry]) - int(before["units"][utInfantry]), c.ReserveInfantry) << c.Lines;
    EXPECT_DOUBLE_EQ(
        double(after["nations"][nNaziGermany]["research"]) - double(before["nations"][nNaziGermany]["research"]),
        c.Research)
        << c.Lines;
    EXPECT_EQ(int(after["nations"][nItaly]["received"]) - int(before["nations"][nItaly]["received"]), c.ItalyReceives)
        << c.Lines;
    // ordered_json keeps message before kind as the runner prints them; the plain json type sorts
    // its keys and would put kind first, so the text would not match. A row without a message
    // expects an empty list.
    const std::vector<std::string> expected =
        c.Message
            ? std::vector<std::string>{nlohmann::ordered_json{{"message", c.Message}, {"kind", "confirmation"}}.dump()}
            : std::vector<std::string>{};
    std::vector<std::string> messages;
    // Dumps begin with another key, since their keys are sorted, so this prefix picks out the
    // messages alone.
    for (const std::string& line : r.Out)
      if (line.starts_with("{\"message\"")) messages.push_back(line);
    EXPECT_EQ(messages, expected) << c.Lines;
  }
}

TEST(ScriptRunner, TwoClicksMoveTheActiveStack) {
  // Germany's land units walk into allied Italy: no battle, the units arrive active.
  const TResult r = RunLines("new seed=3\ngoto GER\nreserve-all\nactivate land\ndump\nclick GER\nclick ITLY\ndump\n");
  ASSERT_TRUE(r.Ok) << r.Err;
  const std::vector<nlohmann::json> d = Dumps(r);
  ASSERT_EQ(d.size(), 2u);
  // The selection follows the stack to its target, so the second dump describes Italy while the
  // first describes Germany.
  EXPECT_EQ(d[1]["selected"], "ITLY");
  EXPECT_EQ(d[1]["active"][utInfantry], d[0]["units"][utInfantry]);
  EXPECT_EQ(d[1]["active"][utArmor], d[0]["units"][utArmor]);
  // The fighters were left in Germany's reserve, so none may turn up among the units that moved.
  EXPECT_EQ(d[1]["active"][utFighter], 0);
  // Moving is paid for from the treasury, even into an ally's zone.
  EXPECT_LT(double(d[1]["nations"][nNaziGermany]["resources"]), double(d[0]["nations"][nNaziGermany]["resources"]));
}

TEST(ScriptRunner, UndoTakesBackTheMoveUntilTheTurnEnds) {
  // The move into Italy comes back exactly; the reserve commands go back one by one, and
  // with nothing more to take back, or after the turn has ended, undo is refused as a
  // disabled button is.
  const TResult r = RunLines(
      "new seed=3\ngoto GER\nreserve-all\nactivate land\nclick GER\ndump\nclick ITLY\nundo\ndump\n"
      "reserve-all\nundo\nundo\nundo\nundo\n");
  ASSERT_FALSE(r.Ok);
  EXPECT_EQ(r.Err, "line 14: \"undo\" is not available now: its button is disabled\n");
  const std::vector<nlohmann::json> d = Dumps(r);
  ASSERT_EQ(d.size(), 2u);
  // Compares the whole dumps, saved bytes included, so the treasury, the stacks and the selection
  // must all have come back.
  EXPECT_EQ(d[1], d[0]);

  const TResult ended = RunLines("new seed=3\ngoto GER\nreserve-all\nanswer yes\nend-turn\nundo\n");
  EXPECT_FALSE(ended.Ok);
  EXPECT_THAT(ended.Err, HasSubstr("line 6: \"undo\" is not available now"));
}

// Germany's bombers and fighters flown from home over France.
const std::string FlyOverFrance = "goto GER\nreserve-all\nactivate air\nclick GER\nclick FRA\n";

TEST(ScriptRunner, BombersOverAnEnemyZoneBombAndStrike) {
  const TResult r = RunLines("new seed=3\n" + FlyOverFrance + "dump\nbomb\ndump\nair-strike\ndump\nbomb\n");
  EXPECT_FALSE(r.Ok);
  // Bombing once a turn: the second time the button is disabled.
  EXPECT_EQ(r.Err, "line 12: \"bomb\" is not available now: its button is disabled\n");
  const std::vector<nlohmann::json> d = Dumps(r);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]["selected"], "FRA");
  EXPECT_GT(d[1]["bombDamage"], d[0]["bombDamage"]);
  EXPECT_LT(d[2]["others"], d[1]["others"]);  // the air strike hit the French
}

TEST(ScriptRunner, AnAtomicBombLowersTheZonesValueOnceATurn) {
  // A game saved in Germany's first turn, given the bomb.
  const std::string path = test::FreshTempDir() + "bomb.VXG";
  // A script has no command that gives a nation the bomb, so the game is saved, changed through
  // the codec and loaded again. The folder name is joined directly to the file name, so it must
  // end in a separator.
  ASSERT_TRUE(RunLines("new seed=3\nsave " + path + "\n").Ok);
  std::vector<uint8_t> bytes;
  TGameState gs;
  TWorld world;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  ASSERT_TRUE(DecodeSavedGame(bytes, gs, world));
  gs.Nations[nNaziGermany].HasBomb = true;
  ASSERT_TRUE(WriteFileAtomically(path, EncodeSavedGame(gs, world)));

  const TResult r = RunLines("new seed=3\nload " + path + "\n" + FlyOverFrance + "dump\nabomb\ndump\nabomb\n");
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Err, "line 11: \"abomb\" is not available now: its button is disabled\n");
  const std::vector<nlohmann::json> d = Dumps(r);
  ASSERT_EQ(d.size(), 2u);
  const int before = d[0]["value"], after = d[1]["value"];
  // The loss is 2 to 4, but never more than the zone has. A zone worth 8 must end at 4 to 6; one
  // worth 1 can lose just 1, and min lowers the bound to that.
  EXPECT_GE(before - after, std::min(before, 2));
  EXPECT_LE(before - after, 4);
}

TEST(ScriptRunner, JapaneseFightersOverAFleetDiveOnceTheEventHasCome) {
  // Japan's turn with the kamikaze event, and 4 Japanese fighters over the British fleet in
  // the Channel.
  const std::string path = test::FreshTempDir() + "kamikaze.VXG";
  ASSERT_TRUE(RunLines("new seed=3\nsave " + path + "\n").Ok);
  std::vector<uint8_t> bytes;
  TGameState gs;
  TWorld world;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  ASSERT_TRUE(DecodeSavedGame(bytes, gs, world));
  gs.CurrentNation = nJapanOld;
  // The nation and its place in the turn order are stored separately and have to agree, so both
  // are set.
  gs.TurnStep = static_cast<uint8_t>(StepOfNation(nJapanOld));
  gs.AddEvent(evKamikaze);
  TVexorTileBase* channel = world.Find("sENG");
  ASSERT_NE(channel, nullptr);
  channel->UnitCounts[nJapanOld][utFighter] = 4;
  // The save was made in Germany's turn, so the active and reserve stacks still describe German
  // units. They are rebuilt in every zone from Japan's counts, all active, because active plus
  // reserve must equal what the nation on turn holds. This runs after the fighters are added, so
  // the 4 over the Channel are included.
  for (int i = 0; i < world.Count(); ++i) {
    world.Tile(i).ActiveUnits = world.Tile(i).UnitCounts[nJapanOld];
    world.Tile(i).ReserveUnits = {};
  }
  ASSERT_TRUE(WriteFileAtomically(path, EncodeSavedGame(gs, world)));

  const TResult r = RunLines("new seed=3\nload " + path + "\ngoto sENG\ndump\nkamikaze\ndump\n");
  ASSERT_TRUE(r.Ok) << r.Err;
  const std::vector<nlohmann::json> d = Dumps(r);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]["nation"], "JAP");
  EXPECT_EQ(d[0]["selected"], "sENG");
  EXPECT_LT(d[1]["units"][utFighter], 4);  // at least the first fighter dived
}

TEST(ScriptRunner, MessagesAndBeepsArePrintedAsTheyHappen) {
  // Arm Germany's stack, click a zone that is no neighbour (a beep), then refuse to end the
  // turn once and accept the second time.
  const TResult r = RunLines("new seed=1\ngoto GER\nclick GER\nclick JAP\nanswer no\nend-turn\ndump\nend-turn\ndump\n");
  ASSERT_TRUE(r.Ok) << r.Err;
  // The five lines are the beep, the refused question, the first dump, the accepted question and
  // the second dump; the indexes below depend on that order.
  ASSERT_EQ(r.Out.size(), 5u);
  EXPECT_EQ(r.Out[0], R"({"beep":true})");
  EXPECT_EQ(r.Out[1], EndTurnQuestion);
  EXPECT_EQ(nlohmann::json::parse(r.Out[2])["nation"], "GER");
  // The click on a zone out of reach moves nothing but still selects that zone.
  EXPECT_EQ(nlohmann::json::parse(r.Out[2])["selected"], "JAP");
  // The queued no was used up by the first question, so this one falls back to yes and Germany's
  // turn ends.
  EXPECT_EQ(r.Out[3], EndTurnQuestion);
  const auto after = nlohmann::json::parse(r.Out[4]);
  EXPECT_EQ(after["nation"], "FRA");
  EXPECT_EQ(after["step"], 2);
}

TEST(ScriptRunner, AQueuedAnswerServesTheNextQuestionOnly) {
  // The "no" is taken by the first question; the plain message between does not eat it.
  const TResult r = RunLines("new seed=1\nanswer No\nend-turn\nend-turn\nend-turn\ndump\n");
  ASSERT_TRUE(r.Ok) << r.Err;
  const auto dump = LastDump(r);
  EXPECT_EQ(dump["nation"], "IT");  // Germany refused once, then Germany and France ended
  EXPECT_EQ(dump["step"], 3);
}

// Answers wait for questions in a queue of bounded length: a script or a bot that queues
// without end is stopped instead of growing the queue until memory runs out.
TEST(ScriptRunner, TheAnswerQueueIsBounded) {
  std::string script = "new seed=1\n";
  for (size_t i = 0; i < MaxQueuedAnswers; ++i) script += "answer no\n";
  // A queue filled exactly to the limit is still accepted, and the script can go on.
  const TResult full = RunLines(script + "end-turn\n");
  EXPECT_TRUE(full.Ok) << full.Err;
  const TResult over = RunLines(script + "answer no\n");
  EXPECT_FALSE(over.Ok);
  EXPECT_EQ(over.Err, "line " + std::to_string(MaxQueuedAnswers + 2) + ": already " + std::to_string(MaxQueuedAnswers) +
                          " answers wait for questions\n");
}

TEST(ScriptRunner, TheSameSeedAndScriptGiveTheSameOutput) {
  // A battle round (Germany attacks France), then the turns into the third game turn.
  std::string script = "new seed=12345\ngoto GER\nactivate-all\nclick GER\nclick FRA\ndump\n";
  // Seven nations make a game turn, so 14 end-turns close turns 1 and 2 and the fifteenth falls in
  // turn 3.
  for (int i = 0; i < 15; ++i) script += "end-turn\ndump\n";
  const TResult first = RunLines(script);
  const TResult second = RunLines(script);
  ASSERT_TRUE(first.Ok) << first.Err;
  // Both runs happen in one process, so this also fails if the first leaves something behind that
  // changes the second, such as the state of a shared random generator.
  EXPECT_EQ(first.Out, second.Out);
  EXPECT_EQ(LastDump(first)["turn"], 3);
}

TEST(ScriptRunner, ComputerNationsArePlayedOnceAComputerPlayerIsPluggedIn) {
  TFakeComputer computer;
  const TResult r = RunLines("new seed=1 computer=FRA,IT\nend-turn\ndump\n", &computer);
  ASSERT_TRUE(r.Ok) << r.Err;
  // The single end-turn of Germany's person carries the game through both computer nations, once
  // each and in turn order.
  EXPECT_EQ(computer.Played, (std::vector<TNation>{nFrance, nItaly}));
  // The computer is never asked to end its turn; the person of the USSR is next.
  EXPECT_EQ(std::count(r.Out.begin(), r.Out.end(), EndTurnQuestion), 1);
  EXPECT_EQ(LastDump(r)["nation"], "RUS");
}

TEST(ScriptRunner, AGameWithoutAPersonIsRefused) {
  TFakeComputer computer;
  const TResult r = RunLines("new seed=1 computer=USA,UK,FRA,RUS,GER,JAP,IT\n", &computer);
  EXPECT_FALSE(r.Ok);
  // The refusal appears twice, as the game's own message in the output and as the script error. No
  // computer turn may have been played by then.
  EXPECT_EQ(r.Out,
            (std::vector<std::string>{R"({"message":"Please make at least one Player Human.","kind":"warning"})"}));
  EXPECT_EQ(r.Err, "line 1: Please make at least one Player Human.\n");
  EXPECT_TRUE(computer.Played.empty());
}

TEST(ScriptRunner, AMissingSetupFileStopsTheScriptWithTheGamesMessage) {
  const std::string dir = test::FreshTempDir();
  const TResult r = RunLines("new seed=1 setup=" + dir + "NONE.VXS\ndump\n");
  EXPECT_FALSE(r.Ok);
  // One line of output also shows that the dump after the failed new did not run.
  EXPECT_EQ(r.Out, (std::vector<std::string>{R"({"message":"Could not locate setup file.","kind":"information"})"}));
  EXPECT_EQ(r.Err, "line 1: Could not locate setup file.\n");
}

TEST(ScriptRunner, AGivenSetupFileIsRead) {
  // The standard setup with 7 German infantry at home instead of what it holds.
  const std::string path = test::FreshTempDir() + "SEVEN.VXS";
  TWorld world;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(std::string(VEXOR_TEST_DATA_DIR) + "BASIC.VXS", bytes));
  ASSERT_TRUE(ApplySetupFile(bytes, world));
  TVexorTileBase* germany = world.Find("GER");
  ASSERT_NE(germany, nullptr);
  // Were the standard setup to hold 7 as well, the test would pass even if the given file were
  // ignored.
  ASSERT_NE(germany->UnitCounts[nNaziGermany][utInfantry], 7);
  germany->UnitCounts[nNaziGermany][utInfantry] = 7;
  ASSERT_TRUE(WriteFileAtomically(path, EncodeSetupFile(world)));

  const TResult r = RunLines("new seed=1 setup=" + path + "\ngoto GER\ndump\n");
  ASSERT_TRUE(r.Ok) << r.Err;
  EXPECT_EQ(LastDump(r)["units"][utInfantry], 7);
}

TEST(ScriptRunner, SaveThenLoadResumesTheSameGame) {
  const std::string path = test::FreshTempDir() + "game.VXG";
  const TResult r = RunLines("new seed=3\ngoto GER\nreserve air\ndump\nsave " + path + "\nend-turn\nend-turn\nload " +
                             path + "\ndump\n");
  ASSERT_TRUE(r.Ok) << r.Err;
  // The save and the load print nothing when they succeed, so the dumps are the first and the last
  // line.
  ASSERT_EQ(r.Out.size(), 4u);  // two dumps and two end-turn questions
  const auto before = nlohmann::json::parse(r.Out[0]);
  const auto after = nlohmann::json::parse(r.Out[3]);
  EXPECT_EQ(after["nation"], "GER");
  // Two turns were ended between save and load, so equal bytes mean that the load replaced the
  // later state, including the aircraft put in reserve before saving.
  EXPECT_EQ(after["saved"], before["saved"]);
}

TEST(ScriptRunner, AFailedLoadOrSaveStopsTheScriptWithTheGamesMessage) {
  const std::string dir = test::FreshTempDir();
  ASSERT_TRUE(WriteFileAtomically(dir + "junk.VXG", {1, 2, 3}));
  const std::string loadFailed = R"({"message":"Load data failed!","kind":"warning"})";
  struct TCase {
    std::string Script;
    std::string Error;
  };
  // The first script loads with no game in progress, which is allowed; it is the absent file that
  // fails. The others fail on three bytes that are no saved game and on a folder that does not
  // exist.
  const TCase cases[] = {
      {"load " + dir + "none.VXG\n", "line 1: Load data failed!\n"},
      {"new seed=1\nload " + dir + "junk.VXG\n", "line 2: Load data failed!\n"},
      {"new seed=1\nsave " + dir + "no/such/folder/x.VXG\n", "line 2: Save data failed!\n"},
  };
  for (const TCase& c : cases) {
    const TResult r = RunLines(c.Script);
    EXPECT_FALSE(r.Ok) << c.Script;
    EXPECT_EQ(r.Err, c.Error) << c.Script;
    // Must be an assertion that ends the test, since the next line reads the first element.
    ASSERT_EQ(r.Out.size(), 1u) << c.Script;
    EXPECT_THAT(r.Out[0], HasSubstr("failed!")) << c.Script;
  }
}

// A saved game of a fresh game in its first turn, with the given computer nations.
std::string SavedGameWith(const std::string& dir, const std::array<bool, NationCount>& computer) {
  TGameState gs;
  TWorld world;
  gs.Turn = 1;
  for (int n = 0; n < NationCount; ++n) gs.Nations[n].Computer = computer[n];
  const std::string path = dir + "computer.VXG";
  // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a string;
  // EXPECT_TRUE records the failure and goes on.
  EXPECT_TRUE(WriteFileAtomically(path, EncodeSavedGame(gs, world)));
  return path;
}

TEST(ScriptRunner, LoadingWhatIsNoFileIsRefusedWithoutReadingIt) {
  const std::string dir = test::FreshTempDir();
  // Reading /dev/zero to its end would never finish, so the kind of path has to be checked before
  // its content. The second path is a folder.
  for (const std::string& path : {std::string("/dev/zero"), dir}) {
    const TResult r = RunLines("new seed=1\nload " + path + "\n");
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Err, "line 2: \"" + path + "\" is not a file\n");
  }
}

TEST(ScriptRunner, LoadingComputerNationsNeedsAComputerPlayer) {
  // The flags are indexed by nation, and the one set here is France's, as the turn played at the
  // end confirms.
  const std::string path = SavedGameWith(test::FreshTempDir(), {false, false, true, false, false, false, false});
  const TResult refused = RunLines("load " + path + "\n");
  EXPECT_FALSE(refused.Ok);
  EXPECT_EQ(refused.Err,
            "line 1: \"" + path + "\" has computer nations, and computer players are not available in this build\n");
  // The refusal is the script runner's own error, not a message of the game, so nothing is
  // printed.
  EXPECT_TRUE(refused.Out.empty());

  TFakeComputer computer;
  const TResult loaded = RunLines("load " + path + "\nend-turn\ndump\n", &computer);
  ASSERT_TRUE(loaded.Ok) << loaded.Err;
  EXPECT_EQ(computer.Played, std::vector<TNation>{nFrance});
}

TEST(ScriptRunner, AGameOfComputersOnlyStopsInsteadOfRunningForever) {
  const std::string path = SavedGameWith(test::FreshTempDir(), {true, true, true, true, true, true, true});
  TFakeComputer computer;
  const TResult r = RunLines("load " + path + "\ndump\n", &computer);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Err, "line 1: every nation is played by the computer, so no command can follow\n");
  // One computer turn is played before the runner gives up, and nobody after Germany gets one.
  EXPECT_EQ(computer.Played, std::vector<TNation>{nNaziGermany});
}

TEST(ScriptRunner, QueuedAnswersNameTheHighScoresAndEndTheGame) {
  // A game saved at Germany's turn of game turn 5 whose record gives the Axis 130.
  const std::string dir = test::FreshTempDir();
  ASSERT_TRUE(test::WriteAxisVictoryGame(dir + "won.VXG"));

  const std::string scores = dir + "HISCORE.TXT";
  const TResult r = RunLines(
      "answer Panzer Corps\nanswer Hans\nanswer cancel\nanswer Luigi\nanswer no\n"
      "load " +
          dir + "won.VXG\nsave " + dir + "after.VXG\n",
      nullptr, scores);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Err, "line 7: a finished game cannot be saved\n");
  // The name questions take their answers without being printed, so just the two messages show up.
  EXPECT_EQ(
      r.Out,
      (std::vector<std::string>{
          R"({"message":"Axis has met their Victory Conditions!","kind":"information"})",
          R"({"message":"Do you want to continue playing this game even though a victor has been declared?","kind":"confirmation"})"}));

  std::ifstream file(scores);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // Guards the fixed indexes below, the highest of which is 26.
  ASSERT_EQ(lines.size(), 27u);
  // 130 x 10 x 10 - 25 x 5; then Germany's, Japan's and Italy's bests.
  EXPECT_THAT(lines[10], StartsWith("12875;"));
  EXPECT_THAT(lines[10], ::testing::EndsWith(";Panzer Corps"));
  EXPECT_THAT(lines[24], StartsWith("100;"));
  EXPECT_THAT(lines[24], ::testing::EndsWith(";Hans"));
  EXPECT_THAT(lines[25], StartsWith("20;"));
  EXPECT_THAT(lines[25], ::testing::EndsWith(";"));
  EXPECT_THAT(lines[26], ::testing::EndsWith(";Luigi"));
}

}  // namespace
}  // namespace vexor
