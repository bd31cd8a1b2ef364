// SPDX-License-Identifier: GPL-3.0-or-later
// The program's set-up, shared by the game and the benchmark that times its start.
#include "ui/ApplicationSetup.h"

#include <QApplication>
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

QString GameCaption() { return QStringLiteral("Vexor %1").arg(QLatin1String(VexorVersion)); }

void SetUpApplication() {
  // The user's folders are named for the game alone: ~/.config/vexor, ~/.local/share/vexor.
  QApplication::setApplicationName("vexor");
  QApplication::setApplicationVersion(VexorVersion);
  QGuiApplication::setDesktopFileName(DesktopId);
  SetUserDataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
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
