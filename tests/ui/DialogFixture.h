// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the dialog tests: the economy tests' board (no holders, no units) and
// clicks on list rows as a person makes them.
#pragma once

#include <QListWidget>
#include <QTest>

#include "economy/EconomyFixture.h"

namespace vexor::test {

inline void ClickRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  ASSERT_NE(item, nullptr) << row;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The first click of the pair, then the double click (which QTest sends on its own).
inline void DoubleClickRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  ASSERT_NE(item, nullptr) << row;
  const QPoint at = list->visualItemRect(item).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

inline QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int row = 0; row < list->count(); ++row) items << list->item(row)->text();
  return items;
}

}  // namespace vexor::test
