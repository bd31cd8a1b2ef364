// SPDX-License-Identifier: GPL-3.0-or-later
// Exact battle odds. A round is a chain of shots: the next shooter is any unit still to fire
// with the same chance (a destroyed unit fires too, unless a submarine sank it first), it
// picks a target as FightRound does, and hits with its strength in percent. Units of one
// type on one side differ only in whether they still stand and still have to fire, so a
// round's state is three counts per type and side; rounds repeat until one side can hit
// nothing, and a round that changes nothing is summed as the geometric series it is.
#include "computer/ExactOdds.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "military/Battle.h"
#include "model/GameEvents.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

// Counts above this are left to simulation: four bits a count keep a state in two words.
constexpr int MaxCount = 15;
constexpr int MaxSlots = 10;  // types with units, both sides together
constexpr int Bits = 4;
constexpr uint64_t Mask = (1u << Bits) - 1;

struct TSlot {
  bool Attacker = true;
  int Type = 0;
  TUnitClass Class = ucLand;
};

// A round's state: per slot the units standing and still to fire (U), standing and fired
// (F), and destroyed but still to fire (D).
struct TRoundKey {
  uint64_t Lo = 0, Hi = 0;
  bool operator==(const TRoundKey&) const = default;
};
struct TRoundKeyHash {
  size_t operator()(const TRoundKey& k) const { return std::hash<uint64_t>{}(k.Lo * 0x9E3779B97F4A7C15ull ^ k.Hi); }
};

struct TSlotState {
  int U = 0, F = 0, D = 0;
};

using TSlotStates = std::array<TSlotState, MaxSlots>;
using TAlive = uint64_t;  // the units standing per slot, four bits each

TRoundKey Pack(const TSlotStates& s, int slots) {
  TRoundKey k;
  for (int i = 0; i < slots; ++i) {
    const uint64_t v = static_cast<uint64_t>(s[i].U) | static_cast<uint64_t>(s[i].F) << Bits |
                       static_cast<uint64_t>(s[i].D) << (2 * Bits);
    if (i < 5)
      k.Lo |= v << (12 * i);
    else
      k.Hi |= v << (12 * (i - 5));
  }
  return k;
}

TSlotStates Unpack(const TRoundKey& k, int slots) {
  TSlotStates s{};
  for (int i = 0; i < slots; ++i) {
    const uint64_t v = i < 5 ? k.Lo >> (12 * i) : k.Hi >> (12 * (i - 5));
    s[i] = {static_cast<int>(v & Mask), static_cast<int>(v >> Bits & Mask), static_cast<int>(v >> (2 * Bits) & Mask)};
  }
  return s;
}

int AliveOf(TAlive a, int slot) { return static_cast<int>(a >> (Bits * slot) & Mask); }
TAlive WithAlive(TAlive a, int slot, int n) {
  const int shift = Bits * slot;
  return (a & ~(Mask << shift)) | static_cast<uint64_t>(n) << shift;
}

int HitMaskOf(TUnitClass shooter) {
  switch (shooter) {
    case ucLand:
      return cmLand | cmAir;
    case ucAir:
      return cmAll;
    case ucSea:
      return cmAir | cmSea;
  }
  return 0;
}

// Whether a side's troops are carried by its transports alone: every one of them has a
// place, so none is left to fight or to outlast the ships.
bool TroopsAllAboard(const TUnitArray& units) {
  std::array<int16_t, 2> pool = {units[utInfantry], units[utArmor]};
  for (int i = 0; i < units[utTransport]; ++i) {
    TCombatItem item;
    LoadTransport(item, pool);
  }
  return pool[0] == 0 && pool[1] == 0;
}

bool HasClass(const TUnitArray& units, TUnitClass c) {
  for (int t = 0; t < UnitTypeCount; ++t)
    if (units[t] > 0 && ClassOfType(t) == c) return true;
  return false;
}

class TExactBattle {
 public:
  TExactBattle(const TBattleSides& sides, const TBattleConditions& conditions, long budget)
      : Sides(sides), Conditions(conditions), Budget(budget) {}

