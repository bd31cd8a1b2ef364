// SPDX-License-Identifier: GPL-3.0-or-later
// The person at the window. Their turn is played by the window's events that come after its
// start: the main window and its dialogs give their commands to the person, who passes each
// on to the sink the turn was handed.
#pragma once

#include "flow/Player.h"

namespace vexor {

class TWindowPerson : public TPlayer, public TCommandSink {
 public:
  // game takes the commands given before any turn of the person's has started.
  explicit TWindowPerson(TCommandSink& game) : Commands(&game) {}

  void PlayTurn(const TGame& /*game*/, TCommandSink& commands) override { Commands = &commands; }
  TExecution Execute(const TCommand& command) override { return Commands->Execute(command); }

 private:
  TCommandSink* Commands;
};

}  // namespace vexor
