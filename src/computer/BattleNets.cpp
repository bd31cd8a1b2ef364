// SPDX-License-Identifier: GPL-3.0-or-later
// The two networks' descriptions and their start-up.
#include "computer/BattleNets.h"

#include <memory>

#include "computer/NeuroLib.h"

namespace vexor {

namespace {

// Hands the nets' messages to whichever view asked last: games and their views come and
// go, the program's nets stay.
class TRelayView : public TGameView {
 public:
  TGameView* Target = nullptr;
  TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) override {
    return Target ? Target->ShowMessage(text, kind, buttons) : TMsgResult::Ok;
  }
  bool InputText(const std::string& caption, const std::string& prompt, std::string& value) override {
    return Target && Target->InputText(caption, prompt, value);
  }
  void PlaySound(const std::string& fileName) override {
    if (Target) Target->PlaySound(fileName);
  }
  void Beep() override {
    if (Target) Target->Beep();
  }
};

}  // namespace

TBattleNets::TBattleNets(TGameView& view) : netLand(view), netSea(view) {
  netLand.SetSlabInfo({"0-8-I", "1-6-H", "2-1-O"});
  netLand.SetLinkInfo({"0-0-1-0.3", "1-1-2-0.2"});
  netSea.SetSlabInfo({"0-14-I", "1-8-H", "2-1-O"});
  netSea.SetLinkInfo({"0-0-1-0.3", "1-1-2-0.2"});
}

void TBattleNets::Open() {
  netLand.SetActive(true);
  netLand.LoadWeights("LANDUNIT.NET");
  netSea.SetActive(true);
  netSea.LoadWeights("SEAUNIT.NET");
}

TBattleNets& ProgramNets(TGameView& view) {
  // The library's registry is made before the nets so that it is destroyed after them at
  // program end, when the nets release themselves in it.
  static const bool libraryFirst = [] {
    int16_t id = 0;
    return neuro::GetNextNet(id) == neuro::nsOk;
  }();
  static TRelayView relay;
  static std::unique_ptr<TBattleNets> nets;
  (void)libraryFirst;
  relay.Target = &view;
  if (!nets) {
    nets = std::make_unique<TBattleNets>(relay);
    nets->Open();
  }
  return *nets;
}

}  // namespace vexor
