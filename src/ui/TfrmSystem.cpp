// The System Functions dialog.
#include "ui/TfrmSystem.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "flow/SystemFunctions.h"
#include "ui/EndProgram.h"

namespace vexor {

// Gives each system function a button that calls the matching function of the game flow, while
// this class only decides whether the dialog closes. A new or opened game closes it on success,
// whereas saving, the about box and the high scores leave it open. Refresh takes captions and
// visibility from the game state, both at each showing and after a sound or music switch.
TfrmSystem::TfrmSystem(TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmSystem");
  setWindowTitle("System Functions");
  auto* layout = new QVBoxLayout(this);
  const auto button = [&](const char* caption) {
    auto* pb = new QPushButton(caption, this);
    pb->setAutoDefault(false);
    layout->addWidget(pb);
    return pb;
  };
  pbNewGame = button("&Begin a New Game");
  pbOpenGame = button("&Open a Saved Game");
  pbSaveGame = button("&Save the Game");
  pbAbout = button("&About");
  pbHiScores = button("&Hi Score Gallery");
  // These two start without a caption because theirs depends on the game state; Refresh sets it
  // before the dialog appears.
  pbSound = button("");
  pbMusic = button("");
  pbReturn = button("Return to the &Game");
  pbExit = button("E&xit Vexor");
  connect(pbNewGame, &QPushButton::clicked, this, [this] {
    // A false result, as when no new game came about, keeps the dialog open.
    if (SystemNewGame(Game)) accept();
  });
  connect(pbOpenGame, &QPushButton::clicked, this, [this] {
    if (SystemOpenGame(Game)) accept();
  });
  connect(pbSaveGame, &QPushButton::clicked, this, [this] { SystemSaveGame(Game); });
  connect(pbAbout, &QPushButton::clicked, this, [this] { SystemAbout(Game); });
  connect(pbHiScores, &QPushButton::clicked, this, [this] { SystemHighScores(Game); });
  connect(pbSound, &QPushButton::clicked, this, [this] {
    SystemToggleSound(Game);
    Refresh();
  });
  connect(pbMusic, &QPushButton::clicked, this, [this] {
    SystemToggleMusic(Game);
    Refresh();
  });
  connect(pbReturn, &QPushButton::clicked, this, &QDialog::accept);
  connect(pbExit, &QPushButton::clicked, this, [this] {
    // The program ends only if SystemExit agrees; otherwise the dialog stays as it was.
    if (SystemExit(Game)) EndProgram();
  });
}

// Brings the buttons into line with the game state. Save and Return share one condition, so they
// appear and vanish together. Anything here that changes the state the captions depend on must
// call this afterwards.
void TfrmSystem::Refresh() {
  pbSound->setText(QString::fromStdString(SoundButtonCaption(Game.State)));
  pbMusic->setText(QString::fromStdString(MusicButtonCaption(Game.State)));
  pbSaveGame->setVisible(OffersSaveAndReturn(Game.State));
  pbReturn->setVisible(OffersSaveAndReturn(Game.State));
}

void TfrmSystem::showEvent(QShowEvent* event) {
  Refresh();
  QDialog::showEvent(event);
}

}  // namespace vexor
