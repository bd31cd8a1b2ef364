// SPDX-License-Identifier: GPL-3.0-or-later
// Colours a window fixes, always with the colour they stand on, so that a dark desktop
// palette never puts a fixed ink on its own dark background (nor its light ink on a
// fixed light one).
#pragma once

#include <QColor>

class QWidget;

namespace vexor {

// WCAG contrast ratio of two colours, 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever reads better on the colour.
QColor InkOn(const QColor& paper);
// The widget's text (WindowText) and what it stands on (Window), filled.
void FixWindowColours(QWidget& widget, const QColor& ink, const QColor& paper);
// A field's or a list's text (Text) and its ground (Base).
void FixFieldColours(QWidget& widget, const QColor& ink, const QColor& paper);

// The light grey a window stands on when it fixes colours of its own.
inline const QColor WindowGrey(240, 240, 240);

}  // namespace vexor
