// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog tests' shared bits: a game with a silent view, and pictures of the dialogs saved
// where VEXOR_SHOT_DIR points, for a person to look at.
#pragma once

#include <QApplication>
#include <QDir>
#include <QString>
#include <QWidget>
#include <cstdlib>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"

namespace vexor::test {

// A game on the opening world; nothing has been drawn or accounted yet.
struct TDialogGame {
  THeadlessView View;
  TGame Game{View, 11};
};

inline void SaveShot(QWidget& widget, const QString& name) {
  const char* dir = std::getenv("VEXOR_SHOT_DIR");
  if (!dir || !*dir) return;
  QDir().mkpath(dir);
  // Charts lay themselves out from the event loop.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  widget.grab().save(QDir(dir).filePath(name + ".png"));
}

}  // namespace vexor::test
