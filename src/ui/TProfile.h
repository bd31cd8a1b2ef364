// SPDX-License-Identifier: GPL-3.0-or-later
// The profile "ORBANE.INI" in the user's configuration folder: section "VEXOR" keeps the
// sound, music and auto-reserve preferences, and the New Game Options their last choices.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "model/GameState.h"

namespace vexor {

class TGame;

// The main window's place as it was left: its normal geometry (saveGeometry's bytes) and
// whether it was maximized.
struct TWindowPlace {
  QByteArray Geometry;    // empty when the profile has none
  bool Maximized = true;  // a first start fills the screen
};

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

  // "WindowGeometry" and "WindowMaximized".
  TWindowPlace ReadWindowPlace();
  void WriteWindowPlace(const TWindowPlace& place);

  // The open profile, for the keys of the other windows (keys are inside section "VEXOR").
  QSettings& Settings() { return Ini; }
  QString Path() const { return Ini.fileName(); }
  // False when the file named is no profile that can be read (a pipe, a device, a file far
  // too big): the defaults then stand, and what is written goes to a private stand-in for
  // this run, leaving that file alone.
  bool Usable() const { return UsableFlag; }

  static constexpr const char* Section = "VEXOR";

 private:
  static QString Checked(const QString& path, bool& usable, std::unique_ptr<QTemporaryDir>& standIn);

  bool UsableFlag = true;
  std::unique_ptr<QTemporaryDir> StandIn;  // made only for a profile that is not usable
  QSettings Ini;
};

}  // namespace vexor
