// The start-up dialog placeholder.
#include "ui/TfrmSplash.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "ui/EndProgram.h"

namespace vexor {

// Offers the three ways on from program start and closes only when one has succeeded or the user
// declines. A new game passes through the options dialog and then StartGame; a saved one through
// the file choice and then OpenGameFrom. The handlers close with done(), since reject() is
// overridden to do nothing.
TfrmSplash::TfrmSplash(TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmSplash");
  setWindowTitle("Vexor 3.0");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  auto* lblTitle = new QLabel("Vexor", this);
  QFont big = lblTitle->font();
  big.setPointSize(28);
  big.setBold(true);
  lblTitle->setFont(big);
  layout->addWidget(lblTitle, 0, Qt::AlignCenter);
  pbNewGame = new QPushButton("Begin a &New Game", this);
  pbOpenGame = new QPushButton("&Open a Saved Game", this);
  pbNotThisTime = new QPushButton("Not &This Time", this);
  for (QPushButton* pb : {pbNewGame, pbOpenGame, pbNotThisTime}) {
    // Buttons in a dialog are auto-default unless told otherwise; with this off, Enter does not
    // set off one of the commands by itself.
    pb->setAutoDefault(false);
    pb->setMinimumWidth(220);
    layout->addWidget(pb);
  }
  connect(pbNewGame, &QPushButton::clicked, this, &TfrmSplash::pbNewGameClick);
  connect(pbOpenGame, &QPushButton::clicked, this, &TfrmSplash::pbOpenGameClick);
  connect(pbNotThisTime, &QPushButton::clicked, this, [this] {
    done(QDialog::Rejected);
    EndProgram();
  });
}

void TfrmSplash::pbNewGameClick() {
  // When the options are not confirmed, the dialog stays open for another choice.
  if (!Game.View.ShowNewGameOptions(Game)) return;
  Game.StartGame(true, false);
  done(QDialog::Accepted);
}

void TfrmSplash::pbOpenGameClick() {
  std::string path;
  // The file is opened only after one was chosen; if either step fails, the dialog stays.
  if (Game.View.ChooseOpenGameFile(path) && Game.OpenGameFrom(path)) done(QDialog::Accepted);
}

}  // namespace vexor
