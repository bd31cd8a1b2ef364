// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up dialog's network commands.
#include "ui/NetworkGameCommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>

#include "flow/Game.h"
#include "flow/Network.h"
#include "flow/NetworkWait.h"

namespace vexor {

namespace {
// Begins or joins a network game through dialogs. Both commands pick the shared file with
// ChooseNetworkFile, which starts at the last network file, and hand its path to the network rules
// in the file system's encoding. Joining puts WaitForHostSetup in between, so the rules load the
// file only once it no longer counts as being set up. A cancelled dialog ends the command before
// the rules are called.
const QString GameExtension = "VXG";

// The file of the last network game is offered again: the players usually share one.
QString Start(const TGame& game) { return QFile::decodeName(QByteArray::fromStdString(game.State.NetworkFile)); }
}  // namespace

bool ChooseNetworkFile(QWidget* parent, bool forSaving, const QString& start, QString& path) {
  QFileDialog dialog(
      parent, QCoreApplication::translate("NetworkGame", "Select Network Save File"), start,
      QCoreApplication::translate("NetworkGame", "Vexor (*.VXG)", "file dialog filter: keep the pattern in brackets"));
  dialog.setObjectName("dlgNetworkFile");
  dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(GameExtension);
  // The second test guards first() below, which needs a list that is not empty. On false, path
  // keeps the caller's value.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  path = dialog.selectedFiles().first();
  return true;
}

bool BeginNetworkGameCommand(TGame& game, QWidget* parent) {
  if (!game.View.ShowNewGameOptions(game)) return false;
  QString path;
  if (!ChooseNetworkFile(parent, true, Start(game), path)) return false;
  return BeginNetworkGame(game, QFile::encodeName(path).toStdString());
}

bool WaitForHostSetup(QWidget* parent, const QString& path) {
  const std::string file = QFile::encodeName(path).toStdString();
  // A game that is already set up is joined without the dialog appearing.
  if (!NetworkGameBeingSetUp(file)) return true;
  // The range 0 to 0 gives a busy bar, since nobody knows how long the host will take.
  QProgressDialog wait(
      QCoreApplication::translate("NetworkGame", "The game in %1 is still being set up. Waiting for it...",
                                  "%1: the shared file's name")
          .arg(QFileInfo(path).fileName()),
      QCoreApplication::translate("NetworkGame", "&Cancel"), 0, 0, parent);
  wait.setObjectName("dlgWaitForSetup");
  // The label shows the file's name, which is never markup.
  if (auto* label = wait.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
  wait.setWindowTitle(QCoreApplication::translate("NetworkGame", "Join a Network Game"));
  wait.setAutoClose(false);
  wait.setAutoReset(false);
  QTimer look;
  look.setInterval(TNetworkWait::PollInterval);
  // The lambda may hold file and wait by reference because exec() below keeps both alive while the
  // timer runs. This accept() is what makes exec() return Accepted; the Cancel button ends it as
  // rejected.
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
  return JoinNetworkGame(game, QFile::encodeName(path).toStdString());
}

}  // namespace vexor
