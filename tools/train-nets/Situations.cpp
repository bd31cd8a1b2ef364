// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing attack situations: stack sizes skewed towards the small stacks the map holds,
// mixes of unit types, defenders often matched to the attacker's size.
#include "Situations.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vexor::train {

namespace {

constexpr int MaxCount = 60;  // of one type in one stack

double Uniform(TRandom& rng) { return rng.RandomReal(); }
bool Chance(TRandom& rng, double p) { return rng.RandomReal() < p; }

// 1..max, most stacks small: the map's stacks are mostly a few units, a few are armies.
int StackSize(TRandom& rng, int max) { return 1 + static_cast<int>(max * std::pow(Uniform(rng), 1.7)); }

// A defender of about the attacker's size (a quarter to one and a half times), or one of
// any size.
int DefenderSize(TRandom& rng, int attackerSize, int max) {
  if (!Chance(rng, 0.65)) return StackSize(rng, max);
  const double ratio = std::exp(std::log(0.25) + Uniform(rng) * std::log(1.6 / 0.25));
  return std::max(1, static_cast<int>(std::lround(attackerSize * ratio)));
}

// Share of a type in a stack: present with the given chance, then in a random amount.
double Share(TRandom& rng, double present, double base, double spread) {
  return Chance(rng, present) ? base + spread * Uniform(rng) : 0.0;
}

// n units spread over the types by their shares, one draw per unit.
template <size_t N>
void Allocate(TRandom& rng, int n, const std::array<TUnitType, N>& types, const std::array<double, N>& shares,
              TUnitArray& stack) {
  double total = 0;
  for (double s : shares) total += s;
  if (total <= 0) return;
  for (int u = 0; u < n; ++u) {
    double r = Uniform(rng) * total;
    size_t k = 0;
    while (k + 1 < N && r >= shares[k]) r -= shares[k++];
    if (stack[types[k]] < MaxCount) ++stack[types[k]];
  }
}

int Count(const TUnitArray& stack) {
  int n = 0;
  for (int16_t c : stack) n += c;
  return n;
}

constexpr std::array<TUnitType, 4> LandTypes = {utInfantry, utArmor, utFighter, utBomber};

// A few land units carried by a strong air force: the air units gather where the
// airfields are, and every land unit left decides whether the zone can be taken.
void AirHeavy(TRandom& rng, int airMax, TUnitArray& stack) {
  Allocate<2>(rng, 1 + rng.Random(4), {utInfantry, utArmor}, {1.0, Share(rng, 0.5, 0.2, 1.0)}, stack);
  Allocate<2>(rng, 2 + rng.Random(airMax - 1), {utFighter, utBomber}, {1.0, Share(rng, 0.6, 0.1, 1.0)}, stack);
}

void MixedLand(TRandom& rng, int n, TUnitArray& stack) {
  Allocate<4>(
      rng, n, LandTypes,
      {Share(rng, 0.95, 0.3, 1.5), Share(rng, 0.7, 0.1, 0.8), Share(rng, 0.6, 0.1, 1.0), Share(rng, 0.4, 0.05, 0.6)},
      stack);
}

}  // namespace

TBattleSides DrawLandSituation(TRandom& rng) {
  TBattleSides s;
  s.Land = true;
  const double style = Uniform(rng);
  if (style < 0.1) {
    // The air phase rates air units alone against land zones.
    Allocate<2>(rng, StackSize(rng, 16), {utFighter, utBomber}, {1.0, Share(rng, 0.6, 0.2, 1.0)}, s.Attackers);
  } else if (style < 0.25) {
    AirHeavy(rng, 20, s.Attackers);
  } else {
    MixedLand(rng, StackSize(rng, 40), s.Attackers);
  }
  if (Count(s.Attackers) == 0) s.Attackers[utInfantry] = 1;
  const int size = Count(s.Attackers);
  const double kind = Uniform(rng);
  if (kind < 0.03) {
    // No enemy units: a neutral zone as far as the inputs tell.
  } else if (kind < 0.09) {
    // Air units parked in a zone without troops.
    Allocate<2>(rng, StackSize(rng, 10), {utFighter, utBomber}, {1.0, Share(rng, 0.5, 0.1, 0.6)}, s.Defenders);
  } else if (kind < 0.17) {
    AirHeavy(rng, 15, s.Defenders);
  } else {
    MixedLand(rng, DefenderSize(rng, size, 40), s.Defenders);
  }
  return s;
}

TBattleSides DrawSeaSituation(TRandom& rng) {
  TBattleSides s;
  s.Land = false;
  auto carrierFighters = [&](TUnitArray& stack) {
    for (int c = 0; c < stack[utCarrier] && stack[utFighter] < MaxCount; ++c)
      stack[utFighter] = static_cast<int16_t>(stack[utFighter] + rng.Random(5));
  };
  auto fleet = [&](int n, TUnitArray& stack) {
    Allocate<5>(rng, n, {utDestroyer, utSubmarine, utBattleship, utCarrier, utTransport},
                {Share(rng, 0.9, 0.2, 1.2), Share(rng, 0.6, 0.1, 1.0), Share(rng, 0.5, 0.1, 0.6),
                 Share(rng, 0.5, 0.1, 0.6), Share(rng, 0.5, 0.1, 0.8)},
                stack);
    if (Count(stack) == 0) stack[utDestroyer] = 1;
    carrierFighters(stack);
  };
  if (Chance(rng, 0.25)) {
    // An air strike on a fleet from a land zone.
    Allocate<2>(rng, StackSize(rng, 16), {utFighter, utBomber}, {1.0, Share(rng, 0.7, 0.2, 1.0)}, s.Attackers);
  } else {
    fleet(StackSize(rng, 20), s.Attackers);
    // Air units from a nearby coast joining the attack.
    if (Chance(rng, 0.1)) s.Attackers[utFighter] = static_cast<int16_t>(s.Attackers[utFighter] + 1 + rng.Random(6));
    if (Chance(rng, 0.15)) s.Attackers[utBomber] = static_cast<int16_t>(1 + rng.Random(4));
  }
  const int size = Count(s.Attackers);
  const double kind = Uniform(rng);
  if (kind < 0.12) {
    // Transports on their own or with a small escort.
    s.Defenders[utTransport] = static_cast<int16_t>(1 + rng.Random(4));
    if (Chance(rng, 0.4)) s.Defenders[utDestroyer] = static_cast<int16_t>(1 + rng.Random(2));
  } else if (kind < 0.2) {
    s.Defenders[utSubmarine] = static_cast<int16_t>(1 + rng.Random(5));
  } else if (kind < 0.28) {
    // A carrier group.
    s.Defenders[utCarrier] = static_cast<int16_t>(1 + rng.Random(3));
    s.Defenders[utFighter] = static_cast<int16_t>(s.Defenders[utCarrier] * (2 + rng.Random(3)));
    s.Defenders[utDestroyer] = static_cast<int16_t>(rng.Random(4));
  } else {
    fleet(DefenderSize(rng, size, 20), s.Defenders);
  }
  return s;
}

}  // namespace vexor::train
