// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameSentences.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "model/Messages.h"
#include "model/WorldData.h"

namespace vexor {

namespace {

// What a placeholder stands for, one letter per placeholder in the order %1, %2, ...:
// a = a nation's adjective, n = a nation's name, z = a zone, d = a number, y = a year,
// s = a season, u = a list of units with their counts ("2 Fighter, 1 Bomber"), c = the
// count of %n.
struct TNoop {
  const char* Source;   // the English with placeholders, which is also the key looked up
  const char* Comment;  // for the translator; also tells a nation's adjective its form
};
// The NOOP3 macros expand to the source and comment alone and drop the context, so Context repeats
// the name given inside the macro. The two must agree, or the lookup at run time searches a
// different context from the one the translators' tool filed the text under.
struct TSentence {
  const char* Context;
  TNoop Text;
  // Letter i belongs to placeholder %(i+1), so the string needs a letter for the highest numbered
  // placeholder in the text: "Turn %1, %2 %3" has "dsy". It is empty when there is no placeholder.
  // The "c" beside a %n sentence is only for the reader, since Compile gives %n its slot without
  // reading this field.
  const char* Slots;
  // When set, this text is turned into the pattern while Text.Source stays the lookup key. It
  // needs the same placeholder numbers as the source, as both share Slots.
  const char* English = nullptr;  // the rules' text where it differs from the source
};

// The forms a nation's adjective takes before the nouns of the sentences below, each
// named by its noun (the sentence's comment).
[[maybe_unused]] const TNoop AdjectiveForms[] = {
    QT_TRANSLATE_NOOP3("Nations", "US", "the computer player"),
    QT_TRANSLATE_NOOP3("Nations", "British", "the computer player"),
    QT_TRANSLATE_NOOP3("Nations", "French", "the computer player"),
    QT_TRANSLATE_NOOP3("Nations", "Soviet", "the computer player"),
    QT_TRANSLATE_NOOP3("Nations", "German", "the computer player"),
    QT_TRANSLATE_NOOP3("Nations", "Japanese", "the computer player"),
    QT_TRANSLATE_NOOP3("Nations", "Italian", "the computer player"),
    QT_TRANSLATE_NOOP3("Nations", "US", "forces"),
    QT_TRANSLATE_NOOP3("Nations", "British", "forces"),
    QT_TRANSLATE_NOOP3("Nations", "French", "forces"),
    QT_TRANSLATE_NOOP3("Nations", "Soviet", "forces"),
    QT_TRANSLATE_NOOP3("Nations", "German", "forces"),
    QT_TRANSLATE_NOOP3("Nations", "Japanese", "forces"),
    QT_TRANSLATE_NOOP3("Nations", "Italian", "forces"),
    QT_TRANSLATE_NOOP3("Nations", "US", "fleet"),
    QT_TRANSLATE_NOOP3("Nations", "British", "fleet"),
    QT_TRANSLATE_NOOP3("Nations", "French", "fleet"),
    QT_TRANSLATE_NOOP3("Nations", "Soviet", "fleet"),
    QT_TRANSLATE_NOOP3("Nations", "German", "fleet"),
    QT_TRANSLATE_NOOP3("Nations", "Japanese", "fleet"),
    QT_TRANSLATE_NOOP3("Nations", "Italian", "fleet"),
    QT_TRANSLATE_NOOP3("Nations", "US", "bombers"),
    QT_TRANSLATE_NOOP3("Nations", "British", "bombers"),
    QT_TRANSLATE_NOOP3("Nations", "French", "bombers"),
    QT_TRANSLATE_NOOP3("Nations", "Soviet", "bombers"),
    QT_TRANSLATE_NOOP3("Nations", "German", "bombers"),
    QT_TRANSLATE_NOOP3("Nations", "Japanese", "bombers"),
    QT_TRANSLATE_NOOP3("Nations", "Italian", "bombers"),
    QT_TRANSLATE_NOOP3("Nations", "US", "air units"),
    QT_TRANSLATE_NOOP3("Nations", "British", "air units"),
    QT_TRANSLATE_NOOP3("Nations", "French", "air units"),
    QT_TRANSLATE_NOOP3("Nations", "Soviet", "air units"),
    QT_TRANSLATE_NOOP3("Nations", "German", "air units"),
    QT_TRANSLATE_NOOP3("Nations", "Japanese", "air units"),
    QT_TRANSLATE_NOOP3("Nations", "Italian", "air units"),
};

// The order matters where two patterns could fit one text, because TranslatedSentence takes the
// first match. A sentence with an 'a' slot also passes its comment on as the adjective's form, so
// that comment has to be one of the forms listed in AdjectiveForms.
const TSentence Sentences[] = {
    {"ComputerPlayer", QT_TRANSLATE_NOOP3("ComputerPlayer", "%1 Computer Player is Acting ...", "the computer player"),
     "a"},
    {"ComputerPlayer",
     QT_TRANSLATE_NOOP3("ComputerPlayer", "%1 Computer Player has Completed its Turn", "the computer player"), "a"},
    {"ComputerLog", QT_TRANSLATE_NOOP3("ComputerLog", "%1 forces attack %2!", "forces"), "az"},
    {"ComputerLog", QT_TRANSLATE_NOOP3("ComputerLog", "%1 forces have conquered %2!", "forces"), "az"},
    {"ComputerLog", QT_TRANSLATE_NOOP3("ComputerLog", "%1 fleet engages enemy fleet near %2!", "fleet"), "az"},
    {"ComputerLog", QT_TRANSLATE_NOOP3("ComputerLog", "%1 fleet engages enemy fleet!", "fleet"), "a",
     "%1 fleet engages enemy fleet near !"},
    {"ComputerLog", QT_TRANSLATE_NOOP3("ComputerLog", "%1 air units engage enemy fleet near %2!", "air units"), "az"},
    {"ComputerLog", QT_TRANSLATE_NOOP3("ComputerLog", "%1 air units engage enemy fleet!", "air units"), "a",
     "%1 air units engage enemy fleet near !"},
    {"ComputerLog", QT_TRANSLATE_NOOP3("ComputerLog", "%1 Bombers have bombed %2!", "bombers"), "az"},
    {"NetworkWaiting", QT_TRANSLATE_NOOP3("NetworkWaiting", "Waiting for %1...", "%1: the nation to move"), "n"},
    {"AtomicBomb",
     QT_TRANSLATE_NOOP3("AtomicBomb", "%1's Value is reduced by %2",
                        "message box after an atomic bomb: %1 the zone, %2 the loss of value"),
     "zd"},
    {"Calendar",
     QT_TRANSLATE_NOOP3("Calendar", "Turn %1, %2 %3",
                        "a game turn (all seven nations), not a nation's turn: %1 its number, %2 the season, %3 the "
                        "year"),
     "dsy"},
    {"Scores",
     QT_TRANSLATE_NOOP3("Scores", "Ranking on Turn %1", "the scores' heading: %1 the number of the game turn"), "d"},
    {"BuildInstallation",
     QT_TRANSLATE_N_NOOP3("BuildInstallation", "Build a Factory for %n Resources", "question; %n the price"), "c"},
    {"BuildInstallation",
     QT_TRANSLATE_N_NOOP3("BuildInstallation", "Build an AA-Gun for %n Resources", "question; %n the price"), "c"},
    {"BuildInstallation",
     QT_TRANSLATE_N_NOOP3("BuildInstallation", "Build an Airfield for %n Resources", "question; %n the price"), "c"},
    {"StrategicBombing",
     QT_TRANSLATE_N_NOOP3("StrategicBombing", "%n Production Point Damage!",
                          "bombing result: %n production points destroyed"),
     "c"},
    {"AntiAircraft",
     QT_TRANSLATE_NOOP3("AntiAircraft", "%1 Destroyed by AA Fire!", "%1: the aircraft lost, e.g. \"2 fighters\""), "u"},
    {"Bombardment",
     QT_TRANSLATE_NOOP3("Bombardment", "%1 eliminated by Shore Bombardment!",
                        "%1: the land units lost, e.g. \"2 infantry, 1 armor\""),
     "u", "%1eliminated by Shore Bombardment!"},
    {"SystemFunctions", QT_TRANSLATE_NOOP3("SystemFunctions", "Turn On So&und", "a button; keep one & for its key"),
     ""},
    {"SystemFunctions", QT_TRANSLATE_NOOP3("SystemFunctions", "Turn Off So&und", "a button; keep one & for its key"),
     ""},
    {"SystemFunctions", QT_TRANSLATE_NOOP3("SystemFunctions", "Turn On &Music", "a button; keep one & for its key"),
     ""},
    {"SystemFunctions", QT_TRANSLATE_NOOP3("SystemFunctions", "Turn Off &Music", "a button; keep one & for its key"),
     ""},
    {"Victory", QT_TRANSLATE_NOOP3("Victory", "The Allies have met their Victory Conditions!", "the game's end"), ""},
    {"Victory", QT_TRANSLATE_NOOP3("Victory", "Axis has met their Victory Conditions!", "the game's end"), ""},
    {"HighScores", QT_TRANSLATE_NOOP3("HighScores", "Enter Team Name for Allies:", "asks for the alliance's name"), ""},
    {"HighScores", QT_TRANSLATE_NOOP3("HighScores", "Enter Team Name for Axis:", "asks for the alliance's name"), ""},
    {"HighScores",
     QT_TRANSLATE_NOOP3("HighScores", "Top 10 Alliance Score: %1", "an alliance's new high score: %1 the score"), "d"},
    {"HighScores",
     QT_TRANSLATE_NOOP3("HighScores", "Hi Score %1: %2", "a nation's new best: %1 the nation, %2 the score"), "nd"},
    {"HighScores", QT_TRANSLATE_NOOP3("HighScores", "Enter Name of Player for %1", "%1: the nation"), "n"},
    {"NewTurnEvents",
     QT_TRANSLATE_NOOP3("NewTurnEvents", "%1 has discovered the secret of atomic power.", "%1: the nation"), "n"},
};

// Units counted in a list of losses, one translation with plural forms each.
const TNoop UnitCounts[] = {
    QT_TRANSLATE_N_NOOP3("Units", "%n Infantry", "a count of units"),
    QT_TRANSLATE_N_NOOP3("Units", "%n Armor", "a count of units"),
    QT_TRANSLATE_N_NOOP3("Units", "%n Fighter", "a count of units"),
    QT_TRANSLATE_N_NOOP3("Units", "%n Bomber", "a count of units"),
    QT_TRANSLATE_N_NOOP3("Units", "%n Transport", "a count of units"),
    QT_TRANSLATE_N_NOOP3("Units", "%n Carrier", "a count of units"),
    QT_TRANSLATE_N_NOOP3("Units", "%n Destroyer", "a count of units"),
    QT_TRANSLATE_N_NOOP3("Units", "%n Submarine", "a count of units"),
    QT_TRANSLATE_N_NOOP3("Units", "%n Battleship", "a count of units"),
};

// Builds one capturing group that matches any of the names literally, such as "(Bomber|Armor)".
// Callers count on there being exactly one group.
QString Alternatives(std::vector<std::string> names) {
  // Longest first, so that "United States" is never taken for a shorter name inside it.
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  QStringList escaped;
  // An empty name would add an alternative that matches nothing at all. "fleet engages enemy fleet
  // near !" could then match the "near %2!" sentence with a blank zone instead of its own entry.
  for (const std::string& name : names)
    if (!name.empty()) escaped << QRegularExpression::escape(QString::fromStdString(name));
  return "(" + escaped.join('|') + ")";
}

// Collects count texts by stepping through the message table from first, so the names wanted must
// stand in consecutive entries there.
std::vector<std::string> Messages(TMsg first, int count) {
  std::vector<std::string> list;
  list.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) list.push_back(Message(MsgAfter(first, i)));
  return list;
}

std::vector<std::string> ZoneNames() {
  std::vector<std::string> names;
  // Tiles with a null or empty name are passed over; the null test has to come first, as a
  // std::string cannot be made from a null pointer.
  for (const TZoneData& zone : WorldZones)
    if (zone.TileName && *zone.TileName) names.emplace_back(zone.TileName);
  return names;
}

// Matches a whole list of losses as one captured text, for example "2 Fighter, 1 Bomber". A space
// is allowed before each comma and after the last unit.
QString UnitListPattern() {
  // The names' group is made non-capturing. Otherwise each unit in the list would add a capture,
  // and the captures after it would no longer line up with TCompiled::Groups.
  const QString item = "\\d+ " + Alternatives(Messages(TMsg::Infantry, UnitTypeCount)).replace("(", "(?:");
  // The optional space at the end serves "%1eliminated by Shore Bombardment!", where the list
  // brings its own space. In "%1 Destroyed by AA Fire!" the matcher gives that space back to the
  // literal text.
  return "(" + item + "(?: ?, " + item + ")* ?)";
}

// Gives the pattern for one slot letter, always with exactly one capturing group. Names are
// limited to the known ones, so a sentence with an unknown zone or nation does not match at all.
QString SlotPattern(char slot) {
  switch (slot) {
    case 'a':
      return Alternatives(Messages(TMsg::AdjectiveUS, NationCount));
    case 'n':
      return Alternatives(Messages(TMsg::UnitedStates, NationCount));
    case 'z':
      return Alternatives(ZoneNames());
    case 's':
      return Alternatives(Messages(TMsg::Spring, 4));
    case 'u':
      return UnitListPattern();
    default:
      // Serves 'd', 'y' and 'c' alike; they differ only in how the captured number is shown later.
      // A minus sign is accepted.
      return "(-?\\d+)";
  }
}

struct TCompiled {
  const TSentence* Sentence;
  QRegularExpression Pattern;
  // A %n is stored as 0. For "Turn %1, %2 %3" this holds 1, 2, 3.
  std::vector<int> Groups;  // the placeholder number of each captured group, in order
};

// Turns each sentence into an anchored pattern by copying the text between placeholders escaped
// and putting a slot's pattern in place of each placeholder. "%1 forces attack %2!" becomes the
// adjectives' group, " forces attack ", the zones' group and "!".
std::vector<TCompiled> Compile() {
  std::vector<TCompiled> list;
  static const QRegularExpression placeholder("%(\\d|n)");
  for (const TSentence& s : Sentences) {
    const QString english = QString::fromUtf8(s.English ? s.English : s.Text.Source);
    QString pattern = "^";
    std::vector<int> groups;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(english); it.hasNext();) {
      const auto m = it.next();
      // Escaping keeps characters such as the dots of "Waiting for %1..." literal.
      pattern += QRegularExpression::escape(english.mid(at, m.capturedStart() - at));
      const QString which = m.captured(1);
      const int number = which == "n" ? 0 : which.toInt();
      // Number 0 must be tested first, because %n has no letter of its own to index and Slots[-1]
      // would be read.
      const char slot = number == 0 ? 'c' : s.Slots[number - 1];
      pattern += SlotPattern(slot);
      groups.push_back(number);
      at = m.capturedEnd();
    }
    // With both ends anchored the whole text has to match, so a known sentence inside a longer
    // text is not recognised.
    pattern += QRegularExpression::escape(english.mid(at)) + "$";
    // The pointer stays valid because Sentences is a static array that is never resized.
    list.push_back({&s, QRegularExpression(pattern), std::move(groups)});
  }
  return list;
}

