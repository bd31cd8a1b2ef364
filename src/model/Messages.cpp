#include "model/Messages.h"

#include <array>

namespace vexor {

namespace {
const std::array<std::string, MessageCount> MessageTable = {
    "Human",  // 0
    "Computer",  // 1
    "United States",  // 2
    "United Kingdom",  // 3
    "France",  // 4
    "USSR",  // 5
    "Germany",  // 6
    "Japan",  // 7
    "Italy",  // 8
    "No Resources",  // 9
    "Resources",  // 10
    "Move",  // 11
    "Please select a Zone that contains Units that you own.",  // 12
    "Infantry",  // 13
    "Armor",  // 14
    "Fighter",  // 15
    "Bomber",  // 16
    "Transport",  // 17
    "Carrier",  // 18
    "Destroyer",  // 19
    "Submarine",  // 20
    "Battleship",  // 21
    "End Your Turn Now?",  // 22
    "Turn On",  // 23
    "Turn Off",  // 24
    "So&und",  // 25
    "&Music",  // 26
    "Are you sure you want to exit?",  // 27
    "Do you want to save the game in progress?",  // 28
    "Waiting for ",  // 29
    "Build a Factory",  // 30
    "Build an AA-Gun",  // 31
    "Build an Airfield",  // 32
    "for",  // 33
    "Resources",  // 34
    "Production Point Damage!",  // 35
    "No Production Damage was dealt.",  // 36
    "Factory Destroyed!",  // 37
    "AA Gun Destroyed!",  // 38
    "Airfield Destroyed!",  // 39
    "Strategic Bombing Results",  // 40
    "Destroyed by AA Fire!",  // 41
    "AA Fire",  // 42
    "Some Air Units are not on Airfields or Carriers and will be lost.  Continue anyway?",  // 43
    "Ranking on Turn",  // 44
    "Spring",  // 45
    "Summer",  // 46
    "Fall",  // 47
    "Winter",  // 48
    "Turn",  // 49
    "Germany:  Do you want to impose a Vichy government in France?  Doing so will grant you half of any Resources produced at French zones, as long as you hold France, but will reduce the Axis' final score should they win.",  // 50
    "Shore Bombardment had no effect!",  // 51
    "eliminated by Shore Bombardment!",  // 52
    " Computer Player is Acting ...",  // 53
    " forces attack ",  // 54
    "US",  // 55
    "British",  // 56
    "French",  // 57
    "Soviet",  // 58
    "German",  // 59
    "Japanese",  // 60
    "Italian",  // 61
    " forces have conquered ",  // 62
    " Computer Player has Completed its Turn",  // 63
    " fleet engages enemy fleet near ",  // 64
    " Bombers have bombed ",  // 65
    "'s Value is reduced by ",  // 66
    "Do you want to continue playing this game even though a victor has been declared?",  // 67
    "The Allies have",  // 68
    "Axis has",  // 69
    " met their Victory Conditions!",  // 70
    "Victory!",  // 71
    " air units engage enemy fleet near ",  // 72
    "Top 10 Alliance Score",  // 73
    "Enter Team Name for ",  // 74
    "Hi Score ",  // 75
    "Enter Name of Player for ",  // 76
    "Do you want to enter Free For All mode?",  // 77
    "Please make at least one Player Human.",  // 78
    "You are only allowed to leave the network game while another player is taking their turn.",  // 79
    "You must select at least one Nation.",  // 80
    "You cannot select all Nations in a network game.",  // 81
    "Your Nation does not support attacks on neutral powers.",  // 82
    "Could not locate setup file.",  // 83
};
const std::string Empty;
}  // namespace

const std::string& Message(TMsg id) {
  const int index = static_cast<int>(id);
  return index >= 0 && index < MessageCount ? MessageTable[static_cast<size_t>(index)] : Empty;
}
const std::string& NationName(TNation nation) { return Message(MsgAfter(TMsg::UnitedStates, nation)); }
const std::string& NationAdjective(TNation nation) { return Message(MsgAfter(TMsg::AdjectiveUS, nation)); }
const std::string& UnitName(TUnitType type) { return Message(MsgAfter(TMsg::Infantry, type)); }

}  // namespace vexor