  std::optional<TExactOdds> Solve() {
    TAlive start = 0;
    if (!AddSide(Sides.Attackers, true, start) || !AddSide(Sides.Defenders, false, start)) return std::nullopt;
    // A class's units standing are counted in six bits.
    std::array<int, 6> classes{};
    for (int i = 0; i < SlotCount; ++i) classes[(Slots[i].Attacker ? 0 : 3) + Slots[i].Class] += AliveOf(start, i);
    if (*std::max_element(classes.begin(), classes.end()) > 63) return std::nullopt;
    PrepareStrengths();

    // Rounds only ever take units away, so every state is reached from states with more
    // units standing: work through them from the most to the fewest.
    std::map<int, std::unordered_map<TAlive, double>, std::greater<>> pending;
    pending[Total(start)][start] = 1.0;
    std::unordered_map<TAlive, double> ends;
    while (!pending.empty()) {
      auto layer = std::move(pending.begin()->second);
      pending.erase(pending.begin());
      for (const auto& [alive, p] : layer) {
        if (Over(alive)) {
          ends[alive] += p;
          continue;
        }
        std::unordered_map<TAlive, double> next;
        if (!(Submarines ? Round(alive, next) : RoundByClass(alive, next))) return std::nullopt;
        double changed = 0;
        for (const auto& [a, q] : next)
          if (a != alive) changed += q;
        // A round that can change nothing would be fought for ever: the battle stands.
        if (changed < 1e-12) {
          ends[alive] += p;
          continue;
        }
        for (const auto& [a, q] : next)
          if (a != alive) pending[Total(a)][a] += p * q / changed;
      }
    }

    TExactOdds odds;
    for (const auto& [alive, p] : ends) {
      TBattleOutcome outcome;
      outcome.Probability = p;
      for (int i = 0; i < SlotCount; ++i) {
        auto& side = Slots[i].Attacker ? outcome.Attackers : outcome.Defenders;
        side[Slots[i].Type] = static_cast<int16_t>(AliveOf(alive, i));
      }
      outcome.Won = Won(alive);
      if (outcome.Won) odds.Won += p;
      odds.Outcomes.push_back(outcome);
    }
    std::sort(odds.Outcomes.begin(), odds.Outcomes.end(),
              [](const TBattleOutcome& a, const TBattleOutcome& b) { return a.Probability > b.Probability; });
    return odds;
  }

 private:
  bool AddSide(const TUnitArray& units, bool attacker, TAlive& start) {
    const bool ships = HasClass(units, ucSea);
    if (ships && HasClass(units, ucLand)) {
      // Troops aboard ships do not fight; they go down with their transports. In a land
      // battle they would land afterwards, which a count of fighting units cannot follow.
      if (Sides.Land || !TroopsAllAboard(units)) return false;
    }
    if (Sides.Land && ships) return false;
    for (int t = 0; t < UnitTypeCount; ++t) {
      if (units[t] <= 0 || (ships && ClassOfType(t) == ucLand)) continue;
      if (units[t] > MaxCount || SlotCount == MaxSlots) return false;
      Slots[SlotCount] = {attacker, t, ClassOfType(t)};
      Submarines = Submarines || t == utSubmarine;
      start = WithAlive(start, SlotCount, units[t]);
      ++SlotCount;
    }
    return true;
  }

  void PrepareStrengths() {
    for (int s = 0; s < SlotCount; ++s)
      for (int t = 0; t < SlotCount; ++t) {
        if (Slots[s].Attacker == Slots[t].Attacker) continue;
        const int base = Slots[s].Attacker ? Conditions.Attack[Slots[s].Type] : Conditions.Defense[Slots[s].Type];
        const int strength = HalvedStrength(base, Slots[s].Type, Slots[t].Type, Conditions.Winter);
        HitChance[s][t] = std::clamp(strength, 0, 100) / 100.0;
      }
    // Without submarines a shot's chance depends on the target's class alone.
    constexpr int Representative[3] = {utInfantry, utFighter, utDestroyer};
    for (int s = 0; s < SlotCount; ++s)
      for (int c = 0; c < 3; ++c) {
        const int base = Slots[s].Attacker ? Conditions.Attack[Slots[s].Type] : Conditions.Defense[Slots[s].Type];
        const int strength = HalvedStrength(base, Slots[s].Type, Representative[c], Conditions.Winter);
        ClassHitChance[s][c] = std::clamp(strength, 0, 100) / 100.0;
      }
  }

  int Total(TAlive a) const {
    int n = 0;
    for (int i = 0; i < SlotCount; ++i) n += AliveOf(a, i);
    return n;
  }

  int Classes(TAlive a, bool attacker) const {
    int mask = 0;
    for (int i = 0; i < SlotCount; ++i)
      if (Slots[i].Attacker == attacker && AliveOf(a, i) > 0) mask |= ClassBit(Slots[i].Class);
    return mask;
  }

