// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "ModalAnswers.h"
#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "flow/NewGame.h"
#include "model/WorldData.h"
#include "ui/controls/TIconPalette.h"
#include "ui/controls/TMapBoard.h"
#include "ui/controls/ZonePainter.h"

namespace vexor::test {
namespace {

// A zone painted alone on a transparent picture.
QImage PaintAlone(const TGameState& gs, const TVexorTileBase& zone) {
  QImage image(zone.Bounds.Width, zone.Bounds.Height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  int activeTop = DefaultActiveRowTop;
  TZoneLook look;
  look.ActiveRowTop = &activeTop;
  PaintZone(p, gs, zone, look);
  return image;
}

// A picture copied alone onto a transparent picture of its size.
QImage Painted(const QPixmap& picture, QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.drawPixmap(QRect(QPoint(0, 0), size), picture);
  return image;
}

class TMapBoardTest : public ::testing::Test {
 protected:
  TMapBoardTest() : Game(View, 7) { Board.SetGame(&Game); }

  int Zone(const char* code) const { return Game.World.IndexOf(code); }
  QPoint Inside(const char* code, int dx, int dy) const {
    const TRect& r = Game.World.Tile(Zone(code)).Bounds;
    return {r.Left + dx, r.Top + dy};
  }
  // The board as it looks, at the zone's place, one logical pixel a pixel.
  QImage Render(const char* code) {
    const TRect& r = Game.World.Tile(Zone(code)).Bounds;
    return Board.grab(QRect(r.Left, r.Top, r.Width, r.Height)).toImage().scaled(r.Width, r.Height);
  }
  // The colour covering most of a rectangle of the image.
  static QColor Dominant(const QImage& image, const QRect& rect) {
    std::map<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) ++counts[image.pixel(x, y)];
    return QColor(
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
  }

  THeadlessView View;
  TGame Game;
  TMapBoard Board;
};

TEST_F(TMapBoardTest, PanamaWinsOverTheSeaZoneAroundIt) {
  const int panama = Zone("PAN");
  const int sea = Zone("sPAN");
  ASSERT_LT(sea, panama);
  EXPECT_EQ(Board.ZoneAt(Inside("PAN", 80, 80)), panama);
  // sPAN's open water east of Panama.
  EXPECT_EQ(Board.ZoneAt(Inside("sPAN", 300, 80)), sea);
  EXPECT_EQ(Board.ZoneAt(Inside("sPAN", 2, 2)), sea);
  EXPECT_EQ(Board.ZoneAt(Inside("PAN", 0, 0)), panama);
}

TEST_F(TMapBoardTest, OpenMapOutsideEveryZoneIsNoZone) {
  EXPECT_EQ(Board.ZoneAt(QPoint(2, 2)), NoZone);
  EXPECT_EQ(Board.ZoneAt(QPoint(MapWidth + 5, 5)), NoZone);
}

TEST_F(TMapBoardTest, AClickOnAZoneReportsIt) {
  Board.show();
  int clicked = NoZone;
  QObject::connect(&Board, &TMapBoard::ZoneClicked, [&](int zone) { clicked = zone; });
  QTest::mouseClick(&Board, Qt::LeftButton, {}, Inside("GER", 50, 60));
  EXPECT_EQ(clicked, Zone("GER"));
}

TEST_F(TMapBoardTest, TheHintNamesTheZoneUnderThePointerSeasIncluded) {
  Board.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Board));
  // The hint shown, or nothing when the board let the event pass.
  const auto hintAt = [&](QPoint point) {
    QHelpEvent help(QEvent::ToolTip, point, Board.mapToGlobal(point));
    QApplication::sendEvent(&Board, &help);
    return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(hintAt(Inside("GER", 50, 60)), "Germany");
  EXPECT_EQ(hintAt(Inside("sENG", 4, 4)), "Sea off England and France");
  EXPECT_EQ(hintAt(QPoint(2, 2)), QString()) << "open map outside every zone";
}

TEST_F(TMapBoardTest, ACrowdedZoneKeepsEveryIconAndCountAboveItsFooter) {
  // Six groups by side and five active types in Germany, five groups in the North Sea: the
  // strip between the footer's M: and R: labels and the zone's bottom edge stays as the
  // empty zone draws it.
  for (const char* code : {"GER", "sN"}) {
    SCOPED_TRACE(code);
    Game.State.CurrentNation = nNaziGermany;
    TVexorTileBase& zone = Game.Tile(Zone(code));
    zone.UnitCounts = {};
    zone.ActiveUnits = {};
    zone.ReserveUnits = {};
    Board.ZoneChanged(zone);
    const QImage empty = Render(code);
    const bool land = zone.IsLand();
    for (const TUnitType t :
         land ? std::vector<TUnitType>{utInfantry, utArmor, utFighter, utBomber}
              : std::vector<TUnitType>{utTransport, utCarrier, utDestroyer, utSubmarine, utBattleship}) {
      zone.UnitCounts[nNaziGermany][t] = 12;
      zone.ActiveUnits[t] = 7;
      zone.ReserveUnits[t] = 5;
      zone.UnitCounts[nItaly][t] = 3;
    }
    if (land) zone.UnitCounts[nCanada][utInfantry] = 2;
    Board.ZoneChanged(zone);
    const QImage crowded = Render(code);
    const int footerTop = zone.Bounds.Height - 2 - QFontMetrics(ZoneFont(8, false)).height();
    int changed = 0;
    for (int y = footerTop - 1; y < zone.Bounds.Height - 2; ++y)
      for (int x = zone.Bounds.Width * 2 / 5; x < zone.Bounds.Width * 3 / 5; ++x)
        changed += crowded.pixel(x, y) != empty.pixel(x, y);
    EXPECT_EQ(changed, 0);
    // The units are drawn all the same: the room above the footer shows them.
    int drawn = 0;
    for (int y = 50; y < footerTop - 1; ++y)
      for (int x = 10; x < zone.Bounds.Width - 10; ++x) drawn += crowded.pixel(x, y) != empty.pixel(x, y);
    EXPECT_GT(drawn, 500);
  }
}

TEST_F(TMapBoardTest, ZoneNamesShowOnTheirSidesColours) {
  Game.State.CurrentNation = nNaziGermany;
  // The name's box runs from (5, 5) for the font's height; below the first letter's
  // baseline it shows the box alone.
  const QFontMetrics fm(ZoneFont(8, true));
  const QRect belowFirstLetter(5, 5 + fm.ascent() + 1, 6, std::max(1, fm.height() - fm.ascent() - 1));
  const auto nameBox = [&](const char* code) { return Dominant(Render(code), belowFirstLetter); };
  EXPECT_EQ(nameBox("GER"), QColor(0, 0, 0));        // the current nation's own: black
  EXPECT_EQ(nameBox("ENG"), QColor(0, 0, 255));      // Allied: blue
  EXPECT_EQ(nameBox("ITLY"), QColor(255, 0, 0));     // Axis: red
  EXPECT_EQ(nameBox("SPA"), QColor(128, 128, 128));  // neutral: grey
  Game.State.CurrentNation = nUK;
  EXPECT_EQ(nameBox("ENG"), QColor(0, 0, 0));
  EXPECT_EQ(nameBox("GER"), QColor(255, 0, 0));
}

TEST_F(TMapBoardTest, TheNameIsWrittenInWhite) {
  const QImage zone = Render("ENG");
  int white = 0;
  // Antialiased strokes count where they are nearly white.
  for (int y = 5; y < 18; ++y)
    for (int x = 5; x < 60; ++x)
      white +=
          std::min({zone.pixelColor(x, y).red(), zone.pixelColor(x, y).green(), zone.pixelColor(x, y).blue()}) >= 224;
  EXPECT_GT(white, 15);
}

TEST_F(TMapBoardTest, TheSelectedZonesFrameIsYellowAndOthersRaised) {
  TVexorTileBase& germany = Game.Tile(Zone("GER"));
  QImage zone = Render("GER");
  EXPECT_EQ(zone.pixelColor(0, 40), QColor(255, 255, 255));  // light left edge
  EXPECT_EQ(zone.pixelColor(germany.Bounds.Width - 1, 40), QColor(0, 0, 0));
  Game.State.SelectedZone = germany.Index;
  Board.ZoneChanged(germany);
  zone = Render("GER");
  EXPECT_EQ(zone.pixelColor(0, 40), QColor(255, 255, 0));
  EXPECT_EQ(zone.pixelColor(germany.Bounds.Width - 1, 40), QColor(255, 255, 0));
  EXPECT_EQ(zone.pixelColor(40, 0), QColor(255, 255, 0));
}

TEST_F(TMapBoardTest, SeaZonesHaveAquaFrames) {
  const QImage zone = Render("sLP");
  EXPECT_EQ(zone.pixelColor(1, 50), QColor(0, 255, 255));
  EXPECT_EQ(zone.pixelColor(50, 1), QColor(0, 255, 255));
}

TEST_F(TMapBoardTest, UsedFactoriesShowTheUsedFactoryPicture) {
  TVexorTile& germany = *Game.Tile(Zone("GER")).AsLand();
  const TIconPalette& palette = TIconPalette::Instance();
  // Whether the picture, copied onto the transparent zone, stands at left 10 below the value.
  const auto shows = [&](const QPixmap& picture) {
    const QImage zone = PaintAlone(Game.State, germany);
    const QImage alone = Painted(picture, QSize(21, 16));
    for (int top = 0; top + 16 <= 50; ++top)
      if (zone.copy(10, top, 21, 16) == alone) return true;
    return false;
  };
  germany.FactoriesUsed = 0;
  EXPECT_TRUE(shows(palette.imFactory));
  EXPECT_FALSE(shows(palette.imFactoryUsed));
  germany.FactoriesUsed = germany.Factories;
  EXPECT_TRUE(shows(palette.imFactoryUsed));
  EXPECT_FALSE(shows(palette.imFactory));
}

TEST_F(TMapBoardTest, AFlashEndsWithTheZoneAsBefore) {
  TVexorTileBase& england = Game.Tile(Zone("ENG"));
  const QImage before = Render("ENG");
  Board.FlashZone(england, TRgb{255, 0, 0});
  EXPECT_EQ(Render("ENG"), before);
  EXPECT_FALSE(Board.Look(england.Index).Flashing);
}

TEST_F(TMapBoardTest, AnExplosionDrawsARedCircleAndHidesTheUnits) {
  TVexorTile& germany = *Game.Tile(Zone("GER")).AsLand();
  const QPoint centre(germany.Bounds.Width / 2, germany.Bounds.Height / 2);
  Board.Look(germany.Index).ExplosionRadius = 30;
  Board.ZoneChanged(germany);
  const QImage zone = Render("GER");
  EXPECT_EQ(zone.pixelColor(centre), QColor(255, 0, 0));
  EXPECT_EQ(zone.pixelColor(centre + QPoint(20, 0)), QColor(255, 0, 0));
  // No Axis count boxes in the unit row (row top 50, numbers 18 below).
  bool red = false;
  for (int x = 10; x < 30; ++x) red |= zone.pixelColor(x, 72) == QColor(255, 0, 0);
  EXPECT_FALSE(red);
}

// A zone whose first paint is a bombing's shake draws its active units where a full paint
// puts them.
TEST_F(TMapBoardTest, AZoneFirstDrawnShakingHasItsActiveRowInPlace) {
  TVexorTile& germany = *Game.Tile(Zone("GER")).AsLand();
  Game.State.CurrentNation = nNaziGermany;
  for (auto& row : germany.UnitCounts) row.fill(0);
  germany.ActiveUnits.fill(0);
  germany.ReserveUnits.fill(0);
  germany.UnitCounts[nNaziGermany][utInfantry] = 3;
  germany.ActiveUnits[utInfantry] = 3;
  TZoneLook& look = Board.Look(germany.Index);
  look.Shaking = true;
  Board.ZoneChanged(germany);
  const QImage firstShaking = Render("GER");
  look.Shaking = false;
  Board.ZoneChanged(germany);
  (void)Render("GER");
  look.Shaking = true;
  Board.ZoneChanged(germany);
  EXPECT_TRUE(SameImage(Render("GER"), firstShaking));
  look.Shaking = false;
}

TEST_F(TMapBoardTest, AShakingZoneIsDrawnMovedAndPutBack) {
  const TVexorTileBase& germany = Game.Tile(Zone("GER"));
  const QRect home(germany.Bounds.Left, germany.Bounds.Top, germany.Bounds.Width, germany.Bounds.Height);
  Board.ShakeZone(germany, 3, -2, 0);
  EXPECT_EQ(Board.ZoneRect(germany), home.translated(3, -2));
  Board.ShakeZone(germany, 0, 0, 0);
  EXPECT_EQ(Board.ZoneRect(germany), home);
}

// A whole shake, as a bombing run's event plays it: the zone ends in place with its looks
// as before, however the frames went.
TEST_F(TMapBoardTest, APlayedShakeEndsWithTheZoneAsBefore) {
  const TVexorTileBase& germany = Game.Tile(Zone("GER"));
  const QImage before = Render("GER");
  TRandom dice(5);
  std::vector<TShakeFrame> frames = BombingFrames(dice);
  for (TShakeFrame& f : frames) f.HoldMs = 0;
  Board.PlayShake(germany, frames);
  EXPECT_EQ(Board.ZoneRect(germany).topLeft(), QPoint(germany.Bounds.Left, germany.Bounds.Top));
  EXPECT_EQ(Board.Look(germany.Index).ExplosionRadius, 0);
  EXPECT_FALSE(Board.Look(germany.Index).Shaking);
  EXPECT_EQ(Render("GER"), before);
}

TEST_F(TMapBoardTest, AFlashingZoneFillsWithTheFlashColour) {
  TVexorTileBase& england = Game.Tile(Zone("ENG"));
  const QPoint inside(england.Bounds.Width - 10, england.Bounds.Height - 20);
  QImage image(england.Bounds.Width, england.Bounds.Height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    TZoneLook look;
    look.Flashing = true;
    look.FlashColor = QColor(255, 0, 0);
    PaintZone(p, Game.State, england, look);
  }
  EXPECT_EQ(image.pixelColor(inside), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(0, 40), QColor(255, 255, 255));  // the frame stays
  // Without the flash, no fill.
  EXPECT_EQ(qAlpha(PaintAlone(Game.State, england).pixel(inside)), 0);
}

TEST_F(TMapBoardTest, ASeaZoneWithEdgeLeft50DrawsItsIconsInItsRightHalf) {
  TVexorTileBase& sea = Game.Tile(Zone("sPAN"));
  ASSERT_EQ(sea.AsSea()->EdgeLeft, 50);
  sea.UnitCounts[nUSA][utTransport] = 3;
  sea.UnitCounts[nUSA][utDestroyer] = 2;
  sea.UnitCounts[nNaziGermany][utSubmarine] = 1;
  const QImage image = PaintAlone(Game.State, sea);
  const int half = sea.Bounds.Width / 2;
  int leftHalf = 0, rightHalf = 0;
  // Inside the frame, above the footer.
  for (int y = 4; y < sea.Bounds.Height - 20; ++y)
    for (int x = 4; x < sea.Bounds.Width - 4; ++x)
      if (qAlpha(image.pixel(x, y)) > 0) ++(x < half ? leftHalf : rightHalf);
  EXPECT_EQ(leftHalf, 0);
  EXPECT_GT(rightHalf, 3 * 21 * 21);
}

TEST_F(TMapBoardTest, ALandZoneShowsNoShips) {
  TVexorTileBase& spain = Game.Tile(Zone("SPA"));
  TGameState gs;
  const QImage without = PaintAlone(gs, spain);
  spain.UnitCounts[nUSA][utBattleship] = 5;
  EXPECT_EQ(PaintAlone(gs, spain), without);
}

TEST_F(TMapBoardTest, ManyIconsWrapToARow30PixelsLowerAtLeft10) {
  TVexorTileBase& england = Game.Tile(Zone("ENG"));  // 129 wide: four icons to a row
  england.UnitCounts = {};
  for (int t = 0; t <= utBomber; ++t) {
    england.UnitCounts[nUK][t] = 1;
    england.UnitCounts[nNaziGermany][t] = 1;
  }
  TGameState gs;
  gs.CurrentNation = nUSSR;
  const QImage image = PaintAlone(gs, england);
  // An icon as the zone paints it, copied onto the transparent picture; rows 2..17 only:
  // the count above reaches into its top rows, its own count covers its lowest.
  const auto painted = [](int type, int kind) {
    return Painted(*TIconPalette::Instance().UnitIcon(type, kind), QSize(21, 21)).copy(0, 2, 21, 16);
  };
  // Allied and Axis infantry, Allied and Axis armor fill the first row; the Allied fighter
  // starts the second.
  EXPECT_TRUE(test::SameImage(painted(utInfantry, IconKindAllies), image.copy(10, 52, 21, 16)));
  EXPECT_TRUE(test::SameImage(painted(utInfantry, IconKindAxis), image.copy(35, 52, 21, 16)));
  EXPECT_TRUE(test::SameImage(painted(utArmor, IconKindAxis), image.copy(85, 52, 21, 16)));
  EXPECT_TRUE(test::SameImage(painted(utFighter, IconKindAllies), image.copy(10, 82, 21, 16)));
  EXPECT_TRUE(test::SameImage(painted(utFighter, IconKindAxis), image.copy(35, 82, 21, 16)));
}

TEST_F(TMapBoardTest, TheFooterShowsReserveAndMovesOfTheCurrentNation) {
  TVexorTileBase& germany = Game.Tile(Zone("GER"));
  germany.ResetForTurn(nNaziGermany);
  const QImage active = PaintAlone(Game.State, germany);
  const int bottom = germany.Bounds.Height - 4;
  // Text pixels are blended with the black box: near the colour is enough.
  const auto hasColour = [&](const QImage& image, const QRect& rect, const QColor& colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (std::abs(c.red() - colour.red()) < 80 && std::abs(c.green() - colour.green()) < 80 &&
            std::abs(c.blue() - colour.blue()) < 80 && c.alpha() == 255)
          return true;
      }
    return false;
  };
  EXPECT_TRUE(hasColour(active, QRect(2, bottom - 10, 40, 10), QColor(0, 255, 0)));
  EXPECT_FALSE(hasColour(active, QRect(germany.Bounds.Width - 50, bottom - 10, 48, 10), QColor(255, 255, 0)));
  germany.ReserveUnits = germany.ActiveUnits;
  germany.ActiveUnits = {};
  const QImage reserve = PaintAlone(Game.State, germany);
  EXPECT_TRUE(hasColour(reserve, QRect(germany.Bounds.Width - 50, bottom - 10, 48, 10), QColor(255, 255, 0)));
  EXPECT_FALSE(hasColour(reserve, QRect(2, bottom - 10, 40, 10), QColor(0, 255, 0)));
}

}  // namespace
}  // namespace vexor::test
