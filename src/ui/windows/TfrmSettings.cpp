// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog.
#include "ui/windows/TfrmSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "model/ProgramDirectory.h"
#include "ui/windows/TfrmMain.h"

namespace vexor {

namespace {

// Builds the settings dialog and keeps the profile and the running game in step with it. Volumes,
// questions, effect speed and language live in the profile: the constructor reads them into the
// widgets, and any later change runs Changed, which gathers them all, writes them and applies
// them. Sound, music and auto-reserve live in the game state instead, so showEvent reads them at
// each showing and their click handlers change them through the game. The constructor fills the
// profile widgets before it connects them, then calls Changed once itself.
struct TSpeedChoice {
  int Percent;
  const char* Name;
};

// The percentage is stored as the combo box's item data and the name is only marked for
// translation here; the constructor passes it to tr. The order matters, because the constructor
// falls back to index 1, "Normal", for a speed not in this table.
const std::array<TSpeedChoice, 4> SpeedChoices = {{
    {50, QT_TRANSLATE_NOOP("vexor::TfrmSettings", "Slow")},
    {100, QT_TRANSLATE_NOOP("vexor::TfrmSettings", "Normal")},
    {200, QT_TRANSLATE_NOOP("vexor::TfrmSettings", "Fast")},
    {400, QT_TRANSLATE_NOOP("vexor::TfrmSettings", "Very fast")},
}};

// Both sliders run from 0 to 100, so their values go to and from the preferences without scaling.
// The parent owns the slider. Strong focus accepts Tab and a click but not the mouse wheel.
QSlider* VolumeSlider(QWidget* parent, const QString& name, const QString& accessible) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(name);
  slider->setRange(0, 100);
  slider->setSingleStep(5);
  slider->setPageStep(10);
  slider->setMinimumWidth(160);
  slider->setAccessibleName(accessible);
  slider->setFocusPolicy(Qt::StrongFocus);
  return slider;
}

// A language by its own name: "Deutsch", "English".
QString LanguageName(const QString& code) {
  const QLocale locale(code);
  // Qt's native name for English can carry a region, as in "American English", so the plain name
  // is set by hand.
  if (locale.language() == QLocale::English) return QStringLiteral("English");
  QString name = locale.nativeLanguageName();
  // Many native names start in lower case: "français" becomes "Français". The check comes first
  // because an empty string has no character 0; an empty name ends up as the bare code.
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name.isEmpty() ? code : name;
}

}  // namespace

QStringList TfrmSettings::LanguageCodes() {
  QStringList codes;
  const QDir folder(QString::fromStdString(FindDataFile("translations")));
  for (const QString& file : folder.entryList({"vexor_*.qm"}, QDir::Files, QDir::Name)) {
    // Cuts off the 6 characters of "vexor_" and the 3 of ".qm": "vexor_de.qm" has 11 characters,
    // so mid(6, 2) gives "de". A file named "vexor_.qm" gives an empty code and is skipped, which
    // keeps the empty code free for the system's language.
    const QString code = file.mid(6, file.size() - 9);
    if (!code.isEmpty() && !codes.contains(code)) codes << code;
  }
  codes.sort();
  // Added after the sort, so the list is never empty and index 0 is the system's language even
  // when no translation is found. The constructor's fallback counts on that.
  codes.prepend(QString());
  return codes;
}

