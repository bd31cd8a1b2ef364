// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop game.
#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <cstdio>

#include "VexorVersion.h"
#include "model/ProgramDirectory.h"
#include "ui/ApplicationSetup.h"
#include "ui/GameArguments.h"
#include "ui/windows/TfrmMain.h"

// QT_LOGGING_RULES="vexor.data.debug=true" lists every data file the game reads by name.
Q_LOGGING_CATEGORY(lcDataFiles, "vexor.data", QtWarningMsg)

namespace {

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: vexor [FILE.VXG]\n"
               "       vexor --help | --version\n"
               "\n"
               "Vexor, a turn-based grand-strategy game of the Second World War.\n"
               "FILE.VXG  a saved game to open at start instead of the start-up dialog\n"
               "--help    this text\n"
               "--version the game's version\n");
}

}  // namespace

int main(int argc, char* argv[]) {
  // Read before the application object, which needs a display: --help, --version and a
  // usage error answer without one.
  const vexor::TGameArguments parsed = vexor::ParseGameArguments(argc, argv);
  switch (parsed.Action) {
    case vexor::TGameArguments::TAction::Help:
      PrintUsage(stdout);
      return 0;
    case vexor::TGameArguments::TAction::Version:
      std::printf("vexor %s\n", vexor::VexorVersion);
      return 0;
    case vexor::TGameArguments::TAction::Usage:
      PrintUsage(stderr);
      return 2;
    case vexor::TGameArguments::TAction::Play:
      break;
  }
  QApplication app(argc, argv);

  const std::string missing = vexor::MissingDataFolderMessage();
  if (!missing.empty()) {
    std::fprintf(stderr, "vexor: %s\n", missing.c_str());
    QMessageBox::critical(nullptr, "Vexor", QString::fromStdString(missing));
    return 1;
  }
  if (lcDataFiles().isDebugEnabled())
    vexor::SetDataFileObserver([](const std::string& path) { qCDebug(lcDataFiles, "%s", path.c_str()); });
  vexor::SetUpApplication();
  vexor::TfrmMainOptions options;
  options.OpenFile = parsed.File;
  vexor::TfrmMain frmMain(options);
  // Maximized from the start (or as the player left it), inside the screen's free area,
  // frame and all, while the start-up dialog is up.
  frmMain.ShowAsLeft();
  return QApplication::exec();
}
