// SPDX-License-Identifier: GPL-3.0-or-later
// The System Functions dialog.
#include "ui/windows/TfrmSystem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "flow/SystemFunctions.h"
#include "ui/EndProgram.h"
#include "ui/Translations.h"
#include "ui/media/Art.h"
#include "ui/windows/THelpViewer.h"
#include "ui/windows/TfrmMain.h"

namespace vexor {

namespace {
constexpr int HelpContext = 10;
constexpr int PictureWidth = 180;
constexpr int PictureHeight = 300;
}  // namespace

// The one game is bound twice: Game is a const view for reading captions and button visibility,
// Commands is the same object for giving commands. The buttons hold no logic of their own. Each
// click passes to Commands, the main window or the help viewer, and Refresh then reads the outcome
// back from the state.
TfrmSystem::TfrmSystem(TGame& game, QWidget* parent) : QDialog(parent), Game(game), Commands(game) {
  setObjectName("frmSystem");
  setWindowTitle(tr("System Functions"));

  auto* imSystem = new QLabel(this);
  imSystem->setObjectName("imSystem");
  imSystem->setFixedSize(PictureWidth, PictureHeight);
  imSystem->setPixmap(ArtPixmap("imSystem", QSize(PictureWidth, PictureHeight)));
  imSystem->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  auto* commands = new QVBoxLayout;
  commands->setSpacing(4);
  const auto button = [&](const char* name, const QString& caption) {
    auto* pb = new QPushButton(caption, this);
    pb->setObjectName(name);
    // Push buttons in a dialog are auto-default, so whichever has the focus would take Enter.
    // Turning that off leaves Enter to pbReturn alone, the default set below.
    pb->setAutoDefault(false);
    pb->setMinimumWidth(190);
    commands->addWidget(pb);
    return pb;
  };
  // The order of these calls is both the order in the column and the Tab order.
  pbNewGame = button("pbNewGame", tr("&Begin a New Game"));
  pbOpenGame = button("pbOpenGame", tr("&Open a Saved Game"));
  pbSaveGame = button("pbSaveGame", tr("&Save the Game"));
  pbAbout = button("pbAbout", tr("&About"));
  pbHiScores = button("pbHiScores", tr("&Hi Score Gallery"));
  // The sound and music captions depend on the state, so they are looked up at run time, here and
  // again in Refresh. The other captions are fixed.
  pbSound = button("pbSound", GameText(SoundButtonCaption(game.State)));
  pbMusic = button("pbMusic", GameText(MusicButtonCaption(game.State)));
  pbSettings = button("pbSettings", tr("Se&ttings"));
  pbReturn = button("pbReturn", tr("Return to the &Game"));
  pbExit = button("pbExit", tr("E&xit Vexor"));
  // The stretch takes up spare height, which keeps Help at the bottom, apart from the commands.
  commands->addStretch(1);
  pbHelp = button("pbHelp", tr("H&elp"));
  pbReturn->setDefault(true);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(12);
  layout->addWidget(imSystem, 0, Qt::AlignTop);
  layout->addLayout(commands);
  // Room for every button, also when the end of a game hides two of them.
  setFixedSize(sizeHint());

  // The dialog closes only when the command returns true; otherwise it stays open for another
  // choice.
  connect(pbNewGame, &QPushButton::clicked, this, [this] {
    if (Commands.SystemNewGame()) accept();
  });
  connect(pbOpenGame, &QPushButton::clicked, this, [this] {
    if (Commands.SystemOpenGame()) accept();
  });
  connect(pbSaveGame, &QPushButton::clicked, this, [this] { Commands.SystemSaveGame(); });
  connect(pbAbout, &QPushButton::clicked, this, [this] { Commands.SystemAbout(); });
  connect(pbHiScores, &QPushButton::clicked, this, [this] { Commands.SystemHighScores(); });
  // The caption is derived from the state, so the toggle has to come before Refresh.
  connect(pbSound, &QPushButton::clicked, this, [this] {
    Commands.ToggleSound();
    Refresh();
  });
  connect(pbMusic, &QPushButton::clicked, this, [this] {
    Commands.ToggleMusic();
    Refresh();
  });
  connect(pbSettings, &QPushButton::clicked, this, [this] {
    // The Settings belong to the main window, which keeps the profile.
    if (auto* main = qobject_cast<TfrmMain*>(parentWidget())) main->ShowSettings();
    Refresh();
  });
  connect(pbReturn, &QPushButton::clicked, this, &QDialog::accept);
  // The program ends only if SystemExit returns true; on false the dialog simply stays.
  connect(pbExit, &QPushButton::clicked, this, [this] {
    if (Commands.SystemExit()) EndProgram();
  });
  connect(pbHelp, &QPushButton::clicked, this, [this] { ShowHelpAt(this, HelpContext, "system"); });
}

// Saving and returning depend on the same test, so the two buttons appear and vanish together.
// While pbReturn is hidden, Enter has no visible default button to press.
void TfrmSystem::Refresh() {
  pbSound->setText(GameText(SoundButtonCaption(Game.State)));
  pbMusic->setText(GameText(MusicButtonCaption(Game.State)));
  pbSaveGame->setVisible(OffersSaveAndReturn(Game.State));
  pbReturn->setVisible(OffersSaveAndReturn(Game.State));
}

// The state may have changed since the dialog was built or last shown, so it is read again before
// the base class handles the show.
void TfrmSystem::showEvent(QShowEvent* event) {
  Refresh();
  QDialog::showEvent(event);
}

}  // namespace vexor
