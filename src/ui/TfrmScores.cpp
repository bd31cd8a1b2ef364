// The Current Score placeholder.
#include "ui/TfrmScores.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "scoring/Scores.h"

namespace vexor {

// Builds a label with an OK button once and composes its text at each showing from a fresh
// CurrentScores of the game state. The text runs from the ranking caption through one line per
// score to the Allied and Axis captions.
TfrmScores::TfrmScores(TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmScores");
  setWindowTitle("Current Score");
  auto* layout = new QVBoxLayout(this);
  lblScores = new QLabel(this);
  lblScores->setMinimumWidth(280);
  layout->addWidget(lblScores);
  auto* pbOK = new QPushButton("&OK", this);
  pbOK->setDefault(true);
  connect(pbOK, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(pbOK, 0, Qt::AlignRight);
}

void TfrmScores::showEvent(QShowEvent* event) {
  const TCurrentScores scores = CurrentScores(Game.State);
  QStringList lines{QString::fromStdString(scores.RankingCaption)};
  // Scores and labels are paired by position and the shorter list sets the end: 7 scores with 5
  // labels give 5 lines.
  for (size_t i = 0; i < scores.Current.size() && i < scores.CurrentLabels.size(); ++i)
    lines << QString("%1: %2").arg(QString::fromStdString(scores.CurrentLabels[i])).arg(scores.Current[i]);
  lines << QString::fromStdString(scores.AlliedCaption) << QString::fromStdString(scores.AxisCaption);
  lblScores->setText(lines.join('\n'));
  adjustSize();
  QDialog::showEvent(event);
}

}  // namespace vexor
