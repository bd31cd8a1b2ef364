// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures: every SVG source renders, every named picture comes at its size and
// density, the event pictures are drawn as the BMPs that once shipped held them, and the map follows the zones.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "../support/ImageCompare.h"
#include "model/ProgramDirectory.h"
#include "model/WorldData.h"
#include "ui/media/Art.h"

using namespace vexor;
using vexor::test::SameImage;

namespace {

// Draws the game's pictures through the functions of ui/media/Art.h and checks them by size, by
// colour and against each other. The helpers classify single pixels as land or sea and compose the
// whole map, which the map test then samples zone by zone. Where pictures must differ, their raw
// pixels go into a set whose size is compared with the number drawn. Where two ways of drawing
// must agree, both results are brought to one pixel format and handed to SameImage. The sources
// are read from the data folder, so that folder must be found for the tests to mean anything.
QString DataDir() { return QString::fromStdString(DataDirectory()); }

// One pixel with more than half opacity is enough. A null image has no rows and gives false.
bool HasOpaquePixel(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x)
      if (qAlpha(argb.pixel(x, y)) > 128) return true;
  return false;
}

// Ranges rather than exact colours, so shading passes. Olive (128, 128, 0) is land and navy (0, 0,
// 128) is not. A pixel can fail both this and IsSea, as a blended coastline may.
bool IsLand(QRgb c) { return qRed(c) > 90 && qGreen(c) > 90 && qBlue(c) < 60; }
// Blue must lead both other channels by more than 40: navy passes with 128 against 0, while a grey
// of any brightness fails.
bool IsSea(QRgb c) { return qBlue(c) > 100 && qBlue(c) > qRed(c) + 40 && qBlue(c) > qGreen(c) + 40; }

// Each rectangle is shrunk by 12 on every side to keep away from the picture's border. A picture
// at left 100 and 200 wide counts from x = 112 to 287.
bool UnderPicture(int x, int y) {
  for (const TMapPictureData& m : MapPictures)
    if (QRect(m.Rect.Left, m.Rect.Top, m.Rect.Width, m.Rect.Height).adjusted(12, 12, -12, -12).contains(x, y))
      return true;
  return false;
}

// The board as the main window lays it out: navy, then every map picture at its rectangle.
QImage Board() {
  QImage board(MapWidth, MapHeight, QImage::Format_ARGB32);
  board.fill(QColor(0, 0, 128));
  QPainter p(&board);
  // The order of the table is the order of painting, so where two pictures overlap the later one
  // covers the earlier.
  for (const TMapPictureData& m : MapPictures) {
    const QRect r(m.Rect.Left, m.Rect.Top, m.Rect.Width, m.Rect.Height);
    if (m.OliveShape) {
      p.fillRect(r, QColor(128, 128, 0));
    } else {
      const QPixmap picture = MapPicture(m.Name, r.size(), 1.0);
      // Reported without stopping, since gtest's ASSERT macros can't be used in a function that
      // returns a value. A null pixmap then draws nothing and the rest of the board is still made.
      EXPECT_FALSE(picture.isNull()) << m.Name;
      p.drawPixmap(r.topLeft(), picture);
    }
  }
  return board;
}

}  // namespace

