// SPDX-License-Identifier: GPL-3.0-or-later
// The Expert computer: for a nation's turn it tries the Hard computer's plan in several
// styles, plays each forward on copies of the position over many sampled futures, with the
// Hard computer playing every nation after it, and plays the turn in the style whose futures
// went best.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "computer/HardStyle.h"
#include "flow/Game.h"

namespace vexor {

class THardComputer;
class TRollout;
class TComputerLog;

struct TExpertSettings {
  int Threads = 0;      // 0: every core, up to MaxDefaultThreads
  int Rollouts = 8;     // sampled futures for each style
  int NationTurns = 7;  // how far each future goes after the turn itself
  static constexpr int MaxDefaultThreads = 8;
};

// The styles tried, the Hard computer's own first: a tie goes to it.
const std::vector<THardStyle>& ExpertStyles();

class TExpertComputer : public TComputerPlayer {
 public:
  TExpertComputer(TGame& game, const std::string& rulesPath, TExpertSettings settings = {});
  ~TExpertComputer() override;

  void PlayTurn(TGame& game) override;

  // What the last turn's futures gave each style, in ExpertStyles' order, and the one played.
  std::vector<double> LastScores;
  int LastChoice = 0;
  // The Hard computer that plays the chosen style; its log is the turn's log.
  THardComputer& Player() { return *Hard; }

  // The style to play on this position, by the futures it samples.
  int ChooseStyle(const TPosition& position);

 private:
  std::string RulesPath;
  TExpertSettings Settings;
  std::unique_ptr<THardComputer> Hard;
  std::vector<std::unique_ptr<TRollout>> Workers;  // one scratch game a thread
};

// The threads a setting of 0 means on this machine.
int ExpertThreads(int setting);

}  // namespace vexor
