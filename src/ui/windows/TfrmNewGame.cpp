// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game Options dialog.
#include "ui/windows/TfrmNewGame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "model/Messages.h"
#include "model/ProgramDirectory.h"
#include "ui/NamedColours.h"
#include "ui/TProfile.h"
#include "ui/Translations.h"
#include "ui/controls/FixedColours.h"
#include "ui/controls/LevelBox.h"
#include "ui/controls/SerifFont.h"
#include "ui/controls/TFlag.h"
#include "ui/controls/ValueBar.h"

namespace vexor {

namespace {

// Nation rows are numbered 0 to NationCount - 1 across both groups, and flags, names, toggles and
// level lists are all indexed by that number. RowNations has to list the Allies first for this
// split to hold.
constexpr int AlliesRows = 4;  // rows 0..3 are the Allies, 4..6 the Axis
// Defaults are slider positions, not the figures shown: RefreshLabels turns 50 into 5.0 and 100
// into 1.00.
constexpr int DefaultRandom = 50;
constexpr int DefaultProd = 100;

// These translated words are also the state of a row: the dialog keeps no separate flag, but
// compares a toggle's text with Human(). A toggle's text must therefore be set only from these two
// functions, and a translation must keep the two words different.
QString Human() { return GameText(Message(TMsg::Human)); }
QString Computer() { return GameText(Message(TMsg::Computer)); }

// QSettings reads the part before the slash as the group, so these keys land in the profile's own
// section. Row keys count from one: row 0 is stored as Control1 and Level1.
QString Key(const QString& name) { return QString("%1/%2").arg(TProfile::Section, name); }
QString ControlKey(int row) { return Key(QString("Control%1").arg(row + 1)); }
// Beside ControlN, which keeps saying Human or Computer: the level's number.
QString LevelKey(int row) { return Key(QString("Level%1").arg(row + 1)); }

// The profile keeps the game's own words whatever language the interface speaks, so that
// changing the language keeps who plays which nation.
QString ProfileWord(TMsg word) { return QString::fromStdString(Message(word)); }

// Whether the profile has a row played by the computer; anything but the computer's words
// (or, from an earlier build, their translation) is a person.
bool ProfileComputer(const QSettings& profile, int row) {
  // A missing key gives an empty string, which matches neither word, so a fresh profile starts
  // with people in every row.
  const QString stored = profile.value(ControlKey(row)).toString();
  return stored == ProfileWord(TMsg::Computer) || stored == Computer();
}

// A missing or non-numeric entry becomes 0 before it is turned into a level. WriteProfile stores
// the level's enum number, so renumbering the levels would change what existing profiles mean.
TComputerLevel ProfileLevel(const QSettings& profile, int row) {
  return ComputerLevelOfNumber(profile.value(LevelKey(row), 0).toInt());
}

// Index 0 is the Allies and 1 the Axis in these arrays, in the group boxes and in the positions
// handed to the game; all must keep the same order.
const std::array<const char*, 2> RandomKeys = {"RandomAllies", "RandomAxis"};
const std::array<const char*, 2> ProdKeys = {"ProdAllies", "ProdAxis"};
const std::array<const char*, 2> AllianceNames = {"Allies", "Axis"};

// The range has to be set before the value, because a scroll bar clamps its value to the current
// range: Qt's initial maximum of 99 would turn a production default of 100 into 99.
QScrollBar* Bar(QWidget* parent, const QString& name, int min, int max, int value) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setRange(min, max);
  bar->setSingleStep(1);
  bar->setPageStep(10);
  bar->setValue(value);
  bar->setMinimumWidth(150);
  MakeValueBar(*bar);
  return bar;
}

// Room for the widest figure is reserved at once, so the bars do not shift while the number beside
// them changes.
QLabel* ValueLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance("00.00") + 6);
  return label;
}

