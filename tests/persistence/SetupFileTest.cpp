// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "drivers/HeadlessView.h"
#include "model/TileQueries.h"
#include "model/World.h"
#include "persistence/FileIO.h"
#include "persistence/SetupFile.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

// The file name is appended directly, so VEXOR_TEST_DATA_DIR has to end with a separator.
const std::string ShippedSetup = std::string(VEXOR_TEST_DATA_DIR) + "BASIC.VXS";

TEST(SetupFile, ShippedFileIsTheWorldData) {
  std::vector<uint8_t> shipped;
  ASSERT_TRUE(ReadWholeFile(ShippedSetup, shipped));
  const TWorld world;
  EXPECT_EQ(shipped.size(), 16721u);
  // A default TWorld must encode to the shipped file byte for byte, so a change to the built-in
  // opening also needs a new BASIC.VXS.
  EXPECT_EQ(shipped, EncodeSetupFile(world));
}

TEST(SetupFile, ToolWritesTheShippedBytes) {
  const std::string out = test::FreshTempDir() + "BASIC.VXS";
  ASSERT_EQ(std::system((std::string(VEXOR_MAKE_SETUP_PATH) + " " + out).c_str()), 0);
  std::vector<uint8_t> made, shipped;
  ASSERT_TRUE(ReadWholeFile(out, made));
  ASSERT_TRUE(ReadWholeFile(ShippedSetup, shipped));
  EXPECT_EQ(made, shipped);
}

TEST(SetupFile, ReadingSetsCountsHoldersAndOriginalValues) {
  TWorld source;
  // Poland gets values that differ from the opening, where it belongs to nCanada, so the checks
  // below can only pass if they were read from the file.
  auto* poland = source.Find("POL")->AsLand();
  poland->Nation = nNaziGermany;
  poland->Value = 9;
  poland->AirStrips = 7;
  poland->AAGuns = 1;
  poland->UnitCounts[nNaziGermany][utArmor] = 12;
  const std::string path = test::FreshTempDir() + "AXIS.VXS";
  ASSERT_TRUE(WriteFileAtomically(path, EncodeSetupFile(source)));

  TWorld world;
  THeadlessView view;
  ASSERT_TRUE(ReadSetupFile(path, world, view));
  EXPECT_TRUE(view.Messages.empty());
  const auto* pol = world.Find("POL")->AsLand();
  EXPECT_EQ(pol->Nation, nNaziGermany);
  EXPECT_EQ(pol->NationOriginal, nCanada);  // the file does not change the starting owner
  EXPECT_EQ(pol->Value, 9);
  // The value in the file also becomes the original value, unlike the owner, whose original stays
  // as it was.
  EXPECT_EQ(pol->OriginalValue, 9);
  EXPECT_EQ(pol->AirStrips, 7);
  EXPECT_EQ(pol->AAGuns, 1);
  EXPECT_EQ(pol->UnitCounts[nNaziGermany][utArmor], 12);
  // Germany holds 24 in the standard opening, and Poland's new value of 9 brings it to 33.
  EXPECT_EQ(HeldValue(world, nNaziGermany), 24 + 9);
}

// The parameter picks the kind of bad file; the numbers are listed below.
class SetupFallback : public ::testing::TestWithParam<int> {};

// 0: missing file, 1: one byte short, 2: one byte long, 3: an owner out of range.
TEST_P(SetupFallback, ReportsAndRestoresTheStandardOpening) {
  const std::string dir = test::FreshTempDir();
  std::string path = dir + "BAD.VXS";
  auto bytes = EncodeSetupFile(TWorld());
  switch (GetParam()) {
    case 0:
      path = dir + "MISSING.VXS";
      break;
    case 1:
      bytes.pop_back();
      break;
    case 2:
      bytes.push_back(0);
      break;
    case 3:
      bytes[144] = 9;
      break;
  }
  // Case 0 writes nothing, so its path really is missing. The others write the spoiled bytes.
  if (GetParam() != 0) {
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
  }

  TWorld world;
  // Remains of an earlier game that the fallback must not keep.
  auto* ger = world.Find("GER")->AsLand();
  ger->Nation = nUSSR;
  ger->Factories = 1;
  ger->UnitCounts[nUSSR][utInfantry] = 40;
  world.Find("sEA")->UnitCounts[nUSA][utSubmarine] = 99;
  THeadlessView view;
  EXPECT_FALSE(ReadSetupFile(path, world, view));
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "Could not locate setup file.");
  EXPECT_EQ(view.Messages[0].Kind, TMsgKind::Information);
  // ger was fetched before the call and is still used here, so the fallback has to reset the tiles
  // in place. Replacing them would leave this pointer dangling.
  EXPECT_EQ(ger->Nation, nNaziGermany);
  EXPECT_EQ(ger->Factories, 20);
  EXPECT_EQ(ger->OriginalValue, 24);
  EXPECT_EQ(ger->UnitCounts[nUSSR][utInfantry], 0);
  EXPECT_EQ(ger->UnitCounts[nNaziGermany][utInfantry], 20);
  EXPECT_EQ(world.Find("sEA")->UnitCounts[nUSA][utSubmarine], 3);
  // The total is Germany's own 24, so the fallback leaves it no other land with a value.
  EXPECT_EQ(HeldValue(world, nNaziGermany), 24);
}

std::string FallbackCaseName(const ::testing::TestParamInfo<int>& testInfo) {
  // The parameter is the index, so a new value in the list below needs a name here. GoogleTest
  // accepts only letters, digits and underscores in these names.
  const char* names[] = {"Missing", "OneByteShort", "OneByteLong", "OwnerOutOfRange"};
  return names[testInfo.param];
}

INSTANTIATE_TEST_SUITE_P(BadFiles, SetupFallback, ::testing::Values(0, 1, 2, 3), FallbackCaseName);

TEST(SetupFile, OriginalValuesAtProgramStart) {
  TWorld world;
  InitOriginalValues(ShippedSetup, world);
  EXPECT_EQ(world.Find("EUSA")->AsLand()->OriginalValue, 20);
  EXPECT_EQ(world.Find("EUSA")->AsLand()->UnitCounts[nUSA][utInfantry], 3);
  TWorld fallback;
  // InitOriginalValues takes no view, so a missing file is not reported and the built-in values
  // are used.
  InitOriginalValues(test::FreshTempDir() + "none.VXS", fallback);
  EXPECT_EQ(fallback.Find("MOSC")->AsLand()->OriginalValue, 10);
  EXPECT_GT(HeldValue(fallback, nNaziGermany), 0);
}

}  // namespace
}  // namespace vexor
