// SPDX-License-Identifier: GPL-3.0-or-later
// Shared bits of the network play's window tests: clicks on the setup dialog's rows, its
// answer as a person gives it, and a shared file written as another program writes it.
#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <string>
#include <vector>

#include "flow/Game.h"
#include "model/Messages.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"
#include "ui/controls/TOwnerDrawListBox.h"
#include "ui/windows/TfrmNetwork.h"

namespace vexor::test {

inline void ClickListRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  ASSERT_NE(item, nullptr) << row;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Clicks the rows of the nations named, then OK.
inline void PickNations(QWidget* w, const std::vector<TNation>& nations) {
  auto* frm = qobject_cast<TfrmNetwork*>(w);
  ASSERT_NE(frm, nullptr) << w->objectName().toStdString();
  for (int row = 0; row < frm->lbNations->count(); ++row) {
    const QString text = frm->lbNations->item(row)->text();
    for (TNation n : nations)
      if (text == QString::number(n) + "~" + QString::fromStdString(NationName(n))) ClickListRow(frm->lbNations, row);
  }
  frm->pbOK->click();
}

// The shared file as another program leaves it: its game with another nation to move and
// the history a game turn begun in the order of play has.
inline void WriteSharedFile(const std::string& path, TNation toMove, int16_t turn = 1,
                            THistoryRecord held = {20, 20, 10, 20, 30, 20, 10}) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  TGameState gs;
  TWorld world;
  ASSERT_TRUE(DecodeSavedGame(bytes, gs, world));
  gs.CurrentNation = toMove;
  gs.TurnStep = static_cast<uint8_t>(StepOfNation(toMove));
  gs.Turn = turn;
  gs.ProductionHistory.assign(turn, THistoryRecord{});
  gs.ValueHistory.assign(turn, held);
  ASSERT_TRUE(WriteFileAtomically(path, EncodeSavedGame(gs, world)));
}

}  // namespace vexor::test
