// SPDX-License-Identifier: GPL-3.0-or-later
// What the end-to-end tests share: the whole program as a player starts it (the main window
// with its start-up dialog, its profile, gallery and autosave in a folder of its own, the
// user's folders in Qt's test mode), clicks on buttons found by their captions, clicks on
// zones of the map, and the modal windows answered by what they are: a window by its
// caption, a message box by its text. Unlike the queue of ModalAnswers.h, whose answers go
// to windows in the order they come up, an answer here waits for its own window, and a
// window still open after its answer (the start-up dialog behind a refused file, System
// Functions behind the gallery) is answered again only by an answer meant for it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "flow/Game.h"
#include "ui/controls/TMapBoard.h"
#include "ui/windows/TfrmMain.h"

// Texts of the program in the tests' messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace vexor::test {

// A message box as the player saw it.
struct TSeenBox {
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
};

// The button of a window whose caption is text, '&' marks left out; nullptr when none is.
inline QAbstractButton* ButtonCaptioned(QWidget* window, const QString& text) {
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (b->isVisible() && b->text().remove('&') == QString(text).remove('&')) return b;
  return nullptr;
}

// Clicks the button captioned text as a player does; fails the test when there is none.
inline void ClickCaptioned(QWidget* window, const QString& text) {
  QAbstractButton* b = ButtonCaptioned(window, text);
  ASSERT_NE(b, nullptr) << "no button \"" << text.toStdString() << "\" in " << window->windowTitle().toStdString();
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

// In the New Game Options dialog: the row of the nation's name gets the computer player,
// whether its control is a toggle showing "Human"/"Computer" or a tick box.
inline void PlayByComputer(QWidget* dialog, const QString& nationName) {
  const QLabel* name = nullptr;
  for (const QLabel* l : dialog->findChildren<QLabel*>())
    if (QString(l->text()).remove(QChar('&')) == nationName) name = l;
  ASSERT_NE(name, nullptr) << nationName.toStdString();
  const int y = name->mapTo(dialog, name->rect().center()).y();
  QAbstractButton* toggle = nullptr;
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
    const QRect r(b->mapTo(dialog, QPoint(0, 0)), b->size());
    if (b->isVisible() && r.top() <= y && y <= r.bottom() && r.left() > name->mapTo(dialog, QPoint(0, 0)).x())
      toggle = b;
  }
  ASSERT_NE(toggle, nullptr) << "no control in the row of " << nationName.toStdString();
  if (auto* box = qobject_cast<QCheckBox*>(toggle)) {
    if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    ASSERT_TRUE(box->isChecked());
    return;
  }
  if (toggle->text() != "Computer") QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
  ASSERT_EQ(toggle->text(), "Computer");
}

// Answers modal windows as they come to the top: the first waiting answer meant for the
// window's key (its caption; a message box's text), else, for a window just shown, the
// default answer (Yes or the first button of a message box, Cancel in a file dialog, OK in
// any other dialog). A window that comes back to the top while still open waits for an
// answer meant for it; one that waits for 10 s fails the test and gets the default answer,
// so no test waits forever in a window's own loop.
class TPlayerAnswers : public QObject {
 public:
  using TAnswer = std::function<void(QWidget*)>;

  TPlayerAnswers() {
    Timer.setInterval(5);
    QObject::connect(&Timer, &QTimer::timeout, [this] { Tick(); });
    Timer.start();
    // A window hidden and shown again is a new showing, however quickly it comes back.
    qApp->installEventFilter(this);
  }
  ~TPlayerAnswers() override { qApp->removeEventFilter(this); }

  static QString KeyOf(const QWidget* w) {
    const auto* box = qobject_cast<const QMessageBox*>(w);
    return box ? box->text() : w->windowTitle();
  }

  void When(const QString& key, TAnswer answer) { Waiting.push_back({key, std::move(answer)}); }
  // The keys of the windows in the order they were shown, and the message boxes.
  std::vector<QString> Shown;
  std::vector<TSeenBox> Boxes;
  // The answers no window came for.
  QStringList Unused() const {
    QStringList keys;
    for (const auto& w : Waiting) keys << w.Key;
    return keys;
  }

  static void DefaultAnswer(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      (yes ? yes : box->buttons().first())->click();
    } else if (auto* files = qobject_cast<QFileDialog*>(w)) {
      files->reject();
    } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
      dialog->accept();
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) Forget(Open, watched);
    return false;
  }

 private:
  struct TWaiting {
    QString Key;
    TAnswer Answer;
  };
  using TWindows = std::vector<QPointer<QWidget>>;

  static bool Holds(const TWindows& list, const QObject* w) {
    return std::find_if(list.begin(), list.end(), [w](const QPointer<QWidget>& p) { return p == w; }) != list.end();
  }
  static void Forget(TWindows& list, const QObject* w) {
    list.erase(std::remove_if(list.begin(), list.end(), [w](const QPointer<QWidget>& p) { return !p || p == w; }),
               list.end());
  }

  void Tick() {
    QWidget* w = QApplication::activeModalWidget();
    if (w != Top) {
      Top = w;
      Since.start();
    }
    if (!w) return;
    const bool isNew = !Holds(Open, w);
    if (isNew) {
      Open.push_back(w);
      Shown.push_back(KeyOf(w));
      if (const auto* box = qobject_cast<const QMessageBox*>(w))
        Boxes.push_back({box->text(), box->icon(), box->standardButtons()});
    }
    if (Holds(Answering, w)) return;
    TAnswer answer;
    const QString key = KeyOf(w);
    const auto mine = std::find_if(Waiting.begin(), Waiting.end(), [&](const TWaiting& a) { return a.Key == key; });
    if (mine != Waiting.end()) {
      answer = std::move(mine->Answer);
      Waiting.erase(mine);
    } else if (isNew) {
      answer = DefaultAnswer;
    } else if (Since.elapsed() > 10000) {
      ADD_FAILURE() << "a window waited for an answer: " << key.toStdString();
      answer = DefaultAnswer;
    } else {
      return;
    }
    Answering.push_back(w);
    // Answered from the event loop, once the window's own loop runs.
    QTimer::singleShot(0, w, [this, w, answer] {
      answer(w);
      Forget(Answering, w);
      Since.start();
    });
  }

  QTimer Timer;
  std::deque<TWaiting> Waiting;
  TWindows Open;       // shown and seen, not hidden since
  TWindows Answering;  // an answer for them is under way
  QWidget* Top = nullptr;
  QElapsedTimer Since;  // since the top window changed or was last answered
};