TEST(Art, EverySvgSourceParses) {
  QDirIterator it(DataDir() + "art", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
  int sources = 0;
  while (it.hasNext()) {
    const QString file = it.next();
    QSvgRenderer renderer(file);
    EXPECT_TRUE(renderer.isValid()) << file.toStdString();
    // The default size comes from the SVG's own root element. A source without a usable one can
    // parse well and still give nothing to scale from.
    EXPECT_FALSE(renderer.defaultSize().isEmpty()) << file.toStdString();
    ++sources;
  }
  // Without this, a wrong data folder would leave the loop with no files and the test would pass
  // having checked nothing.
  EXPECT_GT(sources, 0) << "no SVG under " << DataDir().toStdString();
}

TEST(Art, EveryNamedPictureRendersAtItsSizeAndDensity) {
  ASSERT_FALSE(ArtNames().isEmpty());
  for (const QString& name : ArtNames()) {
    const QSize size = ArtSize(name);
    ASSERT_FALSE(size.isEmpty()) << name.toStdString();
    for (const qreal dpr : {1.0, 2.0}) {
      const QPixmap picture = ArtPixmap(name, {}, dpr);
      ASSERT_FALSE(picture.isNull()) << name.toStdString() << " @" << dpr;
      // Size counts device pixels, so it doubles at density 2, while the device-independent size
      // below must stay the natural one.
      EXPECT_EQ(picture.size(), size * dpr) << name.toStdString();
      EXPECT_EQ(picture.devicePixelRatio(), dpr) << name.toStdString();
      EXPECT_EQ(picture.deviceIndependentSize().toSize(), size) << name.toStdString();
      EXPECT_TRUE(HasOpaquePixel(picture.toImage())) << name.toStdString() << " is empty";
    }
  }
  // An explicit size replaces the natural one and is then multiplied by the density: 24 * 1.5 =
  // 36.
  const QPixmap scaled = ArtPixmap("pbEndTurn", QSize(24, 24), 1.5);
  EXPECT_EQ(scaled.size(), QSize(36, 36));
}

TEST(Art, TheWindowsFindEveryPictureTheyNeed) {
  QStringList needed = {"imFactory",  "imFactoryUsed", "imAAGun",    "imAirStrips", "imAnchor",  "imWavOn",
                        "imWavOff",   "imMusicOn",     "imMusicOff", "imAutoOn",    "imAutoOff", "pbHelp",
                        "pbTimeLeft", "pbTimeRight",   "imSplash",   "imSystem",    "imLogo",    "imGrant",
                        "animAtomic", "CURSMOVE",      "ZOOM",       "vexor",       "pbUndo"};
  needed << "pbManage"
         << "pbSwapReserves"
         << "pbActivateAll"
         << "pbReserveAll"
         << "pbActiveLand"
         << "pbReserveLand"
         << "pbActiveAir"
         << "pbReserveAir"
         << "pbActiveSea"
         << "pbReserveSea"
         << "pbAirStrike"
         << "pbBomb"
         << "pbKamakazi"
         << "pbABomb"
         << "pbBuildUnit"
         << "pbBuildFactory"
         << "pbBuildAA"
         << "pbBuildAirfield"
         << "pbResearch"
         << "pbGrant"
         << "pbViewUnits"
         << "pbViewProd"
         << "pbScores"
         << "pbDeployment"
         << "pbSystem"
         << "pbEndTurn";
  // The map's pictures are looked up by the names in MapPictures, so a row added there needs its
  // art too.
  for (const TMapPictureData& m : MapPictures) needed << m.Name;
  for (const QString& name : needed) EXPECT_TRUE(HasArt(name)) << name.toStdString();
  // Fixed natural sizes, one or more for each kind of picture. A change to a source's cell size
  // shows up here.
  EXPECT_EQ(ArtSize("pbManage"), QSize(33, 33));
  EXPECT_EQ(ArtSize("pbHelp"), QSize(41, 65));
  EXPECT_EQ(ArtSize("pbTimeLeft"), QSize(14, 14));
  EXPECT_EQ(ArtSize("pbUndo"), QSize(24, 24));
  EXPECT_EQ(ArtSize("imSplash"), QSize(353, 401));
  EXPECT_EQ(ArtSize("imGrant"), QSize(177, 273));
  EXPECT_EQ(ArtSize("animAtomic"), QSize(336, 48));
  EXPECT_EQ(ArtSize("imEurope"), QSize(827, 438));
  // An unknown name is an ordinary answer, false or a null pixmap, and not an error.
  EXPECT_FALSE(HasArt("imNoSuchPicture"));
  EXPECT_TRUE(ArtPixmap("imNoSuchPicture").isNull());
}

TEST(Art, CommandButtonsAreAllDifferent) {
  QSet<QByteArray> seen;
  int count = 0;
  for (const QString& name : ArtNames()) {
    // The prefix alone is too wide: pbHelp (41 x 65), pbTimeLeft (14 x 14) and pbUndo (24 x 24)
    // share it, and the size leaves them out.
    if (!name.startsWith("pb") || ArtSize(name) != QSize(33, 33)) continue;
    const QImage image = ArtPixmap(name, {}, 1.0).toImage();
    // QByteArray copies the bytes, so the entry outlives the image. Two buttons with the same
    // pixels would collapse into one entry.
    seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    ++count;
  }
  // The fixed count keeps the next check honest: buttons missing from ArtNames would shrink the
  // set and the count alike. A new button of this size must raise it.
  EXPECT_EQ(count, 26);
  EXPECT_EQ(seen.size(), count);
}

TEST(Art, UnitIconsComeInNineTypesAndFourKinds) {
  QSet<QByteArray> seen;
  for (int kind = 0; kind < 4; ++kind)
    for (int type = 0; type < 9; ++type) {
      const QPixmap icon = UnitIcon(type, kind, 1.0);
      ASSERT_FALSE(icon.isNull()) << type << "/" << kind;
      EXPECT_EQ(icon.size(), QSize(21, 21));
      // One fixed format for all, so that the bytes can differ only where the pixels do.
      const QImage image = icon.toImage().convertToFormat(QImage::Format_ARGB32);
      seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
  // 4 kinds times 9 types make 36, so each icon must differ from all the others, across kinds as
  // well as types.
  EXPECT_EQ(seen.size(), 36) << "some icons are the same picture";
  EXPECT_EQ(UnitIcon(0, 2, 2.0).size(), QSize(42, 42));
  // Types run from 0 to 8 and kinds from 0 to 3. One step outside gives a null pixmap and not a
  // neighbouring cell of the sheet.
  EXPECT_TRUE(UnitIcon(9, 0).isNull());
  EXPECT_TRUE(UnitIcon(-1, 0).isNull());
  EXPECT_TRUE(UnitIcon(0, 4).isNull());
  // The kinds keep the side colours: Allied blue, Axis red, neutral grey at the tile's edge.
  const QRgb allies = UnitIcon(0, ArtKindAllies, 1.0).toImage().pixel(3, 18);
  const QRgb axis = UnitIcon(0, ArtKindAxis, 1.0).toImage().pixel(3, 18);
  const QRgb neutral = UnitIcon(0, ArtKindNeutral, 1.0).toImage().pixel(3, 18);
  // The channels are compared by a margin of 80 and not by exact value, so a shade may change as
  // long as the side stays plain.
  EXPECT_GT(qBlue(allies), qRed(allies) + 80);
  EXPECT_GT(qRed(axis), qBlue(axis) + 80);
  EXPECT_LT(std::abs(qRed(neutral) - qBlue(neutral)), 20);
}

TEST(Art, EightFlagsOfThirtyOneByNineteen) {
  QSet<QByteArray> seen;
  for (int nation = 0; nation < 8; ++nation) {
    const QPixmap flag = FlagPixmap(nation, 1.0);
    ASSERT_FALSE(flag.isNull()) << nation;
    EXPECT_EQ(flag.size(), QSize(31, 19));
    const QImage image = flag.toImage().convertToFormat(QImage::Format_ARGB32);
    seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  }
  // Nations run from 0 to 7 and no two may share a flag. Number 8 is the first without one.
  EXPECT_EQ(seen.size(), 8);
  EXPECT_EQ(FlagPixmap(3, 2.0).size(), QSize(62, 38));
  EXPECT_TRUE(FlagPixmap(8).isNull());
}

// The event pictures once shipped as 24-bit BMPs that render-art drew from the same SVGs at
// build time; the game draws the SVG itself, so the BMPs no longer ship. What a player sees
// is the same picture, pixel for pixel.
TEST(Art, EventPicturesAreDrawnFromTheirSvgsAsTheBmpsThatShippedHeldThem) {
  const QStringList expected = {"GERMANS.BMP", "GREEN.BMP",    "ICEL.BMP",     "IRAQ.BMP",    "SPANISH.BMP",
                                "FINN.BMP",    "KAMAKAZI.BMP", "GERMARCH.BMP", "BOMBING.BMP", "GERMSTAL.BMP",
                                "RUSSIAN.BMP", "ATOMIC.BMP",   "MESSER.BMP",   "JUNKERS.BMP", "V2.BMP",
                                "UBOAT.BMP",   "BALKANS.BMP",  "DUVRA.BMP",    "B17.BMP",     "KORVAN1.BMP",
                                "FRENCH.BMP",  "SYRIA.BMP",    "BRESKO.BMP",   "WINTER.BMP",  "CODES.BMP"};
  // The lists are compared in order, so moving a name fails as surely as losing one.
  EXPECT_EQ(EventPictureNames(), expected);
  EXPECT_EQ(QDir(DataDir()).entryList({"*.BMP", "*.bmp"}, QDir::Files), QStringList()) << "no BMP ships";
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  QSet<QByteArray> seen;
  for (const QString& name : expected) {
    // The event's name keeps its BMP ending, and only the base name leads to the source: V2.BMP is
    // drawn from art/events/V2.svg.
    const QString svg = DataDir() + "art/events/" + QFileInfo(name).completeBaseName() + ".svg";
    const QString bmp = scratch.filePath(name);
    const QString command =
        QString("%1 '%2' '%3' %4 %5").arg(VEXOR_RENDER_ART_PATH, svg, bmp).arg(ArtEventWidth).arg(ArtEventHeight);
    // The tool must succeed before its result is read, and a failure prints the whole command so
    // it can be run by hand.
    ASSERT_EQ(std::system(command.toLocal8Bit().constData()), 0) << command.toStdString();
    // Both sides go to RGB32, because a 24-bit BMP holds no transparency to compare.
    const QImage shipped = QImage(bmp).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shipped.size(), QSize(ArtEventWidth, ArtEventHeight)) << name.toStdString();
    const QImage shown = EventPicture(name, 1.0).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(SameImage(shown, shipped)) << name.toStdString();
    seen.insert(QByteArray(reinterpret_cast<const char*>(shown.constBits()), shown.sizeInBytes()));
  }
  EXPECT_EQ(seen.size(), expected.size()) << "two events share a picture";
  // Pictures fit the New Turn Events scroll box (441 x 281 less 17) and so are centred.
  EXPECT_LT(ArtEventWidth, 441 - 17);
  EXPECT_LT(ArtEventHeight, 281 - 17);
}

TEST(Art, EventPictureLoaderFindsEachAndPrefersTheCurrentDirectory) {
  for (const QString& name : EventPictureNames()) {
    const QPixmap picture = EventPicture(name, 2.0);
    ASSERT_FALSE(picture.isNull()) << name.toStdString();
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(ArtEventWidth, ArtEventHeight));
  }
  EXPECT_TRUE(EventPicture("NOSUCH.BMP").isNull());

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  // The odd 12 by 10 size marks this file: the size of the pixmap that comes back tells which
  // source was taken.
  QImage own(12, 10, QImage::Format_RGB888);
  own.fill(Qt::red);
  ASSERT_TRUE(own.save("V2.BMP", "BMP"));
  const QPixmap picked = EventPicture("V2.BMP");
  // The current directory belongs to the whole process, so it is put back before the check and
  // before the temporary folder is removed.
  QDir::setCurrent(before);
  EXPECT_EQ(picked.size(), QSize(12, 10));
}

