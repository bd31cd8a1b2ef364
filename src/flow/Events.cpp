// SPDX-License-Identifier: GPL-3.0-or-later
// The new-turn events: which one a game turn brings, what it does at once, what it shows.
#include "flow/Events.h"

#include <algorithm>
#include <array>

#include "economy/Treasury.h"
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

// How often ChooseEvent draws again when a draw brings no event.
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

// Indexed by the event number, so the order must follow the enum. An empty name stands for an
// event without a picture.
const std::array<const char*, EventCount> Pictures = {"",
                                                      "GERMANS.BMP",
                                                      "",
                                                      "GREEN.BMP",
                                                      "ICEL.BMP",
                                                      "IRAQ.BMP",
                                                      "SPANISH.BMP",
                                                      "FINN.BMP",
                                                      "KAMAKAZI.BMP",
                                                      "GERMARCH.BMP",
                                                      "BOMBING.BMP",
                                                      "GERMSTAL.BMP",
                                                      "RUSSIAN.BMP",
                                                      "ATOMIC.BMP",
                                                      "MESSER.BMP",
                                                      "JUNKERS.BMP",
                                                      "V2.BMP",
                                                      "UBOAT.BMP",
                                                      "BALKANS.BMP",
                                                      "DUVRA.BMP",
                                                      "B17.BMP",
                                                      "KORVAN1.BMP",
                                                      "FRENCH.BMP",
                                                      "SYRIA.BMP",
                                                      "BRESKO.BMP",
                                                      "WINTER.BMP",
                                                      "CODES.BMP"};

TVexorTile* Zone(TGame& game, const char* code) {
  TVexorTileBase* zone = game.World.Find(code);
  // A code that isn't on the map and a zone that isn't land both give nullptr, so the callers have
  // one case to test.
  return zone ? zone->AsLand() : nullptr;
}

// The holder of a named zone; a world without the zone answers nobody, so no event fits.
constexpr TNation NoHolder = static_cast<TNation>(0xFF);
TNation Holder(TGame& game, const char* code) {
  const TVexorTile* zone = Zone(game, code);
  return zone ? zone->Nation : NoHolder;
}

// Neutral land is held under nCanada here; HandZoneTo takes the neutral units from the same index.
bool IsNeutral(TGame& game, const char* code) { return Holder(game, code) == nCanada; }
bool IsFrench(TGame& game) { return Holder(game, CodeFrance) == nFrance; }
// Not the opposite of IsFrench: with a third nation in France, or no such zone on the map, both
// are false.
bool IsGerman(TGame& game) { return Holder(game, CodeFrance) == nNaziGermany; }

void AddResources(TGame& game, TNation nation, double amount) { game.State.Nations[nation].Resources += amount; }

void HandNamedZoneTo(TGame& game, const char* code, TNation nation) {
  if (TVexorTile* zone = Zone(game, code)) HandZoneTo(game, *zone, nation);
}

void AddRocketDamage(TGame& game, const char* code, TNation victim) {
  TVexorTile* zone = Zone(game, code);
  // Leaves before the roll, so a zone that is missing or no longer the victim's takes no number
  // from the generator.
  if (!zone || zone->Nation != victim) return;
  // The sum is made as int and then clamped, so repeated attacks stop at the 16-bit limit instead
  // of wrapping.
  zone->BombDamage = ClampInt16(zone->BombDamage + 1 + game.Rng.Random(6));
  zone->Changed();
}

// The zone and receiver of the events that hand a zone over; nullptr for the others.
struct THandOver {
  const char* Code;
  TNation Receiver;
};
const THandOver* HandOverOf(int event) {
  // The order must match the events from evGreenland to evScandinavia, since the place is event -
  // evGreenland: evGreenland takes row 0, evScandinavia row 4. The Balkans are not here because
  // their receiver varies. Static, as a pointer into the table is returned.
  static const std::array<THandOver, 5> fixed = {{{CodeGreenland, nUSA},
                                                  {CodeIceland, nUK},
                                                  {CodeIran, nNaziGermany},
                                                  {CodeSpain, nItaly},
                                                  {CodeScandinavia, nNaziGermany}}};
  return event >= evGreenland && event <= evScandinavia ? &fixed[event - evGreenland] : nullptr;
}

}  // namespace

TNewTurnEvent& NewTurnEvent(TGame& game) { return TTurnSequence::NewTurn(game); }
const TNewTurnEvent& NewTurnEvent(const TGame& game) { return TTurnSequence::NewTurn(game); }

void EndVichyIfFranceLost(TGame& game) {
  // Does nothing while Germany still holds France; any other holder ends the Vichy government.
  if (game.State.HasEvent(evVichyGovernment) && !IsGerman(game)) game.State.RemoveEvent(evVichyGovernment);
}

void ApplyRocketDamage(TGame& game) {
  if (!game.State.HasEvent(evRocketAttacks)) return;
  AddRocketDamage(game, CodeFrance, nFrance);
  AddRocketDamage(game, CodeEngland, nUK);
}

