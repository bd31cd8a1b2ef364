// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of a game against the computer.
#include "ui/windows/TfrmAgainstComputer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "model/Messages.h"
#include "ui/TProfile.h"
#include "ui/Translations.h"
#include "ui/controls/LevelBox.h"
#include "ui/media/FlagBitmaps.h"
#include "ui/windows/TfrmNewGame.h"

namespace vexor {

namespace {
// Lets a person pick one nation and a computer level, then hands the game a setup in which the
// computer holds the other nations. The profile, which may be null, fills the two boxes at
// construction and takes their values back when the dialog closes. Options and Levels read the
// boxes afresh at each call, so they follow the choice as it stands. Playing applies the options
// first and the levels only if those were accepted.
QString Key(const char* name) { return QString("%1/%2").arg(TProfile::Section, name); }
}  // namespace

TfrmAgainstComputer::TfrmAgainstComputer(TGame& game, QSettings* profile, QWidget* parent)
    : QDialog(parent), Commands(game), Profile(profile) {
  setObjectName("frmAgainstComputer");
  setWindowTitle(tr("Play against the Computer"));

  // The nations in the order of New Game Options: the Allies, then the Axis.
  cbNation = new QComboBox(this);
  cbNation->setObjectName("cbNation");
  // The bitmaps are loaded before the loop asks for them; a nation without one still gets its row,
  // with an empty icon.
  LoadFlagBitmaps();
  for (const TNation nation : TfrmNewGame::RowNations) {
    const QPixmap* flag = FlagBitmap(nation);
    // The nation's number travels as the item's data, so the order of the rows need not match the
    // enum.
    cbNation->addItem(flag ? QIcon(*flag) : QIcon(), GameText(NationName(nation)), static_cast<int>(nation));
  }
  cbNation->setIconSize(QSize(FlagWidth, FlagHeight));
  cbLevel = NewLevelBox(this, "cbLevel");
  if (Profile) {
    const int nation = cbNation->findData(Profile->value(Key("SoloNation"), static_cast<int>(nUSA)).toInt());
    // findData gives -1 when the stored number matches no row; the first row is then chosen rather
    // than none.
    cbNation->setCurrentIndex(std::max(nation, 0));
    ChooseLevel(*cbLevel, ComputerLevelOfNumber(Profile->value(Key("SoloLevel"), 0).toInt()));
  }

  auto* form = new QFormLayout;
  form->addRow(tr("&Your nation:"), cbNation);
  form->addRow(tr("The computer's &level:"), cbLevel);

  auto* buttons = new QDialogButtonBox(this);
  pbPlay = buttons->addButton(tr("&Play"), QDialogButtonBox::AcceptRole);
  pbPlay->setObjectName("pbPlay");
  pbPlay->setDefault(true);
  pbCancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
  pbCancel->setObjectName("pbCancel");
  pbCancel->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &TfrmAgainstComputer::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TfrmAgainstComputer::reject);

  auto* note = new QLabel(tr("Every other nation is played by the computer."), this);
  note->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(note);
  layout->addWidget(buttons);
  setFixedSize(sizeHint());
  pbPlay->setFocus();
}

TNation TfrmAgainstComputer::ChosenNation() const { return static_cast<TNation>(cbNation->currentData().toInt()); }

TNewGameOptions TfrmAgainstComputer::Options() const {
  TNewGameOptions options;
  // One entry per nation number: false for the chosen nation, true for the rest. If nation 2 is
  // chosen, only Computer[2] is false.
  for (int n = 0; n < NationCount; ++n) options.Computer[n] = n != ChosenNation();
  return options;
}

std::array<TComputerLevel, NationCount> TfrmAgainstComputer::Levels() const {
  std::array<TComputerLevel, NationCount> levels{};
  // The person's own slot is filled with Standard whatever the level box says, so the chosen level
  // reaches only the computer's nations.
  for (int n = 0; n < NationCount; ++n)
    levels[n] = n == ChosenNation() ? TComputerLevel::Standard : ChosenLevel(*cbLevel);
  return levels;
}

void TfrmAgainstComputer::accept() {
  // When the game refuses the options, the dialog stays open, no levels are set and nothing is
  // written to the profile.
  if (!Commands.ApplyNewGameOptions(Options())) return;
  Commands.SetComputerLevels(Levels());
  QDialog::accept();
}

// Both accept and reject end here, so a cancelled choice is remembered as well.
void TfrmAgainstComputer::done(int result) {
  if (Profile) {
    Profile->setValue(Key("SoloNation"), static_cast<int>(ChosenNation()));
    Profile->setValue(Key("SoloLevel"), static_cast<int>(ChosenLevel(*cbLevel)));
    // The profile's folder may not exist yet, so it is made before sync writes the file.
    QDir().mkpath(QFileInfo(Profile->fileName()).absolutePath());
    Profile->sync();
  }
  QDialog::done(result);
}

}  // namespace vexor