TEST(Art, MapLandCoversTheLandZonesAndLeavesTheSeaOpen) {
  const QImage board = Board();
  // Zones whose land the map keeps to a small island inside the zone.
  const QSet<QString> islets = {"ICE", "HAW", "MW"};
  for (const TZoneData& z : WorldZones) {
    const QRect r(z.Rect.Left, z.Rect.Top, z.Rect.Width, z.Rect.Height);
    if (z.Land) {
      if (islets.contains(z.Code)) continue;
      // Samples lie 6 apart and 20 inside the zone's border. A zone at left 100 and 100 wide is
      // tried at x = 120, 126 and so on to 174, ten columns.
      int land = 0, samples = 0;
      // Only where a picture lies can there be land.
      for (int y = r.top() + 20; y < r.bottom() - 20; y += 6)
        for (int x = r.left() + 20; x < r.right() - 20; x += 6) {
          // Points off the board or not well inside a picture are left out of both counts, so open
          // navy around the pictures doesn't weigh against a zone.
          if (x >= MapWidth || y >= MapHeight || !UnderPicture(x, y)) continue;
          ++samples;
          land += IsLand(board.pixel(x, y));
        }
      // A zone with no sample at all has no picture over it, which is a different fault from one
      // with too little land, and it stops the test.
      ASSERT_GT(samples, 0) << z.Code;
      // More than half is asked for, not all, which leaves room for coasts and bays. The division
      // rounds down: of 7 samples, 4 must be land.
      EXPECT_GT(land, samples / 2) << z.Code << ": " << land << " of " << samples << " land";
    } else {
      // Where the first ship of the zone is drawn, there is water.
      const int x = r.left() + z.Rect.Width * z.EdgeLeft / 100 + 20;
      // EdgeLeft and EdgeTop are percentages of the zone's size. With a height of 150 and an
      // EdgeTop of 40, y lies 60 + 20 = 80 below the zone's top.
      const int y = r.top() + z.Rect.Height * z.EdgeTop / 100 + 20;
      EXPECT_TRUE(IsSea(board.pixel(x, y))) << z.Code << " at " << x << "," << y;
    }
  }
  // Every map picture shows some land of its own.
  for (const TMapPictureData& m : MapPictures) {
    // The board fills these with a plain colour and doesn't ask MapPicture for them, so they are
    // passed over here too.
    if (m.OliveShape) continue;
    const QImage picture = MapPicture(m.Name, {}, 1.0).toImage();
    // Land is counted by opacity here and not by colour, since the picture stands alone without
    // the navy that Board puts behind it.
    int land = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) land += qAlpha(picture.pixel(x, y)) > 200;
    EXPECT_GT(land, 0) << m.Name;
  }
}

