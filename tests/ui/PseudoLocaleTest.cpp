// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo-language: every text the game knows is translated into itself with accented
// letters and brackets ("⟦Ëñđ Ŧüřñ⟧"), Qt's own texts too. The windows of a game's turns
// are opened under it; any plain ASCII letter they show is a text that never went through
// the translations — a text not marked, or one glued together from pieces.
#include <QAbstractButton>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTranslator>
#include <set>

#include "MainWindowFixture.h"
#include "military/AssignReserves.h"
#include "ui/TTurnNotifier.h"
#include "ui/Translations.h"
#include "ui/controls/TOwnerDrawListBox.h"
#include "ui/windows/TfrmAbout.h"
#include "ui/windows/TfrmAgainstComputer.h"
#include "ui/windows/TfrmBuild.h"
#include "ui/windows/TfrmComputer.h"
#include "ui/windows/TfrmDeployment.h"
#include "ui/windows/TfrmGrant.h"
#include "ui/windows/TfrmHandOver.h"
#include "ui/windows/TfrmHiScore.h"
#include "ui/windows/TfrmLegend.h"
#include "ui/windows/TfrmNetwork.h"
#include "ui/windows/TfrmNewGame.h"
#include "ui/windows/TfrmNewTurn.h"
#include "ui/windows/TfrmProduction.h"
#include "ui/windows/TfrmReserves.h"
#include "ui/windows/TfrmScores.h"
#include "ui/windows/TfrmSettings.h"
#include "ui/windows/TfrmShortcuts.h"
#include "ui/windows/TfrmSplash.h"
#include "ui/windows/TfrmSystem.h"
#include "ui/windows/TfrmUnitList.h"
#include "ui/windows/TfrmWaiting.h"

namespace vexor::test {
namespace {

// Qt's own texts (its contexts are its class names) are translated by Qt's translations
// in a real language; here they are made pseudo like the game's.
class TPseudoTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    const QString game = QTranslator::translate(context, source, disambiguation, n);
    if (!game.isNull() || !context || context[0] != 'Q') return game;
    return Pseudo(QString::fromUtf8(source));
  }
  bool isEmpty() const override { return false; }

  static QString Pseudo(const QString& text) {
    static const QString plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const QString accented = QString::fromUtf8("áƀçđéƒğħíĵķłɱñöþǫřšŧüṽŵẋýžÁƁÇĐÉƑĞĦÍĴĶŁṀÑÖÞǪŘŠŦÜṼŴẊÝŽ");
    QString out = text;
    for (QChar& c : out)
      if (const qsizetype at = plain.indexOf(c); at >= 0) c = accented[at];
    return QString::fromUtf8("⟦") + out + QString::fromUtf8("⟧");
  }
};

// Names that are the same in every language: the game's own, and what a person typed.
QString WithoutProperNames(QString text) {
  static const QRegularExpression names(R"(Vexor|VXG|\bGNU\b|\bGPL\b)");
  return text.remove(names);
}

class PseudoLocaleTest : public MainWindowTest {
 protected:
  void SetUp() override {
    if (QString(VEXOR_PSEUDO_QM).isEmpty()) GTEST_SKIP() << "no pseudo-translation (python3 missing)";
    ASSERT_TRUE(Pseudo.load(VEXOR_PSEUDO_QM)) << VEXOR_PSEUDO_QM;
    QCoreApplication::installTranslator(&Pseudo);
    MainWindowTest::SetUp();
    Modal.setInterval(5);
    QObject::connect(&Modal, &QTimer::timeout, [this] { AnswerModal(); });
    Modal.start();
  }
  void TearDown() override {
    Modal.stop();
    Frm.reset();
    QCoreApplication::removeTranslator(&Pseudo);
  }

  // A shown text, with what in it did not come from a translation.
  void Check(const QString& where, QString text) {
    if (QTextDocumentFragment::fromHtml(text).toPlainText() != text && Qt::mightBeRichText(text))
      text = QTextDocumentFragment::fromHtml(text).toPlainText();
    static const QRegularExpression ascii("[A-Za-z]");
    if (WithoutProperNames(text).contains(ascii)) Untranslated.insert((where + ": \"" + text + "\"").toStdString());
  }

  void CheckChart(const QString& where, QChartView* view) {
    QChart* chart = view->chart();
    Check(where + " title", chart->title());
    for (QAbstractSeries* series : chart->series()) Check(where + " series", series->name());
    for (QAbstractAxis* axis : chart->axes()) {
      Check(where + " axis", axis->titleText());
      if (auto* bars = qobject_cast<QBarCategoryAxis*>(axis))
        for (const QString& c : bars->categories()) Check(where + " category", c);
      if (auto* labels = qobject_cast<QCategoryAxis*>(axis))
        for (const QString& c : labels->categoriesLabels()) Check(where + " label", c);
    }
  }

