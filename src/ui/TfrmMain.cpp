/*
 * Sets up a bare main window with its object name, title and starting size.
 */
#include "ui/TfrmMain.h"

namespace vexor {

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setWindowTitle("Vexor");
  resize(1024, 768);
}

}  // namespace vexor