TEST(Art, LocatorMapIsTheWorldOnNavy) {
  const QImage map = LocatorMap(QSize(97, 65), 1.0).toImage();
  ASSERT_EQ(map.size(), QSize(97, 65));
  int land = 0, sea = 0;
  for (int y = 0; y < map.height(); ++y)
    for (int x = 0; x < map.width(); ++x) {
      land += IsLand(map.pixel(x, y));
      sea += map.pixel(x, y) == qRgb(0, 0, 128);
    }
  // Of 6305 pixels, more than 788 must be land and more than 1576 sea. Sea is counted only as
  // exact navy, so blended coast pixels may fall in neither count, and the two limits are kept
  // well below the whole.
  EXPECT_GT(land, 97 * 65 / 8);
  EXPECT_GT(sea, 97 * 65 / 4);
  EXPECT_EQ(LocatorMap(QSize(97, 65), 2.0).size(), QSize(194, 130));
}

TEST(Art, AtomicBlastIsSevenFramesOnMaroon) {
  const QImage strip = ArtPixmap("animAtomic", {}, 1.0).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(strip.size(), QSize(7 * 48, 48));
  QSet<QByteArray> frames;
  for (int f = 0; f < 7; ++f) {
    // The copy holds only its own 48 columns, so the bytes stored below contain nothing of the
    // neighbouring frames.
    const QImage frame = strip.copy(f * 48, 0, 48, 48);
    // Background in all four corners of each frame shows that no figure reaches across the cut
    // into the next one there.
    for (const QPoint corner : {QPoint(0, 0), QPoint(47, 0), QPoint(0, 47), QPoint(47, 47)})
      EXPECT_EQ(frame.pixel(corner), qRgb(128, 0, 0)) << "frame " << f;
    // Counts what is not background. A frame of bare maroon would pass the corner check, so more
    // than 20 other pixels are needed.
    int figure = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) figure += frame.pixel(x, y) != qRgb(128, 0, 0);
    EXPECT_GT(figure, 20) << "frame " << f;
    frames.insert(QByteArray(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes()));
  }
  EXPECT_EQ(frames.size(), 7);
}

