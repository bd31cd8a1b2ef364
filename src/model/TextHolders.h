// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in text lists the windows carry: event texts and their background, unit
// notes, the initial high scores, the computer's default rules, the start-up picture's
// facts and the credits. Each is a TStringHolder whose content is fixed at build time;
// a window that needs a working copy copies the holder.
#pragma once

#include <string>
#include <vector>

namespace vexor {

// An ordered list of text lines. Copying a holder copies its lines.
struct TStringHolder {
  std::vector<std::string> Strings;
};

// --- New Turn Events dialog and its Fact Box -------------------------------------------
// Both lists are keyed: a line "*" + key opens the text of that key, and the text runs
// up to the next line beginning with "*" or the end of the list.
const TStringHolder& EventTexts();    // shown in the dialog, one short paragraph per key
const TStringHolder& EventDetails();  // shown in the Fact Box: picture caption, background

// The key under which event `event` keeps its text in both lists: event 1 "1", events
// 3..10 "2".."9", 11..17 "A".."G", 18 "H" (Balkans to Germany) or "I" (to the USSR),
// 19..26 "J".."Q". Returns '\0' for events without a text (0, 2 and out of range).
char EventTextKey(int event, bool balkansToGermany);

// The lines of `key`'s text in a keyed list; empty when the key is absent.
std::vector<std::string> KeyedLines(const TStringHolder& holder, char key);

// --- Build Forces dialog: notes on the unit types -----------------------------------------
// Lines in display order; the dialog flows them into one paragraph.
const TStringHolder& LandUnitNotes();  // Infantry and Armor share one note
const TStringHolder& FighterNotes();
const TStringHolder& BomberNotes();
const TStringHolder& TransportNotes();
const TStringHolder& CarrierNotes();
const TStringHolder& DestroyerNotes();
const TStringHolder& SubmarineNotes();
const TStringHolder& BattleshipNotes();
// The notes of unit type 0..8 (TUnitType order); throws EInvalidUnit("UnitNotes")
// for any other value.
const TStringHolder& UnitNotes(int unitType);

// --- High Score Gallery ---------------------------------------------------------------------
// What the gallery starts from when HISCORE.TXT is missing or short: 27 lines
// "score;date;name" — lines 0..9 Allied top 10, 10..19 Axis top 10, 20..26 the national
// bests in TNation order.
constexpr int HighScoreLineCount = 27;
const TStringHolder& InitialHighScores();

// --- Computer player --------------------------------------------------------------------------
// The default strategy rules, one per line "NATION;zone;add;factor;kind[;source zone]",
// used unless RULES.TXT replaces them.
const TStringHolder& BuiltinRules();

// --- Start-up dialog --------------------------------------------------------------------------
// Facts on the Iowa-class battleships, shown in the Fact Box when the start-up picture
// is clicked; line order is display order.
const TStringHolder& IowaFacts();
// The lines of the credits scroller, top to bottom; empty strings are blank lines.
const TStringHolder& CreditLines();

}  // namespace vexor
