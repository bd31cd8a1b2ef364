// SPDX-License-Identifier: GPL-3.0-or-later
// The lines the start-up dialog's credits box scrolls. Kept short: each line is centred
// in a narrow box and is not wrapped.
#include <string>

#include "VexorVersion.h"
#include "model/TextHolders.h"

namespace vexor {

const TStringHolder& CreditLines() {
  static const TStringHolder holder{{
      std::string("Vexor Version ") + VexorVersion,
      "Credits:",
      "",
      "Design and Programming",
      "The Vexor team",
      "",
      "Support",
      "The Vexor team",
      "",
      "Beta Testers",
      "The players of the test releases",
      "",
      "Music",
      "\"DODIVO.MID\", the Vexor soundtrack",
      "",
      "Atomic Blast Picture",
      "Drawn for Vexor, like all its art",
      "",
      "Thanks to everyone who played",
      "the earlier versions of Vexor",
      "and sent us their ideas.",
      "",
      "Revision History",
      "",
      "Version 3.05 - December 2026",
      "Network play through a shared",
      "saved-game file; Free-For-All mode.",
      "",
      "Version 3.0 - December 2026",
      "First release for the Linux desktop.",
  }};
  return holder;
}

}  // namespace vexor
