// The New Game Options placeholder.
#include "ui/TfrmNewGame.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "flow/Game.h"
#include "flow/NewGame.h"
#include "model/Messages.h"
#include "ui/TFlag.h"

namespace vexor {

// Lays out one row for each nation in rows, with its flag, its name and a check box, and on OK
// gathers the boxes into a TNewGameOptions for ApplyNewGameOptions. The rows stand in display
// order, but the boxes are kept in cbComputer under the nation's own value, so pbOKClick needs to
// know nothing of the layout.
TfrmNewGame::TfrmNewGame(TGame& game, QSettings&, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmNewGame");
  setWindowTitle("New Game Options");
  auto* layout = new QGridLayout(this);
  // The rows in the dialog's order: the Allies, then the Axis.
  constexpr std::array<TNation, NationCount> rows = {nUSA, nUK, nUSSR, nFrance, nNaziGermany, nItaly,
                                                     nJapanOld};
  for (int row = 0; row < NationCount; ++row) {
    const TNation nation = rows[row];
    auto* flag = new TFlag(this);
    flag->SetNation(nation);
    layout->addWidget(flag, row, 0);
    layout->addWidget(new QLabel(QString::fromStdString(NationName(nation)), this), row, 1);
    cbComputer[nation] = new QCheckBox(QString::fromStdString(Message(1)), this);
    layout->addWidget(cbComputer[nation], row, 2);
  }
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("&OK", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &TfrmNewGame::pbOKClick);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The nations take grid rows 0 to NationCount - 1, so the buttons go into the next row, across
  // all three columns.
  layout->addWidget(buttons, NationCount, 0, 1, 3);
}

void TfrmNewGame::pbOKClick() {
  TNewGameOptions options;
  // The counter stands for the nation in both arrays. Each index needs a box from the constructor,
  // so a nation left out of rows there would leave a null pointer to be followed here.
  for (int n = 0; n < NationCount; ++n) options.Computer[n] = cbComputer[n]->isChecked();
  if (ApplyNewGameOptions(Game, options)) accept();
}

}  // namespace vexor
