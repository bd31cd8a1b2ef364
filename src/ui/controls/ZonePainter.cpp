// SPDX-License-Identifier: GPL-3.0-or-later
// Zone painting.
#include "ui/controls/ZonePainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "model/TileQueries.h"
#include "model/UnitTable.h"
#include "ui/GameSentences.h"
#include "ui/controls/SerifFont.h"
#include "ui/controls/TIconPalette.h"
#include "ui/controls/ZoneTextCache.h"

namespace vexor {

namespace {

const QColor White(255, 255, 255), Black(0, 0, 0), Yellow(255, 255, 0), Aqua(0, 255, 255), Lime(0, 255, 0),
    Red(255, 0, 0), Grey(128, 128, 128);

QColor ToQColor(TRgb c) { return {c.R, c.G, c.B}; }

constexpr int NameGap = 2;        // pixels at least between a land zone's name and its value
constexpr int MinNamePixels = 8;  // the smallest a name is set to keep clear of the value

// A number as the map draws it: a blank, the number and a blank.
QString Pad(int n) { return " " + QString::number(n) + " "; }

QString ValueText(const TVexorTile& land) { return Pad(land.Value).left(5); }

class TZonePaint {
 public:
  TZonePaint(QPainter& p, const TGameState& gs, const TVexorTileBase& zone, const TZoneLook& look)
      : P(p),
        Gs(gs),
        Zone(zone),
        Look(look),
        Palette(TIconPalette::Instance()),
        W(zone.Bounds.Width),
        H(zone.Bounds.Height),
        SmallLine(QFontMetrics(ZoneFont(8, false)).height()),
        Totals(TotalsOf(gs, zone)) {}

  void Land(const TVexorTile& land) {
    Frame(White, Black);
    const bool own = land.Nation == Gs.CurrentNation;
    const QColor ownerColor = ToQColor(SideColor(NationSide(Gs, land.Nation, true)));

    const QFont valueFont = ZoneFont(10, true);
    const QString value = ValueText(land);
    const int valueLeft = W - 5 - ZoneText(valueFont, value).Width;
    const QString name = ZoneName(land.TileName);
    P.setFont(LandNameFont(land));
    Text(5, 5, name, White, own ? Black : ownerColor);

    P.setFont(valueFont);
    Text(valueLeft, 5, value, own ? Black : ownerColor, White);

    P.setFont(ZoneFont(8, false));
    const int top = TextHeight(value) + 6;
    const TIconPalette& pal = Palette;
    Installation(land.Factories, 10, top, land.FactoriesUsed < land.Factories ? pal.imFactory : pal.imFactoryUsed);
    Installation(land.AAGuns, 35, top, pal.imAAGun);
    Installation(land.AirStrips, 60, top, pal.imAirStrips);

    const bool animated = Look.Shaking || Look.ExplosionRadius > 0;
    // The units fill the room between the installations and the footer, set smaller when
    // a crowded zone would push them past its bottom edge.
    P.save();
    BeginUnits(QRect(10, 50, W - 10, FooterTop() - 50), utBomber);
    int activeTop = Look.ActiveRowTop ? *Look.ActiveRowTop : DefaultActiveRowTop;
    if (!animated) {
      Icon = QPoint(0, 0);
      UnitsBySide(utBomber, [this](const QPixmap& icon) { PlaceIcon(icon); });
      activeTop = Icon.y() + 35;
      if (Look.ActiveRowTop) *Look.ActiveRowTop = activeTop;
    }
    Icon = QPoint(0, activeTop);
    ActiveStack(utBomber, [this](const QPixmap& icon) { PlaceIcon(icon); });
    P.restore();

    if (Look.ExplosionRadius > 0) {
      P.setPen(QPen(Yellow, 1));
      P.setBrush(Red);
      P.setRenderHint(QPainter::Antialiasing);
      P.drawEllipse(QPoint(W / 2, H / 2), Look.ExplosionRadius, Look.ExplosionRadius);
      P.setRenderHint(QPainter::Antialiasing, false);
      P.setBrush(Qt::NoBrush);
    }
    Footer();
  }

