// What the end-to-end tests share: the whole program as a player starts it (the main window
// with its start-up dialog, its profile, gallery and autosave in a folder of its own, the
// user's folders in Qt's test mode), clicks on buttons found by their captions, clicks on
// zones of the map, and the message boxes as they were shown.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <ostream>

#include "ModalAnswers.h"
#include "flow/Game.h"
#include "ui/TMapBoard.h"
#include "ui/TfrmMain.h"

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
    if (l->text() == nationName) name = l;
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

// A file dialog answered as a player does: the path typed into its file name field, then
// its Open or Save button.
inline TModalAnswers::TAnswer ChooseFile(const QString& path) {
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
    // The files the game reads from the current directory are looked for there first.
    PreviousDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(WorkDir.path()));
  }

  void TearDown() override {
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

  // The next message box: its text, kind and buttons kept, then the given button pressed
  // (the first of its buttons without one).
  void ThenBox(std::optional<QMessageBox::StandardButton> press = std::nullopt) {
    Answers.Then([this, press](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr) << "a message box was expected, not " << w->windowTitle().toStdString();
      Boxes.push_back({box->text(), box->icon(), box->standardButtons()});
      QAbstractButton* b = press ? box->button(*press) : box->buttons().first();
      ASSERT_NE(b, nullptr);
      QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    });
  }

  QTemporaryDir Folder;   // profile, gallery, autosave, saved games
  QTemporaryDir WorkDir;  // the current directory while the program runs
  QString PreviousDir;
  TModalAnswers Answers;
  std::vector<TSeenBox> Boxes;
  std::unique_ptr<TfrmMain> Frm;
};

}  // namespace vexor::test