TEST(Art, CursorsAndIconsDrawAtAnySize) {
  for (const char* name : {"CURSMOVE", "ZOOM"}) {
    const QCursor cursor = ArtCursor(name, 1.0);
    // BitmapCursor means the cursor was made from a picture. An unknown name falls back to the
    // plain arrow, as checked below.
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << name;
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << name;
    // The hot spot is the pixel that does the pointing, so it has to lie inside the 32 by 32
    // picture.
    EXPECT_TRUE(QRect(0, 0, 32, 32).contains(cursor.hotSpot())) << name;
  }
  EXPECT_EQ(ArtCursor("NOSUCH").shape(), Qt::ArrowCursor);

  const QIcon icon = ArtIcon("pbEndTurn");
  ASSERT_FALSE(icon.isNull());
  const QImage normal = icon.pixmap(QSize(48, 48)).toImage();
  const QImage disabled = icon.pixmap(QSize(48, 48), QIcon::Disabled).toImage();
  EXPECT_EQ(normal.size(), QSize(48, 48));
  // The disabled state must be visibly its own picture, or a button that can't be used would look
  // like one that can.
  EXPECT_NE(normal, disabled);
  EXPECT_TRUE(ArtIcon("imNoSuchPicture").isNull());
}

// The small pictures are cut from their source drawn whole: each must equal its cell drawn
// alone, at the natural size, at the sizes the windows ask for and at a high density.
TEST(Art, PicturesCutFromASheetEqualTheCellDrawnAlone) {
  // Cell is the picture's place in the sheet's own coordinates, Size is what a window asks for
  // before density, and Dpr turns that into device pixels.
  struct TCase {
    const char* Name;
    const char* File;
    QRectF Cell;
    QSize Size;
    qreal Dpr;
  };
  const int b = ArtCommandButtonSize, u = ArtUnitIconSize;
  // Cells are column times width and row times height: panelSelf8 is column 8 of row 3, pbEndTurn
  // column 12 of row 1. Moving a picture within its sheet means changing its row here.
  const TCase cases[] = {
      {"panelAllies0", "units.svg", QRectF(0, 0, u, u), QSize(u, u), 1.0},
      {"panelSelf8", "units.svg", QRectF(8 * u, 3 * u, u, u), QSize(u, u), 1.0},
      {"panelAxis4", "units.svg", QRectF(4 * u, u, u, u), QSize(u, u), 2.0},
      {"pbManage", "commandbar.svg", QRectF(0, 0, b, b), QSize(29, 29), 1.0},
      {"pbEndTurn", "commandbar.svg", QRectF(12 * b, b, b, b), QSize(29, 29), 1.0},
      {"pbDeployment", "commandbar.svg", QRectF(11 * b, b, b, b), QSize(b, b), 1.5},
      {"imWavOff", "toggles.svg", QRectF(ArtToggleSize, 0, ArtToggleSize, ArtToggleSize), QSize(13, 14), 1.0},
      {"imAnchor", "installations.svg", QRectF(4 * ArtInstallationWidth, 0, ArtAnchorSize, ArtAnchorSize),
       QSize(16, 16), 1.0},
      {"CANADA", "flags.svg", QRectF(7 * ArtFlagWidth, 0, ArtFlagWidth, ArtFlagHeight), QSize(31, 19), 1.0},
      // A corner between device pixels is drawn alone.
      {"pbHelp", "commandbar.svg", QRectF(13 * b, 0, 41, 65), QSize(37, 61), 1.0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Fractions are rounded to whole device pixels: a side of 33 at density 1.5 is 49.5 and
    // becomes 50.
    const QSize device = (QSizeF(c.Size) * c.Dpr).toSize();
    QImage alone(device, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it must be cleared before shapes with
    // transparent surroundings are drawn on it.
    alone.fill(Qt::transparent);
    QSvgRenderer renderer(DataDir() + "art/" + c.File);
    // The view box limits the drawing to the one cell, which render then stretches over the whole
    // target, even where the proportions differ, as with pbHelp at 37 by 61.
    renderer.setViewBox(c.Cell);
    QPainter painter(&alone);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    // Painting has to be finished before the image is read for the comparison.
    painter.end();
    const QPixmap picture = ArtPixmap(c.Name, c.Size, c.Dpr);
    // The same shapes under a transform composed in another order: edges may round a level apart.
    EXPECT_TRUE(SameImage(alone, picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), 2));
  }
}

// A picture drawn ahead on a helper thread is the one the program would have drawn itself.
TEST(Art, PicturesDrawnAheadAreTheOnesDrawnOnTheSpot) {
  // Sizes no other test asks for, so that nothing is in the cache yet: a sheet's cell, two
  // cells of another scale of that sheet, and a whole picture; an unknown name is skipped.
  const std::vector<TArtRequest> requests = {
      {"panelAxis2", QSize(42, 42)}, {"pbBomb", QSize(30, 30)}, {"pbGrant", QSize(30, 30)},
      {"imSystem", QSize(90, 150)},  {"imNoSuchPicture", {}},
  };
  PrepareArtPixmaps(requests, 1.0);
  PrepareArtPixmaps(requests, 1.0);  // asked twice: drawn once, taken once
  std::vector<QImage> ahead;
  // Taken as images before ReleaseArt, so they are the results of drawing ahead and stay valid
  // when the pixmaps are dropped.
  for (const TArtRequest& r : requests) ahead.push_back(ArtPixmap(r.Name, r.Size, 1.0).toImage());
  // Without this the second round could get the very same pixmaps back, and comparing them would
  // prove nothing.
  ReleaseArt();
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(requests[i].Name.toStdString());
    const QImage here = ArtPixmap(requests[i].Name, requests[i].Size, 1.0).toImage();
    // Exactly one request must come back empty: the unknown name, whose place in the list doesn't
    // disturb the others.
    EXPECT_EQ(ahead[i].isNull(), requests[i].Name == "imNoSuchPicture");
    EXPECT_TRUE(SameImage(here, ahead[i]));
  }
}