void DrawEvent(TGame& game) {
  NewTurnEvent(game).Heading = TurnHeading(game.State.Turn);
  // The choice has to come first, because it also notes the discoverer and the side that gets the
  // Balkans, which the effect and the text key below go by.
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
    // Research of exactly 10 is not enough. Written as a negated comparison, so a value that is
    // not a number is skipped too. Nations passed over here take no roll.
    if (nation.HasBomb || !(nation.Research > 10.0)) continue;
    const int r = game.Rng.Random(100);
    if (nation.Research * 10.0 > r) {
      // The loop goes on after a discovery, so several nations can get the bomb in one turn; the
      // text then names the last of them in nation order.
      NewTurnEvent(game).Discoverer = static_cast<TNation>(n);
      nation.HasBomb = true;
      discovered = true;
    }
  }
  // Goes before the random events and skips their once-only test, so it can come again for another
  // nation.
  if (discovered) return evAtomicDiscovery;
  int event = evNone;
  // Stops at the first event that fits. If none of the 20 tries brings one, the turn has no event.
  for (int i = 0; i < RandomTries && event == 0; ++i) event = TryRandomEvent(game);
  return event;
}

int TryRandomEvent(TGame& game) {
  const TGameState& gs = game.State;
  // The first turn has a fixed event and draws nothing.
  if (gs.Turn == 1) return evOpeningOfWar;
  const int year = EventYear(gs.Turn);
  int event = evNone;
  // Comes without a draw the first time Germany holds France. The HasEvent test is needed: without
  // it every later try would choose this event again, the last line would turn it into evNone, and
  // no other event could come while Germany held France.
  if (IsGerman(game) && !gs.HasEvent(evFallOfFrance)) {
    event = evFallOfFrance;
  } else {
    switch (game.Rng.Random(22)) {
      case 0:
        event = IsNeutral(game, CodeGreenland) ? evGreenland : evNone;
        break;
      case 1:
        event = IsNeutral(game, CodeIran) ? evIraq : evNone;
        break;
      case 2:
        event = IsNeutral(game, CodeIceland) ? evIceland : evNone;
        break;
      case 3:
        event = !IsFrench(game) && IsNeutral(game, CodeSpain) ? evSpain : evNone;
        break;
      case 4:
        event = IsNeutral(game, CodeScandinavia) && IsGerman(game) ? evScandinavia : evNone;
        break;
      case 5:
        // Both must hold: Japan's old territory is worth less than 30, and the year is 1942 or
        // later. A value of 30 is too much.
        event = HeldValue(game.World, nJapanOld) < 30 && year >= 1942 ? evKamikaze : evNone;
        break;
      case 6:
        event = gs.EnglandBombing > 0 ? evBritishMoraleLow : evNone;
        break;
      case 7:
        event = gs.SovietsAttacked ? evSovietPatrioticWar : evNone;
        break;
      case 8:
        // A second draw on top of the one that led here; rolls of 0 to 29 bring the revolution.
        event = game.Rng.Random(100) < 30 ? evSovietRevolution : evNone;
        break;
      case 9:
        event = year >= 1942 ? evGermanFighters : evNone;
        break;
      case 10:
        event = year >= 1940 ? evGermanBomberRange : evNone;
        break;
      case 11:
        event = year >= 1944 ? evRocketAttacks : evNone;
        break;
      case 12:
        event = evAntiConvoy;
        break;
      case 13:
        if (IsNeutral(game, CodeBalkans)) {
          event = evBalkans;
          // Kept for later steps: ApplyEventEffect reads it for the receiver and DrawEvent for the
          // text. While France holds its zone the Balkans go to the USSR, otherwise to Germany.
          NewTurnEvent(game).BalkansToGermany = !IsFrench(game);
        }
        break;
      case 14:
        event = evItalianBonus;
        break;
      case 15:
        event = evAlliedBombing;
        break;
      case 16:
        event = evGermanDoubleShifts;
        break;
      case 17:
        // France must have fallen and be French again, so this can't come in a game where it was
        // never lost.
        event = gs.HasEvent(evFallOfFrance) && IsFrench(game) ? evFrenchBoom : evNone;
        break;
      case 18:
        event = !IsFrench(game) ? evFrenchColonies : evNone;
        break;
      case 19:
        // Only as long as the revolution has not come; the other order, broadcast first and
        // revolution later, is possible.
        event = !gs.HasEvent(evSovietRevolution) ? evSovietBroadcast : evNone;
        break;
      case 20:
        event = SeasonIndex(gs.Turn) == SeasonWinter ? evRussianWinter : evNone;
        break;
      case 21:
        event = year >= 1943 ? evUSCodeBreaking : evNone;
        break;
      default:
        break;
    }
  }
  // Each event comes once a game. One already had counts as no event, so ChooseEvent tries again.
  return gs.HasEvent(event) ? evNone : event;
}

