// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a network game as the waiting finds it: another program's turn start found a
// victor and wrote the finished game to the shared file.
#pragma once

namespace vexor {

class TGame;

// The waiting has loaded a finished game (TNetworkPoll::GameEnded): the victor is announced
// (information, OK), the status bar shows the game as it ended, and the System Functions
// dialog offers a new game, another game or the end, as at the end of any game.
void EndWaitedNetworkGame(TGame& game);

}  // namespace vexor