// The nation's name with the letter that takes the focus to its toggle: its first letter,
// or one of its own where two names begin alike.
QString NationWithMnemonic(TNation nation) {
  QString name = GameText(NationName(nation));
  // indexOf gives -1 when a translated name lacks the letter, and the name then stays without a
  // mnemonic. With the letter present, "USSR" would become "USS&R".
  const qsizetype at = nation == nUK ? name.indexOf('K') : nation == nUSSR ? name.indexOf('R') : 0;
  if (at >= 0) name.insert(at, '&');
  return name;
}

}  // namespace

// Builds every control with its default value. The profile is not read here but at the first
// showing, so until then the rows all say Human and the bars stand at their defaults.
TfrmNewGame::TfrmNewGame(TGame& game, QSettings& profile, QWidget* parent)
    : QDialog(parent), Game(game), Commands(game), Profile(profile) {
  setObjectName("frmNewGame");
  setWindowTitle(tr("New Game Options"));

  auto* lblVexor = new QLabel(tr("Vexor"), this);
  QFont big = SerifFont();
  big.setPointSize(30);
  big.setBold(true);
  big.setItalic(true);
  lblVexor->setFont(big);
  // The navy headings fix the window's own colours too.
  FixWindowColours(*this, Qt::black, WindowGrey);
  QPalette navy = lblVexor->palette();
  navy.setColor(QPalette::WindowText, Navy);
  lblVexor->setPalette(navy);
  auto* lblHeading = new QLabel(tr("New Game Options"), this);
  QFont heading = big;
  heading.setPointSize(16);
  heading.setItalic(false);
  lblHeading->setFont(heading);
  lblHeading->setPalette(navy);
  auto* headings = new QHBoxLayout;
  headings->addWidget(lblVexor);
  headings->addSpacing(16);
  headings->addWidget(lblHeading, 0, Qt::AlignBottom);
  headings->addStretch(1);

  std::array<QGroupBox*, 2> groups = {new QGroupBox(tr("The Allies"), this), new QGroupBox(tr("The Axis"), this)};
  std::array<QGridLayout*, 2> rows = {new QGridLayout(groups[0]), new QGridLayout(groups[1])};
  for (int row = 0; row < NationCount; ++row) {
    const int alliance = row < AlliesRows ? 0 : 1;
    QGroupBox* group = groups[alliance];
    const int line = alliance == 0 ? row : row - AlliesRows;
    flags[row] = new TFlag(group);
    flags[row]->setObjectName(QString("Flag%1").arg(row + 1));
    flags[row]->SetNation(RowNations[row]);
    lblNations[row] = new QLabel(NationWithMnemonic(RowNations[row]), group);
    pbControls[row] = new QPushButton(Human(), group);
    pbControls[row]->setObjectName(QString("pbControl%1").arg(row + 1));
    // Push buttons in a dialog are auto-default unless told otherwise. Without this, Enter on a
    // focused toggle would flip the nation instead of pressing OK.
    pbControls[row]->setAutoDefault(false);
    const QFontMetrics metrics = pbControls[row]->fontMetrics();
    // Wide enough for the longer of the two words in the language shown, so a click never changes
    // the width of the column.
    pbControls[row]->setMinimumWidth(
        std::max(metrics.horizontalAdvance(Human()), metrics.horizontalAdvance(Computer())) + 28);
    cbLevels[row] = NewLevelBox(group, QString("cbLevel%1").arg(row + 1));
    cbLevels[row]->setToolTip(tr("How strongly the computer plays %1").arg(GameText(NationName(RowNations[row]))));
    // A label's mnemonic works only through its buddy; without this line the marked letter would
    // do nothing.
    lblNations[row]->setBuddy(pbControls[row]);
    rows[alliance]->addWidget(flags[row], line, 0);
    rows[alliance]->addWidget(lblNations[row], line, 1);
    rows[alliance]->addWidget(pbControls[row], line, 2);
    rows[alliance]->addWidget(cbLevels[row], line, 3);
    QPushButton* toggle = pbControls[row];
    connect(toggle, &QPushButton::clicked, this, [this, toggle] { pbControlClick(toggle); });
  }
  for (QGridLayout* grid : rows) grid->setColumnStretch(1, 1);

  // The Allies above the Axis, each group with its two bars below it.
  auto* alliances = new QVBoxLayout;
  alliances->setSpacing(10);
  for (int a = 0; a < 2; ++a) {
    const QString name = AllianceNames[a];
    // Positions 0 to 200 read as 0.0 to 20.0 for randomness, and 1 to 500 as 0.01 to 5.00 for
    // production, so the production factor cannot reach zero.
    scrollRandom[a] = Bar(this, "scrollRandom" + name, 0, 200, DefaultRandom);
    scrollProd[a] = Bar(this, "scrollProd" + name, 1, 500, DefaultProd);
    lblRandom[a] = ValueLabel(this, "lblRandom" + name);
    lblProd[a] = ValueLabel(this, "lblProd" + name);
    auto* bars = new QGridLayout;
    //: a slider for each alliance: how much chance colours its computer players' judgement
    bars->addWidget(new QLabel(tr("Randomness:"), this), 0, 0);
    bars->addWidget(scrollRandom[a], 0, 1);
    bars->addWidget(lblRandom[a], 0, 2);
    //: a slider for each alliance: the factor its zones' production is multiplied by
    bars->addWidget(new QLabel(tr("Production:"), this), 1, 0);
    bars->addWidget(scrollProd[a], 1, 1);
    bars->addWidget(lblProd[a], 1, 2);
    bars->setColumnStretch(1, 1);
    alliances->addWidget(groups[a]);
    alliances->addLayout(bars);
    // Connected only after the bars have their first values. RefreshLabels touches the labels of
    // both alliances, and in the first pass those of the Axis do not exist yet.
    for (QScrollBar* bar : {scrollRandom[a], scrollProd[a]})
      connect(bar, &QScrollBar::valueChanged, this, &TfrmNewGame::RefreshLabels);
  }

  cbFreeForAll = new QCheckBox(tr("Free For &All Mode"), this);
  cbFreeForAll->setObjectName("cbFreeForAll");
  cbSetupFile = new QCheckBox(tr("&Load Setup File"), this);
  cbSetupFile->setObjectName("cbSetupFile");
  lbSetupFiles = new QListWidget(this);
  lbSetupFiles->setObjectName("lbSetupFiles");
  lbSetupFiles->setFixedHeight(72);
  // The list comes and goes without moving anything else.
  QSizePolicy keep = lbSetupFiles->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  lbSetupFiles->setSizePolicy(keep);
  lbSetupFiles->hide();
  // The clicked signal comes from the user only; code that calls setChecked must show or hide the
  // list itself.
  connect(cbSetupFile, &QCheckBox::clicked, this, &TfrmNewGame::cbSetupFileClick);
  auto* setup = new QHBoxLayout;
  auto* checks = new QVBoxLayout;
  checks->addWidget(cbFreeForAll);
  checks->addWidget(cbSetupFile);
  checks->addStretch(1);
  setup->addLayout(checks);
  setup->addSpacing(12);
  setup->addWidget(lbSetupFiles, 1);

  pbOK = new QPushButton(tr("&OK"), this);
  pbOK->setObjectName("pbOK");
  pbOK->setDefault(true);
  pbCancel = new QPushButton(tr("&Cancel"), this);
  pbCancel->setObjectName("pbCancel");
  pbCancel->setAutoDefault(false);
  // Connects to the accept below, which can refuse and leave the dialog open.
  connect(pbOK, &QPushButton::clicked, this, &TfrmNewGame::accept);
  connect(pbCancel, &QPushButton::clicked, this, &TfrmNewGame::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(pbOK);
  buttons->addWidget(pbCancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 10, 14, 12);
  layout->setSpacing(10);
  layout->addLayout(headings);
  layout->addLayout(alliances);
  layout->addLayout(setup);
  layout->addLayout(buttons);
  // No bar has signalled a change yet, so the labels are still empty and the level lists still
  // enabled; both are brought into line here. The size is fixed last, once the layout holds
  // everything, including the space kept for the hidden list.
  RefreshLabels();
  RefreshLevelLists();
  setFixedSize(sizeHint());
}

// Finds a nation's toggle by searching the rows, since nations and rows are numbered differently.
// The result is null for a nation without a row.
QPushButton* TfrmNewGame::Toggle(TNation nation) const {
  for (int row = 0; row < NationCount; ++row)
    if (RowNations[row] == nation) return pbControls[row];
  return nullptr;
}

// Also returns the list of a person's row, which is disabled but still holds a level.
QComboBox* TfrmNewGame::LevelList(TNation nation) const {
  for (int row = 0; row < NationCount; ++row)
    if (RowNations[row] == nation) return cbLevels[row];
  return nullptr;
}

// Collects the choices without changing anything. Rows are translated to nations through
// RowNations, and the bars are passed as raw positions, 50 rather than 5.0.
TNewGameOptions TfrmNewGame::Options() const {
  TNewGameOptions options;
  for (int row = 0; row < NationCount; ++row) options.Computer[RowNations[row]] = pbControls[row]->text() != Human();
  for (int a = 0; a < 2; ++a) {
    options.RandomnessPosition[a] = scrollRandom[a]->value();
    options.ProductionPosition[a] = scrollProd[a]->value();
  }
  options.FreeForAll = cbFreeForAll->isChecked();
  // A row can be current without being selected, for example when the list merely takes the
  // keyboard focus, so both are checked. The tick is checked too, because hiding the list leaves
  // its selection in place.
  if (cbSetupFile->isChecked() && lbSetupFiles->currentItem() && lbSetupFiles->currentItem()->isSelected())
    options.SetupFile = lbSetupFiles->currentItem()->text().toStdString();
  return options;
}

// The result is indexed by nation, not by row. A person's nation keeps the zero-initialised level,
// whatever its disabled list shows.
std::array<TComputerLevel, NationCount> TfrmNewGame::Levels() const {
  std::array<TComputerLevel, NationCount> levels{};
  for (int row = 0; row < NationCount; ++row)
    if (pbControls[row]->text() != Human()) levels[RowNations[row]] = ChosenLevel(*cbLevels[row]);
  return levels;
}

// The same answer as Levels, but taken from the stored profile without needing any control. A
// level stored for a person's row is skipped.
std::array<TComputerLevel, NationCount> TfrmNewGame::ProfileLevels(const QSettings& profile) {
  std::array<TComputerLevel, NationCount> levels{};
  for (int row = 0; row < NationCount; ++row)
    if (ProfileComputer(profile, row)) levels[RowNations[row]] = ProfileLevel(profile, row);
  return levels;
}

// Gives bare file names, folder by folder and sorted within each. A name met again in a later
// folder is left out: with B.VXS in the first folder and A.VXS and B.VXS in the second, the list
// is B.VXS, A.VXS.
QStringList TfrmNewGame::SetupFileNames(const QString& setupFolder) {
  QStringList names;
  // Where a new game looks for them: the game's setup folder, the player's data folder,
  // then the game's own; never the current folder.
  QStringList folders;
  // An empty path must not be added, since QDir takes it for the current folder.
  if (!setupFolder.isEmpty()) folders << setupFolder;
  if (!UserDataFolder().empty()) folders << QString::fromStdString(UserDataFolder());
  folders << QString::fromStdString(DataDirectory());
  for (const QString& folder : folders)
    for (const QString& name : QDir(folder).entryList({"*.VXS"}, QDir::Files | QDir::Readable, QDir::Name))
      if (!names.contains(name)) names << name;
  return names;
}

// When the game refuses the options, the dialog stays open and neither the levels nor the profile
// is touched. Levels are set only once the options have been taken.
void TfrmNewGame::accept() {
  if (!Commands.ApplyNewGameOptions(Options())) return;
  // The level is no part of the game: it stays with the program (and the profile).
  Commands.SetComputerLevels(Levels());
  QDialog::accept();
}

// Both accept and reject end here, so the profile is written after Cancel and the close box as
// well as after OK.
void TfrmNewGame::done(int result) {
  WriteProfile();
  QDialog::done(result);
}

void TfrmNewGame::showEvent(QShowEvent* event) {
  // The profile fills the controls once; later openings keep what the player left.
  if (!Activated) {
    Activated = true;
    ReadProfile();
  }
  // Repeated at every showing, so setup files added or removed since the last one are noticed.
  RefreshSetupFiles();
  QDialog::showEvent(event);
}

void TfrmNewGame::pbControlClick(QPushButton* toggle) {
  // The drum sounds whatever the sound setting says.
  Game.View.PlaySound("DRUM.WAV");
  // Changing the text changes the row's state, so the level lists must be refreshed straight
  // after.
  toggle->setText(toggle->text() == Human() ? Computer() : Human());
  RefreshLevelLists();
}

// Only a computer's row can have its level changed. Disabling a list keeps its choice, which
// WriteProfile still saves.
void TfrmNewGame::RefreshLevelLists() {
  for (int row = 0; row < NationCount; ++row) cbLevels[row]->setEnabled(pbControls[row]->text() != Human());
}

void TfrmNewGame::cbSetupFileClick() { lbSetupFiles->setVisible(cbSetupFile->isChecked()); }

void TfrmNewGame::RefreshLabels() {
  for (int a = 0; a < 2; ++a) {
    // In the interface's numbers: "5.0" in English, "5,0" in German.
    lblRandom[a]->setText(QLocale().toString(scrollRandom[a]->value() / 10.0, 'f', 1));
    // Dividing by a floating-point number keeps the fraction: position 125 shows as 1.25, where
    // whole-number division would give 1.
    lblProd[a]->setText(QLocale().toString(scrollProd[a]->value() / 100.0, 'f', 2));
  }
}

void TfrmNewGame::RefreshSetupFiles() {
  // The name is copied before clear() deletes the items, then looked up in the new list. If the
  // file has gone, nothing is chosen again.
  const QString chosen = lbSetupFiles->currentItem() ? lbSetupFiles->currentItem()->text() : QString();
  lbSetupFiles->clear();
  lbSetupFiles->addItems(SetupFileNames(QString::fromStdString(Game.Paths.SetupFolder)));
  const QList<QListWidgetItem*> again = lbSetupFiles->findItems(chosen, Qt::MatchExactly);
  if (!chosen.isEmpty() && !again.isEmpty()) lbSetupFiles->setCurrentItem(again.first());
}

// Reads the level for people's rows too, so that it is there when the row is switched to the
// computer. Bar values outside the range are clamped: a stored production of 900 becomes 500.
void TfrmNewGame::ReadProfile() {
  for (int row = 0; row < NationCount; ++row) {
    pbControls[row]->setText(ProfileComputer(Profile, row) ? Computer() : Human());
    ChooseLevel(*cbLevels[row], ProfileLevel(Profile, row));
  }
  RefreshLevelLists();
  for (int a = 0; a < 2; ++a) {
    scrollRandom[a]->setValue(Profile.value(Key(RandomKeys[a]), DefaultRandom).toInt());
    scrollProd[a]->setValue(Profile.value(Key(ProdKeys[a]), DefaultProd).toInt());
  }
  // A bar signals only when its value really changes, so the labels are refreshed here in any
  // case.
  RefreshLabels();
}

// Stores the untranslated words, which ProfileComputer looks for first, not the text on the
// toggles.
void TfrmNewGame::WriteProfile() {
  for (int row = 0; row < NationCount; ++row) {
    const bool person = pbControls[row]->text() == Human();
    Profile.setValue(ControlKey(row), ProfileWord(person ? TMsg::Human : TMsg::Computer));
    // A person's row keeps the level chosen for the day the computer plays it again.
    Profile.setValue(LevelKey(row), static_cast<int>(ChosenLevel(*cbLevels[row])));
  }
  for (int a = 0; a < 2; ++a) {
    Profile.setValue(Key(RandomKeys[a]), scrollRandom[a]->value());
    Profile.setValue(Key(ProdKeys[a]), scrollProd[a]->value());
  }
  // The profile's folder may not exist yet, so it is created before sync() writes the settings out
  // at once; mkpath leaves an existing folder as it is.
  QDir().mkpath(QFileInfo(Profile.fileName()).absolutePath());
  Profile.sync();
}

}  // namespace vexor
