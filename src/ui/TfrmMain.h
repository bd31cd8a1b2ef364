// The main window: the map between the command bar and the status bar.
#pragma once

#include <QMainWindow>

namespace vexor {

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
};

}  // namespace vexor
