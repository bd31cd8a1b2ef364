// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the lines of a multi-line text control into one flowing paragraph.
#pragma once

class QPlainTextEdit;
class QTextEdit;

namespace vexor {

// Every line end becomes two blanks (the carriage return and the line feed it stands for),
// in one update of the control.
void FlattenMemo(QPlainTextEdit* memo);
void FlattenMemo(QTextEdit* memo);

}  // namespace vexor