  void Sea(const TVexorSeaTile& sea) {
    Frame(Aqua, Black);
    P.setFont(ZoneFont(8, false));
    const int left = static_cast<int>(std::nearbyint(sea.EdgeLeft * W / 100.0)) + 10;
    const int top = static_cast<int>(std::nearbyint(sea.EdgeTop * H / 100.0)) + 10;
    const int right = static_cast<int>(sea.EdgeRight * W / 100.0);
    const int bottom = std::min(static_cast<int>(sea.EdgeBottom * H / 100.0), FooterTop());

    P.save();
    BeginUnits(QRect(left, top, right - left, bottom - top), utBattleship);
    Icon = QPoint(0, 0);
    UnitsBySide(utBattleship, [this](const QPixmap& icon) { PlaceIcon(icon); });
    Icon = QPoint(0, Icon.y() + 35);
    ActiveStack(utBattleship, [this](const QPixmap& icon) { PlaceIcon(icon); });
    P.restore();

    if (sea.IsPort) {
      const QPixmap& anchor = Palette.imAnchor;
      const QSize size = anchor.deviceIndependentSize().toSize();
      P.drawPixmap(QRect(QPoint((W - size.width()) / 2, H - 2 - size.height()), size), anchor);
    }
    Footer();
  }

 private:
  // The two-pixel frame: raised in the zone's light and dark colours, lowered in yellow.
  // The lines from (1, H-1) over (1, 1) to (W-1, 1), then on over (W-1, H-1) back to
  // (1, H-1), two pixels wide with square ends and bevelled corners, cover exactly these
  // strips (the bevel leaves the top-left corner pixel out); filling them is many times
  // cheaper than stroking wide lines.
  void Frame(const QColor& light, const QColor& dark) {
    P.setRenderHint(QPainter::Antialiasing, false);
    const bool lowered = Zone.Index == Gs.SelectedZone;
    const QColor first = lowered ? Yellow : light;
    const QColor second = lowered ? Yellow : dark;
    P.fillRect(QRect(0, 1, 2, H - 1), first);
    P.fillRect(QRect(1, 0, W - 1, 2), first);
    P.fillRect(QRect(W - 2, 0, 2, H), second);
    P.fillRect(QRect(0, H - 2, W, 2), second);
    if (Look.Flashing) P.fillRect(QRect(2, 2, W - 4, H - 4), Look.FlashColor);
  }

  int TextWidth(const QString& s) const { return ZoneText(P.font(), s).Width; }
  int TextHeight(const QString& s) const { return s.isEmpty() ? 0 : ZoneText(P.font(), s).Height; }

  // Text with its top-left corner at (x, y) on a solid box of the text's extent.
  void Text(int x, int y, const QString& s, const QColor& color, const QColor& box) {
    const TZoneText& text = ZoneText(P.font(), s);
    P.fillRect(QRect(x, y, text.Width, text.Height), box);
    P.setPen(color);
    P.drawStaticText(x, y, text.Glyphs);
  }

  void Installation(int count, int left, int top, const QPixmap& picture) {
    if (count <= 0) return;
    P.drawPixmap(QRect(QPoint(left, top), picture.deviceIndependentSize().toSize()), picture);
    Text(left, top + 16, Pad(count), Black, White);
  }

  static QSize SizeOf(const QPixmap& icon) { return icon.deviceIndependentSize().toSize(); }

  // Where the footer's M: and R: labels begin.
  int FooterTop() const { return H - 2 - SmallLine; }

  // Icons are placed 25 pixels apart in rows 30 apart, each with its count below it; the
  // stacks by side come first, the active stack 35 below their last row.
  static constexpr int Pitch = 25, RowStep = 30, ActiveGap = 35, CountTop = 18;

  // The lowest pixel the two blocks reach, drawn at scale into width.
  int UnitsBottom(int sideIcons, int activeIcons, double scale, int width) const {
    const int perRow = std::max(1, static_cast<int>((width / scale - IconWidth) / Pitch) + 1);
    const auto rows = [perRow](int icons) { return (icons + perRow - 1) / perRow; };
    const int activeTop = RowStep * std::max(0, rows(sideIcons) - 1) + ActiveGap;
    const int countBottom = CountTop + SmallLine;
    if (activeIcons > 0) return activeTop + RowStep * (rows(activeIcons) - 1) + countBottom;
    return sideIcons > 0 ? RowStep * (rows(sideIcons) - 1) + countBottom : 0;
  }

  // Sets the painter to draw the units into area, at full size when they fit, smaller
  // (down to 40 percent) when they do not.
  void BeginUnits(const QRect& area, int lastType) {
    int sideIcons = 0, activeIcons = 0;
    for (int t = 0; t <= lastType; ++t) {
      sideIcons += (Totals[sideAllies][t] > 0) + (Totals[sideAxis][t] > 0) + (Zone.UnitCounts[nCanada][t] > 0);
      activeIcons += Zone.ActiveUnits[t] > 0;
    }
    double scale = 1.0;
    while (scale > 0.4 && UnitsBottom(sideIcons, activeIcons, scale, area.width()) * scale > area.height())
      scale -= 0.05;
    P.translate(area.topLeft());
    P.scale(scale, scale);
    RightLimit = static_cast<int>(area.width() / scale);
  }

