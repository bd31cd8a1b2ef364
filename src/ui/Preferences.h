// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings beyond the three the game itself keeps (sound, music and
// auto-reserve, TProfile::Read): the volumes, the effects' speed, the questions asked
// before an action, the hot-seat hand-over and the language. All live in the profile's
// section "VEXOR"; a missing key keeps the game as it always was.
#pragma once

#include <QString>

#include "model/GameView.h"

class QSettings;

namespace vexor {

class TfrmMain;

struct TPreferences {
  int SoundVolume = 100;        // "SoundVolume", percent
  int MusicVolume = 100;        // "MusicVolume", percent
  int EffectSpeed = 100;        // "EffectSpeed", percent of the effects' normal speed
  bool AskEndTurn = true;       // "AskEndTurn"
  bool AskInstallation = true;  // "AskInstallation": before a factory, an AA gun, an airfield
  bool HandOver = true;         // "HandOver"
  // "ResultBoxes": AA fire, bombing and bombardment report in boxes, not the results strip.
  bool ResultBoxes = false;
  QString Language;  // "Language": "" for the system's
};

TPreferences ReadPreferences(const QSettings& profile);
void WritePreferences(QSettings& profile, const TPreferences& preferences);
// Whether the player wants to be asked before that action.
bool Asks(const TPreferences& preferences, TConfirmation what);
// The volumes go to the players, the speed to the effects.
void ApplyPreferences(TfrmMain& main, const TPreferences& preferences);

}  // namespace vexor
