// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of a computer's level, as New Game Options and the start-up dialog offer it:
// a drop-down list of the levels, weakest first, in the interface's language.
#pragma once

#include <QString>

#include "flow/ComputerLevel.h"

class QComboBox;
class QWidget;

namespace vexor {

// A list of every level, Standard chosen.
QComboBox* NewLevelBox(QWidget* parent, const QString& name);
TComputerLevel ChosenLevel(const QComboBox& box);
// Chooses the level in the list; Standard when the list does not have it.
void ChooseLevel(QComboBox& box, TComputerLevel level);
// The level's name in the interface's language.
QString LevelName(TComputerLevel level);

}  // namespace vexor
