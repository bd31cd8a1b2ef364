// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Messages.h"
#include "model/TranslateMarker.h"

#include <array>

namespace vexor {

namespace {
const std::array<std::string, MessageCount> MessageTable = {
    //: New Game Options: the nation is played by a person
    QT_TRANSLATE_NOOP("Messages", "Human"),  // 0
    //: New Game Options: the nation is played by the computer
    QT_TRANSLATE_NOOP("Messages", "Computer"),        // 1
    QT_TRANSLATE_NOOP("Messages", "United States"),   // 2
    QT_TRANSLATE_NOOP("Messages", "United Kingdom"),  // 3
    QT_TRANSLATE_NOOP("Messages", "France"),          // 4
    QT_TRANSLATE_NOOP("Messages", "USSR"),            // 5
    QT_TRANSLATE_NOOP("Messages", "Germany"),         // 6
    QT_TRANSLATE_NOOP("Messages", "Japan"),           // 7
    QT_TRANSLATE_NOOP("Messages", "Italy"),           // 8
    QT_TRANSLATE_NOOP("Messages", "No Resources"),    // 9
    //: the resources a nation spends; also the last word of a price ("... for 20 Resources")
    QT_TRANSLATE_NOOP("Messages", "Resources"),  // 10
    //: the command that moves the units of the selected zone
    QT_TRANSLATE_NOOP("Messages", "Move"),                                                    // 11
    QT_TRANSLATE_NOOP("Messages", "Please select a Zone that contains Units that you own."),  // 12
    QT_TRANSLATE_NOOP("Messages", "Infantry"),                                                // 13
    QT_TRANSLATE_NOOP("Messages", "Armor"),                                                   // 14
    QT_TRANSLATE_NOOP("Messages", "Fighter"),                                                 // 15
    QT_TRANSLATE_NOOP("Messages", "Bomber"),                                                  // 16
    QT_TRANSLATE_NOOP("Messages", "Transport"),                                               // 17
    QT_TRANSLATE_NOOP("Messages", "Carrier"),                                                 // 18
    QT_TRANSLATE_NOOP("Messages", "Destroyer"),                                               // 19
    QT_TRANSLATE_NOOP("Messages", "Submarine"),                                               // 20
    QT_TRANSLATE_NOOP("Messages", "Battleship"),                                              // 21
    //: the current nation's turn, not the game turn of all seven nations
    QT_TRANSLATE_NOOP("Messages", "End Your Turn Now?"),  // 22
    //: piece of a System Functions button, before "So&und" or "&Music"; the whole captions are in SystemFunctions
    QT_TRANSLATE_NOOP("Messages", "Turn On"),  // 23
    //: piece of a System Functions button, before "So&und" or "&Music"; the whole captions are in SystemFunctions
    QT_TRANSLATE_NOOP("Messages", "Turn Off"),  // 24
    //: the sound effects (not the music); keep one & for its key
    QT_TRANSLATE_NOOP("Messages", "So&und"),  // 25
    //: keep one & for its key
    QT_TRANSLATE_NOOP("Messages", "&Music"),                                     // 26
    QT_TRANSLATE_NOOP("Messages", "Are you sure you want to exit?"),             // 27
    QT_TRANSLATE_NOOP("Messages", "Do you want to save the game in progress?"),  // 28
    //: piece of an older sentence (whole: NetworkWaiting, "Waiting for %1..."); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "Waiting for "),  // 29
    //: piece of an older sentence (whole: BuildInstallation, "Build a Factory for %n Resources"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "Build a Factory"),  // 30
    //: piece of an older sentence (whole: BuildInstallation, "Build an AA-Gun for %n Resources"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "Build an AA-Gun"),  // 31
    //: piece of an older sentence (whole: BuildInstallation, "Build an Airfield for %n Resources"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "Build an Airfield"),  // 32
    //: piece of an older sentence (whole: BuildInstallation, "Build a Factory for %n Resources"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "for"),        // 33
    QT_TRANSLATE_NOOP("Messages", "Resources"),  // 34
    //: piece of an older sentence (whole: StrategicBombing, "%n Production Point Damage!"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "Production Point Damage!"),         // 35
    QT_TRANSLATE_NOOP("Messages", "No Production Damage was dealt."),  // 36
    QT_TRANSLATE_NOOP("Messages", "Factory Destroyed!"),               // 37
    QT_TRANSLATE_NOOP("Messages", "AA Gun Destroyed!"),                // 38
    QT_TRANSLATE_NOOP("Messages", "Airfield Destroyed!"),              // 39
    QT_TRANSLATE_NOOP("Messages", "Strategic Bombing Results"),        // 40
    QT_TRANSLATE_NOOP("Messages", "Destroyed by AA Fire!"),            // 41
    //: anti-aircraft fire
    QT_TRANSLATE_NOOP("Messages", "AA Fire"),  // 42
    QT_TRANSLATE_NOOP("Messages",
                      "Some Air Units are not on Airfields or Carriers and will be lost.  Continue anyway?"),  // 43
    //: piece of an older sentence (whole: Scores, "Ranking on Turn %1"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "Ranking on Turn"),  // 44
    //: the season
    QT_TRANSLATE_NOOP("Messages", "Spring"),  // 45
    QT_TRANSLATE_NOOP("Messages", "Summer"),  // 46
    //: the season (autumn)
    QT_TRANSLATE_NOOP("Messages", "Fall"),    // 47
    QT_TRANSLATE_NOOP("Messages", "Winter"),  // 48
    //: a game turn of all seven nations; piece of an older sentence (whole: Calendar, "Turn %1, %2 %3")
    QT_TRANSLATE_NOOP("Messages", "Turn"),  // 49
    QT_TRANSLATE_NOOP("Messages",
                      "Germany:  Do you want to impose a Vichy government in France?  Doing so will grant you half of "
                      "any Resources produced at French zones, as long as you hold France, but will reduce the Axis' "
                      "final score should they win."),                  // 50
    QT_TRANSLATE_NOOP("Messages", "Shore Bombardment had no effect!"),  // 51
    QT_TRANSLATE_NOOP("Messages", "eliminated by Shore Bombardment!"),  // 52
    //: piece of an older sentence (whole: ComputerPlayer); keep its blanks
    QT_TRANSLATE_NOOP("Messages", " Computer Player is Acting ..."),  // 53
    //: piece of an older sentence (whole: ComputerLog, "%1 forces attack %2!"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", " forces attack "),  // 54
    //: a nation's adjective before a noun ("US forces"); the forms for each noun are in Nations
    QT_TRANSLATE_NOOP("Messages", "US"),  // 55
    //: a nation's adjective before a noun; the forms for each noun are in Nations
    QT_TRANSLATE_NOOP("Messages", "British"),  // 56
    //: a nation's adjective before a noun; the forms for each noun are in Nations
    QT_TRANSLATE_NOOP("Messages", "French"),  // 57
    //: a nation's adjective before a noun; the forms for each noun are in Nations
    QT_TRANSLATE_NOOP("Messages", "Soviet"),  // 58
    //: a nation's adjective before a noun; the forms for each noun are in Nations
    QT_TRANSLATE_NOOP("Messages", "German"),  // 59
    //: a nation's adjective before a noun; the forms for each noun are in Nations
    QT_TRANSLATE_NOOP("Messages", "Japanese"),  // 60
    //: a nation's adjective before a noun; the forms for each noun are in Nations
    QT_TRANSLATE_NOOP("Messages", "Italian"),  // 61
    //: piece of an older sentence (whole: ComputerLog, "%1 forces have conquered %2!"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", " forces have conquered "),  // 62
    //: piece of an older sentence (whole: ComputerPlayer); keep its blanks
    QT_TRANSLATE_NOOP("Messages", " Computer Player has Completed its Turn"),  // 63
    //: piece of an older sentence (whole: ComputerLog, "%1 fleet engages enemy fleet near %2!"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", " fleet engages enemy fleet near "),  // 64
    //: piece of an older sentence (whole: ComputerLog, "%1 Bombers have bombed %2!"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", " Bombers have bombed "),  // 65
    //: piece of an older sentence (whole: AtomicBomb, "%1's Value is reduced by %2"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "'s Value is reduced by "),  // 66
    QT_TRANSLATE_NOOP("Messages",
                      "Do you want to continue playing this game even though a victor has been declared?"),  // 67
    //: piece of an older sentence (whole: Victory); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "The Allies have"),  // 68
    //: piece of an older sentence (whole: Victory); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "Axis has"),  // 69
    //: piece of an older sentence (whole: Victory); keep its blanks
    QT_TRANSLATE_NOOP("Messages", " met their Victory Conditions!"),  // 70
    QT_TRANSLATE_NOOP("Messages", "Victory!"),                        // 71
    //: piece of an older sentence (whole: ComputerLog, "%1 air units engage enemy fleet near %2!"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", " air units engage enemy fleet near "),  // 72
    //: piece of an older sentence (whole: HighScores, "Top 10 Alliance Score: %1"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "Top 10 Alliance Score"),  // 73
    //: piece of an older sentence (whole: HighScores, "Enter Team Name for Allies:"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "Enter Team Name for "),  // 74
    //: piece of an older sentence (whole: HighScores, "Hi Score %1: %2"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "Hi Score "),  // 75
    //: piece of an older sentence (whole: HighScores, "Enter Name of Player for %1"); keep its blanks
    QT_TRANSLATE_NOOP("Messages", "Enter Name of Player for "),  // 76
    //: asked after a victory; in Free For All mode every nation fights for itself
    QT_TRANSLATE_NOOP("Messages", "Do you want to enter Free For All mode?"),  // 77
    QT_TRANSLATE_NOOP("Messages", "Please make at least one Player Human."),   // 78
    QT_TRANSLATE_NOOP(
        "Messages", "You are only allowed to leave the network game while another player is taking their turn."),  // 79
    QT_TRANSLATE_NOOP("Messages", "You must select at least one Nation."),                                         // 80
    QT_TRANSLATE_NOOP("Messages", "You cannot select all Nations in a network game."),                             // 81
    QT_TRANSLATE_NOOP("Messages", "Your Nation does not support attacks on neutral powers."),                      // 82
    QT_TRANSLATE_NOOP("Messages", "Could not locate setup file."),                                                 // 83
    QT_TRANSLATE_NOOP("Messages",
                      "The war ends here: a saved game holds no game turn after this one."),  // 84
};
// Message returns a reference, so its answer for a number outside the table must be an object that
// outlives the call. This string and the table are constructed during program start-up and last
// until exit; initializers of global objects in other files cannot count on either being ready.
const std::string Empty;
}  // namespace

// The reference stays valid until the program exits and the text behind it never changes, so a
// caller may hold on to it without copying. A number outside the table is answered with an empty
// string rather than an error, which means a wrong number shows up as missing text.
const std::string& Message(TMsg id) {
  // As an int the value can be tested at both ends, including a negative number cast to TMsg.
  const int index = static_cast<int>(id);
  // The range test comes first because operator[] on the array does no checking of its own. For
  // example, 83 yields "Could not locate setup file." and -1 yields Empty. Both branches are const
  // std::string objects, so the result refers to the original; writing "" in place of Empty would
  // create a temporary and return a reference to a string already destroyed.
  return index >= 0 && index < MessageCount ? MessageTable[static_cast<size_t>(index)] : Empty;
}
// The names form an unbroken run from "United States" (2) to "Italy" (8), which must stay in the
// order of the nation numbers. Message checks against the whole table, not against the end of this
// run, so the caller has to pass one of the seven nations.
const std::string& NationName(TNation nation) { return Message(MsgAfter(TMsg::UnitedStates, nation)); }
// A second run, "US" (55) to "Italian" (61), parallel to the names: "France" is two entries after
// "United States", and "French" (57) is two after "US". Reordering one run means reordering the
// other.
const std::string& NationAdjective(TNation nation) { return Message(MsgAfter(TMsg::AdjectiveUS, nation)); }
// The nine unit names run from "Infantry" (13) to "Battleship" (21) in the order of the unit
// types. The entry after them is the end-of-turn question, so a new unit type needs its name
// inside the run and a matching shift of all later TMsg values.
const std::string& UnitName(TUnitType type) { return Message(MsgAfter(TMsg::Infantry, type)); }

}  // namespace vexor