void ApplyEventEffect(TGame& game, int event) {
  // The fixed hand-overs are complete with the zone, so they leave before the switch.
  if (const THandOver* h = HandOverOf(event)) {
    HandNamedZoneTo(game, h->Code, h->Receiver);
    return;
  }
  switch (event) {
    case evFallOfFrance:
      AskVichyGovernment(game);
      break;
    case evBalkans:
      // Goes by the side noted when the event was drawn, so it has to run in the same turn's
      // event.
      HandNamedZoneTo(game, CodeBalkans, NewTurnEvent(game).BalkansToGermany ? nNaziGermany : nUSSR);
      break;
    case evItalianBonus:
      AddResources(game, nItaly, 25);
      break;
    case evGermanDoubleShifts:
      AddResources(game, nNaziGermany, 30);
      break;
    case evFrenchBoom:
      AddResources(game, nFrance, 30);
      break;
    case evSovietBroadcast:
      AddResources(game, nUSSR, 40);
      break;
    default:
      break;
  }
}

void AskVichyGovernment(TGame& game) {
  // A computer Germany always sets up the government. The test on the left keeps the question from
  // being shown at all in that case.
  const bool yes = game.State.Nations[nNaziGermany].Computer ||
                   game.View.AskCarefully(Message(TMsg::VichyQuestion), TMsgKind::Confirmation, TMsgButtons::YesNo,
                                          TMsgResult::No) == TMsgResult::Yes;
  if (yes) game.State.AddEvent(evVichyGovernment);
}

void HandZoneTo(TGame&, TVexorTile& zone, TNation nation) {
  zone.SetNation(nation);
  // The home nation changes with the holder, so the zone counts as the receiver's own from now on.
  zone.NationOriginal = nation;
  // Added, not overwritten: units of the receiver already standing there stay.
  TUnitArray& receiver = zone.UnitCounts[nation];
  TUnitArray& neutral = zone.UnitCounts[nCanada];
  for (int t = 0; t < UnitTypeCount; ++t) {
    // Only as many units change hands as there is room for: 5 neutral units with room for 3 add 3.
    // The next line clears all 5, so the other 2 are gone. The receiver must not be nCanada, or
    // both references would be the same array and the units would be lost.
    receiver[t] = static_cast<int16_t>(receiver[t] + std::min<int>(neutral[t], UnitRoom(zone, nation, t)));
    neutral[t] = 0;
  }
  zone.Changed();
}

void RestoreEventHomes(TGame& game) {
  // Every zone goes back to its home on the starting map first; the events below are then laid
  // over it. The other way round would wipe them out.
  game.World.ForEachLand([](TVexorTile& z) { z.NationOriginal = WorldZones[z.Index].Nation; });
  const TGameState& gs = game.State;
  for (int event = evGreenland; event <= evScandinavia; ++event) {
    // Never nullptr here, since the loop runs over the very range that HandOverOf answers for.
    const THandOver* h = HandOverOf(event);
    TVexorTile* zone = Zone(game, h->Code);
    // Goes by the event having happened and not by who holds the zone now, so a zone conquered
    // since keeps the receiver as its home.
    if (zone && gs.HasEvent(event)) zone->NationOriginal = h->Receiver;
  }
  // The Balkans went to Germany or to the USSR; the side now holding them tells which.
  TVexorTile* balkans = Zone(game, CodeBalkans);
  if (balkans && gs.HasEvent(evBalkans)) {
    // The range test comes first so that only a real nation is asked for its side. A holder
    // outside the range counts as not Soviet, which makes Germany the home.
    const bool sovietSide =
        balkans->Nation < NationCount && NationSide(gs, balkans->Nation, true) == NationSide(gs, nUSSR, true);
    balkans->NationOriginal = sovietSide ? nUSSR : nNaziGermany;
  }
}

std::string EventPicture(int event) {
  // Numbers outside the table give the same empty name as an event without a picture.
  return event >= 0 && event < static_cast<int>(Pictures.size()) ? Pictures[event] : "";
}

std::vector<std::string> EventLines(const TGame& game) {
  const TNewTurnEvent& shown = NewTurnEvent(game);
  if (game.State.CurrentEvent == evNone || shown.EventKey == '\0') return {};
  std::vector<std::string> lines = KeyedLines(EventTexts(), shown.EventKey);
  // The name goes straight before the first line with no blank added, so any blank has to be in
  // the text itself. The empty test guards lines[0] when the key has no text.
  if (game.State.CurrentEvent == evAtomicDiscovery && !lines.empty())
    lines[0] = NationName(shown.Discoverer) + lines[0];
  return lines;
}

std::vector<std::string> EventDetailLines(const TGame& game) {
  const TNewTurnEvent& shown = NewTurnEvent(game);
  // Looks at the key alone, unlike EventLines, and puts no nation's name in front.
  if (shown.EventKey == '\0') return {};
  return KeyedLines(EventDetails(), shown.EventKey);
}

}  // namespace vexor
