// SPDX-License-Identifier: GPL-3.0-or-later
// Readable failures for pictures: gtest prints colours and images by what they show, and
// SameImage names the first pixel where two images part, with both colours.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <ostream>
#include <sstream>
#include <string>

// gtest finds these by the argument's namespace: Qt's classes live in the global one.
inline void PrintTo(const QColor& color, std::ostream* os) {
  *os << "QColor(" << color.red() << ", " << color.green() << ", " << color.blue();
  if (color.alpha() != 255) *os << ", alpha " << color.alpha();
  *os << ")";
}

inline void PrintTo(const QImage& image, std::ostream* os) {
  if (image.isNull()) {
    *os << "QImage(null)";
    return;
  }
  *os << "QImage(" << image.width() << "x" << image.height() << ", format " << static_cast<int>(image.format()) << ")";
}

namespace vexor::test {

inline std::string ColourText(QRgb rgb) {
  std::ostringstream text;
  PrintTo(QColor::fromRgba(rgb), &text);
  return text.str();
}

// Success when both images have the same size and the same colour at every pixel (the
// formats may differ), each channel within tolerance; else the first differing pixel, row
// by row, and its two colours.
inline ::testing::AssertionResult SameImage(const QImage& expected, const QImage& actual, int tolerance = 0) {
  if (expected.size() != actual.size())
    return ::testing::AssertionFailure() << "sizes differ: expected " << expected.width() << "x" << expected.height()
                                         << ", got " << actual.width() << "x" << actual.height();
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb want = expected.pixel(x, y), got = actual.pixel(x, y);
      const auto near = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
      if (want != got && !(near(qRed(want), qRed(got)) && near(qGreen(want), qGreen(got)) &&
                           near(qBlue(want), qBlue(got)) && near(qAlpha(want), qAlpha(got))))
        return ::testing::AssertionFailure() << "first differing pixel (" << x << ", " << y << "): expected "
                                             << ColourText(want) << ", got " << ColourText(got);
    }
  return ::testing::AssertionSuccess();
}

}  // namespace vexor::test
