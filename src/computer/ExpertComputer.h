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

#include "computer/HardComputer.h"
#include "computer/HardStyle.h"

namespace vexor {

class TRollout;

struct TExpertSettings {
  int Threads = 0;      // 0: every core, up to MaxDefaultThreads
  int Rollouts = 8;     // sampled futures for each style
  int NationTurns = 7;  // how far each future goes after the turn itself
  static constexpr int MaxDefaultThreads = 8;
  // On a board holding more units than this (only a crafted or extreme file has them) a
  // sampled future would cost seconds: the Expert plays as Hard does, without looking ahead.
  static constexpr long MaxSearchedUnits = 50'000;
};

// The styles tried, the Hard computer's own first: a tie goes to it.
const std::vector<THardStyle>& ExpertStyles();

// A Hard computer that first chooses its style. The futures are played on threads of
// their own; meanwhile the calling thread keeps the window responsive and shows progress.
class TExpertComputer : public THardComputer {
 public:
  TExpertComputer(TGame& game, const std::string& rulesPath, TExpertSettings settings = {});
  ~TExpertComputer() override;

  void RunComputerTurn() override;

  // What the last turn's futures gave each style, in ExpertStyles' order, and the one played.
  std::vector<double> LastScores;
  int LastChoice = 0;

  // The style to play on this position, by the futures it samples.
  int ChooseStyle(const TPosition& position);

 private:
  std::string RulesPath;
  TExpertSettings Settings;
  std::vector<std::unique_ptr<TRollout>> Workers;  // one scratch game a thread
};

// The threads a setting of 0 means on this machine.
int ExpertThreads(int setting);

}  // namespace vexor
