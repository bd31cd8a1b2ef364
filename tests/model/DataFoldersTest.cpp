// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's files are looked for: the player's data folder, then the game's data
// folders, and never the current folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "model/ProgramDirectory.h"
#include "model/VexorTile.h"
#include "persistence/SetupFile.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

namespace fs = std::filesystem;

// Checks the search for data files from the program's own folder up to a running game.
// FindProgramFolder gives the starting point, DataFolderCandidates lists the folders in order, and
// FindDataFile turns a name into a path, with the player's folder put first. Much of this hangs on
// state shared by the whole process, so the fixture saves and restores it around each test.
// WriteFile writes in binary mode, which keeps the bytes of a changed setup file exactly as given.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Runs the body with the current folder and $XDG_DATA_DIRS changed, the player's data
// folder set, and puts all three back afterwards.
class DataFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = test::FreshTempDir();
    Previous = fs::current_path();
    // Copied into a string at once, because the pointer from getenv may go stale when a test calls
    // setenv.
    if (const char* dirs = std::getenv("XDG_DATA_DIRS")) PreviousXdg = dirs;
  }
  // Runs even when an assertion has ended the test early, so a failure here does not change the
  // folders for the tests that follow.
  void TearDown() override {
    fs::current_path(Previous);
    SetUserDataFolder("");
    if (PreviousXdg)
      setenv("XDG_DATA_DIRS", PreviousXdg->c_str(), 1);
    else
      unsetenv("XDG_DATA_DIRS");
  }
  // Ends with a slash, as the folder strings in these tests do, so names are appended directly.
  std::string Dir;
  fs::path Previous;
  // Holds no value when the variable was not set, in which case TearDown unsets it again instead
  // of giving it a value.
  std::optional<std::string> PreviousXdg;
};

TEST_F(DataFoldersTest, TheBuiltProgramFindsTheDataFolderBesideItAndNothingIsMissing) {
  EXPECT_EQ(MissingDataFolderMessage(), "");
  EXPECT_EQ(DataDirectory(), DataFolderCandidates().front());
  EXPECT_TRUE(fs::is_regular_file(DataDirectory() + "BASIC.VXS"));
  // The folder ends with a slash, so its filename is empty; parent_path drops the slash and leaves
  // "vexor" as the last part.
  EXPECT_EQ(fs::path(DataDirectory()).parent_path().filename(), "vexor");
}

TEST_F(DataFoldersTest, TheProgramsFolderComesFromItsLinkAndAnUnreadableLinkIsAnErrorNamingIt) {
  const TProgramFolder self = FindProgramFolder();
  EXPECT_EQ(self.Error, "");
  EXPECT_EQ(self.Folder, fs::canonical("/proc/self/exe").parent_path().string() + "/");
  EXPECT_EQ(ProgramDirectory(), self.Folder);

  // The target bin/game is never created. The folder must come from the text of the link alone, so
  // a call that insists on an existing target would fail here.
  fs::create_symlink(Dir + "bin/game", Dir + "link");
  EXPECT_EQ(FindProgramFolder(Dir + "link").Folder, Dir + "bin/") << "the link's target, existing or not";
  const TProgramFolder lost = FindProgramFolder(Dir + "no-such-link");
  EXPECT_EQ(lost.Folder, "") << "never the current folder in its place";
  // rfind from position 0 tests for a prefix. What follows it is the system's own wording, which
  // may differ between machines.
  EXPECT_EQ(lost.Error.rfind("The program's own folder could not be found: " + Dir + "no-such-link: ", 0), 0u)
      << lost.Error;
}

TEST_F(DataFoldersTest, XdgDataDirsAreSearchedAfterTheProgramsOwnFolders) {
  struct TCase {
    const char* Xdg;  // nullptr: unset
    std::vector<std::string> Tail;
  };
  // The last case mixes the forms an entry can take: the relative and the empty one are dropped,
  // and "/srv/data/" gives one slash before "vexor", not two. The order of the entries is kept.
  const std::vector<TCase> cases = {
      {nullptr, {"/usr/local/share/vexor/", "/usr/share/vexor/"}},
      {"", {"/usr/local/share/vexor/", "/usr/share/vexor/"}},
      {"/opt/games/share:relative/share::/srv/data/", {"/opt/games/share/vexor/", "/srv/data/vexor/"}},
  };
  for (const TCase& c : cases) {
    if (c.Xdg)
      setenv("XDG_DATA_DIRS", c.Xdg, 1);
    else
      unsetenv("XDG_DATA_DIRS");
    const std::vector<std::string> found = DataFolderCandidates();
    // One more than the tail, for the program's own folder in front. It must be an assertion that
    // stops the test, since the subtraction below would otherwise step before the start of a short
    // list.
    ASSERT_GE(found.size(), c.Tail.size() + 1) << (c.Xdg ? c.Xdg : "unset");
    EXPECT_EQ(found.front(), DataDirectory());
    // The configured folder may equal one of the standard ones, so compare the ends only.
    const std::vector<std::string> tail(found.end() - static_cast<long>(c.Tail.size()), found.end());
    EXPECT_EQ(tail, c.Tail) << (c.Xdg ? c.Xdg : "unset");
    for (const std::string& folder : found) EXPECT_EQ(folder.front(), '/') << folder;
  }
}

