// SPDX-License-Identifier: GPL-3.0-or-later
// The program's set-up, shared by the game and the benchmark that times its start.
#include "ui/ApplicationSetup.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPalette>
#include <QStandardPaths>
#include <QToolTip>

#include "VexorVersion.h"
#include "model/ProgramDirectory.h"
#include "ui/TProfile.h"
#include "ui/Translations.h"
#include "ui/media/Art.h"

namespace vexor {

QString GameDataFolder() {
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  const QByteArray home = qgetenv("HOME");
  QString app = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (dataHome.startsWith('/')) return app;
  if (!home.startsWith('/')) return QString();
  if (dataHome.isEmpty()) return app;
  // Qt takes a relative XDG_DATA_HOME as it stands, relative to the current folder: the
  // standard says to ignore it, so the folder is HOME's.
  const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QFile::decodeName(home) + "/.local/share" + app.mid(generic.size());
}

QString GameCaption() { return QStringLiteral("Vexor %1").arg(QLatin1String(VexorVersion)); }

void SetUpApplication() {
  // The user's folders are named for the game alone: ~/.config/vexor, ~/.local/share/vexor.
  QApplication::setApplicationName("vexor");
  QApplication::setApplicationVersion(VexorVersion);
  QGuiApplication::setDesktopFileName(DesktopId);
  SetUserDataFolder(GameDataFolder().toStdString());
  {
    // The profile's "Language" (de, en, ...) overrides the system's locale.
    TProfile profile;
    const QString language = profile.Settings().value(QString(TProfile::Section) + "/Language").toString();
    InstallTranslators(ChosenLanguage(language));
  }
  // The desktop's icon theme first; else the game's own picture, drawn like all its art.
  QApplication::setWindowIcon(QIcon::fromTheme(DesktopId, ArtIcon("vexor")));

  // Hints show on aqua.
  QPalette hints = QToolTip::palette();
  hints.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
  hints.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(hints);
}

}  // namespace vexor
