// SPDX-License-Identifier: GPL-3.0-or-later
// The checks behind the commands of the main window, as questions of a game they never
// change: what a command would refuse and why, showing nothing. The commands show the
// refusal they are given; the command bar's availability is computed from the same checks,
// and the battle calculator asks the move check without a word reaching the player.
#pragma once

#include <cstdint>
#include <optional>

#include "model/Messages.h"

namespace vexor {

class TGame;
class TVexorTileBase;

enum class TRefusal : uint8_t {
  None,               // the command would run
  NoZoneSelected,     // no zone is selected, or not one the command works on
  NoOwnUnits,         // the selected zone holds none of the current nation's units
  NoUnits,            // nor the units the command needs (aircraft, bombers, fighters)
  NoTarget,           // nothing there to strike at
  NotOwnLand,         // building needs a land zone of the current nation
  NoFactory,          // every factory of the zone has built this turn
  CannotPay,          // the treasury does not hold the price
  NoRoom,             // the count the command raises is full
  NotPermitted,       // the nation may not use the command (yet, or any more)
  UsedUp,             // once a turn, and already done
  NeutralPower,       // the nation may not attack neutral powers
  NoRoute,            // the target is not on the source's list of neighbours (one-way links)
  ShipsAshore,        // ships never go ashore
  NoTransportRoom,    // troops put to sea only where the nation's transports have room
  TroopsLeftAtSea,    // transports may not sail away from troops that stay aboard in reserve
  TransportsFull,     // the stack's troops do not fit aboard its transports and those there
  StackFull,          // a stack of the target would pass the count limit
  NoMovesLeft,        // the stack has spent its moves this turn
  NothingToTakeBack,  // no command of the current person's can be taken back
  NotAnAlly,          // a grant's receiver is not in the dialog's list of allies
};

constexpr bool Allowed(TRefusal refusal) { return refusal == TRefusal::None; }
// The message a command shows a person for the refusal; none for refusals told only by
// the command bar's disabled button or a beep.
std::optional<TMsg> RefusalMessage(TRefusal refusal);

// The source's active stack into the neighbouring target (adjacency asked by the caller).
TRefusal MoveRefusal(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target);
// The same for any target, the way the map leads first: NoRoute off the source's list.
TRefusal RouteRefusal(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target);
// Why a click on the zone, which holds an active stack, cannot arm a move (no moves left,
// an empty treasury).
TRefusal ArmRefusal(const TGame& game, const TVexorTileBase& zone);

// Assign, the eight shift commands and Swap: the selected zone holds own units.
TRefusal ManageRefusal(const TGame& game);
// The attacks on the selected zone.
TRefusal AirStrikeRefusal(const TGame& game);
TRefusal BombRefusal(const TGame& game);
TRefusal KamikazeRefusal(const TGame& game);
TRefusal AtomicBombRefusal(const TGame& game);
// The economy: building in the selected zone, grants and research.
TRefusal BuildUnitsRefusal(const TGame& game);
TRefusal BuildFactoryRefusal(const TGame& game);
TRefusal BuildAARefusal(const TGame& game);
TRefusal BuildAirfieldRefusal(const TGame& game);
TRefusal GrantRefusal(const TGame& game);
TRefusal ResearchRefusal(const TGame& game);

}  // namespace vexor