  static bool CanHit(int shooters, int targets) {
    for (TUnitClass c : {ucLand, ucAir, ucSea})
      if ((shooters & ClassBit(c)) && (HitMaskOf(c) & targets)) return true;
    return false;
  }

  bool Over(TAlive a) const {
    const int att = Classes(a, true), def = Classes(a, false);
    return !CanHit(att, def) || !CanHit(def, att);
  }

  bool Won(TAlive a) const {
    if (Classes(a, false) != 0) return false;
    if (!Sides.Land) return true;
    for (int i = 0; i < SlotCount; ++i)
      if (Slots[i].Attacker && Slots[i].Class == ucLand && AliveOf(a, i) > 0) return true;
    return false;
  }

  // The distribution of the units standing after one round from `alive`.
  bool Round(TAlive alive, std::unordered_map<TAlive, double>& out) {
    TSlotStates first{};
    int total = 0;
    for (int i = 0; i < SlotCount; ++i) {
      first[i].U = AliveOf(alive, i);
      total += first[i].U;
    }
    // Shots still to come, then the state: every shot takes one shooter away (a submarine's
    // hit may take its victim's shot too).
    std::vector<std::unordered_map<TRoundKey, double, TRoundKeyHash>> layers(static_cast<size_t>(total) + 1);
    layers[static_cast<size_t>(total)][Pack(first, SlotCount)] = 1.0;
    for (int left = total; left > 0; --left) {
      auto& layer = layers[static_cast<size_t>(left)];
      States += static_cast<long>(layer.size());
      if (States > Budget) return false;
      // A state here costs a shot per type that may fire and per target type, each with
      // its own state to find: count it so.
      States += static_cast<long>(layer.size()) * SlotCount;
      if (States > Budget) return false;
      for (const auto& [key, p] : layer) Shoot(Unpack(key, SlotCount), left, p, layers);
      layer.clear();
    }
    for (const auto& [key, p] : layers[0]) {
      const TSlotStates s = Unpack(key, SlotCount);
      TAlive a = 0;
      for (int i = 0; i < SlotCount; ++i) a = WithAlive(a, i, s[i].F);
      out[a] += p;
    }
    return true;
  }

  // Without submarines every unit fires once whatever befalls it, and a hit falls on a unit
  // of the chosen class with a chance that does not depend on its type: the class's losses
  // are a random choice among its units, whenever they fall. So a round needs only the units
  // still to fire per type and the units standing per side and class; the losses are shared
  // out among the types at the end.
  bool RoundByClass(TAlive alive, std::unordered_map<TAlive, double>& out) {
    std::array<int, MaxSlots> start{};
    std::array<std::array<int, 3>, 2> standing{};
    int total = 0;
    for (int i = 0; i < SlotCount; ++i) {
      start[i] = AliveOf(alive, i);
      standing[Slots[i].Attacker ? 0 : 1][Slots[i].Class] += start[i];
      total += start[i];
    }
    std::vector<std::unordered_map<TRoundKey, double, TRoundKeyHash>> layers(static_cast<size_t>(total) + 1);
    layers[static_cast<size_t>(total)][PackClass(start, standing)] = 1.0;
    for (int left = total; left > 0; --left) {
      auto& layer = layers[static_cast<size_t>(left)];
      States += static_cast<long>(layer.size());
      if (States > Budget) return false;
      auto& below = layers[static_cast<size_t>(left - 1)];
      for (const auto& [key, p] : layer) {
        std::array<int, MaxSlots> toFire{};
        std::array<std::array<int, 3>, 2> up{};
        UnpackClass(key, toFire, up);
        for (int s = 0; s < SlotCount; ++s) {
          if (toFire[s] == 0) continue;
          const double pShot = p * toFire[s] / left;
          const int own = Slots[s].Attacker ? 0 : 1;
          const auto& targets = up[1 - own];
          const int valid = HitMaskOf(Slots[s].Class);
          int wanted = valid;
          if (Slots[s].Class == ucLand && targets[ucLand] > 0)
            wanted = cmLand;
          else if (Slots[s].Class == ucAir && targets[ucAir] > 0)
            wanted = cmAir;
          int candidates = 0;
          for (int c = 0; c < 3; ++c)
            if (wanted & (1 << c)) candidates += targets[c];
          --toFire[s];
          double missed = candidates == 0 ? pShot : 0;
          for (int c = 0; c < 3 && candidates > 0; ++c) {
            if (!(wanted & (1 << c)) || targets[c] == 0) continue;
            const double pClass = pShot * targets[c] / candidates;
            const double hit = ClassHitChance[s][c];
            missed += pClass * (1 - hit);
            if (hit <= 0) continue;
            --up[1 - own][c];
            below[PackClass(toFire, up)] += pClass * hit;
            ++up[1 - own][c];
          }
          if (missed > 0) below[PackClass(toFire, up)] += missed;
          ++toFire[s];
        }
      }
      layer.clear();
    }
    for (const auto& [key, p] : layers[0]) {
      std::array<int, MaxSlots> toFire{};
      std::array<std::array<int, 3>, 2> up{};
      UnpackClass(key, toFire, up);
      ShareLosses(start, standing, up, p, out);
    }
    return true;
  }

