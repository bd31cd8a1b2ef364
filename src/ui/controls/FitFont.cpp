// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a caption's font to its room.
#include "ui/controls/FitFont.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace vexor {

// Both searches step down one pixel at a time and measure the text anew at each size. The minimum
// wins over the fit, so a text may still overflow there.
void FitFontToWidth(QLabel* label, int pixelSize, int width, int minimumPixelSize) {
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  while (font.pixelSize() > minimumPixelSize && QFontMetrics(font).horizontalAdvance(label->text()) > width)
    font.setPixelSize(font.pixelSize() - 1);
  label->setFont(font);
}

int FitWrappedPixelSize(const QFont& font, const QString& text, int width, int height, int minimumPixelSize) {
  QFont f = font;
  int size = QFontInfo(font).pixelSize();
  for (; size > minimumPixelSize; --size) {
    f.setPixelSize(size);
    // The rectangle's great height leaves width as the only limit, so the result is the full
    // height of the wrapped text.
    if (QFontMetrics(f).boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height() <= height) break;
  }
  return size;
}

}  // namespace vexor
