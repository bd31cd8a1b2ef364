// SPDX-License-Identifier: GPL-3.0-or-later
// One battle round: every unit on both sides fires once, in random interleaved order.
#include "military/Battle.h"

#include <algorithm>
#include <vector>

#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr TRgb HitColor{255, 0, 0};

// Classes each shooter class may hit, by class bit.
constexpr int HitMask[3] = {cmLand | cmAir, cmAll, cmAir | cmSea};

// One side of a round: its items, the items still to fire and the items still afloat by
// class. A shooter or a target is picked by one uniform draw over the candidates, which
// gives each the same chance as drawing over the whole list until one qualifies, but at a
// fixed cost however far the round has gone: a calculator fights thousands of rounds.
struct TCombatSide {
  std::vector<TCombatItem> Items;
  std::vector<int> Unfired;               // indices of the items still to fire
  std::vector<int> UnfiredAt;             // position of an item in Unfired
  std::array<std::vector<int>, 3> Alive;  // indices of the undestroyed items, per class
  std::vector<int> AliveAt;               // position of an item in its class list

  void Clear() {
    Items.clear();
    Unfired.clear();
    UnfiredAt.clear();
    for (auto& list : Alive) list.clear();
    AliveAt.clear();
  }
  int ToFire() const { return static_cast<int>(Unfired.size()); }
  int AliveCount(TUnitClass c) const { return static_cast<int>(Alive[c].size()); }
  int AliveIn(int mask) const {
    int n = 0;
    for (int c = 0; c < 3; ++c)
      if (mask & (1 << c)) n += static_cast<int>(Alive[c].size());
    return n;
  }

  void Add(TNation nation, int type, int count, std::array<int16_t, 2>* pool) {
    auto& alive = Alive[ClassOfType(type)];
    const int first = static_cast<int>(Items.size());
    TCombatItem item;
    item.ItemNation = nation;
    item.ItemType = static_cast<uint8_t>(type);
    for (int i = first; i < first + count; ++i) {
      if (type == utTransport && pool) LoadTransport(item, *pool);
      Items.push_back(item);
      UnfiredAt.push_back(static_cast<int>(Unfired.size()));
      Unfired.push_back(i);
      AliveAt.push_back(static_cast<int>(alive.size()));
      alive.push_back(i);
    }
  }

  // The k-th item still to fire; it is marked as fired.
  TCombatItem& TakeShooter(int k) {
    const int index = Unfired[k];
    MarkFired(index);
    return Items[index];
  }
  void MarkFired(int index) {
    Items[index].Fired = true;
    RemoveAt(Unfired, UnfiredAt, UnfiredAt[index]);
  }
  // The k-th undestroyed item among the classes of the mask, classes in their order.
  int FindAlive(int mask, int k) const {
    for (int c = 0; c < 3; ++c) {
      if (!(mask & (1 << c))) continue;
      const int n = static_cast<int>(Alive[c].size());
      if (k < n) return Alive[c][k];
      k -= n;
    }
    return -1;
  }
  void MarkDestroyed(int index) {
    Items[index].Destroyed = true;
    RemoveAt(Alive[ClassOfType(Items[index].ItemType)], AliveAt, AliveAt[index]);
  }

 private:
  // Order within the lists does not matter: swap the last entry into the gap.
  static void RemoveAt(std::vector<int>& list, std::vector<int>& at, int position) {
    const int last = list.back();
    list[position] = last;
    at[last] = position;
    list.pop_back();
  }
};

// The lists are kept between rounds so that a calculator fighting thousands of rounds does
// not allocate; a round started while another is running (a view pumping events during a
// flash) gets lists of its own.
struct TRoundLists {
  TCombatSide Attackers, Defenders;
  bool InUse = false;
};
thread_local TRoundLists SharedLists;

// Cargo lost with its transport; a count never goes below 0.
void SubtractClamped(int16_t& count, int amount) {
  const int rest = count - amount;
  count = static_cast<int16_t>(rest < 0 ? 0 : rest);
}

int Halved(int strength, int shooterType, int targetType, bool winter) {
  if (targetType == utSubmarine && shooterType != utSubmarine) strength /= 2;
  if (winter) strength /= 2;
  if (ClassOfType(shooterType) == ucLand && ClassOfType(targetType) == ucAir) strength /= 2;
  return strength;
}

bool RussianWinter(const TGameState& gs, const TVexorTileBase& target) {
  if (gs.CurrentEvent != evRussianWinter || !target.IsLand()) return false;
  const TVexorTile* land = target.AsLand();
  return land && land->NationOriginal == nUSSR;
}

class TRound {
 public:
  TRound(TGame& game, TVexorTileBase& source, TVexorTileBase& target, TCombatSide& attackers, TCombatSide& defenders)
      : Game(game), Source(source), Target(target), Attackers(attackers), Defenders(defenders) {}

