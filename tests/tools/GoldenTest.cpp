// SPDX-License-Identifier: GPL-3.0-or-later
// The golden files of tests/golden against the built vexor-sim: saved games from four
// stages of play with their dumps, checked both ways, and the scripts that made them; the
// game-turn lines of computer games at both levels; and scripts of a person's commands.
// A change meant to move them remakes them with tools/regen-goldens.sh.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

// Compares what the built vexor-sim produces with stored files and turns a mismatch into a short
// message saying where it begins. Saved games are tested both ways, dump against the stored JSON
// and encode against the stored bytes, while play output is compared line by line. The stage or
// seed of a parameterized test picks the files, and a failed comparison ends with the Remake hint.
// GoldenDir must end in a slash, since folder names are appended straight to it.
const std::string GoldenDir = VEXOR_GOLDEN_DIR;
constexpr const char* Remake = "(remake the golden files with tools/regen-goldens.sh only if the change is meant)";

// getline drops the newlines, and a final one adds no empty line: "a\nb" and "a\nb\n" both give
// two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "" when the texts are the same line for line; else the first line that differs, as a diff.
std::string FirstLineDifference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = Lines(expected), got = Lines(actual);
  // Runs to the end of the longer text, so that surplus lines on either side count as a
  // difference.
  for (size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const bool hasWant = i < want.size(), hasGot = i < got.size();
    if (hasWant && hasGot && want[i] == got[i]) continue;
    std::string text = "first difference at line " + std::to_string(i + 1) + ":\n";
    text += hasWant ? "- " + want[i] + "\n" : "- (no line: the golden file ends here)\n";
    text += hasGot ? "+ " + got[i] + "\n" : "+ (no line: the output ends here)\n";
    return text;
  }
  return "";
}

// Where two dumps part: the JSON path of the first difference and both values there.
std::string FirstJsonDifference(const std::string& expected, const std::string& actual) {
  using nlohmann::ordered_json;
  // With exceptions off, text that does not parse gives a discarded value, which becomes a message
  // below instead of a throw.
  const ordered_json want = ordered_json::parse(expected, nullptr, false);
  const ordered_json got = ordered_json::parse(actual, nullptr, false);
  if (got.is_discarded()) return "the output is no JSON: " + actual.substr(0, 200);
  if (want.is_discarded()) return "the golden file is no JSON";
  // A JSON Patch that would turn want into got. It is empty when the values are equal though the
  // text is not, as with 3 and 3.0; the lines are compared then.
  const ordered_json patch = ordered_json::diff(want, got);
  if (patch.empty()) return "the same values, written differently:\n" + FirstLineDifference(expected, actual);
  const std::string path = patch[0]["path"];
  const ordered_json::json_pointer at(path);
  // A key that was added or removed exists on one side only, and at() would throw on the other, so
  // that side shows "(none)".
  const auto valueAt = [&](const ordered_json& j) { return j.contains(at) ? j.at(at).dump() : "(none)"; };
  return "first difference at " + path + ":\n- " + valueAt(want) + "\n+ " + valueAt(got) + "\n(" +
         std::to_string(patch.size()) + " differences in all)";
}

// "" when the byte strings are the same; else the first offset where they differ.
std::string FirstByteDifference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return "";
  size_t i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  // The cast keeps bytes from 128 up from printing as negative numbers. When one string is the
  // start of the other, i is the shorter length: "abc" against "ab" gives byte 2, expected 99,
  // written (end).
  const auto byteAt = [&](const std::string& s) {
    return i < s.size() ? std::to_string(static_cast<unsigned char>(s[i])) : std::string("(end)");
  };
  return "first difference at byte " + std::to_string(i) + ": expected " + byteAt(expected) + ", written " +
         byteAt(actual) + " (sizes " + std::to_string(expected.size()) + " and " + std::to_string(actual.size()) + ")";
}