  // Each side and class lost (standing before - standing after) units, chosen at random
  // among the class's units: the types' shares follow the hypergeometric law.
  void ShareLosses(const std::array<int, MaxSlots>& start, const std::array<std::array<int, 3>, 2>& before,
                   const std::array<std::array<int, 3>, 2>& after, double p, std::unordered_map<TAlive, double>& out) {
    std::vector<std::pair<TAlive, double>> shares = {{0, p}};
    for (int side = 0; side < 2; ++side)
      for (int c = 0; c < 3; ++c) {
        std::vector<int> members;
        for (int i = 0; i < SlotCount; ++i)
          if ((Slots[i].Attacker ? 0 : 1) == side && Slots[i].Class == c) members.push_back(i);
        if (members.empty()) continue;
        const int lost = before[side][c] - after[side][c];
        const double ways = Choose(before[side][c], lost);
        std::vector<std::pair<TAlive, double>> next;
        // Every split of the losses over the class's types.
        std::vector<int> split(members.size(), 0);
        auto visit = [&](auto& self, size_t m, int rest, double weight) -> void {
          if (m + 1 == members.size()) {
            if (rest > start[members[m]]) return;
            split[m] = rest;
            const double w = weight * Choose(start[members[m]], rest) / ways;
            for (const auto& [a, q] : shares) {
              TAlive b = a;
              for (size_t j = 0; j < members.size(); ++j) b = WithAlive(b, members[j], start[members[j]] - split[j]);
              next.emplace_back(b, q * w);
            }
            return;
          }
          for (int k = 0; k <= std::min(rest, start[members[m]]); ++k) {
            split[m] = k;
            self(self, m + 1, rest - k, weight * Choose(start[members[m]], k));
          }
        };
        visit(visit, 0, lost, 1.0);
        shares = std::move(next);
      }
    for (const auto& [a, q] : shares) out[a] += q;
  }

