// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TextHolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "model/Messages.h"
#include "model/Nations.h"
#include "model/TextRoutines.h"
#include "model/WorldData.h"

namespace vexor {
namespace {

// --- Event texts -----------------------------------------------------------------------------

struct EventCase {
  // The number passed to EventTextKey. It does not run level with Key: event 2 has no text and
  // event 18 takes two keys.
  int Event;
  // Only the two rows for event 18 differ by this flag; the other rows pass false.
  bool BalkansToGermany;
  // The character after "*" in the line that opens a text. The same key serves both EventTexts and
  // EventDetails.
  char Key;
  size_t TextLines;    // lines the dialog shows
  size_t DetailLines;  // lines the Fact Box shows
};

// Every event that shows a text, with the key the dialog looks up and the length of each
// text; event 18 appears twice because its text depends on who receives the Balkans.
const EventCase kEventCases[] = {
    {1, false, '1', 2, 7},  {3, false, '2', 3, 5},  {4, false, '3', 2, 5},  {5, false, '4', 1, 6},
    {6, false, '5', 1, 7},  {7, false, '6', 2, 6},  {8, false, '7', 2, 7},  {9, false, '8', 4, 1},
    {10, false, '9', 2, 4}, {11, false, 'A', 2, 5}, {12, false, 'B', 4, 4}, {13, false, 'C', 2, 1},
    {14, false, 'D', 2, 1}, {15, false, 'E', 2, 3}, {16, false, 'F', 2, 6}, {17, false, 'G', 2, 4},
    {18, true, 'H', 1, 5},  {18, false, 'I', 2, 5}, {19, false, 'J', 1, 5}, {20, false, 'K', 1, 3},
    {21, false, 'L', 2, 4}, {22, false, 'M', 2, 5}, {23, false, 'N', 2, 1}, {24, false, 'O', 3, 4},
    {25, false, 'P', 1, 3}, {26, false, 'Q', 3, 6},
};

// Follows the path from event number to key to lines, once for the dialog text and once for the
// Fact Box. The line counts catch a text that runs on into the next because its opener was lost,
// or one cut short by a stray opener.
TEST(EventTextsTest, EveryEventFindsItsTextAndDetailUnderItsKey) {
  for (const EventCase& c : kEventCases) {
    SCOPED_TRACE("event " + std::to_string(c.Event) + " key " + c.Key);
    EXPECT_EQ(EventTextKey(c.Event, c.BalkansToGermany), c.Key);
    const auto text = KeyedLines(EventTexts(), c.Key);
    const auto detail = KeyedLines(EventDetails(), c.Key);
    EXPECT_EQ(text.size(), c.TextLines);
    EXPECT_EQ(detail.size(), c.DetailLines);
    for (const std::string& line : text) EXPECT_FALSE(line.empty());
    for (const std::string& line : detail) EXPECT_FALSE(line.empty());
  }
}

TEST(EventTextsTest, EventsWithoutTextHaveNoKey) {
  // 2 is the gap inside the numbering, 27 the first number after the last event with a text. The
  // flag is tried both ways, since it must not create a key for these.
  for (int event : {-1, 0, 2, 27, 31}) {
    EXPECT_EQ(EventTextKey(event, false), '\0') << event;
    EXPECT_EQ(EventTextKey(event, true), '\0') << event;
  }
}

// A stray "*" line or a key given twice would hide text from the lookup.
TEST(EventTextsTest, EachKeyOpensExactlyOneTextAndNothingPrecedesTheFirstKey) {
  // The braces build a two-character string such as "*1". With parentheses the same arguments
  // would mean a repeat count and a character, giving 42 copies of the key.
  std::set<std::string> expected;
  for (const EventCase& c : kEventCases) expected.insert(std::string{'*', c.Key});
  // Pointers, because an initializer list cannot hold references; both lists must have the same
  // set of openers.
  for (const TStringHolder* holder : {&EventTexts(), &EventDetails()}) {
    // Stops the test here, since front() on an empty list is undefined.
    ASSERT_FALSE(holder->Strings.empty());
    EXPECT_EQ(holder->Strings.front()[0], '*');
    std::map<std::string, int> seen;
    for (const std::string& line : holder->Strings) {
      // Counts the whole line, not just its second character, so an opener with extra text behind
      // the key shows up as an unexpected one.
      if (!line.empty() && line[0] == '*') ++seen[line];
    }
    // Equal sizes here and the membership check below together prove that the two sets of openers
    // are the same: 26 keys, '1' to '9' and 'A' to 'Q'.
    EXPECT_EQ(seen.size(), expected.size());
    for (const auto& [opener, count] : seen) {
      EXPECT_TRUE(expected.count(opener)) << opener;
      EXPECT_EQ(count, 1) << opener;
    }
  }
}

TEST(EventTextsTest, AtomicDiscoveryReadsAsOneSentenceAfterTheNationName) {
  const auto text = KeyedLines(EventTexts(), EventTextKey(13, false));
  ASSERT_FALSE(text.empty());
  // The text begins with a blank of its own, so the nation name is joined to it without adding
  // one. Trimming the stored line would run the words together.
  EXPECT_EQ(NationName(nUSA) + text[0], "United States has discovered the secret of atomic power.");
}

TEST(EventTextsTest, BothBalkansOutcomesShareTheirBackground) {
  EXPECT_EQ(KeyedLines(EventDetails(), 'H'), KeyedLines(EventDetails(), 'I'));
  // The outcomes differ in the dialog text alone, so an edit to the background under 'H' has to be
  // made under 'I' as well.
  EXPECT_NE(KeyedLines(EventTexts(), 'H'), KeyedLines(EventTexts(), 'I'));
}

TEST(EventTextsTest, MissingKeyGivesNoLines) {
  EXPECT_TRUE(KeyedLines(EventTexts(), 'Z').empty());
  // An empty holder gives an empty result, not an error.
  EXPECT_TRUE(KeyedLines(TStringHolder{}, '1').empty());
  // The last text of a list runs to the end of the list.
  const TStringHolder holder{{"*1", "a", "*2", "b", "c"}};
  EXPECT_EQ(KeyedLines(holder, '2'), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(KeyedLines(holder, '1'), (std::vector<std::string>{"a"}));
}

// --- Exact game texts ------------------------------------------------------------------------

struct ExactLine {
  // A function, not a reference to its result, so filling this table calls nothing; the holder is
  // fetched when the test runs.
  const TStringHolder& (*Holder)();
  char Key;  // '\0': the holder is not keyed
  // Counts from 0 within the text of the key, leaving out the opener: index 0 under '1' is the
  // line after "*1". Without a key it counts from the top of the holder.
  size_t Index;
  const char* Text;
};

// Lines whose blanks, quotes or wording are the game's own and easy to "correct" by mistake.
const ExactLine kExactLines[] = {
    {EventTexts, '1', 0, "The German occupation of France sends shock waves throughout the world."},
    {EventTexts, '3', 1,
     "Because of the strategic location of the island-nation, Great Britain does not want "
     "Iceland to fall into the Axis' hands."},
    {EventTexts, '8', 3, "The stage is set for the greatest conflict known to man."},
    {EventTexts, 'C', 0, " has discovered the secret of atomic power."},
    {EventTexts, 'F', 1, "England and France will receive 1-6 points of bombing damage each turn."},
    {EventTexts, 'O', 1, "He calls for all citizens to defend \"holy Russia\" against aggression."},
    {EventTexts, 'Q', 0, "The US has broken the the Japanese and German codes!"},
    {EventTexts, 'Q', 2, "The United States receives a +10 advantage in naval battles."},
    {EventDetails, '2', 0, "Ammassallik, Greenland, served as a US air base during the War."},
    {EventDetails, '7', 0, "The USS Bunker Hill was hit by two Kamikazes within 30 seconds."},
    {EventDetails, '8', 0, "German troops parade through Warsaw, Poland, September of 1939."},
    {EventDetails, 'B', 0, "Obviously, this event has no historical counterpart."},
    {EventDetails, 'E', 0,
     "Ju 87 Stuka dive bombers were the backbone of the German blitzkrieg against Poland, "
     "France, and the USSR."},
    {EventDetails, 'N', 0, "Vichy French troops march alongside their British captors in Syria, 1941."},
    {EventDetails, 'Q', 0,
     "Sensitive German radio transmissions during the war were coded with the aid of the "
     "Enigma machine."},
    {FighterNotes, '\0', 2,
     "You can instruct Air Units to attack when over an enemy-occupied Zone by chosing the "
     "\"Air Strike\" command button."},
    {FighterNotes, '\0', 3,
     "Fighters must end their turn based at an Airfield ( owned by you or an ally ) or Carrier "
     "( owned only by you ) or they will be lost."},
    {TransportNotes, '\0', 1, "If a Transport is destroyed in battle, and Units aboard the ship are lost."},
    {SubmarineNotes, '\0', 0,
     "Any units that attacks a Submarine, unless it is another Submarine, receives a 50% "
     "penalty to their attack strength."},
    {DestroyerNotes, '\0', 2,
     "Destroyers can move three Zones per turn, while all other Naval Units may move only two."},
};

TEST(TextHoldersTest, GameTextsStandExactlyAsTheGameShowsThem) {
  for (const ExactLine& c : kExactLines) {
    SCOPED_TRACE(c.Text);
    // A '\0' key is false, so unkeyed notes are taken whole while event lists go through
    // KeyedLines first.
    const std::vector<std::string> lines = c.Key ? KeyedLines(c.Holder(), c.Key) : c.Holder().Strings;
    // Guards the index below. A failure ends the whole test, so the rows after a missing line are
    // not compared in that run.
    ASSERT_LT(c.Index, lines.size());
    EXPECT_EQ(lines[c.Index], c.Text);
  }
}

// --- Unit notes ------------------------------------------------------------------------------

struct NotesCase {
  int Type;
  // The holder UnitNotes is expected to pick, compared by address in the test below.
  const TStringHolder& (*Holder)();
  size_t Lines;
  const char* First;
};

// Infantry and armor share LandUnitNotes; the other seven types have a holder each. A new unit
// type needs a row here.
const NotesCase kNotesCases[] = {
    {utInfantry, LandUnitNotes, 3, "The Attack/Defense strength of Land Units is halved when they strike Air Units."},
    {utArmor, LandUnitNotes, 3, "The Attack/Defense strength of Land Units is halved when they strike Air Units."},
    {utFighter, FighterNotes, 5, "Fighters can attack Land, Air or Sea Units."},
    {utBomber, BomberNotes, 5, "Bombers can attack Land, Air or Sea Units."},
    {utTransport, TransportNotes, 2, "A single Transport can carry two Infantry Units or one Armor Unit."},
    {utCarrier, CarrierNotes, 2, "Carriers serve as mobile naval air fields."},
    {utDestroyer, DestroyerNotes, 3, "Destroyers are swift, small warships."},
    {utSubmarine, SubmarineNotes, 3,
     "Any units that attacks a Submarine, unless it is another Submarine, receives a 50% "
     "penalty to their attack strength."},
    {utBattleship, BattleshipNotes, 2, "Battleships provide the offensive punch for a fleet."},
};

TEST(UnitNotesTest, EachUnitTypeGetsTheNotesOfItsGroup) {
  for (const NotesCase& c : kNotesCases) {
    SCOPED_TRACE("unit type " + std::to_string(c.Type));
    const TStringHolder& notes = UnitNotes(c.Type);
    // Compares addresses, so UnitNotes must return the very holder and not a copy with equal text.
    // It also needs the holder function to return the same object on each call.
    EXPECT_EQ(&notes, &c.Holder());
    ASSERT_EQ(notes.Strings.size(), c.Lines);
    EXPECT_EQ(notes.Strings.front(), c.First);
  }
}

TEST(UnitNotesTest, TypeOutOfRangeRaisesInvalidUnitNamingTheLookup) {
  // One below the range, the first value past it and one far beyond, so both ends of the check are
  // covered.
  for (int type : {-1, UnitTypeCount, 255}) {
    try {
      UnitNotes(type);
      // Reached only when the call returns normally. An exception of another type is not caught
      // here and fails the test as well.
      ADD_FAILURE() << "no exception for type " << type;
    } catch (const EInvalidUnit& e) {
      EXPECT_STREQ(e.what(), "UnitNotes");
    }
  }
}

// --- Initial high scores ------------------------------------------------------------------

// The gallery reads each line as score;date;name with an integer score; the name is the
// rest of the line.
TEST(InitialHighScoresTest, TwentySevenOpenEntriesInTheGalleryLineFormat) {
  const auto& lines = InitialHighScores().Strings;
  ASSERT_EQ(lines.size(), static_cast<size_t>(HighScoreLineCount));
  // Ties the number of lines to the number of nations: when NationCount grows by one,
  // HighScoreLineCount and the list must grow by one too.
  ASSERT_EQ(HighScoreLineCount, 10 + 10 + NationCount);
  for (const std::string& line : lines) {
    EXPECT_EQ(line, "0;1/1/1995;Open");
    std::string rest = line, score, date;
    // SplitFirst moves the part before the first ';' into its first argument and leaves the
    // remainder in rest. "0;1/1/1995;Open" gives "0" here, then "1/1/1995", and "Open" stays
    // behind as the name.
    SplitFirst(score, rest, 255, ';');
    SplitFirst(date, rest, 255, ';');
    // Starts at -1 so that a parse which leaves the value untouched cannot pass for a score of 0.
    int value = -1;
    EXPECT_TRUE(TryStrToInt(score, value)) << line;
    EXPECT_EQ(value, 0);
    EXPECT_EQ(date, "1/1/1995");
    EXPECT_EQ(rest, "Open");
  }
}

// --- Built-in rules ------------------------------------------------------------------------

bool IsTileName(const std::string& name) {
  // Matches the whole name, case included, and only against land zones, so a sea zone's name does
  // not count.
  for (const TZoneData& z : WorldZones)
    if (z.Land && name == z.TileName) return true;
  return false;
}

bool IsPieceOfTileName(const std::string& piece) {
  // Finds the piece anywhere in a land zone's name, case included. An empty piece would match the
  // first land zone.
  for (const TZoneData& z : WorldZones)
    if (z.Land && std::string(z.TileName).find(piece) != std::string::npos) return true;
  return false;
}

// Compares the complete list as text, so the order of the rules and the spelling of numbers such
// as 0.5 are fixed along with their values.
TEST(BuiltinRulesTest, TheShippedRulesAreTheFourDefaults) {
  EXPECT_EQ(BuiltinRules().Strings, (std::vector<std::string>{
                                        "GER;Spain;-200;0.5;=",
                                        "GER;England;0;0.5;=",
                                        "ITL;Africa;0;2;IN",
                                        "JAP;Japan;0;3;=",
                                    }));
}

// A bad add field stops start-up, an unknown nation code quietly makes a US rule, and a
// misspelt zone makes a rule that never matches: the defaults must avoid all three.
TEST(BuiltinRulesTest, EveryRuleParsesAndNamesRealZones) {
  const std::set<std::string> nationCodes = {"GER", "ITL", "JAP", "USA", "UK", "FRA", "USSR"};
  for (const std::string& line : BuiltinRules().Strings) {
    SCOPED_TRACE(line);
    std::string rest = line, nation, zone, add, factor, kind;
    // Five splits take a rule apart from the left. "GER;Spain;-200;0.5;=" gives GER, Spain, -200,
    // 0.5 and "=", with nothing left in rest; the order of these calls is the order of the fields.
    SplitFirst(nation, rest, 255, ';');
    SplitFirst(zone, rest, 255, ';');
    SplitFirst(add, rest, 255, ';');
    SplitFirst(factor, rest, 255, ';');
    SplitFirst(kind, rest, 255, ';');

    EXPECT_TRUE(nationCodes.count(nation));
    EXPECT_LE(zone.size(), 30u);
    int addValue = 0;
    EXPECT_TRUE(TryStrToInt(add, addValue));
    char* end = nullptr;
    const double factorValue = std::strtod(factor.c_str(), &end);
    // strtod sets end to the first character it could not use, so a terminator there means the
    // whole field was a number. An empty field would also end at a terminator, hence the separate
    // check.
    EXPECT_TRUE(!factor.empty() && *end == '\0');
    EXPECT_GT(factorValue, 0.0);

    if (kind == "=") {
      // This kind needs the full zone name, as a part of one would match nothing here.
      EXPECT_TRUE(IsTileName(zone));
      EXPECT_TRUE(rest.empty());
    } else if (kind == "IN") {
      // A part of a name is enough for this kind: "Africa" need not be a zone itself, only occur
      // in one.
      EXPECT_TRUE(IsPieceOfTileName(zone));
      EXPECT_TRUE(rest.empty());
    } else {
      // For other kinds a second full zone name must follow the fifth field. The four defaults use
      // only "=" and "IN", so this branch waits for a rule of a further kind.
      EXPECT_TRUE(IsTileName(zone));
      EXPECT_TRUE(IsTileName(rest));
    }
  }
}

// --- Credits -------------------------------------------------------------------------------

TEST(CreditLinesTest, StartsWithTitleAndCreditsHeadingAndFitsTheNarrowBox) {
  const auto& lines = CreditLines().Strings;
  // The two indexed lines below need at least two entries, so a shorter list ends the test here.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Vexor"), std::string::npos);
  EXPECT_EQ(lines[1], "Credits:");
  // The box is 353 pixels wide in a 15-pixel bold serif font and does not wrap; about
  // 40 characters is what fits.
  for (const std::string& line : lines) EXPECT_LE(line.size(), 40u) << line;
}

}  // namespace
}  // namespace vexor
