// SPDX-License-Identifier: GPL-3.0-or-later
// Network play, the turn flow of a game shared through one saved-game file: beginning and
// joining, the Network Game Setup dialog's rules, and what the waiting screen shows.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/GameState.h"
#include "model/Messages.h"
#include "model/Nations.h"

namespace vexor {

class TGame;

// One item of the setup dialog's list: a nation that a person plays.
struct TNetworkSetupItem {
  TNation Nation = nUSA;
  std::string Text;   // "4~Germany": the nation's number, "~" and its name
  std::string Shown;  // what the list draws, the part after "~": "Germany"
};

// The list's items: every nation whose Computer flag is false, in nation order.
std::vector<TNetworkSetupItem> NetworkSetupItems(const TGameState& gs);
// The nation an item's text names (the number before "~"); false for any other text.
bool NationOfSetupItem(const std::string& text, TNation& nation);

// The hand-over of the computer nations (bit sets, bit n = nation n): each computer nation
// goes to the program of the person's nation that plays last before it in the order of
// play. The chosen nations stay; without any person's nation nothing is handed over.
uint8_t HandOverComputerNations(const TGameState& gs, uint8_t chosen);
// Why OK may not close the dialog: nothing when it may, else the message to show (no item
// selected, or every item selected). Only the list's items count.
std::optional<TMsg> NetworkSelectionRefusal(const TGameState& gs, const std::vector<TNation>& selected);

// The setup dialog's OK is TGame::NetworkSetupOk.

// "&Begin a Network Game" once New Game Options closed with OK (its choices handed over)
// and the save dialog chose path: the file is written at once (false, "Save data
// failed!", when it cannot be), the setup dialog shown (View.ShowNetworkSetup), then the
// new game is set up, written to the file, and the waiting begins (View.ShowNetworkWait).
// The first write leaves the file empty: it proves the file writable and replaces any older
// game there, and a joiner knows from it that the game is still being set up.
bool BeginNetworkGame(TGame& game, const std::string& path);
// Writes the game to the shared file, replacing only the file this program last read or
// wrote there (game.SharedFile), never through a link; "Save data failed!" when it cannot.
bool SaveNetworkFile(TGame& game);
// Reads the shared file (never through a link) into the game, silently; the game is
// unchanged unless it loads, and game.SharedFile is then the file read.
bool ReadNetworkFile(TGame& game, const std::string& path);

// The shared file at path is empty: its game is still being set up, so a joiner waits.
bool NetworkGameBeingSetUp(const std::string& path);

// "&Join a Network Game" once the open dialog chose path: the shared game is loaded (false,
// "Load data failed!" and nothing changed when it cannot be), the setup dialog shown, and
// the waiting begins.
bool JoinNetworkGame(TGame& game, const std::string& path);

// The waiting screen's label: "Waiting for " + the nation's name + "...".
std::string NetworkWaitLabel(TNation toMove);
// The waiting screen's line on how long ago the shared file last changed (age >= 0):
// "The shared file changed just now.", "... last changed 12 seconds ago.", minutes,
// hours, days.
std::string SharedFileAgeText(std::chrono::seconds age);

// The turn of the nation named in the shared file that TNetworkWait has just loaded. It is
// a fresh turn: the program that wrote the file advanced the turn but ran none of its start.
void StartNetworkTurn(TGame& game);

// "E&xit the Network Game": this program's part in the game ends. The game in memory is
// no longer its to play (GameOver), so it may be left without questions; the caller goes
// back to the start-up dialog or quits.
void LeaveNetworkGame(TGame& game);

}  // namespace vexor
