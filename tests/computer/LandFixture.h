// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the land-operation tests: an empty board in a computer nation's turn, no
// random factor and no commitment, every plan cleared, and a land net whose odds are a
// chosen constant.
#pragma once

#include "computer/ComputerFixture.h"

namespace vexor::test {

class TLandFixture : public TComputerFixture {
 public:
  TLandFixture() : TComputerFixture(4711) {}

 protected:
  // An empty board with the starting owners, in the nation's turn, every plan cleared.
  void StartTurn(TNation nation) override {
    TComputerFixture::StartTurn(nation);
    Game.State.SovietsAttacked = false;
    for (auto& n : Game.State.Nations) n.Commitment = 0;
    ClearPlans();
  }
};

}  // namespace vexor::test
