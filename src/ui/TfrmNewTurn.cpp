// The New Turn Events placeholder.
#include "ui/TfrmNewTurn.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "flow/Events.h"
#include "flow/Game.h"

namespace vexor {

// Builds a word-wrapped label with an OK button once; the text is fetched from the game's current
// event at each showing, so one dialog can serve turn after turn.
TfrmNewTurn::TfrmNewTurn(TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmNewTurn");
  setWindowTitle("New Turn Events");
  auto* layout = new QVBoxLayout(this);
  lblText = new QLabel(this);
  lblText->setWordWrap(true);
  lblText->setMinimumWidth(360);
  layout->addWidget(lblText);
  auto* pbOK = new QPushButton("&OK", this);
  pbOK->setDefault(true);
  connect(pbOK, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(pbOK, 0, Qt::AlignRight);
}

void TfrmNewTurn::showEvent(QShowEvent* event) {
  QString text = QString::fromStdString(NewTurnEvent(Game).Heading);
  // The blank line goes before each event line, so an event without lines shows the heading alone.
  for (const std::string& line : EventLines(Game)) text += "\n\n" + QString::fromStdString(line);
  lblText->setText(text);
  // The wrapped label's height depends on the text just set, so the dialog is sized again after
  // it.
  adjustSize();
  QDialog::showEvent(event);
}

}  // namespace vexor