// Translates a captured list unit by unit, so each count gets its own plural form. The result is
// joined with ", " whatever the spacing in the English was.
QString UnitList(const QString& english) {
  static const QRegularExpression item("(\\d+) ([A-Za-z]+)");
  QStringList shown;
  for (auto it = item.globalMatch(english); it.hasNext();) {
    const auto m = it.next();
    // The type found by name is also the index into UnitCounts, so that table must keep the order
    // of TUnitType. A word that is no unit's name adds nothing to the list.
    for (int t = 0; t < UnitTypeCount; ++t)
      if (m.captured(2).toStdString() == UnitName(static_cast<TUnitType>(t)))
        shown << QCoreApplication::translate("Units", UnitCounts[t].Source, UnitCounts[t].Comment,
                                             m.captured(1).toInt());
  }
  return shown.join(", ");
}

// Gives the text to show for one captured piece, the counterpart of SlotPattern. The count of %n
// does not come here; TranslatedSentence hands it to the translation itself.
QString Filled(const TSentence& s, char slot, const QString& english) {
  const std::string key = english.toStdString();
  switch (slot) {
    case 'a':
      // The sentence's comment picks the form: "German" in "German forces attack Poland!" is
      // looked up with "forces", in a fleet sentence with "fleet".
      return NationAdjectiveForm(key, s.Text.Comment);
    case 'n':
    case 's':
      return QCoreApplication::translate("Messages", key.c_str());
    case 'z':
      return ZoneName(key);
    case 'u':
      return UnitList(english);
    case 'y':
      return english;  // a year is written without a thousands separator
    default:
      // The locale writes the number its own way, for instance 1200 as "1,200" in US English.
      return QLocale().toString(english.toInt());
  }
}

}  // namespace

