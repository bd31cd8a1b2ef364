// SPDX-License-Identifier: GPL-3.0-or-later
// The About box.
#include "ui/windows/TfrmAbout.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "VexorVersion.h"
#include "ui/NamedColours.h"
#include "ui/controls/FixedColours.h"
#include "ui/controls/SerifFont.h"
#include "ui/media/Art.h"

namespace vexor {

namespace {
// Builds a fixed-size dialog with a logo, the product name, the version and a licence notice,
// closed by its one button. All the work happens in the constructor: it creates the labels, sets
// their colours, lays them out in a grid and sizes the window last, from what the finished layout
// asks for.
constexpr int LogoSize = 128;
}  // namespace

TfrmAbout::TfrmAbout(const TGame&, QWidget* parent) : QDialog(parent) {
  setObjectName("frmAbout");
  setWindowTitle(tr("About Vexor"));

  imLogo = new QLabel(this);
  imLogo->setObjectName("imLogo");
  imLogo->setFixedSize(LogoSize, LogoSize);
  imLogo->setPixmap(ArtPixmap("imLogo", QSize(LogoSize, LogoSize)));

  lblProduct = new QLabel(tr("Vexor"), this);
  lblProduct->setObjectName("lblProduct");
  QFont product = SerifFont();
  product.setPointSize(28);
  product.setBold(true);
  product.setItalic(true);
  lblProduct->setFont(product);
  // The navy name fixes the window's own colours too.
  FixWindowColours(*this, Qt::black, WindowGrey);
  // The label gets a palette of its own, so its navy text differs from the black set for the
  // window.
  FixWindowColours(*lblProduct, Navy, WindowGrey);
  lblVersion = new QLabel(tr("Version %1").arg(VexorVersion), this);
  lblVersion->setObjectName("lblVersion");
  // The notice the licence asks a program to show; the full text ships as COPYING.
  lblLicence = new QLabel(tr("Vexor is free software: you may share and change it under the terms of the GNU "
                             "General Public License, version 3 or any later version. It comes with "
                             "no warranty."),
                          this);
  lblLicence->setObjectName("lblLicence");
  lblLicence->setWordWrap(true);

  pbOK = new QPushButton(tr("&OK"), this);
  pbOK->setObjectName("pbOK");
  pbOK->setDefault(true);
  connect(pbOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->setHorizontalSpacing(20);
  // The logo spans rows 0 to 2, beside the name, version and licence; the button has row 3 across
  // both columns.
  layout->addWidget(imLogo, 0, 0, 3, 1, Qt::AlignTop);
  layout->addWidget(lblProduct, 0, 1, Qt::AlignBottom | Qt::AlignLeft);
  layout->addWidget(lblVersion, 1, 1, Qt::AlignTop | Qt::AlignLeft);
  layout->addWidget(lblLicence, 2, 1, Qt::AlignTop | Qt::AlignLeft);
  layout->addWidget(pbOK, 3, 0, 1, 2, Qt::AlignRight);
  layout->setRowStretch(2, 1);
  // A wrapped label has no single natural size. Fixing its width first settles its height, which
  // the size hint below relies on. A hint 300 wide becomes 340, while the height stays as hinted.
  lblLicence->setFixedWidth(260);
  setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
}

}  // namespace vexor