TfrmSettings::TfrmSettings(TfrmMain& main) : QDialog(&main), Main(main) {
  setObjectName("frmSettings");
  setWindowTitle(tr("Settings"));
  const TPreferences preferences = ReadPreferences(Main.ProfileSettings());
  // Kept to compare with later choices; Changed shows the language note while the two differ.
  StartLanguage = preferences.Language;

  auto* sound = new QGroupBox(tr("Sound and Music"), this);
  cbSound = new QCheckBox(tr("Sound &effects"), sound);
  cbSound->setObjectName("cbSound");
  sliderSound = VolumeSlider(sound, "sliderSound", tr("Volume of the sound effects"));
  cbMusic = new QCheckBox(tr("&Music"), sound);
  cbMusic->setObjectName("cbMusic");
  sliderMusic = VolumeSlider(sound, "sliderMusic", tr("Volume of the music"));
  // A slider limits what it is given to its range: a stored volume of 120 becomes 100, and the
  // Changed call at the end of the constructor writes 100 back.
  sliderSound->setValue(preferences.SoundVolume);
  sliderMusic->setValue(preferences.MusicVolume);
  auto* soundRows = new QGridLayout(sound);
  soundRows->addWidget(cbSound, 0, 0);
  soundRows->addWidget(new QLabel(tr("Volume:"), sound), 0, 1);
  soundRows->addWidget(sliderSound, 0, 2);
  soundRows->addWidget(cbMusic, 1, 0);
  soundRows->addWidget(new QLabel(tr("Volume:"), sound), 1, 1);
  soundRows->addWidget(sliderMusic, 1, 2);
  soundRows->setColumnStretch(2, 1);

  auto* play = new QGroupBox(tr("Play"), this);
  // Left unticked here, as are the sound and music boxes: these three mirror the game state, and
  // showEvent sets them.
  cbAutoReserve = new QCheckBox(tr("Units moved into a zone go into its &reserve"), play);
  cbAutoReserve->setObjectName("cbAutoReserve");
  cbAskEndTurn = new QCheckBox(tr("Ask before &ending a turn"), play);
  cbAskEndTurn->setObjectName("cbAskEndTurn");
  cbAskEndTurn->setChecked(preferences.AskEndTurn);
  cbAskInstallation = new QCheckBox(tr("Ask before &building a factory, an AA gun or an airfield"), play);
  cbAskInstallation->setObjectName("cbAskInstallation");
  cbAskInstallation->setChecked(preferences.AskInstallation);
  cbHandOver = new QCheckBox(tr("&Hide the board between two people's turns"), play);
  cbHandOver->setObjectName("cbHandOver");
  cbHandOver->setChecked(preferences.HandOver);
  cbResultBoxes = new QCheckBox(tr("Show AA fire, bombing and bombardment results in message bo&xes"), play);
  cbResultBoxes->setObjectName("cbResultBoxes");
  cbResultBoxes->setChecked(preferences.ResultBoxes);
  cbEffectSpeed = new QComboBox(play);
  cbEffectSpeed->setObjectName("cbEffectSpeed");
  for (const TSpeedChoice& choice : SpeedChoices) cbEffectSpeed->addItem(tr(choice.Name), choice.Percent);
  const int speed = cbEffectSpeed->findData(preferences.EffectSpeed);
  // findData gives -1 for a percentage that is not offered. A stored 150 therefore selects
  // "Normal", and 100 replaces it in the profile.
  cbEffectSpeed->setCurrentIndex(speed >= 0 ? speed : 1);
  auto* playRows = new QVBoxLayout(play);
  for (QCheckBox* box : {cbAutoReserve, cbAskEndTurn, cbAskInstallation, cbHandOver, cbResultBoxes})
    playRows->addWidget(box);
  auto* speedRow = new QFormLayout;
  speedRow->addRow(tr("&Animation speed:"), cbEffectSpeed);
  playRows->addLayout(speedRow);

  auto* language = new QGroupBox(tr("Language"), this);
  cbLanguage = new QComboBox(language);
  cbLanguage->setObjectName("cbLanguage");
  for (const QString& code : LanguageCodes())
    cbLanguage->addItem(code.isEmpty() ? tr("The system's language") : LanguageName(code), code);
  const int chosen = cbLanguage->findData(preferences.Language);
  // A stored language whose translation is not in the list falls back to index 0, the system's
  // language.
  cbLanguage->setCurrentIndex(chosen >= 0 ? chosen : 0);
  lblLanguageNote = new QLabel(tr("The game speaks the language chosen here from its next start."), language);
  lblLanguageNote->setObjectName("lblLanguageNote");
  lblLanguageNote->setWordWrap(true);
  auto* languageRows = new QFormLayout(language);
  languageRows->addRow(tr("&Language:"), cbLanguage);
  languageRows->addRow(lblLanguageNote);

  pbClose = new QPushButton(tr("&Close"), this);
  pbClose->setObjectName("pbClose");
  pbClose->setDefault(true);
  connect(pbClose, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(pbClose);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sound);
  layout->addWidget(play);
  layout->addWidget(language);
  layout->addLayout(buttons);

  // These three use clicked, which setChecked does not emit, so filling the boxes from the game
  // state never toggles the game.
  connect(cbSound, &QCheckBox::clicked, this, &TfrmSettings::SoundClick);
  connect(cbMusic, &QCheckBox::clicked, this, &TfrmSettings::MusicClick);
  connect(cbAutoReserve, &QCheckBox::clicked, this, &TfrmSettings::AutoReserveClick);
  // Connected only after the stored values are in place; otherwise the first setValue would run
  // Changed while later widgets do not exist yet.
  for (QSlider* slider : {sliderSound, sliderMusic})
    connect(slider, &QSlider::valueChanged, this, &TfrmSettings::Changed);
  for (QCheckBox* box : {cbAskEndTurn, cbAskInstallation, cbHandOver, cbResultBoxes})
    connect(box, &QCheckBox::toggled, this, &TfrmSettings::Changed);
  for (QComboBox* box : {cbEffectSpeed, cbLanguage})
    connect(box, &QComboBox::currentIndexChanged, this, &TfrmSettings::Changed);
  // Gives the note its first visibility, and also saves and applies the values as the widgets hold
  // them after any fallback.
  Changed();
}

