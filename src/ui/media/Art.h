// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures, drawn from the SVG sources in the data folder's art/ at the screen's
// pixel density and kept in a cache: one call gives a window its picture by name.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace vexor {

// Natural sizes in logical pixels.
constexpr int ArtUnitIconSize = 21;                   // unit icons
constexpr int ArtInstallationWidth = 21;              // factory, used factory, AA gun,
constexpr int ArtInstallationHeight = 16;             //   airfield
constexpr int ArtAnchorSize = 16;                     // port mark
constexpr int ArtToggleSize = 20;                     // status-bar switches
constexpr int ArtCommandButtonSize = 33;              // the 26 command-bar buttons
constexpr int ArtFlagWidth = 31, ArtFlagHeight = 19;  // flags
constexpr int ArtEdgeButtonSize = 14;                 // map-edge buttons
constexpr int ArtUndoSize = 24;                       // the undo button
constexpr int ArtAtomicFrameSize = 48, ArtAtomicFrames = 7;
constexpr int ArtEventWidth = 416, ArtEventHeight = 256;  // event pictures

// Rows of the unit icons, as the palette keeps them.
constexpr int ArtKindAllies = 0;
constexpr int ArtKindAxis = 1;
constexpr int ArtKindNeutral = 2;
constexpr int ArtKindSelf = 3;  // the units of the nation whose turn it is

// Every picture name the catalogue knows:
//   unit icons      "panelAllies0".."panelAllies8", "panelAxis0".., "panelNeutral0"..,
//                   "panelSelf0".. (the digit is the unit type, infantry 0 .. battleship 8)
//   installations   "imFactory", "imFactoryUsed", "imAAGun", "imAirStrips", "imAnchor"
//   switches        "imWavOn", "imWavOff", "imMusicOn", "imMusicOff", "imAutoOn", "imAutoOff"
//   command bar     "pbManage", "pbSwapReserves", "pbActivateAll", "pbReserveAll",
//                   "pbActiveLand", "pbReserveLand", "pbActiveAir", "pbReserveAir",
//                   "pbActiveSea", "pbReserveSea", "pbAirStrike", "pbBomb", "pbKamakazi",
//                   "pbABomb", "pbBuildUnit", "pbBuildFactory", "pbBuildAA",
//                   "pbBuildAirfield", "pbResearch", "pbGrant", "pbViewUnits", "pbViewProd",
//                   "pbScores", "pbDeployment", "pbSystem", "pbEndTurn"; "pbHelp" (41 x 65);
//                   "pbTimeLeft", "pbTimeRight" (the map-edge buttons); "pbUndo" (24 x 24)
//   flags           "USA", "UK", "FRANCE", "USSR", "NAZIGERMANY", "JAPANOLD", "ITALY",
//                   "CANADA" (the neutral powers)
//   map             the map pictures by name ("imIndia" .. "imMidway", "Shape2", "Shape3"),
//                   "TouchScroller1" (the whole world on navy, for the locator)
//   dialogs         "imSplash" (start-up, 353 x 401), "imSystem" (System Functions,
//                   180 x 300), "imLogo" (About box, 128 x 128), "imGrant" (177 x 273)
//   animation       "animAtomic": the seven 48 x 48 blast frames side by side on maroon
//   cursors         "CURSMOVE", "ZOOM" (use ArtCursor)
//   application     "vexor" (the program's icon)
QStringList ArtNames();
bool HasArt(const QString& name);
// The picture's natural size in logical pixels; empty for an unknown name.
QSize ArtSize(const QString& name);

// The picture drawn at logicalSize (its natural size when empty) for a screen of device
// pixel ratio dpr (0: the application's). The pixmap carries the ratio, so painting it at
// logicalSize is crisp. A null pixmap for an unknown name or a missing source.
QPixmap ArtPixmap(const QString& name, QSize logicalSize = {}, qreal dpr = 0);
// Begins drawing pictures on a thread of their own, for windows still to be made: the
// ArtPixmap call of the same name, size and ratio then takes the drawing, waiting for it if
// need be, instead of drawing the picture again. A size left empty is the natural one.
struct TArtRequest {
  QString Name;
  QSize Size;
};
void PrepareArtPixmaps(const std::vector<TArtRequest>& pictures, qreal dpr = 0);
// The picture as an icon that draws itself anew at every size and ratio, greyed when
// disabled: for tool buttons.
QIcon ArtIcon(const QString& name);

// Unit icon of type 0..8 in kind 0..3 (ArtKind...); null for anything else.
QPixmap UnitIcon(int type, int kind, qreal dpr = 0);
// Flag of a nation, TNation order (7 = the neutral powers), 31 x 19; null beyond 7.
QPixmap FlagPixmap(int nation, qreal dpr = 0);
// A map picture by name ("imEurope", ...) drawn at size (its map rectangle when empty).
QPixmap MapPicture(const QString& name, QSize size = {}, qreal dpr = 0);
// The whole map, land on navy sea, shrunk to size: the locator's picture.
QPixmap LocatorMap(QSize size, qreal dpr = 0);
// "CURSMOVE" (move target) or "ZOOM"; the arrow cursor for any other name.
QCursor ArtCursor(const QString& name, qreal dpr = 0);

// An event picture by its file name ("GERMANS.BMP" ...): a file of that name in the current
// directory wins (as the game always read them); otherwise the picture is drawn from its
// source for the screen, else read from the data folder. Null when none exists, so the
// caller keeps the picture it shows.
QPixmap EventPicture(const QString& fileName, qreal dpr = 0);
// The 25 event picture file names, in event order.
QStringList EventPictureNames();

// Empties the cache (the program does so once at its end; tests between runs).
void ReleaseArt();

}  // namespace vexor
