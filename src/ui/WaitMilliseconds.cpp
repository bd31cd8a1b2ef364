// SPDX-License-Identifier: GPL-3.0-or-later
// The short blocking wait.
#include "ui/WaitMilliseconds.h"

#include <chrono>
#include <thread>

namespace vexor {

void WaitMilliseconds(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace vexor
