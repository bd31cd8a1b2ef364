// SPDX-License-Identifier: GPL-3.0-or-later
// The list of computer levels.
#include "ui/controls/LevelBox.h"

#include <QComboBox>
#include <QCoreApplication>

namespace vexor {

// Fills a combo box from the table of level choices, storing each level's number as item data
// beside its translated name. Reading and choosing go by that number, so neither depends on the
// language or the row.
QComboBox* NewLevelBox(QWidget* parent, const QString& name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const TComputerLevelChoice& choice : ComputerLevelChoices())
    box->addItem(QCoreApplication::translate("ComputerLevels", choice.Name), static_cast<int>(choice.Level));
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

// With nothing selected the data is invalid and toInt gives 0.
TComputerLevel ChosenLevel(const QComboBox& box) { return ComputerLevelOfNumber(box.currentData().toInt()); }

void ChooseLevel(QComboBox& box, TComputerLevel level) {
  const int at = box.findData(static_cast<int>(level));
  // findData gives -1 for a missing level; row 0 then stands in.
  box.setCurrentIndex(at >= 0 ? at : 0);
}

QString LevelName(TComputerLevel level) {
  for (const TComputerLevelChoice& choice : ComputerLevelChoices())
    if (choice.Level == level) return QCoreApplication::translate("ComputerLevels", choice.Name);
  // A level outside the table gets a null string.
  return {};
}

}  // namespace vexor
