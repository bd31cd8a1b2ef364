// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program.
#include "ui/EndProgram.h"

#include <QCoreApplication>

namespace vexor {

void EndProgram() { QCoreApplication::exit(0); }

}  // namespace vexor