TEST_F(DataFoldersTest, ThePlayersFolderComesFirstAndTheCurrentFolderNever) {
  const std::string current = Dir + "current/", user = Dir + "user/";
  fs::create_directories(current);
  fs::create_directories(user);
  // These decoys exist under the right names in the current folder, so a search that looked there
  // would return one of them.
  for (const char* name : {"BASIC.VXS", "RULES.TXT", "LANDUNIT.NET"}) WriteFile(current + name, "decoy");
  WriteFile(user + "RULES.TXT", "the player's own rules");
  fs::current_path(current);

  struct TCase {
    const char* Name;
    std::string UserFolder;
    std::string Expected;
  };
  // With the player's folder set, RULES.TXT comes from it, while LANDUNIT.NET, which it lacks,
  // falls back to the game's folder. A name found nowhere still gives a path in the game's folder,
  // so the caller has a full name to report.
  const std::vector<TCase> cases = {
      {"BASIC.VXS", "", DataDirectory() + "BASIC.VXS"},
      {"RULES.TXT", "", DataDirectory() + "RULES.TXT"},
      {"RULES.TXT", user, user + "RULES.TXT"},
      {"LANDUNIT.NET", user, DataDirectory() + "LANDUNIT.NET"},
      {"NOSUCH.TXT", user, DataDirectory() + "NOSUCH.TXT"},
  };
  for (const TCase& c : cases) {
    SetUserDataFolder(c.UserFolder);
    EXPECT_EQ(FindDataFile(c.Name), c.Expected) << c.Name << " with user folder '" << c.UserFolder << "'";
  }
}

TEST_F(DataFoldersTest, TheGameTakesItsStandardSetupFileFromItsPaths) {
  THeadlessView view;
  TGame shipped(view);
  // A copy of the shipped setup file with the first land zone's value changed.
  std::ifstream in(DataDirectory() + "BASIC.VXS", std::ios::binary);
  // The extra parentheses around the first iterator keep the line from being read as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t pos = 0;
  int firstLand = -1;
  for (int i = 0; i < shipped.World.Count(); ++i) {
    // Every record begins with a part of this size, and a sea record is nothing more. The loop
    // stops at the first land zone because its record is longer; pos then stands just past the
    // common part. If that zone is tile 2, pos is three times the size.
    pos += SeaSetupRecordSize;
    if (shipped.World.Tile(i).AsLand()) {
      firstLand = i;
      break;
    }
  }
  // Without a land zone the index would still be -1, so the test must stop before using it.
  ASSERT_GE(firstLand, 0);
  const uint8_t original = shipped.World.Tile(firstLand).AsLand()->OriginalValue;
  // The second byte of the land part holds the value. The sum is cut back to one byte here but not
  // in the last comparison, so the shipped value must be at most 252.
  bytes[pos + 1] = static_cast<char>(original + 3);
  const std::string changed = Dir + "CHANGED.VXS";
  WriteFile(changed, bytes);

  // A BASIC.VXS in the current folder is not the game's.
  fs::current_path(Dir);
  // The changed copy now lies in the current folder under the standard name; a game with default
  // paths must still show the shipped value.
  WriteFile(Dir + "BASIC.VXS", bytes);
  TGame fromDefaults(view);
  EXPECT_EQ(fromDefaults.World.Tile(firstLand).AsLand()->OriginalValue, original);

  TGamePaths paths;
  // Just this one path is replaced; the others keep their defaults. The raised value proves that
  // the file was read from here, and the game must also remember the path.
  paths.BasicSetupFile = changed;
  TGame fromPaths(view, paths);
  EXPECT_EQ(fromPaths.World.Tile(firstLand).AsLand()->OriginalValue, original + 3);
  EXPECT_EQ(fromPaths.Paths.BasicSetupFile, changed);
}

}  // namespace
}  // namespace vexor
