// The About box.
#include "ui/TfrmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexor {

// Builds a fixed column of product name, version and OK button; OK is the default, so Enter closes
// the box as accepted, and the dialog owns the widgets and deletes them with itself.
TfrmAbout::TfrmAbout(TGame&, QWidget* parent) : QDialog(parent) {
  setObjectName("frmAbout");
  setWindowTitle("About Vexor");
  auto* layout = new QVBoxLayout(this);
  auto* lblProduct = new QLabel("Vexor", this);
  QFont big = lblProduct->font();
  big.setPointSize(20);
  big.setBold(true);
  lblProduct->setFont(big);
  layout->addWidget(lblProduct, 0, Qt::AlignCenter);
  layout->addWidget(new QLabel("Version 3.05", this), 0, Qt::AlignCenter);
  auto* pbOK = new QPushButton("&OK", this);
  pbOK->setDefault(true);
  connect(pbOK, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(pbOK, 0, Qt::AlignCenter);
}

}  // namespace vexor
