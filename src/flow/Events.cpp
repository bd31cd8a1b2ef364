// The new-turn events: which one a game turn brings, what it does at once, what it shows.
#include "flow/Events.h"

#include <algorithm>
#include <array>

#include "flow/Calendar.h"
#include "flow/Game.h"
#include "flow/TurnSequence.h"
#include "model/Messages.h"
#include "model/TextHolders.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"
#include "model/WorldData.h"

namespace vexor {

namespace {

constexpr int MsgVichyQuestion = 50;
constexpr int RandomTries = 20;
constexpr int SeasonWinter = 3;

// The zones the events name, by code.
constexpr const char* CodeFrance = "FRA";
constexpr const char* CodeEngland = "ENG";
constexpr const char* CodeSpain = "SPA";
constexpr const char* CodeGreenland = "GREE";
constexpr const char* CodeIceland = "ICE";
constexpr const char* CodeIran = "IRAN";
constexpr const char* CodeScandinavia = "SCA";
constexpr const char* CodeBalkans = "BALK";

const std::array<const char*, 27> Pictures = {
    "",            "GERMANS.BMP", "",             "GREEN.BMP",   "ICEL.BMP",
    "IRAQ.BMP",    "SPANISH.BMP", "FINN.BMP",     "KAMAKAZI.BMP", "GERMARCH.BMP",
    "BOMBING.BMP", "GERMSTAL.BMP", "RUSSIAN.BMP", "ATOMIC.BMP",  "MESSER.BMP",
    "JUNKERS.BMP", "V2.BMP",      "UBOAT.BMP",    "BALKANS.BMP", "DUVRA.BMP",
    "B17.BMP",     "KORVAN1.BMP", "FRENCH.BMP",   "SYRIA.BMP",   "BRESKO.BMP",
    "WINTER.BMP",  "CODES.BMP"};

TVexorTile* Zone(TGame& game, const char* code) {
  TVexorTileBase* zone = game.World.Find(code);
  return zone ? zone->AsLand() : nullptr;
}

// The holder of a named zone; a world without the zone answers nobody, so no event fits.
constexpr TNation NoHolder = static_cast<TNation>(0xFF);
TNation Holder(TGame& game, const char* code) {
  const TVexorTile* zone = Zone(game, code);
  return zone ? zone->Nation : NoHolder;
}

bool IsNeutral(TGame& game, const char* code) { return Holder(game, code) == nCanada; }
bool IsFrench(TGame& game) { return Holder(game, CodeFrance) == nFrance; }
bool IsGerman(TGame& game) { return Holder(game, CodeFrance) == nNaziGermany; }

void AddResources(TGame& game, TNation nation, double amount) {
  game.State.Nations[nation].Resources += amount;
}

void HandNamedZoneTo(TGame& game, const char* code, TNation nation) {
  if (TVexorTile* zone = Zone(game, code)) HandZoneTo(game, *zone, nation);
}

void AddRocketDamage(TGame& game, const char* code, TNation victim) {
  TVexorTile* zone = Zone(game, code);
  if (!zone || zone->Nation != victim) return;
  zone->BombDamage = static_cast<int16_t>(zone->BombDamage + 1 + game.Rng.Random(6));
  zone->Changed();
}

// The zone and receiver of the events that hand a zone over; nullptr for the others.
struct THandOver {
  const char* Code;
  TNation Receiver;
};
const THandOver* HandOverOf(int event) {
  static const std::array<THandOver, 5> fixed = {{{CodeGreenland, nUSA},
                                                  {CodeIceland, nUK},
                                                  {CodeIran, nNaziGermany},
                                                  {CodeSpain, nItaly},
                                                  {CodeScandinavia, nNaziGermany}}};
  return event >= 3 && event <= 7 ? &fixed[event - 3] : nullptr;
}

}  // namespace

TNewTurnEvent& NewTurnEvent(TGame& game) { return TTurnSequence::NewTurn(game); }
const TNewTurnEvent& NewTurnEvent(const TGame& game) { return TTurnSequence::NewTurn(game); }

void EndVichyIfFranceLost(TGame& game) {
  if (game.State.HasEvent(EventVichyGovernment) && !IsGerman(game))
    game.State.RemoveEvent(EventVichyGovernment);
}

void ApplyRocketDamage(TGame& game) {
  if (!game.State.HasEvent(EventRocketAttacks)) return;
  AddRocketDamage(game, CodeFrance, nFrance);
  AddRocketDamage(game, CodeEngland, nUK);
}

void DrawEvent(TGame& game) {
  NewTurnEvent(game).Heading = TurnHeading(game.State.Turn);
  const int event = ChooseEvent(game);
  ApplyEventEffect(game, event);
  game.State.CurrentEvent = static_cast<uint8_t>(event);
  game.State.AddEvent(event);
  NewTurnEvent(game).EventKey = EventTextKey(event, NewTurnEvent(game).BalkansToGermany);
}

int ChooseEvent(TGame& game) {
  bool discovered = false;
  for (int n = 0; n < NationCount; ++n) {
    TNationState& nation = game.State.Nations[n];
    if (nation.HasBomb || !(nation.Research > 10.0)) continue;
    const int r = game.Rng.Random(100);
    if (nation.Research * 10.0 > r) {
      NewTurnEvent(game).Discoverer = static_cast<TNation>(n);
      nation.HasBomb = true;
      discovered = true;
    }
  }
  if (discovered) return EventAtomicDiscovery;
  int event = 0;
  for (int i = 0; i < RandomTries && event == 0; ++i) event = TryRandomEvent(game);
  return event;
}

int TryRandomEvent(TGame& game) {
  const TGameState& gs = game.State;
  if (gs.Turn == 1) return 9;
  const int year = EventYear(gs.Turn);
  int event = 0;
  if (IsGerman(game) && !gs.HasEvent(EventFallOfFrance)) {
    event = EventFallOfFrance;
  } else {
    switch (game.Rng.Random(22)) {
      case 0: event = IsNeutral(game, CodeGreenland) ? 3 : 0; break;
      case 1: event = IsNeutral(game, CodeIran) ? 5 : 0; break;
      case 2: event = IsNeutral(game, CodeIceland) ? 4 : 0; break;
      case 3: event = !IsFrench(game) && IsNeutral(game, CodeSpain) ? 6 : 0; break;
      case 4: event = IsNeutral(game, CodeScandinavia) && IsGerman(game) ? 7 : 0; break;
      case 5: event = HeldValue(game.World, nJapanOld) < 30 && year >= 1942 ? 8 : 0; break;
      case 6: event = gs.EnglandBombing > 0 ? 10 : 0; break;
      case 7: event = gs.SovietsAttacked ? 11 : 0; break;
      case 8: event = game.Rng.Random(100) < 30 ? 12 : 0; break;
      case 9: event = year >= 1942 ? 14 : 0; break;
      case 10: event = year >= 1940 ? 15 : 0; break;
      case 11: event = year >= 1944 ? 16 : 0; break;
      case 12: event = 17; break;
      case 13:
        if (IsNeutral(game, CodeBalkans)) {
          event = EventBalkans;
          NewTurnEvent(game).BalkansToGermany = !IsFrench(game);
        }
        break;
      case 14: event = 19; break;
      case 15: event = 20; break;
      case 16: event = 21; break;
      case 17: event = gs.HasEvent(EventFallOfFrance) && IsFrench(game) ? 22 : 0; break;
      case 18: event = !IsFrench(game) ? 23 : 0; break;
      case 19: event = !gs.HasEvent(12) ? 24 : 0; break;
      case 20: event = SeasonIndex(gs.Turn) == SeasonWinter ? 25 : 0; break;
      case 21: event = year >= 1943 ? 26 : 0; break;
      default: break;
    }
  }
  return gs.HasEvent(event) ? 0 : event;
}

void ApplyEventEffect(TGame& game, int event) {
  if (const THandOver* h = HandOverOf(event)) {
    HandNamedZoneTo(game, h->Code, h->Receiver);
    return;
  }
  switch (event) {
    case EventFallOfFrance: AskVichyGovernment(game); break;
    case EventBalkans:
      HandNamedZoneTo(game, CodeBalkans,
                      NewTurnEvent(game).BalkansToGermany ? nNaziGermany : nUSSR);
      break;
    case 19: AddResources(game, nItaly, 25); break;
    case 21: AddResources(game, nNaziGermany, 30); break;
    case 22: AddResources(game, nFrance, 30); break;
    case 24: AddResources(game, nUSSR, 40); break;
    default: break;
  }
}

void AskVichyGovernment(TGame& game) {
  const bool yes = game.State.Nations[nNaziGermany].Computer ||
                   game.View.ShowMessage(Message(MsgVichyQuestion), TMsgKind::Confirmation,
                                         TMsgButtons::YesNo) == TMsgResult::Yes;
  if (yes) game.State.AddEvent(EventVichyGovernment);
}

void HandZoneTo(TGame&, TVexorTile& zone, TNation nation) {
  zone.SetNation(nation);
  zone.NationOriginal = nation;
  // Added, not overwritten: units of the receiver already standing there stay.
  TUnitArray& receiver = zone.UnitCounts[nation];
  TUnitArray& neutral = zone.UnitCounts[nCanada];
  for (int t = 0; t < UnitTypeCount; ++t) {
    receiver[t] = static_cast<int16_t>(std::min(receiver[t] + neutral[t], MaxUnitCount));
    neutral[t] = 0;
  }
  zone.Changed();
}

void RestoreEventHomes(TGame& game) {
  game.World.ForEachLand([](TVexorTile& z) { z.NationOriginal = WorldZones[z.Index].Nation; });
  const TGameState& gs = game.State;
  for (int event = 3; event <= 7; ++event) {
    const THandOver* h = HandOverOf(event);
    TVexorTile* zone = Zone(game, h->Code);
    if (zone && gs.HasEvent(event)) zone->NationOriginal = h->Receiver;
  }
  // The Balkans went to Germany or to the USSR; the side now holding them tells which.
  TVexorTile* balkans = Zone(game, CodeBalkans);
  if (balkans && gs.HasEvent(EventBalkans)) {
    const bool sovietSide = balkans->Nation < NationCount &&
                            NationSide(gs, balkans->Nation, true) == NationSide(gs, nUSSR, true);
    balkans->NationOriginal = sovietSide ? nUSSR : nNaziGermany;
  }
}

std::string EventPicture(int event) {
  return event >= 0 && event < static_cast<int>(Pictures.size()) ? Pictures[event] : "";
}

std::vector<std::string> EventLines(const TGame& game) {
  const TNewTurnEvent& shown = NewTurnEvent(game);
  if (game.State.CurrentEvent == 0 || shown.EventKey == '\0') return {};
  std::vector<std::string> lines = KeyedLines(EventTexts(), shown.EventKey);
  if (game.State.CurrentEvent == EventAtomicDiscovery && !lines.empty())
    lines[0] = NationName(shown.Discoverer) + lines[0];
  return lines;
}

std::vector<std::string> EventDetailLines(const TGame& game) {
  const TNewTurnEvent& shown = NewTurnEvent(game);
  if (shown.EventKey == '\0') return {};
  return KeyedLines(EventDetails(), shown.EventKey);
}

}  // namespace vexor
