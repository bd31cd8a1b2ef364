// SPDX-License-Identifier: GPL-3.0-or-later
// "Your turn" on the desktop: a private session bus with a stand-in notification service
// that records the calls. The notification names the nation and the game turn, a click
// brings the game's window forward, nothing is sent where no service runs, and the waiting
// screen sends it only for a person's turn that comes while no game window is active.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "DialogShots.h"
#include "NetworkTestSupport.h"
#include "drivers/HeadlessView.h"
#include "flow/NetworkFixture.h"
#include "persistence/SavedGame.h"
#include "ui/TTurnNotifier.h"
#include "ui/Translations.h"
#include "ui/controls/TElasticPanel.h"
#include "ui/windows/TfrmWaiting.h"

namespace vexor::test {
namespace {

// A dbus-daemon of the test's own, and the test's connection to it.
class TTurnNotifierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus)";
    Daemon.start(daemon, {"--session", "--nofork", "--print-address=1"});
    ASSERT_TRUE(Daemon.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Daemon.canReadLine(); }, 5000)) << "no bus address";
    Address = QString::fromUtf8(Daemon.readLine()).trimmed();
    Bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(Address, ConnectionName()));
    ASSERT_TRUE(Bus->isConnected()) << Address.toStdString();
  }

  void TearDown() override {
    for (QProcess* p : {&Stub, &Daemon})
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
    Bus.reset();
    QDBusConnection::disconnectFromBus(ConnectionName());
  }

  static QString ConnectionName() { return "vexor-notifier-test"; }

  void StartStub(bool click) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", Address);
    Stub.setProcessEnvironment(env);
    Stub.start(VEXOR_NOTIFICATION_STUB_PATH,
               click ? QStringList{Log(), "--click-when", ClickFile()} : QStringList{Log()});
    ASSERT_TRUE(Stub.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Stub.canReadLine(); }, 5000))
        << Stub.readAllStandardError().toStdString();
    ASSERT_EQ(Stub.readLine().trimmed(), "ready");
  }

  QString Log() const { return Scratch.filePath("notifications.jsonl"); }
  // Created, it makes the stand-in click the last notification.
  QString ClickFile() const { return Scratch.filePath("click"); }

  // The calls the service has had.
  std::vector<QJsonObject> Calls() const {
    std::vector<QJsonObject> calls;
    QFile file(Log());
    if (!file.open(QIODevice::ReadOnly)) return calls;
    for (const QByteArray& line : file.readAll().split('\n'))
      if (!line.isEmpty()) calls.push_back(QJsonDocument::fromJson(line).object());
    return calls;
  }

  QTemporaryDir Scratch;
  QProcess Daemon, Stub;
  QString Address;
  std::unique_ptr<QDBusConnection> Bus;
};

TEST_F(TTurnNotifierTest, TheNotificationNamesTheNationAndTheGameTurnAndReplacesTheLastOne) {
  StartStub(false);
  TTurnNotifier notifier(*Bus);
  ASSERT_TRUE(notifier.Notify("Germany", 5));
  ASSERT_TRUE(QTest::qWaitFor([this] { return Calls().size() == 1; }, 5000));
  const QJsonObject first = Calls()[0];
  EXPECT_EQ(first["app"].toString(), "Vexor");
  EXPECT_EQ(first["summary"].toString(), "Your turn");
  EXPECT_EQ(first["body"].toString(), "Germany is to move in game turn 5.");
  EXPECT_EQ(first["actions"].toArray().first().toString(), "default") << "a click on it is an action";
  EXPECT_EQ(first["desktopEntry"].toString(), "org.vexor.Vexor") << "the desktop entry's id";
  EXPECT_EQ(first["icon"].toString(), "org.vexor.Vexor") << "the installed icon's name";
  EXPECT_EQ(first["replaces"].toInt(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return notifier.LastNotification() != 0; }, 5000)) << "the service's answer";
  ASSERT_TRUE(notifier.Notify("United States", 6));
  ASSERT_TRUE(QTest::qWaitFor([this] { return Calls().size() == 2; }, 5000));
  EXPECT_EQ(Calls()[1]["body"].toString(), "United States is to move in game turn 6.");
  EXPECT_EQ(Calls()[1]["replaces"].toInt(), first["id"].toInt()) << "one notification of the game at a time";
}

// The desktop shows the notification in the player's language: title, body and button.
TEST_F(TTurnNotifierTest, TheNotificationSpeaksThePlayersLanguage) {
  struct TCase {
    const char* Language;
    const char* Summary;
    const char* Body;
    const char* Action;
  };
  const TCase cases[] = {
      {"en", "Your turn", "Germany is to move in game turn 5.", "Show the game"},
      {"de", "Sie sind am Zug", "Spielrunde 5: Deutschland ist am Zug.", "Spiel zeigen"},
      {"fr", "À vous de jouer", "Tour de jeu 5\u00a0: Allemagne, à vous de jouer.", "Afficher la partie"},
      {"ru", "Ваш ход", "Раунд 5. Очередь хода: Германия.", "Показать игру"},
  };
  const auto english = qScopeGuard([] { InstallTranslators("en"); });
  StartStub(false);
  TTurnNotifier notifier(*Bus);
  for (const TCase& c : cases) {
    InstallTranslators(c.Language);
    const size_t before = Calls().size();
    ASSERT_TRUE(notifier.Notify(GameText("Germany"), 5)) << c.Language;
    ASSERT_TRUE(QTest::qWaitFor([&] { return Calls().size() == before + 1; }, 5000)) << c.Language;
    const QJsonObject call = Calls().back();
    EXPECT_EQ(call["summary"].toString(), c.Summary) << c.Language;
    EXPECT_EQ(call["body"].toString(), c.Body) << c.Language;
    EXPECT_EQ(call["actions"].toArray().at(1).toString(), c.Action) << c.Language;
  }
}