// A file dialog answered as a player does: the path typed into its file name field, then
// its Open or Save button.
inline TPlayerAnswers::TAnswer ChooseFile(const QString& path) {
  return [path](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr) << w->windowTitle().toStdString();
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_TRUE(name && buttons) << "not the widget file dialog";
    name->setText(path);
    QPushButton* ok = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                      : QDialogButtonBox::Open);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
  };
}

class TPlayerSession : public ::testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(Folder.isValid());
    ASSERT_TRUE(WorkDir.isValid());
    // A current directory of its own, which the game never reads its files from.
    PreviousDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(WorkDir.path()));
  }

  void TearDown() override {
    EXPECT_TRUE(Answers.Unused().isEmpty()) << "no window came for: " << Answers.Unused().join(" | ").toStdString();
    if (Frm) {
      Frm->Game().State.GameOver = true;  // leaves without the save question
      Frm->close();
      Frm.reset();
    }
    QDir::setCurrent(PreviousDir);
  }

  TfrmMainOptions Options(bool firstActivation = true) const {
    TfrmMainOptions options;
    options.ProfilePath = Folder.filePath("ORBANE.INI");
    options.HighScoreFile = Folder.filePath("HISCORE.TXT");
    options.AutosaveFile = Folder.filePath("AUTOSAVE.VXG");
    options.SavesFolder = Folder.filePath("saves");
    options.FirstActivation = firstActivation;
    return options;
  }

  // The program as it starts: the main window shows and its first activation opens the
  // start-up dialog, which the queued answers handle.
  void StartProgram() {
    Frm = std::make_unique<TfrmMain>(Options());
    Frm->show();
  }

  TGame& Game() { return Frm->Game(); }
  int Zone(const char* code) { return Game().World.IndexOf(code); }

  // Waits, bounded, until the condition holds.
  static bool WaitFor(const std::function<bool()>& done, int ms = 10000) { return QTest::qWaitFor(done, ms); }

  // Where a zone's point is in the map's viewport, or nothing when it is scrolled away.
  std::optional<QPoint> OnScreen(int zone, int dx, int dy) {
    const TRect& r = Game().Tile(zone).Bounds;
    const QPoint inViewport = Frm->Panel2->mapTo(Frm->ScrollBox1->viewport(), QPoint(r.Left + dx, r.Top + dy));
    if (!Frm->ScrollBox1->viewport()->rect().contains(inViewport)) return std::nullopt;
    return inViewport;
  }

  // A click on the map at a point of the zone, as the mouse gives it: it must be in view.
  void ClickZone(int zone) {
    const TRect& r = Game().Tile(zone).Bounds;
    const QPoint at(r.Left + r.Width / 2, r.Top + r.Height / 2);
    ASSERT_EQ(Frm->Panel2->ZoneAt(at), zone);
    ASSERT_TRUE(OnScreen(zone, r.Width / 2, r.Height / 2)) << Game().Tile(zone).TileName;
    QTest::mouseClick(Frm->Panel2, Qt::LeftButton, {}, at);
  }

  // The message box of this text gets the given button
  // (the first of its buttons without one).
  void WhenBox(const QString& text, std::optional<QMessageBox::StandardButton> press = std::nullopt) {
    Answers.When(text, [press](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr) << w->windowTitle().toStdString();
      QAbstractButton* b = press ? box->button(*press) : box->buttons().first();
      ASSERT_NE(b, nullptr);
      QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    });
  }
  // The window of this caption gets a click on the button captioned button.
  void WhenClick(const QString& caption, const QString& button) {
    Answers.When(caption, [button](QWidget* w) { ClickCaptioned(w, button); });
  }

  // The message boxes the program showed, by their texts, in order.
  std::vector<QString> ShownBoxes() const {
    std::vector<QString> texts;
    for (const TSeenBox& b : Answers.Boxes) texts.push_back(b.Text);
    return texts;
  }

  QTemporaryDir Folder;   // profile, gallery, autosave, saved games
  QTemporaryDir WorkDir;  // the current directory while the program runs
  QString PreviousDir;
  TPlayerAnswers Answers;
  std::unique_ptr<TfrmMain> Frm;
};

}  // namespace vexor::test
