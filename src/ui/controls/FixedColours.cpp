// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/FixedColours.h"

#include <QPalette>
#include <QWidget>
#include <cmath>

namespace vexor {

namespace {

// Turns sRGB channels into linear light, weighs them into a luminance and compares two of those to
// choose a readable ink. The palette setters take ink and paper together and leave the widget's
// other colour roles as they were.
double Channel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(const QColor& c) {
  return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter; white and black
  // give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor InkOn(const QColor& paper) {
  // A tie goes to black.
  return ContrastRatio(Qt::black, paper) >= ContrastRatio(Qt::white, paper) ? QColor(Qt::black) : QColor(Qt::white);
}

void FixWindowColours(QWidget& widget, const QColor& ink, const QColor& paper) {
  QPalette pal = widget.palette();
  pal.setColor(QPalette::WindowText, ink);
  pal.setColor(QPalette::Window, paper);
  widget.setPalette(pal);
  // Without this a child widget would let its parent's background show through instead of painting
  // its Window colour.
  widget.setAutoFillBackground(true);
}

void FixFieldColours(QWidget& widget, const QColor& ink, const QColor& paper) {
  QPalette pal = widget.palette();
  pal.setColor(QPalette::Text, ink);
  pal.setColor(QPalette::Base, paper);
  widget.setPalette(pal);
}

}  // namespace vexor
