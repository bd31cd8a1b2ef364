// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/SerifFont.h"

#include <QStringList>

namespace vexor {

// Asks for one family by name, with a serif hint to guide font matching.
QFont SerifFont() {
  QFont font;
  font.setFamilies({"Liberation Serif"});
  font.setStyleHint(QFont::Serif);
  return font;
}

}  // namespace vexor