  static double Choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    double r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
  }

  // The units to fire per slot (six bits each in the low word) and standing per side and
  // class (six bits each in the high word).
  TRoundKey PackClass(const std::array<int, MaxSlots>& toFire, const std::array<std::array<int, 3>, 2>& up) const {
    TRoundKey k;
    for (int i = 0; i < SlotCount; ++i) k.Lo |= static_cast<uint64_t>(toFire[i]) << (6 * i);
    for (int side = 0; side < 2; ++side)
      for (int c = 0; c < 3; ++c) k.Hi |= static_cast<uint64_t>(up[side][c]) << (6 * (3 * side + c));
    return k;
  }
  void UnpackClass(const TRoundKey& k, std::array<int, MaxSlots>& toFire, std::array<std::array<int, 3>, 2>& up) const {
    for (int i = 0; i < SlotCount; ++i) toFire[i] = static_cast<int>(k.Lo >> (6 * i) & 63);
    for (int side = 0; side < 2; ++side)
      for (int c = 0; c < 3; ++c) up[side][c] = static_cast<int>(k.Hi >> (6 * (3 * side + c)) & 63);
  }

  void Shoot(const TSlotStates& s, int left, double p,
             std::vector<std::unordered_map<TRoundKey, double, TRoundKeyHash>>& layers) {
    auto add = [&](const TSlotStates& next, int shots, double q) {
      if (q > 0) layers[static_cast<size_t>(left - shots)][Pack(next, SlotCount)] += q;
    };
    for (int shooter = 0; shooter < SlotCount; ++shooter) {
      const TSlotState& sh = s[shooter];
      const int toFire = sh.U + sh.D;
      if (toFire == 0) continue;
      // Whether the shooter still stands changes only what it leaves behind.
      for (const bool standing : {true, false}) {
        const int n = standing ? sh.U : sh.D;
        if (n == 0) continue;
        const double pShot = p * n / left;
        TSlotStates after = s;
        if (standing) {
          --after[shooter].U;
          ++after[shooter].F;
        } else {
          --after[shooter].D;
        }
        Aim(after, shooter, pShot, add);
      }
    }
  }

  template <class TAdd>
  void Aim(const TSlotStates& s, int shooter, double p, TAdd& add) {
    const TSlot& from = Slots[shooter];
    const int valid = HitMaskOf(from.Class);
    std::array<int, 3> byClass{};
    for (int t = 0; t < SlotCount; ++t)
      if (Slots[t].Attacker != from.Attacker) byClass[Slots[t].Class] += s[t].U + s[t].F;
    int wanted = valid;
    if (from.Class == ucLand && byClass[ucLand] > 0)
      wanted = cmLand;
    else if (from.Class == ucAir && byClass[ucAir] > 0)
      wanted = cmAir;
    int candidates = 0;
    for (int c = 0; c < 3; ++c)
      if (wanted & (1 << c)) candidates += byClass[c];
    if (candidates == 0) {
      add(s, 1, p);  // nothing it may hit: the shot is lost
      return;
    }
    double missed = 0;
    for (int t = 0; t < SlotCount; ++t) {
      const TSlot& to = Slots[t];
      const int standing = s[t].U + s[t].F;
      if (to.Attacker == from.Attacker || standing == 0 || !(wanted & ClassBit(to.Class))) continue;
      const double pTarget = p * standing / candidates;
      const double hit = HitChance[shooter][t];
      missed += pTarget * (1 - hit);
      if (hit <= 0) continue;
      if (s[t].U > 0) {
        TSlotStates next = s;
        --next[t].U;
        int shots = 1;
        if (from.Type == utSubmarine)
          ++shots;  // sunk before it fired: it never will in this round
        else
          ++next[t].D;
        add(next, shots, pTarget * hit * s[t].U / standing);
      }
      if (s[t].F > 0) {
        TSlotStates next = s;
        --next[t].F;
        add(next, 1, pTarget * hit * s[t].F / standing);
      }
    }
    add(s, 1, missed);
  }

  const TBattleSides& Sides;
  const TBattleConditions& Conditions;
  const long Budget;
  long States = 0;
  std::array<TSlot, MaxSlots> Slots{};
  int SlotCount = 0;
  std::array<std::array<double, MaxSlots>, MaxSlots> HitChance{};
  std::array<std::array<double, 3>, MaxSlots> ClassHitChance{};
  bool Submarines = false;
};

}  // namespace

TBattleConditions TBattleConditions::Of(const TGameState& gs) {
  TBattleConditions c;
  for (int t = 0; t < UnitTypeCount; ++t) {
    c.Attack[t] = UnitStrAttack(gs, t);
    c.Defense[t] = UnitStrDefense(gs, t);
  }
  return c;
}

TBattleConditions TBattleConditions::Standard() {
  TGameState gs;
  gs.CurrentNation = nNaziGermany;
  return Of(gs);
}

std::optional<TExactOdds> ExactOdds(const TBattleSides& sides, const TBattleConditions& conditions, long stateBudget) {
  return TExactBattle(sides, conditions, stateBudget).Solve();
}

std::optional<TExactOdds> ExactAttackOdds(const TAttackCopy& attack, long stateBudget) {
  if (attack.SameZone || attack.SourceLand != attack.TargetLand) return std::nullopt;
  const TGameState& gs = attack.State;
  TBattleSides sides;
  sides.Land = attack.TargetLand;
  sides.Attackers = attack.From.ActiveUnits;
  for (int n = 0; n < NationRowCount; ++n) {
    const TNation nation = static_cast<TNation>(n);
    if (n != nCanada && SameSide(gs, nation, gs.CurrentNation)) continue;
    const TUnitArray& row = attack.To.UnitCounts[static_cast<size_t>(n)];
    // Each nation's troops sail in its own transports, and neutral troops fight even
    // beside ships: at sea, only troops all aboard their own nation's ships add up.
    if (!sides.Land && (row[utInfantry] > 0 || row[utArmor] > 0) && (n == nCanada || !TroopsAllAboard(row)))
      return std::nullopt;
    for (int t = 0; t < UnitTypeCount; ++t) {
      const int sum = sides.Defenders[t] + row[t];
      if (sum > MaxCount) return std::nullopt;
      sides.Defenders[t] = static_cast<int16_t>(sum);
    }
  }
  TBattleConditions conditions = TBattleConditions::Of(gs);
  conditions.Winter = gs.CurrentEvent == evRussianWinter && attack.TargetLand && attack.TargetOriginal == nUSSR;
  return ExactOdds(sides, conditions, stateBudget);
}

}  // namespace vexor