std::optional<QString> TranslatedSentence(const std::string& text) {
  // Compiled once, on the first call, because building the patterns is costly. The names from the
  // message table and the zones are fixed in them from then on.
  static const std::vector<TCompiled> compiled = Compile();
  const QString english = QString::fromStdString(text);
  for (const TCompiled& c : compiled) {
    const QRegularExpressionMatch m = c.Pattern.match(english);
    if (!m.hasMatch()) continue;
    const TSentence& s = *c.Sentence;
    // A negative count tells translate() that there is no number, so no plural form is chosen and
    // no %n is replaced.
    int count = -1;
    // Indexed by placeholder number, 1 to 9, with entry 0 unused. A number that the translation
    // uses but the sentence lacks yields an empty string instead of reading out of range.
    std::vector<QString> values(10);
    for (size_t g = 0; g < c.Groups.size(); ++g) {
      // Capture 0 is the whole match, so group g is capture g + 1.
      const QString part = m.captured(static_cast<int>(g) + 1);
      if (c.Groups[g] == 0)
        count = part.toInt();
      else
        values[c.Groups[g]] = Filled(s, s.Slots[c.Groups[g] - 1], part);
    }
    // This also replaces %n: "3 Production Point Damage!" gives count 3, which selects the plural
    // form. The numbered placeholders are still in the text afterwards.
    QString shown = QCoreApplication::translate(s.Context, s.Text.Source, s.Text.Comment, count);
    // One pass over the translation, so that a filled-in name holding "%2" stays as it is.
    static const QRegularExpression placeholder("%([1-9])");
    QString result;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(shown); it.hasNext();) {
      const auto p = it.next();
      // The number in the translation selects the value, so a language may put %2 before %1 or use
      // one of them twice.
      result += shown.mid(at, p.capturedStart() - at) + values[p.captured(1).toInt()];
      at = p.capturedEnd();
    }
    return result + shown.mid(at);
  }
  return std::nullopt;
}

QString UnitCount(int type, int count) {
  // The type indexes UnitCounts directly, so one outside the range gives an empty string.
  if (type < 0 || type >= UnitTypeCount) return {};
  const TNoop& text = UnitCounts[type];
  return QCoreApplication::translate("Units", text.Source, text.Comment, count);
}

// Without a translation, translate() returns its source text, so the English name is shown.
QString ZoneName(const std::string& englishName) { return QCoreApplication::translate("Zones", englishName.c_str()); }

// The form is the lookup's disambiguation, which lets one adjective have several translations. A
// new form needs its entries in AdjectiveForms for translators to be offered it.
QString NationAdjectiveForm(const std::string& englishAdjective, const char* form) {
  return QCoreApplication::translate("Nations", englishAdjective.c_str(), form);
}

}  // namespace vexor
