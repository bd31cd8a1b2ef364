// SPDX-License-Identifier: GPL-3.0-or-later
// play --network: one of several programs playing one game through a shared saved-game file.
#pragma once

namespace vexor {

// Any of --network, --local, --players, --join, --wait-s among play's arguments.
bool IsNetworkPlay(int argc, char* argv[]);
// args: what follows "play" on the command line.
int CmdPlayNetwork(int argc, char* argv[]);

}  // namespace vexor
