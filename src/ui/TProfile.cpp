// SPDX-License-Identifier: GPL-3.0-or-later
// The profile file.
#include "ui/TProfile.h"

#include "flow/Game.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

#include "persistence/FileIO.h"

namespace vexor {

namespace {
QString Key(const char* name) { return QString("%1/%2").arg(TProfile::Section, name); }
}  // namespace

TProfile::TProfile(const QString& path)
    : Ini(Checked(path.isEmpty() ? DefaultPath() : path, UsableFlag, StandIn), QSettings::IniFormat) {}

QString TProfile::Checked(const QString& path, bool& usable, std::unique_ptr<QTemporaryDir>& standIn) {
  // QSettings opens the file itself, and would wait for ever on a pipe or read a huge file
  // whole: such a file is checked without blocking before QSettings sees it.
  const std::string name = path.toStdString();
  struct stat info {};
  usable = ::stat(name.c_str(), &info) != 0 || IsReadableFile(name, TFileKind::Profile);
  if (usable) return path;
  qWarning("%s", qPrintable(QCoreApplication::translate("TProfile",
                                                        "The profile %1 cannot be read; the default "
                                                        "preferences apply.")
                                .arg(path)));
  standIn = std::make_unique<QTemporaryDir>();
  return standIn->filePath("ORBANE.INI");
}

QString TProfile::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/ORBANE.INI";
}

void TProfile::Read(TGame& game) {
  game.SetPreferences(Ini.value(Key("Sound"), true).toBool(), Ini.value(Key("Music"), true).toBool(),
                      Ini.value(Key("Auto"), false).toBool());
}

void TProfile::Write(const TGameState& gs) {
  QDir().mkpath(QFileInfo(Ini.fileName()).absolutePath());
  // Booleans as the profile has always held them: 1 and 0.
  Ini.setValue(Key("Music"), int(gs.MusicOn));
  Ini.setValue(Key("Sound"), int(gs.SoundOn));
  Ini.setValue(Key("Auto"), int(gs.AutoReserve));
  Ini.sync();
}

TWindowPlace TProfile::ReadWindowPlace() {
  TWindowPlace place;
  // Kept as base64 text: the profile stays a plain INI file a player can read.
  place.Geometry = QByteArray::fromBase64(Ini.value(Key("WindowGeometry")).toString().toLatin1());
  place.Maximized = Ini.value(Key("WindowMaximized"), true).toBool();
  return place;
}

void TProfile::WriteWindowPlace(const TWindowPlace& place) {
  QDir().mkpath(QFileInfo(Ini.fileName()).absolutePath());
  Ini.setValue(Key("WindowGeometry"), QString::fromLatin1(place.Geometry.toBase64()));
  Ini.setValue(Key("WindowMaximized"), int(place.Maximized));
  Ini.sync();
}

}  // namespace vexor