void TfrmSettings::showEvent(QShowEvent* event) {
  const TGameState& gs = Main.Game().State;
  // The blockers hold back these boxes' signals until the function returns, so setting the ticks
  // reaches no handler.
  const QSignalBlocker sound(cbSound), music(cbMusic), reserve(cbAutoReserve);
  cbSound->setChecked(gs.SoundOn);
  cbMusic->setChecked(gs.MusicOn);
  cbAutoReserve->setChecked(gs.AutoReserve);
  sliderSound->setEnabled(gs.SoundOn);
  sliderMusic->setEnabled(gs.MusicOn);
  QDialog::showEvent(event);
}

// Rebuilds the whole preference set from the widgets, whichever one changed, so every widget read
// here must exist before the first call. A new preference has to be copied here as well, or each
// change would write its default over the stored value.
void TfrmSettings::Changed() {
  TPreferences p;
  p.SoundVolume = sliderSound->value();
  p.MusicVolume = sliderMusic->value();
  p.EffectSpeed = cbEffectSpeed->currentData().toInt();
  p.AskEndTurn = cbAskEndTurn->isChecked();
  p.AskInstallation = cbAskInstallation->isChecked();
  p.HandOver = cbHandOver->isChecked();
  p.ResultBoxes = cbResultBoxes->isChecked();
  p.Language = cbLanguage->currentData().toString();
  WritePreferences(Main.ProfileSettings(), p);
  ApplyPreferences(Main, p);
  lblLanguageNote->setVisible(p.Language != StartLanguage);
}

void TfrmSettings::SoundClick() {
  // The box has already flipped when the click arrives. The game only offers a toggle, so it is
  // called just when the two differ: box ticked and SoundOn false gives one toggle, while two
  // equal values give none.
  if (cbSound->isChecked() != Main.Game().State.SoundOn) Main.Game().ToggleSound();
  // Follows the game's state after the toggle, not the box.
  sliderSound->setEnabled(Main.Game().State.SoundOn);
}

void TfrmSettings::MusicClick() {
  if (cbMusic->isChecked() != Main.Game().State.MusicOn) Main.Game().ToggleMusic();
  sliderMusic->setEnabled(Main.Game().State.MusicOn);
}

void TfrmSettings::AutoReserveClick() {
  // This switch is changed by a command given to the game, under the same rule of toggling only on
  // a difference. The main window's own display of the switches is then refreshed in either case.
  if (cbAutoReserve->isChecked() != Main.Game().State.AutoReserve) Main.Game().Execute(cmd::ToggleAutoReserve{});
  Main.ShowToggles();
}

}  // namespace vexor
