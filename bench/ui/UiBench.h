// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop benchmarks share: a scratch folder for the window's files, the modal
// windows answered as a person would, the event pump, and the child runs of this program
// that time the start and measure a running game's memory.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/windows/TfrmMain.h"

namespace vexor {

// The profile, high scores and autosave of a benchmark run in a folder of its own.
class TBenchFolder {
 public:
  TfrmMainOptions Options(bool firstActivation = false) const {
    TfrmMainOptions options;
    options.ProfilePath = Dir.filePath("ORBANE.INI");
    options.HighScoreFile = Dir.filePath("HISCORE.TXT");
    options.AutosaveFile = Dir.filePath("AUTOSAVE.VXG");
    options.FirstActivation = firstActivation;
    return options;
  }

 private:
  QTemporaryDir Dir;
};

// Every modal window that comes up is answered with Yes or OK, except the computer
// player's window, which closes itself once its turn is played.
class AnswerModalWindows {
 public:
  AnswerModalWindows() {
    Timer.setInterval(10);
    QObject::connect(&Timer, &QTimer::timeout, [] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      if (auto* computer = qobject_cast<QDialog*>(w); computer && w->objectName() == "frmComputer") {
        if (auto* autoClose = w->findChild<QCheckBox*>("cbAutoClose")) autoClose->setChecked(true);
        return;
      }
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes ? yes : box->buttons().first())->click();
      } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
        dialog->accept();
      }
    });
    Timer.start();
  }

 private:
  QTimer Timer;
};

// Runs the event loop for ms milliseconds.
inline void PumpEvents(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The child runs: this program started again with one of these as its first argument.
constexpr const char* StartupChildArg = "--startup-child";
constexpr const char* MemoryChildArg = "--memory-child";
constexpr const char* BareChildArg = "--bare-child";  // a bare Qt window with a dialog
int RunStartupChild(int argc, char** argv);
int RunMemoryChild(int argc, char** argv);
int RunBareChild(int argc, char** argv);

}  // namespace vexor