  double Fight() {
    const TGameState& gs = Game.State;
    Quiet = Game.Quiet();
    Winter = RussianWinter(gs, Target);
    for (int t = 0; t < UnitTypeCount; ++t) {
      Attack[t] = UnitStrAttack(gs, t);
      Defense[t] = UnitStrDefense(gs, t);
    }
    const double cost = SetUp();
    TRandom& rng = Game.Rng;
    // One draw over all units still to fire picks the side (in proportion to the units it
    // has left to fire) and, within it, the shooter.
    while (Attackers.ToFire() + Defenders.ToFire() > 0) {
      const int r = rng.Random(Attackers.ToFire() + Defenders.ToFire());
      if (r < Attackers.ToFire())
        Shot(Attackers, r, Defenders, true);
      else
        Shot(Defenders, r - Attackers.ToFire(), Attackers, false);
    }
    Target.Changed();
    if (&Source != &Target) Source.Changed();
    return cost;
  }

  // Whether a round would see any shot at something it may hit, on either side.
  bool AnyShotPossible() {
    SetUp();
    for (int c = 0; c < 3; ++c) {
      const auto cls = static_cast<TUnitClass>(c);
      if (Attackers.AliveCount(cls) > 0 && Defenders.AliveIn(HitMask[c]) > 0) return true;
      if (Defenders.AliveCount(cls) > 0 && Attackers.AliveIn(HitMask[c]) > 0) return true;
    }
    return false;
  }

 private:
  double SetUp() {
    const TGameState& gs = Game.State;
    const TNation current = gs.CurrentNation;
    double cost = 0;
    // Troops aboard attacking ships are carried, not fighting.
    const bool shipsAttack = Source.HasActive(cmSea);
    std::array<int16_t, 2> pool = {Source.ActiveUnits[utInfantry], Source.ActiveUnits[utArmor]};
    for (int t = 0; t < UnitTypeCount; ++t) {
      const int n = Source.ActiveUnits[t];
      if (n > 0 && (ClassOfType(t) != ucLand || !shipsAttack)) {
        cost += n * UnitCost(gs, t) / 200.0;
        Attackers.Add(current, t, n, &pool);
      }
      // Neutral units always fight, at sea or ashore.
      const int neutrals = Target.UnitCounts[nCanada][t];
      if (neutrals > 0) Defenders.Add(nCanada, t, neutrals, nullptr);
    }
    // Enemy troops in a zone with enemy ships are aboard them.
    const bool enemyShips = HasEnemy(gs, Target, cmSea);
    for (int p = 0; p < NationCount; ++p) {
      const TNation nation = static_cast<TNation>(p);
      if (SameSide(gs, nation, current)) continue;
      const auto& row = Target.UnitCounts[p];
      std::array<int16_t, 2> cargo = {row[utInfantry], row[utArmor]};
      for (int t = 0; t < UnitTypeCount; ++t)
        if (row[t] > 0 && !(ClassOfType(t) == ucLand && enemyShips)) Defenders.Add(nation, t, row[t], &cargo);
    }
    return cost;
  }

  void Shot(TCombatSide& firing, int shooterDraw, TCombatSide& targets, bool attacking) {
    TRandom& rng = Game.Rng;
    const TCombatItem& shooter = firing.TakeShooter(shooterDraw);

    const TUnitClass shooterClass = ClassOfType(shooter.ItemType);
    const int valid = HitMask[shooterClass];
    const int candidates = targets.AliveIn(valid);
    if (candidates == 0) return;
    int wanted = valid;
    int count = candidates;
    if (shooterClass == ucLand && targets.AliveCount(ucLand) > 0) {
      wanted = cmLand;
      count = targets.AliveCount(ucLand);
    } else if (shooterClass == ucAir && targets.AliveCount(ucAir) > 0) {
      wanted = cmAir;
      count = targets.AliveCount(ucAir);
    }
    const int index = targets.FindAlive(wanted, rng.Random(count));
    const TCombatItem& hit = targets.Items[index];

    const int strength = Halved(attacking ? Attack[shooter.ItemType] : Defense[shooter.ItemType], shooter.ItemType,
                                hit.ItemType, Winter);
    if (rng.Random(100) >= strength) return;

    targets.MarkDestroyed(index);
    // A submarine's victim that has not fired yet never will in this round.
    if (shooter.ItemType == utSubmarine && !hit.Fired) targets.MarkFired(index);
    if (attacking) {
      RemoveDefender(hit);
      if (!Quiet) Game.Flash(Target, HitColor);
    } else {
      RemoveAttacker(hit);
      if (!Quiet) Game.Flash(Source, HitColor);
    }
  }

