// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the window tests inside one QApplication, on the offscreen platform when there is
// no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/Translations.h"

int main(int argc, char* argv[]) {
  if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  QApplication app(argc, argv);
  // The windows speak the game's English, as the game's start installs it.
  vexor::InstallTranslators("en");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
