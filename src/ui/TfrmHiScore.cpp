// The High Score Gallery placeholder.
#include "ui/TfrmHiScore.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "flow/Game.h"

namespace vexor {

TfrmHiScore::TfrmHiScore(TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmHiScore");
  setWindowTitle("High Score Gallery");
  auto* layout = new QVBoxLayout(this);
  memoScores = new QPlainTextEdit(this);
  memoScores->setReadOnly(true);
  memoScores->setMinimumSize(420, 380);
  layout->addWidget(memoScores);
  auto* pbClose = new QPushButton("&Close", this);
  pbClose->setDefault(true);
  connect(pbClose, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(pbClose, 0, Qt::AlignRight);
}

void TfrmHiScore::showEvent(QShowEvent* event) {
  QStringList lines;
  for (const auto* list : {&Game.HighScores.Allies, &Game.HighScores.Axis, &Game.HighScores.Nation}) {
    for (const std::string& line : *list) lines << QString::fromStdString(line);
    // A blank entry ends each list: lists of 2, 0 and 1 lines give six entries, the empty list
    // adding just its blank one.
    lines << QString();
  }
  memoScores->setPlainText(lines.join('\n'));
  QDialog::showEvent(event);
}

}  // namespace vexor
