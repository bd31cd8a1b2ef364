// SPDX-License-Identifier: GPL-3.0-or-later
// Odds: inputs from the zones, one forward pass through the chosen net.
#include "computer/Odds.h"

#include "military/Movement.h"
#include "model/UnitTable.h"
#include "model/VexorTile.h"

namespace vexor {

namespace {

constexpr double InputDivisor = 35.0;

// The position in this list fixes the input neuron: type k of the source goes to input k, the
// enemy's to input N + k. Armor is thus inputs 1 and 5 of the land net's 8. Reordering the list
// would feed counts to weights meant for another type.
constexpr std::array<TUnitType, 4> LandTypes = {utInfantry, utArmor, utFighter, utBomber};
constexpr std::array<TUnitType, 7> SeaTypes = {utFighter,   utBomber,    utTransport, utCarrier,
                                               utDestroyer, utSubmarine, utBattleship};

// The callers return this array as their own type, so LandNetInputs must equal 8 and SeaNetInputs
// 14, or the code does not compile.
template <size_t N>
std::array<float, 2 * N> Inputs(const TGameState& gs, const TVexorTileBase& source, const TVexorTileBase& target,
                                const std::array<TUnitType, N>& types) {
  std::array<float, 2 * N> in{};
  const TSide own = NationSide(gs, gs.CurrentNation, false);
  for (size_t k = 0; k < N; ++k) {
    const int t = types[k];
    double enemy = 0;
    // Row 7, the neutral powers, is never an enemy input.
    for (int n = 0; n < NationCount; ++n)
      if (NationSide(gs, static_cast<TNation>(n), false) != own) enemy += target.UnitCounts[n][t];
    // Both halves share one scale: 7 units read 0.2.
    in[k] = static_cast<float>(source.ActiveUnits[t] / InputDivisor);
    in[N + k] = static_cast<float>(enemy / InputDivisor);
  }
  return in;
}

// The net's output for the inputs; a failing library call is reported as "Net Error: " and
// its number, and the output is then 0.
double ForwardPass(const TGame& game, const TNeuralNet& net, std::span<const float> inputs) {
  float output = 0;
  if (const int16_t status = net.Output(inputs, output); status > 0)
    game.View.ShowMessage("Net Error: " + std::to_string(status), TMsgKind::Warning, TMsgButtons::Ok);
  return output;
}

}  // namespace

std::array<float, LandNetInputs> LandOddsInputs(const TGameState& gs, const TVexorTileBase& source,
                                                const TVexorTileBase& target) {
  return Inputs(gs, source, target, LandTypes);
}

std::array<float, SeaNetInputs> SeaOddsInputs(const TGameState& gs, const TVexorTileBase& source,
                                              const TVexorTileBase& target) {
  return Inputs(gs, source, target, SeaTypes);
}

double Odds(const TGame& game, const TBattleNets& nets, const TVexorTileBase& source, const TVexorTileBase& target) {
  if (!WouldFightWithAir(game, source, target)) return 0;
  if (target.IsLand()) return ForwardPass(game, nets.netLand, LandOddsInputs(game.State, source, target));
  return ForwardPass(game, nets.netSea, SeaOddsInputs(game.State, source, target));
}

double Odds(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target) {
  return Odds(game, ProgramNets(), source, target);
}

}  // namespace vexor