  void RemoveDefender(const TCombatItem& item) {
    auto& row = Target.UnitCounts[item.ItemNation];
    --row[item.ItemType];
    if (item.ItemType == utTransport && item.ItemNation < NationCount) {
      SubtractClamped(row[utInfantry], item.Cargo[0]);
      SubtractClamped(row[utArmor], item.Cargo[1]);
    }
  }

  void RemoveAttacker(const TCombatItem& item) {
    auto& row = Source.UnitCounts[Game.State.CurrentNation];
    --Source.ActiveUnits[item.ItemType];
    --row[item.ItemType];
    if (item.ItemType == utTransport) {
      SubtractClamped(Source.ActiveUnits[utInfantry], item.Cargo[0]);
      SubtractClamped(Source.ActiveUnits[utArmor], item.Cargo[1]);
      SubtractClamped(row[utInfantry], item.Cargo[0]);
      SubtractClamped(row[utArmor], item.Cargo[1]);
    }
  }

  TGame& Game;
  TVexorTileBase& Source;
  TVexorTileBase& Target;
  TCombatSide& Attackers;
  TCombatSide& Defenders;
  bool Quiet = false;
  bool Winter = false;
  std::array<int, UnitTypeCount> Attack{};
  std::array<int, UnitTypeCount> Defense{};
};

}  // namespace

namespace {

std::array<int, UnitTypeCount> OwnUnits(const TGameState& gs, const TVexorTileBase& zone) {
  std::array<int, UnitTypeCount> units{};
  for (int t = 0; t < UnitTypeCount; ++t) units[t] = zone.UnitCounts[gs.CurrentNation][t];
  return units;
}

// The neutral powers' row included: they fight every attacker.
std::array<int, UnitTypeCount> OtherSidesUnits(const TGameState& gs, const TVexorTileBase& zone) {
  std::array<int, UnitTypeCount> units{};
  for (size_t p = 0; p < zone.UnitCounts.size(); ++p)
    if (!SameSide(gs, static_cast<TNation>(p), gs.CurrentNation))
      for (int t = 0; t < UnitTypeCount; ++t) units[t] += zone.UnitCounts[p][t];
  return units;
}

}  // namespace

TCombatTally::TCombatTally(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target)
    : Source(source), Target(target), Own(OwnUnits(game.State, source)), Others(OtherSidesUnits(game.State, target)) {}

TCombatResult TCombatTally::Result(const TGame& game, TCombatKind kind) const {
  TCombatResult result{kind, Target.Index, {}, {}, {}};
  const auto own = OwnUnits(game.State, Source);
  const auto others = OtherSidesUnits(game.State, Target);
  for (int t = 0; t < UnitTypeCount; ++t) {
    result.Lost[t] = std::max(0, Own[t] - own[t]);
    result.Destroyed[t] = std::max(0, Others[t] - others[t]);
  }
  return result;
}

int HalvedStrength(int strength, int shooterType, int targetType, bool winter) {
  return Halved(strength, shooterType, targetType, winter);
}

bool MayHit(TUnitClass shooter, TUnitClass target) { return (HitMask[shooter] & ClassBit(target)) != 0; }

int ShotStrength(const TGameState& gs, const TVexorTileBase& target, int shooterType, int targetType, bool attacking) {
  const int base = attacking ? UnitStrAttack(gs, shooterType) : UnitStrDefense(gs, shooterType);
  static_cast<void>(UnitClass(targetType));  // the same range check for the target
  return Halved(base, shooterType, targetType, RussianWinter(gs, target));
}

void LoadTransport(TCombatItem& item, std::array<int16_t, 2>& pool) {
  item.Cargo = {0, 0};
  if (pool[0] >= 2) {
    item.Cargo[0] = 2;
  } else if (pool[0] == 1) {
    item.Cargo[0] = 1;
  } else if (pool[1] > 0) {
    item.Cargo[1] = 1;
  }
  pool[0] = static_cast<int16_t>(pool[0] - item.Cargo[0]);
  pool[1] = static_cast<int16_t>(pool[1] - item.Cargo[1]);
}

bool AnyShotPossible(TGame& game, TVexorTileBase& source, TVexorTileBase& target) {
  TCombatSide attackers, defenders;
  return TRound(game, source, target, attackers, defenders).AnyShotPossible();
}

double FightRound(TGame& game, TVexorTileBase& source, TVexorTileBase& target) {
  if (SharedLists.InUse) {
    TCombatSide attackers, defenders;
    return TRound(game, source, target, attackers, defenders).Fight();
  }
  SharedLists.InUse = true;
  SharedLists.Attackers.Clear();
  SharedLists.Defenders.Clear();
  struct TRelease {
    ~TRelease() { SharedLists.InUse = false; }
  } release;
  return TRound(game, source, target, SharedLists.Attackers, SharedLists.Defenders).Fight();
}

}  // namespace vexor