  // Every text the window shows now: captions, buttons, fields, logs, lists, charts, hints.
  void CheckWindow(QWidget* window) {
    const QString name = window->objectName().isEmpty() ? window->metaObject()->className() : window->objectName();
    Check(name + " title", window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window)) continue;
      const QString where = name + "." + (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
      Check(where + " hint", w->toolTip());
      if (auto* label = qobject_cast<QLabel*>(w)) Check(where, label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(w)) Check(where, button->text());
      if (auto* field = qobject_cast<QLineEdit*>(w)) Check(where, field->text());
      if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) Check(where, memo->toPlainText());
      if (auto* group = qobject_cast<QGroupBox*>(w)) Check(where, group->title());
      // A language is named in its own words, whatever the interface speaks: the list of
      // languages translates only its first entry, the system's.
      if (auto* box = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < (box->objectName() == "cbLanguage" ? std::min(box->count(), 1) : box->count()); ++i)
          Check(where, box->itemText(i));
      // Lists drawn by their windows hold keys, not the texts they draw.
      if (auto* list = qobject_cast<QListWidget*>(w); list && !qobject_cast<TOwnerDrawListBox*>(w))
        for (int i = 0; i < list->count(); ++i) Check(where, list->item(i)->text());
      if (auto* chart = qobject_cast<QChartView*>(w)) CheckChart(where, chart);
    }
  }

  void Show(QWidget* window) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    CheckWindow(window);
    window->hide();
  }

  // Each modal window is checked as it stands, then answered as a person would; the
  // computer's window once its turn is played and its log written.
  void AnswerModal() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || Answered.count(w)) return;
    if (auto* computer = qobject_cast<TfrmComputer*>(w)) {
      if (!computer->pbClose->isVisible()) return;
      ComputerTurns.insert(Game().State.CurrentNation);
      EXPECT_FALSE(computer->memoComputer->toPlainText().isEmpty());
    }
    Answered.insert(w);
    CheckWindow(w);
    QTimer::singleShot(0, w, [this, w] {
      Answered.erase(w);
      if (auto* computer = qobject_cast<TfrmComputer*>(w))
        computer->pbClose->click();
      else
        TModalAnswers::DefaultAnswer(w);
    });
  }

  TPseudoTranslator Pseudo;
  QTimer Modal;
  std::set<QWidget*> Answered;
  std::set<std::string> Untranslated;
  std::set<int> ComputerTurns;  // the nations whose computer window was checked
};

TEST_F(PseudoLocaleTest, EveryWindowOfAGameShowsOnlyTranslatedText) {
  Frm->show();

  // Germany is a person; France and Italy, who move next, are the computer.
  TNewGameOptions options;
  options.Computer[nFrance] = options.Computer[nItaly] = true;
  ASSERT_TRUE(Game().ApplyNewGameOptions(options));
  Game().StartGame(true, false);
  Pump();

  // The main window in its states: nothing selected, a zone selected, a move armed.
  CheckWindow(Frm.get());
  Frm->tileWesternUSAClick(Game().World.IndexOf("GER"));
  Pump();
  CheckWindow(Frm.get());
  Frm->tileWesternUSAClick(Game().World.IndexOf("GER"));
  Pump();
  CheckWindow(Frm.get());
  Frm->tileWesternUSAClick(Game().World.IndexOf("GER"));
  Pump();

  for (QWidget* window : std::initializer_list<QWidget*>{
           Frm->frmBuild, Frm->frmNewGame, Frm->frmSystem, Frm->frmProduction, Frm->frmScores, Frm->frmGrant,
           Frm->frmAbout, Frm->frmHiScore, Frm->frmDeployment, Frm->frmUnitList, Frm->frmNewTurn})
    Show(window);
  const std::optional<TAssignReserves> split = Game().OpenAssignReserves();
  ASSERT_TRUE(split);
  TfrmReserves reserves(Game(), *split, Frm.get());
  Show(&reserves);
  TfrmSplash splash(Game(), Frm.get());
  Show(&splash);
  TfrmNetwork network(Game(), Frm.get());
  Show(&network);
  TfrmAgainstComputer against(Game(), nullptr, Frm.get());
  Show(&against);
  TfrmSettings settings(*Frm);
  Show(&settings);
  TfrmShortcuts shortcuts(*Frm);
  Show(&shortcuts);
  TfrmLegend legend(Frm.get());
  Show(&legend);
  TfrmHandOver handOver(nUSSR, Frm.get());
  Show(&handOver);

  // Texts the rules compose, as their message boxes show them.
  for (const char* composed :
       {"2 Fighter, 1 Bomber Destroyed by AA Fire!", "2 Infantry , 1 Armor eliminated by Shore Bombardment!",
        "3 Production Point Damage!", "Germany's Value is reduced by 4", "Build a Factory for 15 Resources",
        "The Allies have met their Victory Conditions!", "Hi Score Germany: 120"})
    Game().View.ShowMessage(composed, TMsgKind::Information, TMsgButtons::Ok);

  // The turn's end, and the computer's two turns with their logs.
  Frm->pbEndTurn->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Game().State.CurrentNation == nUSSR; }, 60000));
  Pump();
  // Each computer turn's window is checked where the timer catches it open (on a loaded
  // machine one may pass between two looks); the window and its log are the same for all.
  EXPECT_FALSE(ComputerTurns.empty());
  CheckWindow(Frm.get());

  // The network game's waiting and its notification.
  Check("notification", TTurnNotifier::Summary());
  Check("notification", TTurnNotifier::Body(GameText(NationName(nUSSR)), 2));
  Check("notification", TTurnNotifier::Action());
  Check("waiting", TfrmWaiting::FileAgeText(3 * 60));

  for (const std::string& text : Untranslated) ADD_FAILURE() << text;
}

}  // namespace
}  // namespace vexor::test