TEST_F(TTurnNotifierTest, NothingIsSentWhereNoServiceRunsOrNoBusIs) {
  TTurnNotifier notifier(*Bus);
  EXPECT_FALSE(notifier.Notify("Germany", 1)) << "no notification service on the bus";
  const QDBusConnection none = QDBusConnection::connectToBus("unix:path=" + Scratch.filePath("no-bus"), "vexor-no-bus");
  TTurnNotifier nowhere(none);
  EXPECT_FALSE(nowhere.Notify("Germany", 1));
  QDBusConnection::disconnectFromBus("vexor-no-bus");
}

// The USA's program waits in the background for Germany's; the file hands it the USA's
// turn, the notification comes, and its click brings the main window forward.
TEST_F(TTurnNotifierTest, TheWaitingScreenTellsAPersonsTurnInTheBackgroundAndTheClickRaisesTheGame) {
  StartStub(true);
  const std::string path = (Scratch.filePath("shared.VXG")).toStdString();
  {
    THeadlessView view;
    TGame germany(view, 3);
    ChoosePeople(germany, {nNaziGermany, nUSA});
    germany.State.NetworkFile = path;
    germany.StartGame(true, true);
  }
  THeadlessView view;
  TGame game(view, 11);
  ASSERT_TRUE(LoadGame(path, game.State, game.World, view));
  game.State.NetworkGame = true;
  game.State.NetworkFile = path;
  game.State.LocalNations = Nations({nUSA});

  QWidget main;
  main.setObjectName("main");
  TfrmWaiting frm(game, &main);
  TTurnNotifier notifier(*Bus);
  frm.SetNotifier(&notifier);
  QSignalSpy clicks(&notifier, &TTurnNotifier::Clicked);

  // Handed over while the window is active (the player looks at it): no notification.
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }, 5000));
  WriteSharedFile(path, nUSA);
  frm.ShowWaiting(nNaziGermany);
  ASSERT_TRUE(QTest::qWaitFor([&] { return game.State.CurrentNation == nUSA && !frm.isVisible(); }, 10000));
  QTest::qWait(300);
  EXPECT_TRUE(Calls().empty());

  // The same in the background: the notification, then its click.
  game.State.TurnStep = 1;
  game.State.CurrentNation = nNaziGermany;
  ASSERT_TRUE(WriteFileAtomically(path, EncodeSavedGame(game.State, game.World)));
  TGameState next = game.State;  // Germany's program has played game turn 2 up to the UK
  next.Turn = 2;
  next.TurnStep = static_cast<uint8_t>(StepOfNation(nUSA));
  next.CurrentNation = nUSA;
  next.ProductionHistory.push_back(THistoryRecord{});
  next.ValueHistory.push_back(next.ValueHistory.back());
  ASSERT_TRUE(WriteFileAtomically(path, EncodeSavedGame(next, game.World)));
  // The player works in another program: nothing of the game is active, not even the
  // waiting screen that the offscreen platform activates when it shows.
  QTimer elsewhere;
  QObject::connect(&elsewhere, &QTimer::timeout, [] { QApplication::setActiveWindow(nullptr); });
  elsewhere.start(10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == nullptr; }, 5000));
  frm.ShowWaiting(nNaziGermany);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Calls().size() == 1; }, 10000));
  EXPECT_EQ(Calls()[0]["body"].toString(), "United States is to move in game turn 2.");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !frm.isVisible(); }, 5000));
  elsewhere.stop();
  QApplication::setActiveWindow(nullptr);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  EXPECT_EQ(clicks.count(), 0);
  QFile(ClickFile()).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 1; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }, 5000));
}

// The screen's line on the shared file's age, as it stands when shown.
TEST(TfrmWaitingAge, TheScreenSaysHowLongAgoTheSharedFileChanged) {
  QTemporaryDir scratch;
  const std::string path = scratch.filePath("shared.VXG").toStdString();
  TDialogGame g;
  ASSERT_TRUE(SaveGame(path, g.Game.State, g.Game.World, g.View));
  g.Game.State.NetworkGame = true;
  g.Game.State.NetworkFile = path;
  g.Game.State.LocalNations = Nations({nUSA});
  const auto threeMinutesAgo = std::chrono::system_clock::now() - std::chrono::seconds(190);
  const timespec when{std::chrono::system_clock::to_time_t(threeMinutesAgo), 0};
  const timespec times[2] = {when, when};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  TfrmWaiting frm(g.Game);
  frm.Prepare(nNaziGermany);
  frm.Wait().Begin();
  frm.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !frm.lblChanged->text().isEmpty(); }, 5000));
  EXPECT_EQ(frm.lblChanged->text(), "The shared file last changed 3 minutes ago.");
  EXPECT_EQ(frm.lblChanged->parentWidget(), static_cast<QWidget*>(frm.panelWaiting));
  EXPECT_LT(frm.lblWaiting->geometry().bottom(), frm.lblChanged->geometry().top());
  EXPECT_LT(frm.lblChanged->geometry().bottom(), frm.pbExitNetwork->geometry().top());
  SaveShot(frm, "frmWaitingAge");
  frm.hide();
}

}  // namespace
}  // namespace vexor::test
