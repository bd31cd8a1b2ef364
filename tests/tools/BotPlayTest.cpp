// SPDX-License-Identifier: GPL-3.0-or-later
// vexor-sim play with a bot: the example bot's games, the conversation line by line, and
// the bots that break it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

struct TBotRun {
  int Exit = -1;
  std::string Out;
  std::string Err;
};

// Runs the simulator from inside dir, so relative names in args, such as a save file or a bot
// script, resolve there. RunCommand takes only stdout, hence the detour of stderr through a file
// that is read back afterwards. env holds shell assignments placed before the program, which
// therefore apply to this one run.
TBotRun Play(const std::string& dir, const std::string& args, const std::string& env = "") {
  const std::string errPath = dir + "stderr.txt";
  const test::TCommandRun command = test::RunCommand("cd " + dir + " && " + env + " " + std::string(VEXOR_SIM_PATH) +
                                                     " play " + args + " 2>" + errPath);
  return {command.Exit, command.Out, test::ReadText(errPath)};
}

// Each line must be a complete JSON value: parse throws on anything else, a blank line included,
// and the test fails.
std::vector<nlohmann::json> Lines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// The text inside single quotes of a shell command.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out;
}

// The single quotes are part of the text: they make the interpreter and the script path one shell
// argument for --bot-command.
std::string ExampleBot() { return std::string("'python3 ") + VEXOR_TOOLS_DIR + "bots/infantry_wall.py'"; }

TEST(VexorSimBots, TheInfantryWallPlaysTheAxisTheSameWayEachTime) {
  const std::string dir = test::FreshTempDir();
  const std::string args = "--seed 11 --games 2 --turns 4 --bot GER,JAP,IT --bot-command " + ExampleBot();
  const TBotRun first = Play(dir, args + " --save wall.VXG");
  ASSERT_EQ(first.Exit, 0) << first.Err;
  EXPECT_EQ(first.Err, "");
  const std::vector<nlohmann::json> lines = Lines(first.Out);
  int ends = 0;
  // Other lines may stand between the results; only those with an "end" key close a game, one for
  // each of the two games.
  for (const nlohmann::json& line : lines) ends += line.contains("end") ? 1 : 0;
  EXPECT_EQ(ends, 2);
  // The second run has the same seed but no --save, so this also shows that saving leaves stdout
  // unchanged.
  EXPECT_EQ(Play(dir, args).Out, first.Out);

  // Germany started with 20 infantry at home and, never moving, only adds to them.
  const test::TCommandRun dump = test::RunCommand(std::string(VEXOR_SIM_PATH) + " dump " + dir + "wall-1.VXG");
  ASSERT_EQ(dump.Exit, 0);
  const nlohmann::json saved = nlohmann::json::parse(dump.Out);
  for (const nlohmann::json& zone : saved["zones"])
    if (zone["code"] == "GER") {
      // The first index is the nation, 4 for Germany, and the second the unit type, 0 for
      // infantry.
      EXPECT_GT(zone["unitCounts"][4][0].get<int>(), 20);
    }
}

// Writes every line it is sent to seen.jsonl; in its first turn it tries the commands a bot
// meets, later it only ends its turns; at the end of its input it leaves eof.txt.
constexpr const char* TranscriptBot = R"(import json, sys
seen = open("seen.jsonl", "w")
def command(line):
    print(line, flush=True)
    reply = sys.stdin.readline()
    seen.write(reply)
    return reply
first = True
for line in sys.stdin:
    seen.write(line)
    if "yourTurn" not in json.loads(line):
        continue
    if first:
        for c in ["dump", "bomb", "new seed=3", "   ", "answer no", "end-turn"]:
            if c.strip():
                command(c)
            else:
                print(c, flush=True)
        first = False
    command("end-turn")
seen.close()
open("eof.txt", "w").write("eof")
)";

