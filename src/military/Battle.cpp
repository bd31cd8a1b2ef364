// One battle round: every unit on both sides fires once, in random interleaved order.
#include "military/Battle.h"

#include <vector>

#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr int EventRussianWinter = 25;
constexpr TRgb HitColor{255, 0, 0};

// Classes each shooter class may hit, by class bit.
constexpr int HitMask[3] = {cmLand | cmAir, cmAll, cmAir | cmSea};

// One side of a round: its items, how many are still to fire and how many of each class
// are still afloat, so that "is there a valid target" never walks the list.
struct TCombatSide {
  std::vector<TCombatItem> Items;
  int ToFire = 0;
  std::array<int, 3> Alive{};

  void Clear() {
    Items.clear();
    ToFire = 0;
    Alive = {};
  }
  void Add(TNation nation, int type, int count, std::array<int16_t, 2>* pool) {
    for (int i = 0; i < count; ++i) {
      TCombatItem item;
      item.ItemNation = nation;
      item.ItemType = static_cast<uint8_t>(type);
      if (type == utTransport && pool) LoadTransport(item, *pool);
      Items.push_back(item);
    }
    ToFire += count;
    Alive[ClassOfType(type)] += count;
  }
  int AliveIn(int mask) const {
    int n = 0;
    for (int c = 0; c < 3; ++c)
      if (mask & (1 << c)) n += Alive[c];
    return n;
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
  if (gs.CurrentEvent != EventRussianWinter || !target.IsLand()) return false;
  const TVexorTile* land = target.AsLand();
  return land && land->NationOriginal == nUSSR;
}

class TRound {
 public:
  TRound(TGame& game, TVexorTileBase& source, TVexorTileBase& target, TCombatSide& attackers,
         TCombatSide& defenders)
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
    while (Attackers.ToFire + Defenders.ToFire > 0) {
      if (Game.Rng.Random(Attackers.ToFire + Defenders.ToFire) < Attackers.ToFire) {
        Shot(Attackers, Defenders, true);
        --Attackers.ToFire;
      } else {
        Shot(Defenders, Attackers, false);
        --Defenders.ToFire;
      }
    }
    Target.Changed();
    if (&Source != &Target) Source.Changed();
    return cost;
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
        if (row[t] > 0 && !(ClassOfType(t) == ucLand && enemyShips))
          Defenders.Add(nation, t, row[t], &cargo);
    }
    return cost;
  }

  void Shot(TCombatSide& firing, TCombatSide& targets, bool attacking) {
    TRandom& rng = Game.Rng;
    const int firingSize = static_cast<int>(firing.Items.size());
    int i;
    do i = rng.Random(firingSize);
    while (firing.Items[i].Fired);
    TCombatItem& shooter = firing.Items[i];
    shooter.Fired = true;

    const TUnitClass shooterClass = ClassOfType(shooter.ItemType);
    const int valid = HitMask[shooterClass];
    if (targets.AliveIn(valid) == 0) return;
    int wanted = valid;
    if (shooterClass == ucLand && targets.Alive[ucLand] > 0) wanted = cmLand;
    if (shooterClass == ucAir && targets.Alive[ucAir] > 0) wanted = cmAir;
    const int targetSize = static_cast<int>(targets.Items.size());
    int j;
    do j = rng.Random(targetSize);
    while (targets.Items[j].Destroyed || !(wanted & ClassBit(ClassOfType(targets.Items[j].ItemType))));
    TCombatItem& hit = targets.Items[j];

    const int strength = Halved(attacking ? Attack[shooter.ItemType] : Defense[shooter.ItemType],
                                shooter.ItemType, hit.ItemType, Winter);
    if (rng.Random(100) >= strength) return;

    hit.Destroyed = true;
    --targets.Alive[ClassOfType(hit.ItemType)];
    // A submarine's victim that has not fired yet never will in this round.
    if (shooter.ItemType == utSubmarine && !hit.Fired) {
      hit.Fired = true;
      --targets.ToFire;
    }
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

bool MayHit(TUnitClass shooter, TUnitClass target) {
  return (HitMask[shooter] & ClassBit(target)) != 0;
}

int ShotStrength(const TGameState& gs, const TVexorTileBase& target, int shooterType,
                 int targetType, bool attacking) {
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
