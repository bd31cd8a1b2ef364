// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the network-play tests: a view that plays the setup dialog and starts
// the waiting, and a game whose people play the nations given.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/FlowFixture.h"
#include "flow/Game.h"
#include "flow/Network.h"
#include "flow/NewGame.h"
#include "model/Messages.h"

namespace vexor::test {

class TNetworkView : public TRecordingView {
 public:
  std::vector<TNation> Selection;          // what the setup dialog's OK is pressed with
  std::function<void(TNation)> OnWait;     // the waiting screen's start
  std::function<void()> OnFailureMessage;  // called while "Load data failed!" is shown

  std::function<void()> OnSetup;  // while the setup dialog is open
  void ShowNetworkSetup(TGame& game) override {
    Dialogs.push_back("network setup");
    if (OnSetup) OnSetup();
    game.NetworkSetupOk(Selection);
  }
  void ShowNetworkWait(TGame&, TNation toMove) override {
    Dialogs.push_back("wait " + std::to_string(toMove));
    if (OnWait) OnWait(toMove);
  }
  bool EndAfterVictory = false;  // answers no to going on after a victory

  TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) override {
    if (text == "Load data failed!" && OnFailureMessage) OnFailureMessage();
    const TMsgResult answer = TRecordingView::ShowMessage(text, kind, buttons);
    if (EndAfterVictory && text == Message(TMsg::ContinueAfterVictory)) return Messages.back().Answer = TMsgResult::No;
    return answer;
  }
  int CountMessages(const std::string& text) const {
    int n = 0;
    for (const auto& m : Messages) n += m.Text == text;
    return n;
  }
};

// The New Game Options handed over with the given nations played by people.
inline void ChoosePeople(TGame& game, const std::vector<TNation>& people) {
  TNewGameOptions options;
  for (int n = 0; n < NationCount; ++n) {
    bool person = false;
    for (TNation p : people) person = person || p == n;
    options.Computer[n] = !person;
  }
  ASSERT_TRUE(game.ApplyNewGameOptions(options));
}

// Bit set of nations.
inline uint8_t Nations(const std::vector<TNation>& nations) {
  uint8_t bits = 0;
  for (TNation n : nations) bits = static_cast<uint8_t>(bits | (1u << n));
  return bits;
}

}  // namespace vexor::test
