// SPDX-License-Identifier: GPL-3.0-or-later
// The zone texts laid out once: every distinct string in every font keeps its extent and its
// prepared glyphs, since the map paints the same names and numbers at every repaint and
// shaping them anew was most of a zone's painting time.
#pragma once

#include <QFont>
#include <QStaticText>
#include <QString>

namespace vexor {

struct TZoneText {
  QStaticText Glyphs;  // drawn with its top-left corner at the text's place
  int Width = 0;       // the horizontal advance
  int Height = 0;      // the font's line height
  int Ascent = 0;
};

// The laid-out text, kept for the rest of the run (a few hundred strings at most).
const TZoneText& ZoneText(const QFont& font, const QString& text);

}  // namespace vexor
