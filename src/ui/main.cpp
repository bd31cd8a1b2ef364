// The desktop game.
#include <QApplication>
#include <QPalette>
#include <QToolTip>

#include "ui/TfrmMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The user's folders are named for the game alone: ~/.config/vexor, ~/.local/share/vexor.
  QApplication::setApplicationName("vexor");
  // Hints show on aqua.
  QPalette hints = QToolTip::palette();
  hints.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
  hints.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(hints);
  vexor::TfrmMain frmMain;
  // Maximized from the start: inside the screen's free area, frame and all, while the
  // start-up dialog is up.
  frmMain.showMaximized();
  return QApplication::exec();
}
