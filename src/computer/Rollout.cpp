// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/Rollout.h"

#include "computer/HardComputer.h"
#include "computer/SeedHash.h"
#include "flow/Victory.h"
#include "model/UnitTable.h"
#include "model/VexorTile.h"

namespace vexor {

// A game no person watches: no sound, no dialogs; a question gets the computer's answer.
class TRollout::TScratchView : public TGameView {
 public:
  // A plain message has only OK to give back; any other set of buttons gets Yes.
  TMsgResult ShowMessage(const std::string&, TMsgKind, TMsgButtons buttons) override {
    return buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Yes;
  }
  // False reports a cancelled box, and the text passed in stays as it was.
  bool InputText(const std::string&, const std::string&, std::string&) override { return false; }
  void PlaySound(const std::string&) override {}
  void Beep() override {}
};

TRollout::TRollout(const std::string& rulesPath)
    : View(std::make_unique<TScratchView>()),
      Game(std::make_unique<TGame>(*View, 0)),
      First(std::make_unique<THardComputer>(*Game, rulesPath)),
      Playout(std::make_unique<THardComputer>(*Game, rulesPath)) {
  // Only Playout is entered in the game's player table. Play calls First directly, so the style
  // set on it does not reach the turns of the following nations.
  Game->Players.Computer(TComputerLevel::Standard) = Playout.get();
}

TRollout::~TRollout() = default;

double TRollout::Play(const TPosition& from, const THardStyle& style, uint64_t seed, int nationTurns) {
  TGame& game = *Game;
  game.PlayFrom(from);
  // People's nations become the computer's as well, so that no later turn waits for a person's
  // commands.
  for (TNationState& n : game.State.Nations) n.Computer = true;
  game.Rng.Seed(seed);
  // Kept from before the turn is played, because the result is judged for this nation whichever
  // one is current at the end.
  const TNation nation = game.State.CurrentNation;
  First->Style = style;
  First->PlayTurn(game, game);
  game.EndTurn();
  // With nationTurns 0 the loop is skipped and the share right after the first turn is the result.
  for (int i = 0; i < nationTurns && game.TurnStartPending(); ++i) {
    // The victory test of the next turn start, without the gallery and questions of a real
    // victory.
    if (!game.State.VictoryCheckOff) {
      const int status = VictoryStatus(game.State);
      if (status != VictoryUndecided) return status == NationSide(game.State, nation, false) ? 1.0 : 0.0;
    }
    game.RunPendingTurnStart();
    if (game.State.GameOver) break;
  }
  return HeldShare(game, nation);
}

double HeldShare(const TGame& game, TNation nation) {
  double own = 0, all = 0;
  game.World.ForEachLand([&](const TVexorTile& zone) {
    if (zone.Nation >= NationCount) return;  // neutral
    all += zone.Value;
    // With 30 held by the nation's side, 10 by its enemies and 20 neutral, the share is 30 / 40 =
    // 0.75.
    if (SameSide(game.State, zone.Nation, nation)) own += zone.Value;
  });
  // Without any held value the division would be 0 / 0; the middle value favours neither side.
  return all > 0 ? own / all : 0.5;
}

uint64_t PositionHash(const TPosition& position) {
  THash h;
  h.Add(static_cast<uint64_t>(position.State.Turn));
  h.Add(static_cast<uint64_t>(position.State.CurrentNation));
  h.Add(position.State.Events);
  // Hundredths count and finer differences are cut off: 12.5 and 12.504 both add 1250.
  for (const TNationState& n : position.State.Nations) h.Add(static_cast<uint64_t>(n.Resources * 100.0));
  for (const TZoneState& z : position.Zones) {
    h.Add(static_cast<uint64_t>(z.Land.Nation));
    for (const TUnitArray& row : z.Units.UnitCounts) h.Add(row);
  }
  return h.Value;
}

}  // namespace vexor
