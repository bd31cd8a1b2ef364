// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over screen of a hot-seat game: between the turns of two people's nations it
// covers the main window, names the nation to move and waits for its player's key or
// click, so that no one starts (or watches) another's turn by mistake. The profile's
// "HandOver" (1 by default) switches it off.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "model/GameState.h"
#include "model/Nations.h"

class QLabel;
class QSettings;

namespace vexor {

// The nation to move is a person's, another person's nation moved before it, and the game
// is played on this screen alone (never a network game). lastPerson: the person's nation
// whose turn began last in this game, -1 for none yet.
bool HandOverDue(const TGameState& gs, int lastPerson);
// The profile's switch.
bool HandOverWanted(const QSettings& profile);
void SetHandOverWanted(QSettings& profile, bool wanted);

class TfrmHandOver : public QDialog {
  Q_OBJECT

 public:
  // Covers `cover` (the main window) when given.
  explicit TfrmHandOver(TNation nation, QWidget* cover = nullptr);

  // Keys in the screen's first moments were typed for the turn that just ended.
  static constexpr int GuardMs = 500;

  QLabel *lblNation = nullptr, *lblHandOver = nullptr, *lblPress = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // Escape begins the turn too: there is nothing to cancel.
  void reject() override { accept(); }

 private:
  QElapsedTimer Shown;
};

}  // namespace vexor
