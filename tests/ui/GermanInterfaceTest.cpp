// SPDX-License-Identifier: GPL-3.0-or-later
// The game in German: the windows speak German from the start-up dialog on, Qt's own
// dialogs too, and what the game saves does not depend on the language it was played in.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

#include "PlayerSession.h"
#include "model/ProgramDirectory.h"
#include "ui/ApplicationSetup.h"
#include "ui/Translations.h"
#include "ui/windows/THelpViewer.h"

namespace vexor::test {
namespace {

// The texts a player clicks and reads, in one language.
struct TLanguageTexts {
  QString Language;
  QString NewGameButton, NewGameCaption, NewTurnCaption, SystemCaption, SaveButton, SaveCaption;
  QString EndTurnQuestion, ComputerCaption, ReturnButton;
  std::vector<QString> ComputerNations;
};

const TLanguageTexts English{"en",
                             "Begin a &New Game",
                             "New Game Options",
                             "New Turn Events",
                             "System Functions",
                             "&Save the Game",
                             "Save Game",
                             "End Your Turn Now?",
                             "Computer Player",
                             "Return to the &Game",
                             {"United States", "United Kingdom", "France", "Italy", "Japan"}};
const TLanguageTexts German{"de",
                            "Ein &neues Spiel beginnen",
                            "Optionen für ein neues Spiel",
                            "Ereignisse der neuen Spielrunde",
                            "Systemfunktionen",
                            "Spiel &speichern",
                            "Spiel speichern",
                            "Zug jetzt beenden?",
                            "Computerspieler",
                            "&Zurück zum Spiel",
                            {"Vereinigte Staaten", "Vereinigtes Königreich", "Frankreich", "Italien", "Japan"}};

class GermanInterfaceTest : public TPlayerSession {
 protected:
  void TearDown() override {
    TPlayerSession::TearDown();
    InstallTranslators("en");
  }

  // German comes from the system's locale when the test runs under a German LANG, else
  // from the profile's Language key, the way the program chooses at start.
  static void UseLanguage(const QString& language) {
    const bool systemIsGerman = QLocale::system().language() == QLocale::German;
    const QString chosen = ChosenLanguage(language == "de" && systemIsGerman ? QString() : language);
    ASSERT_EQ(QLocale(chosen).language() == QLocale::German, language == "de") << chosen.toStdString();
    EXPECT_EQ(InstallTranslators(chosen), language == "de");
  }

  // Plays the opening as a person does in the given language: a new game with Germany and
  // the USSR for people, Germany ends its turn, and the game is saved; returns the file.
  // Each language plays with a profile, gallery and autosave of its own.
  QByteArray PlayAndSave(const TLanguageTexts& texts, const QTemporaryDir& folder) {
    const QString file = folder.filePath("TURN1.VXG");
    UseLanguage(texts.Language);
    WhenClick(GameCaption(), texts.NewGameButton);
    Answers.When(texts.NewGameCaption, [this, texts](QWidget* w) {
      for (const QString& nation : texts.ComputerNations) PlayByComputer(w, nation);
      Frm->Game().Rng.Seed(1940);
      ClickCaptioned(w, "&OK");
    });
    Answers.When(texts.NewTurnCaption, [this](QWidget* w) {
      if (auto* memo = w->findChild<QPlainTextEdit*>("memoEvent")) EventText = memo->toPlainText();
      static_cast<QDialog*>(w)->accept();
    });
    TfrmMainOptions options = Options();
    options.ProfilePath = folder.filePath("ORBANE.INI");
    options.HighScoreFile = folder.filePath("HISCORE.TXT");
    options.AutosaveFile = folder.filePath("AUTOSAVE.VXG");
    options.SavesFolder = folder.filePath("saves");
    Frm = std::make_unique<TfrmMain>(options);
    Frm->show();
    EXPECT_TRUE(WaitFor([&] { return Game().State.Turn == 1 && !QApplication::activeModalWidget(); }));
    WhenBox(texts.EndTurnQuestion, QMessageBox::Yes);
    // France's and Italy's turns, in the computer player's window that closes itself.
    for (int computer = 0; computer < 2; ++computer)
      Answers.When(texts.ComputerCaption, [](QWidget* w) {
        auto* autoClose = w->findChild<QCheckBox*>("cbAutoClose");
        ASSERT_NE(autoClose, nullptr);
        if (!autoClose->isChecked())
          QTest::mouseClick(autoClose, Qt::LeftButton, {}, QPoint(8, autoClose->height() / 2));
        EXPECT_TRUE(WaitFor([w] { return !w->isVisible(); }, 5000));
      });
    QTest::mouseClick(Frm->pbEndTurn, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return Game().State.CurrentNation == nUSSR && !QApplication::activeModalWidget(); }));
    WhenClick(texts.SystemCaption, texts.SaveButton);
    Answers.When(texts.SaveCaption, [this, file](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      if (auto* look = dialog->findChild<QLabel*>("lookInLabel")) FileDialogLabel = look->text();
      if (auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox"))
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel)) FileDialogCancel = cancel->text();
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);
      static_cast<QDialog*>(dialog)->accept();
    });
    WhenClick(texts.SystemCaption, texts.ReturnButton);
    QTest::mouseClick(Frm->pbSystem, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(file) && !QApplication::activeModalWidget(); }));
    PlayerName = Frm->lblPlayer->text();
    QFile saved(file);
    return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
  }

  QString EventText, FileDialogLabel, FileDialogCancel, PlayerName;
};

