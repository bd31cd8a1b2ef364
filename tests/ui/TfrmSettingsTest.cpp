// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QSlider>
#include <QTest>

#include "MainWindowFixture.h"
#include "model/Messages.h"
#include "ui/EffectSpeed.h"
#include "ui/Preferences.h"
#include "ui/media/TMusicPlayer.h"
#include "ui/media/TWavePlayer.h"
#include "ui/windows/TfrmSettings.h"

namespace vexor::test {
namespace {

// Follows the player's preferences from the profile file to the running game and back.
// ReadPreferences fills gaps with defaults and pulls values into range, WritePreferences stores
// them, and the settings window applies a change to the main window and saves it in one go. The
// plain tests work on a profile in a temporary folder; the fixture tests drive the real windows
// and then read the profile again. The effect speed lives outside the windows, so a test that
// changes it has to put 100 back. The language differs from the rest: it is stored at once but
// leaves the open interface as it is.
TEST(Preferences, AMissingOrBrokenKeyKeepsTheGameAsItWas) {
  QTemporaryDir folder;
  QSettings profile(folder.filePath("ORBANE.INI"), QSettings::IniFormat);
  const TPreferences none = ReadPreferences(profile);
  EXPECT_EQ(none.SoundVolume, 100);
  EXPECT_EQ(none.MusicVolume, 100);
  EXPECT_EQ(none.EffectSpeed, 100);
  EXPECT_TRUE(none.AskEndTurn);
  EXPECT_TRUE(none.AskInstallation);
  EXPECT_TRUE(none.HandOver);
  EXPECT_EQ(none.Language, "");

  const struct {
    const char* Key;
    const char* Stored;
    int SoundVolume, EffectSpeed;
  } cases[] = {
      {"SoundVolume", "40", 40, 100},    {"SoundVolume", "250", 100, 100}, {"SoundVolume", "-3", 0, 100},
      {"SoundVolume", "loud", 100, 100}, {"EffectSpeed", "200", 100, 200}, {"EffectSpeed", "0", 100, 25},
      {"EffectSpeed", "9000", 100, 400},
  };
  for (const auto& c : cases) {
    // Emptied for each case, or a SoundVolume left by an earlier row would spoil the 100 expected
    // in the EffectSpeed rows.
    profile.clear();
    profile.setValue(QString("VEXOR/") + c.Key, c.Stored);
    const TPreferences p = ReadPreferences(profile);
    // Numbers out of range go to the nearest limit, so 250 reads as 100 and -3 as 0. Text that is
    // no number, as in "loud", gives the default 100 rather than 0.
    EXPECT_EQ(p.SoundVolume, c.SoundVolume) << c.Key << "=" << c.Stored;
    // The speed is held between 25 and 400: a stored 0 reads as 25 and 9000 as 400.
    EXPECT_EQ(p.EffectSpeed, c.EffectSpeed) << c.Key << "=" << c.Stored;
  }

  TPreferences p;
  p.MusicVolume = 35;
  p.AskEndTurn = false;
  p.HandOver = false;
  p.Language = "de";
  WritePreferences(profile, p);
  // A second QSettings on the same path has to find what the first one was given, so the values
  // are not just remembered in p.
  QSettings again(folder.filePath("ORBANE.INI"), QSettings::IniFormat);
  const TPreferences read = ReadPreferences(again);
  EXPECT_EQ(read.MusicVolume, 35);
  EXPECT_FALSE(read.AskEndTurn);
  EXPECT_TRUE(read.AskInstallation);
  EXPECT_FALSE(read.HandOver);
  EXPECT_EQ(read.Language, "de");
  // The system's language again: the key goes, as a profile that never chose one has it.
  p.Language.clear();
  WritePreferences(profile, p);
  EXPECT_FALSE(profile.contains("VEXOR/Language"));
}

// A time is divided by the speed: 20 ms at 200% is 20 * 100 / 200 = 10. At 400% a wait of 1 ms
// would come to a quarter and is kept at 1, while 0 stays 0. The speed is limited first, so 1%
// counts as 25% and turns 100 ms into 400, and 1000% counts as 400% and gives 25.
TEST(EffectSpeed, ScalesTheEffectsTimesAndKeepsAWaitAWait) {
  const struct {
    int Percent, Ms, Expected;
  } cases[] = {{100, 20, 20}, {200, 20, 10}, {50, 20, 40}, {400, 1, 1}, {400, 0, 0}, {1, 100, 400}, {1000, 100, 25}};
  for (const auto& c : cases) {
    SetEffectSpeed(c.Percent);
    EXPECT_EQ(EffectMs(c.Ms), c.Expected) << c.Percent << "% of " << c.Ms;
  }
  // The speed outlasts the test, and later tests in the same process would run with the last
  // case's 1000.
  SetEffectSpeed(100);
}

class TfrmSettingsTest : public MainWindowTest {
 protected:
  void TearDown() override { SetEffectSpeed(100); }
};

TEST_F(TfrmSettingsTest, TheSwitchesAndSlidersTakeEffectAtOnceAndStayInTheProfile) {
  Frm->show();
  StartNewGame();
  auto* frm = new TfrmSettings(*Frm);  // the main window's child, gone with it
  TfrmSettings& d = *frm;
  d.show();
  EXPECT_EQ(d.cbSound->isChecked(), Game().State.SoundOn);
  EXPECT_EQ(d.cbAutoReserve->isChecked(), Game().State.AutoReserve);
  const bool soundWas = Game().State.SoundOn, autoWas = Game().State.AutoReserve;
  d.cbSound->click();
  EXPECT_EQ(Game().State.SoundOn, !soundWas);
  // The volume slider can be used just while the sound is on, so it follows the flag that the
  // click has turned over.
  EXPECT_EQ(d.sliderSound->isEnabled(), !soundWas);
  d.cbAutoReserve->click();
  EXPECT_EQ(Game().State.AutoReserve, !autoWas);
  d.sliderSound->setValue(40);
  d.sliderMusic->setValue(15);
  d.cbEffectSpeed->setCurrentIndex(d.cbEffectSpeed->findText("Fast"));
  d.cbAskEndTurn->click();
  EXPECT_EQ(Frm->Sound().Volume(), 40);
  EXPECT_EQ(Frm->Soundtrack().Volume(), 15);
  EXPECT_EQ(EffectSpeed(), 200);
  // Read while the settings window is still open: the values must reach the profile as they
  // change, without an OK or a close.
  const TPreferences kept = ReadPreferences(QSettings(Folder.filePath("ORBANE.INI"), QSettings::IniFormat));
  EXPECT_EQ(kept.SoundVolume, 40);
  EXPECT_EQ(kept.MusicVolume, 15);
  EXPECT_EQ(kept.EffectSpeed, 200);
  EXPECT_FALSE(kept.AskEndTurn);

  // The next run starts with them.
  Frm.reset();
  // The speed survives the main window, so without this line the 200 expected below could be a
  // leftover instead of a value loaded from the profile. The settings window went with Frm, and d
  // must not be used from here on.
  SetEffectSpeed(100);
  Frm = std::make_unique<TfrmMain>(Options());
  EXPECT_EQ(Frm->Sound().Volume(), 40);
  EXPECT_EQ(Frm->Soundtrack().Volume(), 15);
  EXPECT_EQ(EffectSpeed(), 200);
}

TEST_F(TfrmSettingsTest, ASwitchedOffQuestionIsNotAsked) {
  Frm->show();
  StartNewGame();
  const QString endTurn = QString::fromStdString(Message(TMsg::EndTurnNow));
  TPreferences p = ReadPreferences(Frm->ProfileSettings());
  p.AskEndTurn = false;
  p.HandOver = false;
  WritePreferences(Frm->ProfileSettings(), p);
  // Texts also holds what was asked while the game was started; the loop below looks just at what
  // came after this mark.
  const size_t before = Answers.Texts.size();
  Frm->pbEndTurnClick();
  Pump();
  EXPECT_EQ(Game().State.CurrentNation, nFrance);
  for (size_t i = before; i < Answers.Texts.size(); ++i) EXPECT_NE(Answers.Texts[i], endTurn);
  // Asked again once it is switched back on; No keeps the turn.
  p.AskEndTurn = true;
  WritePreferences(Frm->ProfileSettings(), p);
  // Queued before the click, because the question is answered while pbEndTurnClick is still
  // running.
  Answers.ThenButton(QMessageBox::No);
  Frm->pbEndTurnClick();
  Pump();
  EXPECT_EQ(Answers.Texts.back(), endTurn);
  EXPECT_EQ(Game().State.CurrentNation, nFrance);
}

TEST_F(TfrmSettingsTest, TheLanguagesAreTheShippedOnesAndTheChoiceWaitsForTheNextStart) {
  const QStringList codes = TfrmSettings::LanguageCodes();
  // Stops the test before codes[0] could read an empty list. Three is the least that can hold the
  // empty entry, "de" and "en".
  ASSERT_GE(codes.size(), 3);
  EXPECT_EQ(codes[0], "");
  EXPECT_TRUE(codes.contains("de"));
  EXPECT_TRUE(codes.contains("en"));
  EXPECT_EQ(codes.count("de"), 1);
  TfrmSettings d(*Frm);
  d.show();
  EXPECT_EQ(d.cbLanguage->itemText(0), "The system's language");
  EXPECT_EQ(d.cbLanguage->itemText(d.cbLanguage->findData("de")), "Deutsch");
  EXPECT_FALSE(d.lblLanguageNote->isVisible());
  d.cbLanguage->setCurrentIndex(d.cbLanguage->findData("de"));
  EXPECT_TRUE(d.lblLanguageNote->isVisible());
  // The code is saved as soon as the entry is picked, although the note has just appeared and the
  // window title stays English.
  EXPECT_EQ(Frm->ProfileSettings().value("VEXOR/Language").toString(), "de");
  // The interface keeps its language until then.
  EXPECT_EQ(d.windowTitle(), "Settings");
  // Entry 0 has the empty code. Choosing it takes the key out of the profile instead of storing an
  // empty text, and with the stored choice undone the note goes too.
  d.cbLanguage->setCurrentIndex(0);
  EXPECT_FALSE(d.lblLanguageNote->isVisible());
  EXPECT_FALSE(Frm->ProfileSettings().contains("VEXOR/Language"));
}

}  // namespace
}  // namespace vexor::test
