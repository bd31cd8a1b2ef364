// Fitting a caption's font to its room.
#include "ui/FitFont.h"

#include <QFontMetrics>
#include <QLabel>

namespace vexor {

void FitFontToWidth(QLabel* label, int pixelSize, int width, int minimumPixelSize) {
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  while (font.pixelSize() > minimumPixelSize && QFontMetrics(font).horizontalAdvance(label->text()) > width)
    font.setPixelSize(font.pixelSize() - 1);
  label->setFont(font);
}

}  // namespace vexor
