// SPDX-License-Identifier: GPL-3.0-or-later
// The Network Game Setup dialog over the network rules.
#include "ui/windows/TfrmNetwork.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "flow/Game.h"
#include "flow/Network.h"
#include "ui/Translations.h"
#include "ui/controls/TOwnerDrawListBox.h"

namespace vexor {

namespace {
constexpr int ItemHeight = 20;
constexpr int ClientWidth = 260;
constexpr int Margin = 8;
// Room for every nation a person may play, with the list's frame.
constexpr int ListHeight = NationCount * ItemHeight + 6;
}  // namespace

TfrmNetwork::TfrmNetwork(TGame& game, QWidget* parent) : QDialog(parent), Game(game), Commands(game) {
  setObjectName("frmNetwork");
  setWindowTitle(tr("Network Game Setup"));

  lblNations = new QLabel(tr("What Nation(s) do you wish to control?"), this);
  lblNations->setObjectName("lblNations");
  // The dialog is as wide as the question needs in the language shown.
  const int width = std::max(ClientWidth, lblNations->sizeHint().width() + 2 * Margin);
  lblNations->setGeometry(Margin, Margin, width - 2 * Margin, 20);

  lbNations = new TOwnerDrawListBox(this);
  lbNations->setObjectName("lbNations");
  // A click adds a nation or takes it away again: several may be chosen without keys held.
  lbNations->setSelectionMode(QAbstractItemView::MultiSelection);
  lbNations->SetItemHeight(ItemHeight);
  lbNations->setGeometry(Margin, 32, width - 2 * Margin, ListHeight);
  lbNations->OnDrawItem = [this](QPainter& p, const QRect& r, int row, bool selected) {
    lbNationsDrawItem(p, r, row, selected);
  };

  pbOK = new QPushButton(tr("&OK"), this);
  pbOK->setObjectName("pbOK");
  pbOK->setDefault(true);
  pbOK->setGeometry((width - 75) / 2, 32 + ListHeight + 10, 75, 27);
  connect(pbOK, &QPushButton::clicked, this, &TfrmNetwork::pbOKClick);

  setFixedSize(width, pbOK->geometry().bottom() + 1 + Margin);
}

void TfrmNetwork::showEvent(QShowEvent* event) {
  FormActivate();
  QDialog::showEvent(event);
}

void TfrmNetwork::FormActivate() {
  lbNations->clear();
  for (const TNetworkSetupItem& item : NetworkSetupItems(Game.State))
    lbNations->addItem(QString::fromStdString(item.Text));  // drawn with the name translated
  lbNations->setFocus();
}

std::vector<TNation> TfrmNetwork::SelectedNations() const {
  std::vector<TNation> nations;
  for (int row = 0; row < lbNations->count(); ++row) {
    const QListWidgetItem* item = lbNations->item(row);
    TNation nation = nUSA;
    if (item->isSelected() && NationOfSetupItem(item->text().toStdString(), nation)) nations.push_back(nation);
  }
  return nations;
}

void TfrmNetwork::pbOKClick() {
  // The rules show message 80 or 81 when the choice is refused; the dialog stays open then.
  if (Commands.NetworkSetupOk(SelectedNations())) accept();
}

void TfrmNetwork::lbNationsDrawItem(QPainter& painter, const QRect& rect, int row, bool) {
  const QListWidgetItem* item = lbNations->item(row);
  if (!item) return;
  const QString text = item->text();
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop, GameText(text.mid(text.indexOf('~') + 1).toStdString()));
}

}  // namespace vexor
