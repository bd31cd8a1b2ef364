// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/HeadlessView.h"

namespace vexor {

namespace {
TMsgResult DefaultAnswer(TMsgButtons buttons) { return buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Yes; }

TMsgResult Parse(const std::string& answer, TMsgButtons buttons) {
  if (buttons == TMsgButtons::Ok) return TMsgResult::Ok;
  if (answer == "no") return TMsgResult::No;
  // A question without a Cancel button takes "cancel" as no.
  if (answer == "cancel") return buttons == TMsgButtons::YesNoCancel ? TMsgResult::Cancel : TMsgResult::No;
  // Any other text, not just "yes", counts as yes.
  return TMsgResult::Yes;
}
}  // namespace

TMsgResult THeadlessView::ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) {
  TMsgResult answer;
  // A plain message takes nothing from the queue, so scripts queue answers for questions alone.
  if (buttons != TMsgButtons::Ok && !Answers.empty()) {
    answer = Parse(Answers.front(), buttons);
    Answers.pop_front();
  } else {
    answer = Unanswered ? Unanswered(text, buttons) : DefaultAnswer(buttons);
  }
  // Recorded with its answer before the callback runs, since OnMessage is handed the stored entry.
  Messages.push_back({text, kind, buttons, answer});
  if (OnMessage) OnMessage(Messages.back());
  return answer;
}

bool THeadlessView::InputText(const std::string&, const std::string&, std::string& value) {
  if (Answers.empty()) return false;
  // Copied, because pop_front destroys the queued string.
  const std::string answer = Answers.front();
  Answers.pop_front();
  // The "cancel" is used up all the same, and value keeps what the caller put there.
  if (answer == "cancel") return false;
  value = answer;
  return true;
}

void THeadlessView::Beep() {
  ++Beeps;
  if (OnBeep) OnBeep();
}

const char* MsgKindName(TMsgKind kind) {
  switch (kind) {
    case TMsgKind::Warning:
      return "warning";
    case TMsgKind::Information:
      return "information";
    case TMsgKind::Confirmation:
      return "confirmation";
  }
  return "information";
}

}  // namespace vexor
