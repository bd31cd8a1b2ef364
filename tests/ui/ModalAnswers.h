// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal windows a test opens, as a person would: each modal window that comes
// up is handed to the next answer in the queue, or, without one, to the default answer
// (Yes or OK in a message box, OK in a dialog).
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>

namespace vexor::test {

class TModalAnswers {
 public:
  using TAnswer = std::function<void(QWidget*)>;

  TModalAnswers() {
    Timer.setInterval(5);
    QObject::connect(&Timer, &QTimer::timeout, [this] { Answer(); });
    Timer.start();
  }

  // The next modal window gets this answer.
  void Then(TAnswer answer) { Queue.push_back(std::move(answer)); }
  // The next message box gets this button.
  void ThenButton(QMessageBox::StandardButton button) {
    Then([button](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) box->button(button)->click();
    });
  }
  // The next modal window is left to itself (the test closes it).
  int Seen() const { return Count; }
  std::vector<QString> Texts;  // message-box texts and window titles, in order

  static void DefaultAnswer(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      (yes ? yes : box->buttons().first())->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
      dialog->accept();
    }
  }

 private:
  void Answer() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == Last) return;
    Last = w;
    ++Count;
    const auto* box = qobject_cast<QMessageBox*>(w);
    Texts.push_back(box ? box->text() : w->windowTitle());
    TAnswer answer = DefaultAnswer;
    if (!Queue.empty()) {
      answer = std::move(Queue.front());
      Queue.pop_front();
    }
    // Answered from the event loop, once the window's own loop runs.
    QTimer::singleShot(0, w, [this, w, answer] {
      answer(w);
      if (Last == w) Last = nullptr;
    });
  }

  QTimer Timer;
  std::deque<TAnswer> Queue;
  QWidget* Last = nullptr;
  int Count = 0;
};

}  // namespace vexor::test
