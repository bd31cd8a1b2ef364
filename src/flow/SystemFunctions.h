// The System Functions dialog's commands and what it shows, and the question before a
// running game is left.
#pragma once

#include <string>

#include "model/GameState.h"

namespace vexor {

class TGame;

// "Turn Off So&und" while sound is on, else "Turn On So&und"; the music button likewise.
std::string SoundButtonCaption(const TGameState& gs);
std::string MusicButtonCaption(const TGameState& gs);
// "&Save the Game" and "Return to the &Game" are offered only while the game is not over.
bool OffersSaveAndReturn(const TGameState& gs);

// Opens the dialog modally.
void OpenSystemFunctions(TGame& game);
// The commands; those answering bool answer whether the dialog closes.
bool SystemNewGame(TGame& game);   // MayLeaveGame, New Game Options, StartGame
bool SystemOpenGame(TGame& game);  // MayLeaveGame, the open dialog, OpenGameFrom
void SystemSaveGame(TGame& game);  // the save dialog; the dialog stays open
void SystemToggleSound(TGame& game);
void SystemToggleMusic(TGame& game);
void SystemHighScores(TGame& game);  // the gallery with its plain Close button
void SystemAbout(TGame& game);
// True when the program is to end at once: asked, and the game may be left.
bool SystemExit(TGame& game);

}  // namespace vexor
