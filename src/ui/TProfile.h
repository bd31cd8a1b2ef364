// The profile "ORBANE.INI" in the user's configuration folder: section "VEXOR" keeps the
// sound, music and auto-reserve preferences, and the New Game Options their last choices.
#pragma once

#include <QSettings>
#include <QString>

#include "model/GameState.h"

namespace vexor {

class TGame;

class TProfile {
 public:
  // The profile at path, "" for the user's configuration folder.
  explicit TProfile(const QString& path = QString());

  // The user's profile: ORBANE.INI in the application's configuration folder.
  static QString DefaultPath();

  // "Music" and "Sound" default to on, "Auto" to off when the file or the key is missing.
  void Read(TGame& game);
  // Writes the three keys as 1 or 0, creating the file and the section as needed.
  void Write(const TGameState& gs);

  // The open profile, for the keys of the other windows (keys are inside section "VEXOR").
  QSettings& Settings() { return Ini; }
  QString Path() const { return Ini.fileName(); }

  static constexpr const char* Section = "VEXOR";

 private:
  QSettings Ini;
};

}  // namespace vexor
