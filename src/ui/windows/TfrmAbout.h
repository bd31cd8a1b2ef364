// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the product name, its version, the logo and an OK button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vexor {

class TGame;

class TfrmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmAbout(const TGame& game, QWidget* parent = nullptr);

  QLabel *imLogo = nullptr, *lblProduct = nullptr, *lblVersion = nullptr, *lblLicence = nullptr;
  QPushButton* pbOK = nullptr;
};

}  // namespace vexor
