// The Production placeholder.
#include "ui/TfrmProduction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "economy/Treasury.h"
#include "flow/Game.h"
#include "model/Messages.h"
#include "ui/TFlag.h"

namespace vexor {

// Shows a flag beside one line of text, with an OK button below. The constructor leaves both
// without content; showEvent reads the current nation and its resources at each showing, so the
// dialog must be shown after the game has moved on to the nation it is to report.
TfrmProduction::TfrmProduction(TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmProduction");
  setWindowTitle("Production");
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  flagNation = new TFlag(this);
  row->addWidget(flagNation);
  lblText = new QLabel(this);
  lblText->setMinimumWidth(260);
  row->addWidget(lblText, 1);
  layout->addLayout(row);
  auto* pbOK = new QPushButton("&OK", this);
  pbOK->setDefault(true);
  connect(pbOK, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(pbOK, 0, Qt::AlignRight);
}

void TfrmProduction::showEvent(QShowEvent* event) {
  const TNation nation = Game.State.CurrentNation;
  flagNation->SetNation(nation);
  // Each arg call fills the lowest marker left, so the calls must keep this order: name, figure,
  // then message 34 after the figure.
  lblText->setText(QString("%1: %2 %3")
                       .arg(QString::fromStdString(NationName(nation)))
                       .arg(ResourceDisplay(Game).Value)
                       .arg(QString::fromStdString(Message(34))));
  adjustSize();
  QDialog::showEvent(event);
}

}  // namespace vexor
