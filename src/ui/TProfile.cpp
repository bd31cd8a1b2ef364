// The profile file.
#include "ui/TProfile.h"

#include "flow/Game.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vexor {

namespace {
QString Key(const char* name) { return QString("%1/%2").arg(TProfile::Section, name); }
}  // namespace

TProfile::TProfile(const QString& path)
    : Ini(path.isEmpty() ? DefaultPath() : path, QSettings::IniFormat) {}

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

}  // namespace vexor
