// SPDX-License-Identifier: GPL-3.0-or-later
// The Build Forces dialog over the game's build arithmetic.
#include "ui/windows/TfrmBuild.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "model/TextHolders.h"
#include "ui/Translations.h"
#include "ui/controls/FitFont.h"
#include "ui/controls/FixedColours.h"
#include "ui/controls/TIconPalette.h"
#include "ui/controls/TUnitListBox.h"
#include "ui/controls/ValueBar.h"

namespace vexor {

namespace {

// Shows the unit types on offer in two lists that run row for row, one with costs and one with
// quantities, and turns the scroll bar's position into the quantity for the selected row. The
// arithmetic lives in Build, which is opened afresh from the game on showing; the widgets only
// mirror it. Choosing a row in either list leads through SelectRow, and moving the bar leads
// through scrollBuildScroll. Updating marks changes the dialog makes itself, so that their signals
// are not taken for the person's. Nothing reaches the game until a build button sends one command.
const QColor Silver(192, 192, 192);

QLineEdit* DataField(QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::NoFocus);
  field->setAlignment(Qt::AlignRight);
  field->setFixedWidth(56);
  return field;
}

// Packs a row as type number and count: type 3 with count 5 becomes "3;5". The count is a cost in
// lbUnits and a quantity in lbBuild.
QString Item(TUnitType type, int count) { return QString("%1;%2").arg(int(type)).arg(count); }

}  // namespace