TEST_F(GermanInterfaceTest, TheWindowsAndQtsDialogsSpeakGerman) {
  const QByteArray saved = PlayAndSave(German, Folder);
  ASSERT_FALSE(saved.isEmpty());
  // The start-up dialog and New Game Options were found and clicked by their German texts.
  EXPECT_TRUE(EventText.startsWith("In Osteuropa herrscht große Spannung.")) << EventText.toStdString();
  EXPECT_EQ(PlayerName, "UdSSR");
  const std::vector<QString> boxes = ShownBoxes();
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), German.EndTurnQuestion), boxes.end());
  // Qt's own file dialog, from Qt's translations.
  EXPECT_EQ(FileDialogLabel, "Suchen in:");
  EXPECT_EQ(FileDialogCancel.remove('&'), "Abbrechen");
}

TEST_F(GermanInterfaceTest, AGamePlayedInGermanSavesWhatTheSameGameSavesInEnglish) {
  const QByteArray english = PlayAndSave(English, Folder);
  EXPECT_EQ(PlayerName, "USSR");
  EXPECT_TRUE(EventText.startsWith("Tensions are high in Eastern Europe.")) << EventText.toStdString();
  Frm->Game().State.GameOver = true;  // leaves without the save question
  Frm->close();
  Frm.reset();
  QTemporaryDir germanFolder;
  ASSERT_TRUE(germanFolder.isValid());
  const QByteArray german = PlayAndSave(German, germanFolder);
  EXPECT_EQ(PlayerName, "UdSSR");
  ASSERT_FALSE(english.isEmpty());
  EXPECT_TRUE(english == german) << english.size() << " bytes in English, " << german.size() << " in German";
  // The profile keeps the game's own words: New Game Options written in German read the
  // same in English.
  Frm.reset();
  const QSettings inEnglish(Folder.filePath("ORBANE.INI"), QSettings::IniFormat);
  const QSettings inGerman(germanFolder.filePath("ORBANE.INI"), QSettings::IniFormat);
  for (int row = 1; row <= NationCount; ++row) {
    const QString key = QString("VEXOR/Control%1").arg(row);
    EXPECT_FALSE(inEnglish.value(key).toString().isEmpty()) << key.toStdString();
    EXPECT_EQ(inGerman.value(key).toString(), inEnglish.value(key).toString()) << key.toStdString();
  }
}

// Texts the rules compose from pieces are translated as whole sentences, in the word order,
// the forms and the plurals of the language; what no sentence knows, piece by piece.
TEST_F(GermanInterfaceTest, ComposedTextsAreTranslatedAsWholeSentences) {
  UseLanguage("de");
  const struct {
    std::string English;
    const char* Context;
    QString German;
  } cases[] = {
      {"Turn 1, Spring 1940", MessagesContext, "Spielrunde 1, Frühjahr 1940"},
      {"Waiting for Germany...", MessagesContext, "Warten auf Deutschland …"},
      {"Waiting for Germany", MessagesContext, "Warten auf Deutschland"},  // no sentence: piece by piece
      {"Germany has discovered the secret of atomic power.", EventTextsContext,
       "Deutschland: Das Geheimnis der Atomkraft ist entdeckt."},
      {"Build a Factory for 15 Resources", MessagesContext, "Eine Fabrik für 15 Ressourcen bauen"},
      {"German Computer Player has Completed its Turn", MessagesContext,
       "Der deutsche Computerspieler hat seinen Zug beendet"},
      {"Soviet forces attack Poland!", MessagesContext, "Sowjetische Truppen greifen Polen an!"},
      {"Italian fleet engages enemy fleet near !", MessagesContext,
       "Die italienische Flotte stellt eine feindliche Flotte!"},
      {"US Bombers have bombed Eastern United States!", MessagesContext,
       "Amerikanische Bomber haben Östliche USA bombardiert!"},
      {"2 Fighter, 1 Bomber Destroyed by AA Fire!", MessagesContext, "2 Jäger, 1 Bomber durch Flakfeuer vernichtet!"},
      {"1 Submarine, 3 Submarine Destroyed by AA Fire!", MessagesContext,
       "1 U-Boot, 3 U-Boote durch Flakfeuer vernichtet!"},
      {"2 Infantry , 1 Armor eliminated by Shore Bombardment!", MessagesContext,
       "2 Infanterie, 1 Panzer durch Küstenbeschießung vernichtet!"},
      {"Poland's Value is reduced by 1200", MessagesContext, "Der Wert von Polen sinkt um 1.200"},
      {"Turn On So&und", MessagesContext, "Ge&räusche einschalten"},
      {"Paris", MessagesContext, "Paris"},  // no zone
      {"", MessagesContext, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GameText(c.English, c.Context), c.German) << c.English;
}

// The manual follows the language when the data folder has it in that language.
TEST_F(GermanInterfaceTest, TheManualFollowsTheLanguageWhenItIsThere) {
  QTemporaryDir user;
  ASSERT_TRUE(QDir(user.path()).mkpath("help"));
  QFile german(user.filePath("help/vexor_de.html"));
  ASSERT_TRUE(german.open(QIODevice::WriteOnly));
  german.write("<html><body>Handbuch</body></html>");
  german.close();
  const std::string previous = UserDataFolder();
  SetUserDataFolder(user.path().toStdString());
  UseLanguage("de");
  EXPECT_EQ(THelpViewer::ManualPath(), german.fileName());
  UseLanguage("en");
  EXPECT_TRUE(THelpViewer::ManualPath().endsWith("help/vexor.html")) << THelpViewer::ManualPath().toStdString();
  SetUserDataFolder(previous);
}

}  // namespace
}  // namespace vexor::test
