// SPDX-License-Identifier: GPL-3.0-or-later
// Shrinks a label's font until its text fits a width: captions that fill their box at the
// default desktop font would otherwise be cut at a larger one.
#pragma once

class QFont;
class QLabel;
class QString;

namespace vexor {

// Sets the label's font to pixelSize, or to the largest smaller size (not below
// minimumPixelSize) at which the label's text fits width.
void FitFontToWidth(QLabel* label, int pixelSize, int width, int minimumPixelSize);
// The same for a text wrapped at width that must fit height: returns the pixel size.
int FitWrappedPixelSize(const QFont& font, const QString& text, int width, int height, int minimumPixelSize);

}  // namespace vexor