TEST(VexorSimBots, TheConversationOfATurnAndTheEndOfTheGames) {
  const std::string dir = test::FreshTempDir();
  // The temporary stream closes at the end of this statement, so the script is completely written
  // before Play starts Python.
  std::ofstream(dir + "transcript.py") << TranscriptBot;
  const TBotRun run = Play(dir, "--seed 4 --turns 2 --bot GER --bot-command 'python3 transcript.py'");
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const std::vector<nlohmann::json> seen = Lines(test::ReadText(dir + "seen.jsonl"));
  // Ten lines: the announcement of turn 1, six replies, the announcement of turn 2, its one reply
  // and the end of the game. The blank command gets no reply; if it did, the later entries would
  // shift by one.
  ASSERT_EQ(seen.size(), 10u);

  EXPECT_EQ(seen[0]["yourTurn"], "GER");
  EXPECT_EQ(seen[0]["game"], 1);
  EXPECT_EQ(seen[0]["turn"], 1);
  EXPECT_EQ(seen[0]["state"]["currentNation"], 4);
  EXPECT_EQ(seen[0]["state"]["zones"].size(), 114u);

  struct TReply {
    const char* Done;
    bool Ok;
    const char* ErrorPart;  // "" when there is none
  };
  // In the order sent, without the blank line. "answer no" is given ahead of the question it
  // settles: the next end-turn uses it up and fails, while the one after it succeeds.
  const TReply replies[] = {
      {"dump", true, ""},
      {"bomb", false, "disabled"},
      {"new seed=3", false, "not a bot's command"},
      {"answer no", true, ""},
      {"end-turn", false, "the turn goes on"},  // the question answered no above
      {"end-turn", true, ""},
  };
  for (size_t i = 0; i < std::size(replies); ++i) {
    const nlohmann::json& reply = seen[1 + i];
    SCOPED_TRACE(replies[i].Done);
    EXPECT_EQ(reply["done"], replies[i].Done);
    EXPECT_EQ(reply["ok"], replies[i].Ok);
    // An error text must be there exactly when the table names a part of one.
    EXPECT_EQ(reply.contains("error"), *replies[i].ErrorPart != '\0');
    if (reply.contains("error")) {
      EXPECT_NE(reply["error"].get<std::string>().find(replies[i].ErrorPart), std::string::npos);
    }
    EXPECT_TRUE(reply["messages"].is_array());
    EXPECT_EQ(reply["beep"], false);
  }
  // A dump shows the same state as the turn's announcement, so asking for it changed nothing.
  EXPECT_EQ(seen[1]["state"], seen[0]["state"]);
  const nlohmann::json endTurnAsked = {{"message", "End Your Turn Now?"}, {"kind", "confirmation"}};
  // Entries 5 and 6 are the two end-turn replies of turn 1. Both carry the question, whether it
  // was answered no or let the turn end.
  EXPECT_EQ(seen[5]["messages"], nlohmann::json::array({endTurnAsked}));
  EXPECT_EQ(seen[6]["messages"], nlohmann::json::array({endTurnAsked}));

  EXPECT_EQ(seen[7]["yourTurn"], "GER");
  EXPECT_EQ(seen[7]["turn"], 2);
  EXPECT_EQ(seen[8]["done"], "end-turn");
  EXPECT_EQ(seen[9], nlohmann::json({{"gameOver", 1}, {"end", "turns"}}));
  // The bot writes this file only after its input loop has ended, so finding it here shows that
  // its input was closed and it could finish its work before the run was over.
  EXPECT_EQ(test::ReadText(dir + "eof.txt"), "eof");
  EXPECT_EQ(Lines(run.Out).back(), nlohmann::json({{"game", 1}, {"end", "turns"}, {"turns", 2}}));
}

TEST(VexorSimBots, ABotThatBreaksTheConversationEndsTheRun) {
  struct TCase {
    const char* Name;
    const char* Command;
    const char* Says;
    int TimeoutMs;  // short only where the silence is what is tested: a busy machine is slow
  };
  const TCase cases[] = {
      {"exits", "exit 3", "the bot exited with status 3", 10000},
      {"garbage", "read line; echo hello there; sleep 20", "the bot sent \"hello there\", which is no command", 10000},
      {"bad argument", "read line; echo click NOWHERE; sleep 20", "which is no command: unknown zone \"NOWHERE\"",
       10000},
      {"silent", "sleep 20", "the bot sent nothing for 0.3 s", 300},
      {"endless line", "read line; head -c 3000000 /dev/zero | tr '\\000' a; sleep 20", "more than 1048576 bytes",
       10000},
      // Blank lines and comments are no commands: they do not keep a bot from being silent.
      {"only blank lines", "while :; do echo; echo \"# thinking\"; sleep 0.05; done", "the bot sent nothing for 0.3 s",
       300},
      // A child that holds the pipe open does not make an ended bot a silent one.
      {"exits leaving a child", "sleep 20 & exit 4", "the bot exited with status 4", 10000},
      {"closes its output", "exec >&-; sleep 20", "the bot closed its output", 10000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string dir = test::FreshTempDir();
    const TBotRun run = Play(dir, std::string("--seed 2 --turns 3 --bot GER --bot-command '") + c.Command + "'",
                             "VEXOR_SIM_BOT_TIMEOUT_MS=" + std::to_string(c.TimeoutMs));
    EXPECT_EQ(run.Exit, 1);
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out.find("\"end\""), std::string::npos);
  }
}