// Tests the messages themselves, which the golden tests show only when they fail. Lines count from
// 1 but bytes from 0: "abc" and "abd" differ at byte 2, where c is 99 and d is 100.
TEST(GoldenDiff, NamesTheFirstDifferingLine) {
  EXPECT_EQ(FirstLineDifference("a\nb\n", "a\nb\n"), "");
  EXPECT_EQ(FirstLineDifference("a\nb\nc\n", "a\nB\nc\n"), "first difference at line 2:\n- b\n+ B\n");
  EXPECT_EQ(FirstLineDifference("a\n", "a\nb\n"),
            "first difference at line 2:\n- (no line: the golden file ends here)\n+ b\n");
  EXPECT_EQ(FirstJsonDifference(R"({"zones":[{"value":2},{"value":3}]})", R"({"zones":[{"value":2},{"value":4}]})"),
            "first difference at /zones/1/value:\n- 3\n+ 4\n(1 differences in all)");
  EXPECT_EQ(FirstByteDifference("abc", "abd"), "first difference at byte 2: expected 99, written 100 (sizes 3 and 3)");
}

// The saved games: each stage's file and the dump of it as vexor-sim printed it.
class GoldenSave : public testing::TestWithParam<const char*> {
 protected:
  // For the stage "mid", Path(".VXG") gives saves/mid.VXG under GoldenDir.
  std::string Path(const char* extension) const { return GoldenDir + "saves/" + GetParam() + extension; }
};

TEST_P(GoldenSave, DumpDecodesTheFileToTheStoredJson) {
  const std::string expected = test::ReadText(Path(".json"));
  ASSERT_FALSE(expected.empty()) << "no golden file " << Path(".json");
  // Standard error is not merged in here, because the output has to match the stored JSON exactly;
  // the encode test merges it to show the reason for a failure.
  const test::TCommandRun run = test::RunCommand(std::string(VEXOR_SIM_PATH) + " dump " + Path(".VXG"));
  ASSERT_EQ(run.Exit, 0) << run.Out;
  // The exact text decides, so a change in spacing alone fails too; the JSON is parsed just to
  // explain the failure.
  if (run.Out != expected)
    ADD_FAILURE() << "dump of " << Path(".VXG") << ": " << FirstJsonDifference(expected, run.Out) << "\n" << Remake;
}

// Starts from the stored JSON and not from a fresh dump, so the result does not depend on what
// dump prints.
TEST_P(GoldenSave, EncodeWritesTheStoredJsonBackByteForByte) {
  const std::string expected = test::ReadText(Path(".VXG"));
  ASSERT_FALSE(expected.empty()) << "no golden file " << Path(".VXG");
  const std::string out = test::FreshTempDir() + "encoded.VXG";
  const test::TCommandRun run =
      test::RunCommand(std::string(VEXOR_SIM_PATH) + " encode " + Path(".json") + " " + out + " 2>&1");
  ASSERT_EQ(run.Exit, 0) << run.Out;
  const std::string difference = FirstByteDifference(expected, test::ReadText(out));
  if (!difference.empty()) ADD_FAILURE() << "encode of " << Path(".json") << ": " << difference << "\n" << Remake;
}

INSTANTIATE_TEST_SUITE_P(Stages, GoldenSave, testing::Values("start", "mid", "network", "finished"),
                         [](const testing::TestParamInfo<const char*>& testInfo) {
                           // The stage becomes the last part of the test's name, where GoogleTest
                           // takes only letters, digits and underscores.
                           return std::string(testInfo.param);
                         });

// The start and the mid-game are made by scripts kept beside them; run again, each writes
// its saved game byte for byte.
class GoldenSaveScript : public GoldenSave {};

TEST_P(GoldenSaveScript, MakesTheFileAgain) {
  const std::string script = Path(".txt");
  const std::string dir = test::FreshTempDir();
  const test::TCommandRun run =
      test::RunCommand("cd " + dir + " && " + VEXOR_SIM_PATH + " run " + script + " 2>&1 >/dev/null");
  ASSERT_EQ(run.Exit, 0) << run.Out;
  const std::string difference =
      FirstByteDifference(test::ReadText(Path(".VXG")), test::ReadText(dir + GetParam() + ".VXG"));
  if (!difference.empty()) ADD_FAILURE() << script << " saved: " << difference << "\n" << Remake;
}

INSTANTIATE_TEST_SUITE_P(Stages, GoldenSaveScript, testing::Values("start", "mid"),
                         [](const testing::TestParamInfo<const char*>& testInfo) {
                           return std::string(testInfo.param);
                         });

// The game-turn lines of vexor-sim play for a few seeds: every nation the Standard computer,
// then the Hard computer for every nation or for one alliance.
struct TGoldenPlay {
  const char* Name;  // the file's name in tests/golden/play, without ".jsonl"
  const char* Args;
};

