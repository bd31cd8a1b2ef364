// SPDX-License-Identifier: GPL-3.0-or-later
// Conflict copies of the shared file among the other files a sync service puts beside it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "flow/FlowFixture.h"
#include "flow/SyncConflicts.h"

namespace vexor {
namespace {

// A copy's name is the shared name with ".sync-conflict-" and some further text put between its
// stem and its last extension. So "shared.v2.VXG" keeps "shared.v2" as the stem, and a name
// without an extension ends with the added text. An empty text after the marker, an extension in
// other case, or anything before the stem or after the extension makes it no copy.
TEST(SyncConflicts, OnlyConflictCopiesOfTheSharedFileCount) {
  const struct {
    const char* Name;
    const char* Shared;
    bool Copy;
  } cases[] = {
      {"shared.sync-conflict-20261225-210000-ABCDEFG.VXG", "shared.VXG", true},
      {"my game.sync-conflict-20261225-210000-ABCDEFG.VXG", "my game.VXG", true},
      {"shared.v2.sync-conflict-20261225-210000-ABCDEFG.VXG", "shared.v2.VXG", true},
      {"shared.sync-conflict-20261225-210000-ABCDEFG", "shared", true},
      {"shared.VXG", "shared.VXG", false},
      {"shared.sync-conflict-20261225-210000-ABCDEFG.vxg", "shared.VXG", false},
      {"other.sync-conflict-20261225-210000-ABCDEFG.VXG", "shared.VXG", false},
      {"shared.sync-conflict-.VXG", "shared.VXG", false},
      {".syncthing.shared.VXG.tmp", "shared.VXG", false},
      {"~syncthing~shared.VXG.tmp", "shared.VXG", false},
      {".shared.VXG.Ab12Cd.vexor-tmp", "shared.VXG", false},
      {"shared.sync-conflict-20261225-210000-ABCDEFG.VXG.tmp", "shared.VXG", false},
      {".syncthing.shared.sync-conflict-20261225-210000-ABCDEFG.VXG.tmp", "shared.VXG", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsConflictCopyName(c.Name, c.Shared), c.Copy) << c.Name << " of " << c.Shared;
}

TEST(SyncConflicts, TheCopiesBesideTheFileAreFoundInNameOrder) {
  test::TScratchFolder scratch;
  // The later copy (211500) is created before the earlier one (210000), so the expected order
  // cannot come from the order of creation.
  for (const char* name : {"shared.VXG", "shared.sync-conflict-20261225-211500-HIJKLMN.VXG",
                           "shared.sync-conflict-20261225-210000-ABCDEFG.VXG", ".syncthing.shared.VXG.tmp"})
    std::ofstream(scratch.File(name)) << "x";
  // The name fits the pattern, but it is a folder, and it must not appear in the result.
  std::filesystem::create_directory(scratch.File("shared.sync-conflict-20261225-220000-OPQRSTU.VXG"));
  // The result holds paths with the folder included, not bare names.
  EXPECT_EQ(ConflictCopies(scratch.File("shared.VXG")),
            (std::vector<std::string>{scratch.File("shared.sync-conflict-20261225-210000-ABCDEFG.VXG"),
                                      scratch.File("shared.sync-conflict-20261225-211500-HIJKLMN.VXG")}));
  // A folder that does not exist gives an empty list and no exception.
  EXPECT_TRUE(ConflictCopies(scratch.File("missing/shared.VXG")).empty());
}

}  // namespace
}  // namespace vexor