// A bot that keeps giving commands but never ends its turn is stopped at the turn's limit.
TEST(VexorSimBots, ATurnThatNeverEndsStopsAtItsLimit) {
  const std::string dir = test::FreshTempDir();
  std::ofstream(dir + "busy.py") << "import sys\n"
                                    "sys.stdin.readline()\n"
                                    "while True:\n"
                                    "    print('goto GER', flush=True)\n"
                                    "    sys.stdin.readline()\n";
  const TBotRun run = Play(dir, "--seed 2 --turns 3 --bot GER --bot-command 'python3 busy.py' --bot-turn-s 0.5");
  EXPECT_EQ(run.Exit, 1);
  EXPECT_NE(run.Err.find("GER's turn passed its limit of 0.5 s without an end-turn"), std::string::npos) << run.Err;

  const TBotRun bad = Play(dir, "--seed 2 --bot GER --bot-command 'python3 busy.py' --bot-turn-s 0");
  EXPECT_EQ(bad.Exit, 2);
  EXPECT_NE(bad.Err.find("--bot-turn-s needs a number of seconds above 0"), std::string::npos) << bad.Err;
}

// Stopping vexor-sim stops the bot and whatever it started: nothing plays on by itself.
TEST(VexorSimBots, ASignalToVexorSimEndsTheBotsProcessGroup) {
  for (const char* signal : {"TERM", "INT"}) {
    SCOPED_TRACE(signal);
    const std::string dir = test::FreshTempDir();
    const std::string script =
        // Job control, so that the job in the background takes SIGINT as one in the foreground does.
        "set -m; cd " + dir + " || exit; " + VEXOR_SIM_PATH +
        " play --seed 2 --turns 3 --bot GER --bot-command 'echo $$ > bot.pid; sleep 30 & echo $! > child.pid; wait'"
        " >/dev/null 2>err.txt & sim=$!; for i in $(seq 200); do [ -s child.pid ] && break; sleep 0.05; done; kill -" +
        signal +
        " $sim; wait $sim; echo $?; sleep 0.2; for p in $(cat bot.pid) $(cat child.pid); do"
        " if kill -0 $p 2>/dev/null && ! grep -q ') Z' /proc/$p/stat; then echo alive; fi; done";
    const test::TCommandRun run = test::RunCommand("bash -c '" + Escaped(script) + "'");
    EXPECT_EQ(run.Out, std::string(signal) == "TERM" ? "143\n" : "130\n");
  }
}

TEST(VexorSimBots, BotOptionsAreCheckedBeforeAnythingStarts) {
  const std::string dir = test::FreshTempDir();
  // "touch started" serves as a bot that leaves a trace: if it were ever launched, the file would
  // appear in dir. In the fourth case --bot is followed by another option instead of codes, and
  // the complaint is about the codes, not the missing partner.
  const struct {
    const char* Args;
    const char* Says;
  } cases[] = {
      {"--bot GER", "--bot and --bot-command go together"},
      {"--bot-command 'touch started'", "--bot and --bot-command go together"},
      {"--bot GER,XX --bot-command 'touch started'", "--bot needs nation codes"},
      {"--bot --bot-command", "--bot needs nation codes"},
      {"--bot GER,IT --hard IT --bot-command 'touch started'", "--bot and --hard both name IT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args);
    const TBotRun run = Play(dir, std::string("--seed 1 --turns 2 ") + c.Args);
    // Bad options give status 2, whereas a bot that fails during play gives 1.
    EXPECT_EQ(run.Exit, 2);
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, "");
  }
  // Checked once after the loop, since the cases share dir and nothing removes the file between
  // them.
  EXPECT_FALSE(std::ifstream(dir + "started").good());
}

}  // namespace
}  // namespace vexor
