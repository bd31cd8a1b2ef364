// SPDX-License-Identifier: GPL-3.0-or-later
// The historical events of each new game turn: the draw, their immediate effects, the
// Vichy question, and what the New Turn Events dialog shows.
#pragma once

#include <string>
#include <vector>

#include "model/Nations.h"

namespace vexor {

class TGame;
class TVexorTile;

// What the New Turn Events dialog shows for the game turn that began last.
struct TNewTurnEvent {
  std::string Heading;            // "Turn 5, Spring 1941"
  char EventKey = '\0';           // key of the texts; '\0' for a game turn without an event
  TNation Discoverer = nUSA;      // named by the atomic discovery
  bool BalkansToGermany = false;  // chooses the receiver and the text of the Balkans event
};

// The dialog's state; DrawEvent fills it.
TNewTurnEvent& NewTurnEvent(TGame& game);
const TNewTurnEvent& NewTurnEvent(const TGame& game);

// Game-turn start steps that run before the draw, in this order.
void EndVichyIfFranceLost(TGame& game);
void ApplyRocketDamage(TGame& game);

// Sets the heading, chooses the event, applies its immediate effect and records it in
// CurrentEvent and Events.
void DrawEvent(TGame& game);
// Atomic discoveries first, then up to twenty random tries; 0 when all of them fail.
int ChooseEvent(TGame& game);
int TryRandomEvent(TGame& game);
void ApplyEventEffect(TGame& game, int event);
// Asks Germany (a computer Germany says yes without being asked); a yes imposes it.
void AskVichyGovernment(TGame& game);

// The zone joins the nation for good: it becomes one of the nation's home zones, and the
// neutral units there join the nation's units.
void HandZoneTo(TGame& game, TVexorTile& zone, TNation nation);
// Home owners are not in a saved game: gives every land zone the home owner of the world
// data, then the zones of the events in Events the home owner their event gave them.
void RestoreEventHomes(TGame& game);

// The picture file of an event ("GERMANS.BMP"), "" for events without one.
std::string EventPicture(int event);
// The lines the dialog shows for the current event (the discoverer named in the first
// line of an atomic discovery), and the Fact Box's lines; empty without an event.
std::vector<std::string> EventLines(const TGame& game);
std::vector<std::string> EventDetailLines(const TGame& game);

}  // namespace vexor
