// The desktop game.
#include <QApplication>

#include "ui/TfrmMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("vexor");
  QApplication::setOrganizationName("vexor");
  vexor::TfrmMain frmMain;
  frmMain.show();
  return QApplication::exec();
}