// GoogleTest finds this by argument-dependent lookup and prints the arguments instead of the
// struct's raw bytes, so it has to stay in the struct's namespace.
void PrintTo(const TGoldenPlay& play, std::ostream* os) { *os << "play " << play.Args; }

class GoldenPlay : public testing::TestWithParam<TGoldenPlay> {};

TEST_P(GoldenPlay, GameTurnLinesAreTheStoredOnes) {
  const std::string file = GoldenDir + "play/" + GetParam().Name + ".jsonl";
  const std::string expected = test::ReadText(file);
  ASSERT_FALSE(expected.empty()) << "no golden file " << file;
  // The streams are merged, so a message on standard error also counts as a difference from the
  // stored lines.
  const test::TCommandRun run = test::RunCommand(std::string(VEXOR_SIM_PATH) + " play " + GetParam().Args + " 2>&1");
  ASSERT_EQ(run.Exit, 0) << run.Out;
  const std::string difference = FirstLineDifference(expected, run.Out);
  if (!difference.empty())
    ADD_FAILURE() << "vexor-sim play " << GetParam().Args << " against " << file << ": " << difference << Remake;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GoldenPlay,
                         testing::Values(TGoldenPlay{"seed-1", "--seed 1 --turns 40"},
                                         TGoldenPlay{"seed-7", "--seed 7 --turns 40"},
                                         TGoldenPlay{"seed-42", "--seed 42 --turns 40"},
                                         TGoldenPlay{"seed-3-ffa", "--seed 3 --turns 40 --ffa"},
                                         TGoldenPlay{"seed-1-hard", "--seed 1 --turns 40 --hard all"},
                                         TGoldenPlay{"seed-5-hard-axis", "--seed 5 --turns 40 --hard axis"},
                                         TGoldenPlay{"seed-9-hard-allies", "--seed 9 --turns 40 --hard allies"}),
                         [](const testing::TestParamInfo<TGoldenPlay>& testInfo) {
                           std::string name = testInfo.param.Name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// The person's commands: a script of tests/golden/commands runs beside the golden saved
// games. What it prints up to its last line, the dump of the game it leaves, and what it
// says when it stops (a refused command) are the stored ones.
class GoldenCommands : public testing::TestWithParam<const char*> {
 protected:
  std::string Path(const char* extension) const { return GoldenDir + "commands/" + GetParam() + extension; }
};

TEST_P(GoldenCommands, PrintLeaveAndSayTheStoredOnes) {
  const std::string dir = test::FreshTempDir();
  for (const char* save : {"start.VXG", "mid.VXG"}) std::filesystem::copy_file(GoldenDir + "saves/" + save, dir + save);
  const std::string script = Path(".txt");
  const test::TCommandRun run =
      test::RunCommand("cd " + dir + " && " + VEXOR_SIM_PATH + " run " + script + " 2>" + dir + "stderr.txt");
  const std::string said = test::ReadText(dir + "stderr.txt");
  const std::string expectedSaid = test::ReadText(Path(".err"));
  EXPECT_EQ(said, expectedSaid) << script << " " << Remake;
  EXPECT_EQ(run.Exit, expectedSaid.empty() ? 0 : 1) << said;
  const size_t lastLine = run.Out.rfind('\n', run.Out.size() < 2 ? 0 : run.Out.size() - 2);
  const std::string printed = lastLine == std::string::npos ? "" : run.Out.substr(0, lastLine + 1);
  const std::string dump = lastLine == std::string::npos ? run.Out : run.Out.substr(lastLine + 1);
  const std::string printDifference = FirstLineDifference(test::ReadText(Path(".jsonl")), printed);
  if (!printDifference.empty()) ADD_FAILURE() << script << " printed: " << printDifference << Remake;
  const std::string expectedDump = test::ReadText(Path(".json"));
  if (dump != expectedDump)
    ADD_FAILURE() << script << " left: " << FirstJsonDifference(expectedDump, dump) << "\n" << Remake;
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenCommands,
                         testing::Values("bombard", "build", "assign", "grant", "research", "undo", "air-strike",
                                         "end-turn"),
                         [](const testing::TestParamInfo<const char*>& testInfo) {
                           std::string name = testInfo.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace vexor
