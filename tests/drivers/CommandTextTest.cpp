// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of command written as a script line and read back: the same command, and the
// line a person would write.
#include <gtest/gtest.h>

#include <variant>

#include "drivers/ScriptParser.h"
#include "flow/CommandTraits.h"
#include "model/World.h"

namespace vexor {
namespace {

// One world is built on the first call and shared by every test in the file; being const, none of
// them can change it.
const TWorld& World() {
  static const TWorld world;
  return world;
}

// An empty Text means that the exact wording is not checked, while the verb and the reading back
// still are.
struct TTextCase {
  TCommand Command;
  const char* Text;
};

// Counts stand in unit type order and those left out are zero: {3} is three INF, and a 2 in the
// ninth place is two BAT.
TCommand Build(std::array<int, UnitTypeCount> counts, bool intoReserve) { return cmd::BuildUnits{counts, intoReserve}; }

const TTextCase Cases[] = {
    {cmd::ClickZone{0}, "click WCAN"},
    {cmd::GoToZone{113}, ""},  // the last zone, whatever its code
    {cmd::ActivateAll{}, "activate-all"},
    {cmd::ReserveAll{}, "reserve-all"},
    {cmd::Activate{ucAir}, "activate air"},
    {cmd::Reserve{ucSea}, "reserve sea"},
    {cmd::Swap{}, "swap"},
    {cmd::Assign{{{utFighter, 3, 2}}}, "assign FTR 3 2"},
    {cmd::Assign{{{utArmor, 0, 7}, {utInfantry, 32767, 0}}}, "assign ARM 0 7 INF 32767 0"},
    {cmd::ToggleAutoReserve{}, "auto-reserve"},
    {cmd::AirStrike{}, "air-strike"},
    {cmd::Bomb{}, "bomb"},
    {cmd::Kamikaze{}, "kamikaze"},
    {cmd::AtomicBomb{}, "abomb"},
    {Build({3}, false), "build INF 3 active"},
    {Build({0, 1, 0, 0, 0, 0, 0, 0, 2}, true), "build ARM 1 BAT 2 reserve"},
    {Build({}, true), "build INF 0 reserve"},
    {cmd::BuildFactory{}, "build-factory"},
    {cmd::BuildAA{}, "build-aa"},
    {cmd::BuildAirfield{}, "build-airfield"},
    {cmd::Grant{nItaly, 12}, "grant IT 12"},
    {cmd::Research{}, "research"},
    {cmd::Undo{}, "undo"},
    {cmd::EndTurn{}, "end-turn"},
    {cmd::Answer{"yes"}, "answer yes"},
    {cmd::Answer{"Panzer Corps"}, "answer Panzer Corps"},
};

TEST(CommandText, EveryCommandReadsBackAsItself) {
  // One flag for each alternative of TCommand, so the array grows by itself when a command kind is
  // added.
  std::array<bool, std::variant_size_v<TCommand>> kinds{};
  for (const TTextCase& c : Cases) {
    kinds[c.Command.index()] = true;
    const std::string text = CommandText(c.Command, World());
    SCOPED_TRACE(text);
    if (*c.Text) {
      EXPECT_EQ(text, c.Text);
    }
    // This also holds for the case without an expected text, so its line must still begin with its
    // own verb.
    EXPECT_TRUE(text.starts_with(CommandVerb(c.Command)));
    const TScriptParse parse = ParseScriptLine(text, World());
    ASSERT_EQ(parse.Error, "");
    // The optional is read right after this, so an empty one must end the test here.
    ASSERT_TRUE(parse.Command.has_value());
    EXPECT_EQ(parse.Command->Op, TScriptOp::Game);
    EXPECT_TRUE(parse.Command->Game == c.Command);
  }
  // A new kind of command fails here until a case for it is added to the table.
  for (size_t kind = 0; kind < kinds.size(); ++kind) EXPECT_TRUE(kinds[kind]) << "no case for kind " << kind;
}

// Every zone's click, by its code.
TEST(CommandText, EveryZoneReadsBack) {
  for (int zone = 0; zone < World().Count(); ++zone) {
    const TCommand click = cmd::ClickZone{zone};
    const TScriptParse parse = ParseScriptLine(CommandText(click, World()), World());
    // Stops at the first zone that cannot be read back, before the empty result would be used.
    ASSERT_TRUE(parse.Command.has_value()) << zone;
    EXPECT_TRUE(parse.Command->Game == click) << zone;
  }
}

}  // namespace
}  // namespace vexor
