// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up dialog's "&Begin a Network Game" and "&Join a Network Game": the dialogs
// that choose the game and the shared file, then the network rules (flow/Network.h).
#pragma once

#include <QString>

class QWidget;

namespace vexor {

class TGame;

// The shared file's dialog, "Select Network Save File": a save dialog that asks before
// overwriting, or an open dialog that takes only a file that exists. False on Cancel.
bool ChooseNetworkFile(QWidget* parent, bool forSaving, const QString& start, QString& path);

// New Game Options, then the shared file, then BeginNetworkGame. True when the network game
// has begun (the start-up dialog closes); false when a dialog was cancelled or the file
// could not be written.
bool BeginNetworkGameCommand(TGame& game, QWidget* parent);
// The shared file, then JoinNetworkGame. True when the game was joined; false on Cancel or
// a file that could not be loaded. While the host is still setting the game up (the file is
// empty) a small dialog waits for its game, which the player may cancel.
bool JoinNetworkGameCommand(TGame& game, QWidget* parent);
// That waiting: true once the file holds more than the host's first, empty write.
bool WaitForHostSetup(QWidget* parent, const QString& path);

}  // namespace vexor