  void PlaceIcon(const QPixmap& icon) {
    if (Icon.x() > 0 && Icon.x() + SizeOf(icon).width() > RightLimit) Icon = QPoint(0, Icon.y() + RowStep);
    P.drawPixmap(QRect(Icon, SizeOf(icon)), icon);
  }

  static TSideTotals TotalsOf(const TGameState& gs, const TVexorTileBase& zone) {
    std::array<std::array<int, UnitTypeCount>, NationCount> counts{};
    for (int n = 0; n < NationCount; ++n)
      for (int t = 0; t < UnitTypeCount; ++t) counts[n][t] = zone.UnitCounts[n][t];
    return SumBySide(gs, counts);
  }

  // The units present by side, types up to lastType: Allied, Axis, then the neutral units.
  template <typename Place>
  void UnitsBySide(int lastType, Place place) {
    for (int t = 0; t <= lastType; ++t) {
      for (const TSide side : {sideAllies, sideAxis})
        Unit(Totals[side][t], t, side, ToQColor(SideColor(side)), White, place);
      Unit(Zone.UnitCounts[nCanada][t], t, IconKindNeutral, Grey, White, place);
    }
  }

  template <typename Place>
  void ActiveStack(int lastType, Place place) {
    for (int t = 0; t <= lastType; ++t) Unit(Zone.ActiveUnits[t], t, IconKindSelf, White, Black, place);
  }

  template <typename Place>
  void Unit(int count, int type, int kind, const QColor& box, const QColor& color, Place place) {
    if (count <= 0) return;
    place(*Palette.UnitIcon(type, kind));
    Text(Icon.x(), Icon.y() + 18, Pad(count), color, box);
    Icon.rx() += 25;
  }

  void Footer() {
    P.setFont(ZoneFont(8, false));
    const int top = FooterTop();
    if (Zone.HasReserve(cmAll)) {
      int total = 0;
      for (int t = 0; t < UnitTypeCount; ++t) total += Zone.ReserveUnits[t];
      const QString reserve = (" R:" + QString::number(total) + " ").left(10);
      Text(W - 2 - TextWidth(reserve), top, reserve, Yellow, Black);
    }
    if (Zone.HasActive(cmAll)) Text(2, top, " M:" + QString::number(ActiveMovesLeft(Gs, Zone)) + " ", Lime, Black);
  }

  QPainter& P;
  const TGameState& Gs;
  const TVexorTileBase& Zone;
  const TZoneLook& Look;
  const TIconPalette& Palette;
  const int W, H;
  const int SmallLine;       // the height of a line of the 8-point font: counts and footer
  const TSideTotals Totals;  // the zone's units summed by side
  QPoint Icon;               // where the next icon goes
  int RightLimit = 0;        // where a row of icons wraps, in the units' own scale
  static constexpr int IconWidth = UnitIconSize;
};

}  // namespace

QFont ZoneFont(int pointSize, bool bold) {
  QFont font = SerifFont();
  // Point sizes as the game's screens have them: 96 dots per inch.
  font.setPixelSize(static_cast<int>(std::lround(pointSize * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

QFont LandNameFont(const TVexorTile& land, bool* fits) {
  const int valueLeft = land.Bounds.Width - 5 - ZoneText(ZoneFont(10, true), ValueText(land)).Width;
  // The name keeps clear of the value: a name wider than the room between them is set
  // smaller.
  const QString name = ZoneName(land.TileName);
  QFont font = ZoneFont(8, true);
  const auto clear = [&] { return 5 + ZoneText(font, name).Width <= valueLeft - NameGap; };
  while (font.pixelSize() > MinNamePixels && !clear()) font.setPixelSize(font.pixelSize() - 1);
  if (fits) *fits = clear();
  return font;
}

void PaintZone(QPainter& p, const TGameState& gs, const TVexorTileBase& zone, const TZoneLook& look) {
  p.save();
  TZonePaint paint(p, gs, zone, look);
  if (const TVexorTile* land = zone.AsLand(); land && zone.IsLand())
    paint.Land(*land);
  else if (const TVexorSeaTile* sea = zone.AsSea())
    paint.Sea(*sea);
  p.restore();
}

}  // namespace vexor
