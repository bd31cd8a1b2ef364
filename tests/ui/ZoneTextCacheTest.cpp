// SPDX-License-Identifier: GPL-3.0-or-later
// The zone painting's shortcuts give the pixels of the plain way: texts from the cache as
// drawn and measured anew, the frame's filled strips as its two-pixel lines.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "ui/controls/ZonePainter.h"
#include "ui/controls/ZoneTextCache.h"

namespace vexor::test {
namespace {

TEST(ZoneTextCache, MeasuresAsTheFontDoesAndKeepsEachString) {
  for (const QFont& font : {ZoneFont(8, true), ZoneFont(10, true), ZoneFont(8, false)})
    for (const QString text : {" 12 ", "Scandinavia", " R:7 ", " M:2 "}) {
      const QFontMetrics fm(font);
      const TZoneText& cached = ZoneText(font, text);
      EXPECT_EQ(cached.Width, fm.horizontalAdvance(text)) << text.toStdString();
      EXPECT_EQ(cached.Height, fm.height());
      EXPECT_EQ(cached.Ascent, fm.ascent());
      EXPECT_EQ(cached.Glyphs.text(), text);
      EXPECT_EQ(&ZoneText(font, text), &cached) << "laid out once";
    }
  EXPECT_NE(ZoneText(ZoneFont(8, true), " 5 ").Width, ZoneText(ZoneFont(10, true), " 5 ").Width);
  // Rich text is never interpreted: a name is drawn as it is written.
  EXPECT_EQ(ZoneText(ZoneFont(8, false), "<b>x</b>").Glyphs.textFormat(), Qt::PlainText);
}

TEST(ZoneTextCache, DrawsTheSamePixelsAsTheTextDrawnAnew) {
  const QFont font = ZoneFont(8, true);
  for (const QString text : {"Germany", " 24 ", "Occupied China"}) {
    QImage plain(120, 20, QImage::Format_ARGB32_Premultiplied), cached(plain.size(), plain.format());
    plain.fill(QColor(0, 0, 128));
    cached.fill(QColor(0, 0, 128));
    {
      QPainter p(&plain);
      p.setFont(font);
      p.setPen(Qt::white);
      p.drawText(3, 2 + QFontMetrics(font).ascent(), text);
    }
    {
      QPainter p(&cached);
      p.setFont(font);
      p.setPen(Qt::white);
      p.drawStaticText(3, 2, ZoneText(font, text).Glyphs);
    }
    EXPECT_EQ(cached, plain) << text.toStdString();
  }
}

// The frame as two-pixel lines with square ends: from (1, H-1) over (1, 1) to (W-1, 1) in
// the light colour, on over (W-1, H-1) to (1, H-1) in the dark one.
QImage StrokedFrame(int w, int h, const QColor& light, const QColor& dark) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(QPen(light, 2, Qt::SolidLine, Qt::SquareCap));
  p.drawPolyline(QPolygon({{1, h - 1}, {1, 1}, {w - 1, 1}}));
  p.setPen(QPen(dark, 2, Qt::SolidLine, Qt::SquareCap));
  p.drawPolyline(QPolygon({{w - 1, 1}, {w - 1, h - 1}, {1, h - 1}}));
  return image;
}

TEST(ZoneFrame, TheFilledStripsAreThePixelsOfTheTwoPixelLines) {
  THeadlessView view;
  TGame game(view, 1);
  for (const char* code : {"GER", "sENG", "PAN"})
    for (const bool lowered : {false, true}) {
      TVexorTileBase& zone = *game.World.Find(code);
      game.State.SelectedZone = lowered ? zone.Index : NoZone;
      const int w = zone.Bounds.Width, h = zone.Bounds.Height;
      QImage painted(w, h, QImage::Format_ARGB32_Premultiplied);
      painted.fill(Qt::transparent);
      {
        QPainter p(&painted);
        int activeTop = 85;
        TZoneLook look;
        look.ActiveRowTop = &activeTop;
        PaintZone(p, game.State, zone, look);
      }
      const bool land = zone.IsLand();
      const QColor yellow(255, 255, 0);
      const QImage stroked = StrokedFrame(w, h,
                                          lowered ? yellow
                                          : land  ? QColor(Qt::white)
                                                  : QColor(0, 255, 255),
                                          lowered ? yellow : QColor(Qt::black));
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          if (x >= 2 && x < w - 2 && y >= 2 && y < h - 2) continue;  // the frame's pixels only
          ASSERT_EQ(painted.pixel(x, y), stroked.pixel(x, y))
              << code << " lowered " << lowered << " at " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace vexor::test
