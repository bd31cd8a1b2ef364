// SPDX-License-Identifier: GPL-3.0-or-later
// A view with no window: records everything the rules show and answers from a queue of
// scripted answers. Serves vexor-sim and the tests.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "model/GameView.h"

namespace vexor {

struct TShownMessage {
  std::string Text;
  TMsgKind Kind;
  TMsgButtons Buttons;
  TMsgResult Answer;
};

class THeadlessView : public TGameView {
 public:
  TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) override;
  bool InputText(const std::string& caption, const std::string& prompt, std::string& value) override;
  void PlaySound(const std::string& fileName) override { Sounds.push_back(fileName); }
  void Beep() override;

  // Answers for the next questions, in order. A text answer serves InputText; "cancel" there
  // cancels. Without a queued answer a question gets Yes (OK for a plain message) and an
  // input box is cancelled.
  std::deque<std::string> Answers;
  void QueueAnswer(const std::string& answer) override { Answers.push_back(answer); }
  // Answers a question when no answer is queued (the default answers Yes, OK to a message).
  std::function<TMsgResult(const std::string& text, TMsgButtons buttons)> Unanswered;

  std::vector<TShownMessage> Messages;
  std::vector<std::string> Sounds;
  int Beeps = 0;
  // Called for every message as it is shown, and for every beep (vexor-sim prints them in
  // the order they happen).
  std::function<void(const TShownMessage&)> OnMessage;
  std::function<void()> OnBeep;
};

const char* MsgKindName(TMsgKind kind);

}  // namespace vexor
