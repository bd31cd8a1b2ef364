// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up dialog's network commands.
#include "ui/NetworkGameCommands.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

#include "flow/Game.h"
#include "flow/Network.h"
#include "flow/NetworkWait.h"

namespace vexor {

namespace {
const QString NetworkFileTitle = "Select Network Save File";
const QString GameFilter = "Vexor (*.VXG)";
const QString GameExtension = "VXG";

// The file of the last network game is offered again: the players usually share one.
QString Start(const TGame& game) { return QString::fromStdString(game.State.NetworkFile); }
}  // namespace

bool ChooseNetworkFile(QWidget* parent, bool forSaving, const QString& start, QString& path) {
  QFileDialog dialog(parent, NetworkFileTitle, start, GameFilter);
  dialog.setObjectName("dlgNetworkFile");
  dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(GameExtension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  path = dialog.selectedFiles().first();
  return true;
}

bool BeginNetworkGameCommand(TGame& game, QWidget* parent) {
  if (!game.View.ShowNewGameOptions(game)) return false;
  QString path;
  if (!ChooseNetworkFile(parent, true, Start(game), path)) return false;
  return BeginNetworkGame(game, path.toStdString());
}

bool WaitForHostSetup(QWidget* parent, const QString& path) {
  const std::string file = path.toStdString();
  if (!NetworkGameBeingSetUp(file)) return true;
  QProgressDialog wait(
      QStringLiteral("The game in %1 is still being set up. Waiting for it...").arg(QFileInfo(path).fileName()),
      QStringLiteral("&Cancel"), 0, 0, parent);
  wait.setObjectName("dlgWaitForSetup");
  wait.setWindowTitle(QStringLiteral("Join a Network Game"));
  wait.setAutoClose(false);
  wait.setAutoReset(false);
  QTimer look;
  look.setInterval(TNetworkWait::PollInterval);
  QObject::connect(&look, &QTimer::timeout, &wait, [&] {
    if (!NetworkGameBeingSetUp(file)) wait.accept();
  });
  look.start();
  return wait.exec() == QDialog::Accepted;
}

bool JoinNetworkGameCommand(TGame& game, QWidget* parent) {
  QString path;
  if (!ChooseNetworkFile(parent, false, Start(game), path)) return false;
  if (!WaitForHostSetup(parent, path)) return false;
  return JoinNetworkGame(game, path.toStdString());
}

}  // namespace vexor
