// The About box: the product name, its version and an OK button.
#pragma once

#include <QDialog>

namespace vexor {

class TGame;

class TfrmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmAbout(TGame& game, QWidget* parent = nullptr);
};

}  // namespace vexor