TfrmBuild::TfrmBuild(const TGame& game, TCommandSink& commands, QWidget* parent)
    : QDialog(parent), Game(game), Commands(commands) {
  setObjectName("frmBuild");
  setWindowTitle(tr("Build Forces"));
  setFixedSize(622, 423);
  FixWindowColours(*this, Qt::black, Silver);

  lbUnits = new TUnitListBox(this);
  lbUnits->setObjectName("lbUnits");
  lbBuild = new TUnitListBox(this);
  lbBuild->setObjectName("lbBuild");
  for (TUnitListBox* list : {lbUnits, lbBuild}) list->SetSelectColor(Silver);
  lbUnits->SetRowReading([](const QString& unit, int cost) {
    return tr("%1, %Ln resources", "a unit type and what one costs", cost).arg(unit);
  });
  lbBuild->SetRowReading([](const QString& unit, int quantity) {
    return tr("%1, %Ln to build", "a unit type and how many are ordered", quantity).arg(unit);
  });
  scrollBuild = new QScrollBar(Qt::Horizontal, this);
  scrollBuild->setObjectName("scrollBuild");
  scrollBuild->setPageStep(5);
  // The bar cannot move until SelectRow gives it the range of a selected type.
  scrollBuild->setRange(0, 0);
  MakeValueBar(*scrollBuild);
  dfResources = DataField(this);
  dfResources->setObjectName("dfResources");
  dfFactories = DataField(this);
  dfFactories->setObjectName("dfFactories");

  auto* left = new QGridLayout;
  left->addWidget(new QLabel(tr("Unit Types"), this), 0, 0);
  left->addWidget(new QLabel(tr("Quantity to Build"), this), 0, 1);
  left->addWidget(lbUnits, 1, 0);
  left->addWidget(lbBuild, 1, 1);
  left->addWidget(scrollBuild, 2, 0, 1, 2);
  auto* available = new QFormLayout;
  available->addRow(tr("Available Resources:"), dfResources);
  available->addRow(tr("Available Factories:"), dfFactories);
  left->addLayout(available, 3, 0, 1, 2);

  panelUnit = new QFrame(this);
  panelUnit->setObjectName("panelUnit");
  panelUnit->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panelUnit->setLineWidth(2);
  panelUnit->setFixedWidth(232);
  imUnit = new QLabel(panelUnit);
  imUnit->setObjectName("imUnit");
  imUnit->setFixedSize(UnitIconSize, UnitIconSize);
  lblName = new QLabel(panelUnit);
  lblName->setObjectName("lblName");
  QFont bold = lblName->font();
  bold.setBold(true);
  lblName->setFont(bold);
  dfAttack = DataField(panelUnit);
  dfDefense = DataField(panelUnit);
  dfMove = DataField(panelUnit);
  dfCost = DataField(panelUnit);
  memoNotes = new QPlainTextEdit(panelUnit);
  memoNotes->setObjectName("memoNotes");
  memoNotes->setReadOnly(true);
  memoNotes->setFocusPolicy(Qt::NoFocus);
  auto* unit = new QVBoxLayout(panelUnit);
  auto* title = new QHBoxLayout;
  title->addWidget(imUnit);
  title->addWidget(lblName, 1);
  unit->addLayout(title);
  auto* strengths = new QFormLayout;
  strengths->addRow(tr("Attack Strength:"), dfAttack);
  strengths->addRow(tr("Defense Strength:"), dfDefense);
  strengths->addRow(tr("Movement Rate:"), dfMove);
  strengths->addRow(tr("Cost:"), dfCost);
  unit->addLayout(strengths);
  unit->addWidget(memoNotes, 1);

  pbActive = new QPushButton(tr("Build into &Active"), this);
  pbActive->setObjectName("pbActive");
  pbReserves = new QPushButton(tr("Build into &Reserves"), this);
  pbReserves->setObjectName("pbReserves");
  pbCancel = new QPushButton(tr("&Cancel"), this);
  pbCancel->setObjectName("pbCancel");
  // Enter cancels unless another button has the focus, so a stray key press does not order a
  // build.
  pbCancel->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* pb : {pbActive, pbReserves, pbCancel}) buttons->addWidget(pb);

  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addWidget(panelUnit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  connect(lbUnits, &QListWidget::currentRowChanged, this, [this] { lbUnitsClick(); });
  connect(lbBuild, &QListWidget::currentRowChanged, this, [this] { lbBuildClick(); });
  // valueChanged also fires when the code sets the value or when a new range cuts it, which is why
  // the handler checks Updating.
  connect(scrollBuild, &QScrollBar::valueChanged, this, &TfrmBuild::scrollBuildScroll);
  connect(pbActive, &QPushButton::clicked, this, &TfrmBuild::pbActiveClick);
  connect(pbReserves, &QPushButton::clicked, this, &TfrmBuild::pbReservesClick);
  connect(pbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmBuild::showEvent(QShowEvent* event) {
  FormActivate();
  QDialog::showEvent(event);
}

// Starts a new choice: quantities return to 0 and both lists are rebuilt in the order of
// Build.Offered(), so a row number is also an index into that vector.
void TfrmBuild::FormActivate() {
  Build.Open(Game);
  // Clearing the lists and resetting the bar emit change signals; while the flag is set, the
  // handlers ignore them.
  Updating = true;
  lbUnits->clear();
  lbBuild->clear();
  for (TUnitType type : Build.Offered()) {
    lbUnits->addItem(Item(type, Build.Cost(type)));
    lbBuild->addItem(Item(type, 0));
  }
  scrollBuild->setRange(0, 0);
  scrollBuild->setValue(0);
  Updating = false;
  // The flag must be down by now: this row change is meant to run lbUnitsClick and SelectRow,
  // which fill the unit panel and set the bar's range. With nothing on offer, no row is selected.
  if (!Build.Offered().empty()) lbUnits->setCurrentRow(0);
  ShowAvailable();
}

void TfrmBuild::lbUnitsClick() {
  if (!Updating) SelectRow(lbUnits->currentRow());
}

void TfrmBuild::lbBuildClick() {
  if (!Updating) SelectRow(lbBuild->currentRow());
}

void TfrmBuild::SelectRow(int row) {
  // Build decides whether the row can be selected; if not, the lists, panel and bar stay as they
  // are.
  if (!Build.Select(row)) return;
  Updating = true;
  // One of the lists already stands at this row; setting both brings the other along. Without
  // Updating, its signal would call SelectRow again.
  lbUnits->setCurrentRow(row);
  lbBuild->setCurrentRow(row);
  const TUnitType type = Build.SelectedType();
  const TBuildUnitDetails details = BuildUnitDetails(Game.State, type);
  lblName->setText(GameText(details.Name));
  if (const QPixmap* icon = TIconPalette::Instance().UnitIcon(type, IconKindSelf)) imUnit->setPixmap(*icon);
  dfAttack->setText(QString::number(details.Attack));
  dfDefense->setText(QString::number(details.Defense));
  dfMove->setText(QString::number(details.Movement));
  dfCost->setText(QString::number(details.Cost));
  // The note fits its box without scrolling: a large desktop font is set smaller.
  QStringList lines;
  for (const std::string& line : UnitNotes(static_cast<int>(type)).Strings) lines << GameText(line, UnitNotesContext);
  const QString notes = lines.join(' ');
  QFont noteFont = font();
  // The margin counts both sides of the document plus two pixels: a document margin of 4 gives 2 *
  // 4 + 2 = 10, taken off both width and height.
  const int margin = 2 * int(memoNotes->document()->documentMargin()) + 2;
  const int room = memoNotes->contentsRect().width() - margin;
  const int tall = memoNotes->contentsRect().height() - margin;
  noteFont.setPixelSize(FitWrappedPixelSize(noteFont, notes, room, tall, 8));
  memoNotes->setFont(noteFont);
  memoNotes->setPlainText(notes);
  // The range goes first, since setValue is cut to the range in force: with an old maximum of 3, a
  // position of 7 would end as 3. Updating matters here too. If the bar stood at 7 and the new
  // maximum is 4, setRange moves it to 4 and signals that, which would otherwise be stored as the
  // new type's quantity.
  scrollBuild->setRange(0, Build.ScrollMax());
  scrollBuild->setValue(Build.ScrollPosition());
  Updating = false;
}

void TfrmBuild::scrollBuildScroll(int position) {
  if (Updating || Build.SelectedRow() < 0) return;
  Build.Scroll(position);
  const std::vector<TUnitType>& offered = Build.Offered();
  // Every row is rewritten from Build, not just the selected one, so the list shows what Build
  // holds after the scroll.
  for (int row = 0; row < static_cast<int>(offered.size()); ++row)
    if (QListWidgetItem* item = lbBuild->item(row)) item->setText(Item(offered[row], Build.Quantity(offered[row])));
  ShowAvailable();
}

void TfrmBuild::ShowAvailable() {
  dfResources->setText(QString::number(Build.AvailableResources()));
  dfFactories->setText(QString::number(Build.AvailableFactories()));
}

void TfrmBuild::pbActiveClick() { BuildInto(false); }
void TfrmBuild::pbReservesClick() { BuildInto(true); }

void TfrmBuild::BuildInto(bool intoReserve) {
  // Closes with OK whatever was chosen, nothing included; the game repaints and refreshes.
  Commands.Execute(cmd::BuildUnits{Build.Chosen(), intoReserve});
  accept();
}

}  // namespace vexor
