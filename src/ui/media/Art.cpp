// SPDX-License-Identifier: GPL-3.0-or-later
// The picture catalogue: names to cells of the SVG sources, drawn at the screen's density.
#include "ui/media/Art.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <future>
#include <map>
#include <memory>

#include "model/ProgramDirectory.h"
#include "model/WorldData.h"
#include "persistence/FileIO.h"
#include "ui/NamedColours.h"

namespace vexor {

namespace {

// Where a picture lies: a file of art/ and the rectangle of it, in the file's own units.
struct TArtCell {
  QString File;
  QRectF Cell;
};

// The position is both the row in units.svg and the kind number of the ArtKind constants, so all
// three must keep one order.
constexpr std::array<const char*, 4> UnitRows = {"panelAllies", "panelAxis", "panelNeutral", "panelSelf"};
// The command bar as it stands: top row, then bottom row, column by column.
constexpr std::array<const char*, 13> TopRow = {
    "pbManage",    "pbActivateAll", "pbActiveLand", "pbActiveAir", "pbActiveSea", "pbAirStrike", "pbKamakazi",
    "pbBuildUnit", "pbBuildAA",     "pbResearch",   "pbViewUnits", "pbScores",    "pbSystem"};
// The position in either row is the column of the sheet that the button is cut from, so a name
// moved here takes another button's picture.
constexpr std::array<const char*, 13> BottomRow = {
    "pbSwapReserves", "pbReserveAll",    "pbReserveLand", "pbReserveAir", "pbReserveSea", "pbBomb",   "pbABomb",
    "pbBuildFactory", "pbBuildAirfield", "pbGrant",       "pbViewProd",   "pbDeployment", "pbEndTurn"};
// The position is the nation's number and the column in flags.svg. The array's size is also the
// bound FlagPixmap checks against.
constexpr std::array<const char*, 8> FlagNames = {"USA",         "UK",       "FRANCE", "USSR",
                                                  "NAZIGERMANY", "JAPANOLD", "ITALY",  "CANADA"};
// This list only serves EventPictureNames; EventPicture does not consult it and tries whatever
// name it is given.
constexpr std::array<const char*, 25> EventFiles = {
    "GERMANS.BMP",  "GREEN.BMP",   "ICEL.BMP",     "IRAQ.BMP",    "SPANISH.BMP", "FINN.BMP",    "KAMAKAZI.BMP",
    "GERMARCH.BMP", "BOMBING.BMP", "GERMSTAL.BMP", "RUSSIAN.BMP", "ATOMIC.BMP",  "MESSER.BMP",  "JUNKERS.BMP",
    "V2.BMP",       "UBOAT.BMP",   "BALKANS.BMP",  "DUVRA.BMP",   "B17.BMP",     "KORVAN1.BMP", "FRENCH.BMP",
    "SYRIA.BMP",    "BRESKO.BMP",  "WINTER.BMP",   "CODES.BMP"};

struct TCursorData {
  const char* Name;
  int Column, HotX, HotY;
};
constexpr std::array<TCursorData, 2> Cursors = {{{"CURSMOVE", 0, 15, 15}, {"ZOOM", 1, 12, 12}}};
constexpr int CursorSize = 32;

// Maps each name to its cell by the sheets' fixed layout. A name added twice would keep only its
// last cell.
QHash<QString, TArtCell> BuildCatalogue() {
  QHash<QString, TArtCell> c;
  const auto add = [&c](const QString& name, const char* file, qreal x, qreal y, qreal w, qreal h) {
    c.insert(name, {QString(file), QRectF(x, y, w, h)});
  };
  // Kinds run down and types run across: panelAxis3 is kind 1, type 3, so its cell is 21 x 21 at
  // (63, 21).
  const int u = ArtUnitIconSize;
  for (int kind = 0; kind < 4; ++kind)
    for (int type = 0; type < 9; ++type)
      add(QString("%1%2").arg(UnitRows[kind]).arg(type), "units.svg", type * u, kind * u, u, u);
  const int iw = ArtInstallationWidth, ih = ArtInstallationHeight;
  add("imFactory", "installations.svg", 0, 0, iw, ih);
  add("imFactoryUsed", "installations.svg", iw, 0, iw, ih);
  add("imAAGun", "installations.svg", 2 * iw, 0, iw, ih);
  add("imAirStrips", "installations.svg", 3 * iw, 0, iw, ih);
  add("imAnchor", "installations.svg", 4 * iw, 0, ArtAnchorSize, ArtAnchorSize);
  const int t = ArtToggleSize;
  const std::array<const char*, 6> toggles = {"imWavOn",    "imWavOff", "imMusicOn",
                                              "imMusicOff", "imAutoOn", "imAutoOff"};
  for (int i = 0; i < 6; ++i) add(toggles[i], "toggles.svg", i * t, 0, t, t);
  // Both rows share one column number: pbBomb stands at 5 in the bottom row, so its cell starts at
  // (165, 33).
  const int b = ArtCommandButtonSize;
  for (int col = 0; col < 13; ++col) {
    add(TopRow[col], "commandbar.svg", col * b, 0, b, b);
    add(BottomRow[col], "commandbar.svg", col * b, b, b, b);
  }
  // These three follow the 13 button columns: help starts at x 429 and is 41 wide, so the two edge
  // buttons stand at x 470, one above the other.
  add("pbHelp", "commandbar.svg", 13 * b, 0, 41, 65);
  add("pbTimeLeft", "commandbar.svg", 13 * b + 41, 0, ArtEdgeButtonSize, ArtEdgeButtonSize);
  add("pbTimeRight", "commandbar.svg", 13 * b + 41, ArtEdgeButtonSize, ArtEdgeButtonSize, ArtEdgeButtonSize);
  add("pbUndo", "undo.svg", 0, 0, ArtUndoSize, ArtUndoSize);
  for (int n = 0; n < 8; ++n) add(FlagNames[n], "flags.svg", n * ArtFlagWidth, 0, ArtFlagWidth, ArtFlagHeight);
  // A map picture's rectangle on the map serves unchanged as its cell in world.svg, so the drawing
  // must use the map's coordinates.
  for (const TMapPictureData& m : MapPictures)
    add(m.Name, "world.svg", m.Rect.Left, m.Rect.Top, m.Rect.Width, m.Rect.Height);
  add("imSplash", "splash.svg", 0, 0, 353, 401);
  add("imSystem", "system.svg", 0, 0, 180, 300);
  add("imLogo", "about.svg", 0, 0, 128, 128);
  add("imGrant", "grant.svg", 0, 0, 177, 273);
  // All seven frames form one picture, 336 x 48.
  add("animAtomic", "atomic.svg", 0, 0, ArtAtomicFrameSize * ArtAtomicFrames, ArtAtomicFrameSize);
  for (const TCursorData& cur : Cursors)
    add(cur.Name, "cursors.svg", cur.Column * CursorSize, 0, CursorSize, CursorSize);
  add("vexor", "vexor.svg", 0, 0, 256, 256);
  return c;
}

// Built at the first call and constant afterwards, so iterators and references into it stay good
// for the whole run.
const QHash<QString, TArtCell>& Catalogue() {
  static const QHash<QString, TArtCell> catalogue = BuildCatalogue();
  return catalogue;
}

// Sources whose pictures lie side by side on a grid. Drawing one cell of an SVG still walks
// the whole document, so a sheet is drawn whole once for a scale and its cells cut from it.
constexpr std::array<const char*, 6> SheetFiles = {"units.svg",      "installations.svg", "toggles.svg",
                                                   "commandbar.svg", "flags.svg",         "cursors.svg"};

// What drawing needs, owned by one thread: the program's own, or a helper's that draws
// pictures ahead of the windows that will show them.
struct TArtSources {
  // A file that could not be used is kept here as a null pointer, so it is not tried again at each
  // request.
  QHash<QString, std::shared_ptr<QSvgRenderer>> Renderers;
  // Draw changes a renderer's view box, so the document's own extent has to be noted when the file
  // is loaded; CutFromSheet measures cells from it.
  QHash<QString, QRectF> Documents;  // each renderer's own view box, before any cell is drawn
  QHash<QString, QImage> Sheets;     // by file and scale
  QHash<QString, QString> Found;     // paths found ahead, for a helper that only reads them
};

// A picture a helper thread is drawing: the batch it is in, and its place there.
struct TPendingPicture {
  // Every picture of a batch holds a share of the same result. Dropping the last share of an
  // unfinished batch waits for its thread.
  std::shared_future<std::vector<QImage>> Batch;
  size_t Index = 0;
};

struct TArtCache {
  TArtSources Sources;
  QHash<QString, QPixmap> Pixmaps;
  std::map<QString, TPendingPicture> Pending;  // by pixmap key
};
std::unique_ptr<TArtCache> Cache;

// Made at first use, and again if something asks for a picture after ReleaseArt.
TArtCache& TheCache() {
  if (!Cache) {
    Cache = std::make_unique<TArtCache>();
    // Pixmaps must go before the application that made them.
    qAddPostRoutine(ReleaseArt);
  }
  return *Cache;
}

// A positive ratio passes through as given. Otherwise the application's is taken, but at least 1,
// and 1 when there is no application object.
qreal RatioOr(qreal dpr) {
  if (dpr > 0) return dpr;
  return qApp ? std::max<qreal>(1.0, qApp->devicePixelRatio()) : 1.0;
}

QString ArtFile(const QString& file) { return QString::fromStdString(FindDataFile(("art/" + file).toStdString())); }

// The renderer of an SVG file of art/, read once; nullptr when it is missing or broken.
QSvgRenderer* Renderer(TArtSources& sources, const QString& file) {
  auto it = sources.Renderers.find(file);
  if (it == sources.Renderers.end()) {
    // A helper finds each path it needs in Found, put there before its thread started. The
    // program's own sources leave Found empty and search here.
    const QString path = sources.Found.contains(file) ? sources.Found.value(file) : ArtFile(file);
    std::shared_ptr<QSvgRenderer> renderer;
    if (IsReadableFile(path.toStdString(), TFileKind::Picture)) renderer = std::make_shared<QSvgRenderer>(path);
    if (renderer && !renderer->isValid()) renderer.reset();
    if (renderer) sources.Documents.insert(file, renderer->viewBoxF());
    it = sources.Renderers.insert(file, renderer);
  }
  return it->get();
}

QSize DeviceSize(QSize logical, qreal dpr) {
  return {std::max(1, qRound(logical.width() * dpr)), std::max(1, qRound(logical.height() * dpr))};
}

// The small tolerance takes up the rounding error of products such as 63 * (32 / 21).
bool Whole(qreal value) { return std::abs(value - std::round(value)) < 1e-6; }

// Draws the part of a document under viewBox onto a transparent image (or one of a ground),
// stretched over target from the image's corner.
QImage Draw(QSvgRenderer& renderer, const QRectF& viewBox, QSize image, QSizeF target,
            const QColor& ground = Qt::transparent) {
  QImage drawn(image, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(ground);
  // The view box stays on the renderer after the call, so each drawing must set its own first.
  renderer.setViewBox(viewBox);
  QPainter painter(&drawn);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  renderer.render(&painter, QRectF(QPointF(0, 0), target));
  return drawn;
}

// The cell cut from its sheet drawn whole at the cell's scale, when the cell's corner falls
// on a device pixel there; a null image otherwise.
QImage CutFromSheet(TArtSources& sources, const TArtCell& cell, QSize device) {
  // With a sheet starting at 0 and a ratio of 1.5, a unit icon in column 3 is cut: 63 * 32 / 21 is
  // pixel 96. The help button is not: its 41 units become 62 pixels, and 429 * 62 / 41 is about
  // 648.7, so a cut would be off by part of a pixel.
  if (std::find(SheetFiles.begin(), SheetFiles.end(), cell.File) == SheetFiles.end()) return {};
  QSvgRenderer* renderer = Renderer(sources, cell.File);
  if (!renderer) return {};
  const qreal sx = device.width() / cell.Cell.width(), sy = device.height() / cell.Cell.height();
  const QRectF document = sources.Documents.value(cell.File);
  const QPointF corner((cell.Cell.left() - document.left()) * sx, (cell.Cell.top() - document.top()) * sy);
  if (!Whole(corner.x()) || !Whole(corner.y())) return {};
  // Seventeen digits tell any two doubles apart, so cells share a sheet only when their scales are
  // exactly equal.
  const QString key = QString("%1@%2x%3").arg(cell.File).arg(sx, 0, 'g', 17).arg(sy, 0, 'g', 17);
  auto it = sources.Sheets.find(key);
  if (it == sources.Sheets.end()) {
    const QSizeF target(document.width() * sx, document.height() * sy);
    // Rounded up so that a partly covered last pixel is kept; the small subtraction stops a
    // rounding error from adding an empty one.
    const QSize image(static_cast<int>(std::ceil(target.width() - 1e-6)),
                      static_cast<int>(std::ceil(target.height() - 1e-6)));
    it = sources.Sheets.insert(key, Draw(*renderer, document, image, target));
  }
  const QRect wanted(QPoint(qRound(corner.x()), qRound(corner.y())), device);
  // A copy reaching past the sheet would be padded with transparent pixels, so such a cell is left
  // to be drawn alone.
  if (!it->rect().contains(wanted)) return {};
  return it->copy(wanted);
}

// Draws a cell of a source onto a transparent image of device size, optionally on a ground.
QImage RenderCell(TArtSources& sources, const TArtCell& cell, QSize device, const QColor& ground = Qt::transparent) {
  // Sheets are drawn on a transparent ground, so a cell that wants a colour behind it skips them.
  // A cell that could not be cut is drawn directly below.
  if (ground.alpha() == 0)
    if (QImage cut = CutFromSheet(sources, cell, device); !cut.isNull()) return cut;
  QSvgRenderer* renderer = Renderer(sources, cell.File);
  if (!renderer) return {};
  return Draw(*renderer, cell.Cell, device, QSizeF(device), ground);
}

// Cached and PrepareArtPixmaps must reach the same key, with the size and ratio already settled.
// If they differed, a prepared drawing would never be picked up and the picture would be drawn
// twice.
QString PixmapKey(const QString& key, QSize logical, qreal dpr) {
  return QString("%1@%2x%3@%4").arg(key).arg(logical.width()).arg(logical.height()).arg(dpr);
}

// Looks for a finished pixmap first, then for a drawing under way on a helper, and only then calls
// make with the size in device pixels.
QPixmap Cached(const QString& key, qreal dpr, const std::function<QImage(QSize)>& make, QSize logical) {
  TArtCache& cache = TheCache();
  const QString full = PixmapKey(key, logical, dpr);
  auto it = cache.Pixmaps.find(full);
  if (it != cache.Pixmaps.end()) return *it;
  QImage image;
  if (auto pending = cache.Pending.find(full); pending != cache.Pending.end()) {
    // This waits until the helper has drawn its whole batch, not just this picture. The entry is
    // then dropped, since the pixmap takes its place.
    image = pending->second.Batch.get()[pending->second.Index];
    cache.Pending.erase(pending);
  } else {
    image = make(DeviceSize(logical, dpr));
  }
  QPixmap pixmap;
  if (!image.isNull()) {
    pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
  }
  // A null result is kept too, so a missing source costs one attempt until ReleaseArt empties the
  // cache.
  cache.Pixmaps.insert(full, pixmap);
  return pixmap;
}

QImage Greyed(QImage image) {
  // Without premultiplied alpha, the colour and the opacity of a pixel can be changed
  // independently.
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Greys are squeezed into 128 to 213 and opacity is halved: opaque black becomes grey 128
      // with alpha 127, opaque white grey 213 with the same alpha.
      const int g = 128 + qGray(line[x]) / 3;
      line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
    }
  }
  return image;
}

// Draws a catalogued picture anew for every size and ratio it is asked for.
class TArtIconEngine : public QIconEngine {
 public:
  explicit TArtIconEngine(QString name) : Name(std::move(name)) {}
  QIconEngine* clone() const override { return new TArtIconEngine(Name); }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, dpr));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  // Only the disabled mode looks different. Its grey copy is made anew at each call from the
  // cached plain picture, which stays unchanged.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    QPixmap plain = ArtPixmap(Name, size, scale);
    if (mode != QIcon::Disabled || plain.isNull()) return plain;
    QPixmap grey = QPixmap::fromImage(Greyed(plain.toImage()));
    grey.setDevicePixelRatio(plain.devicePixelRatio());
    return grey;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QString key() const override { return "vexor-art"; }

 private:
  QString Name;
};

}  // namespace

// Sorted because a hash yields its keys in no fixed order.
QStringList ArtNames() {
  QStringList names = Catalogue().keys();
  names.sort();
  return names;
}

bool HasArt(const QString& name) { return Catalogue().contains(name); }

QSize ArtSize(const QString& name) {
  const auto it = Catalogue().find(name);
  if (it == Catalogue().end()) return {};
  return it->Cell.size().toSize();
}

QPixmap ArtPixmap(const QString& name, QSize logicalSize, qreal dpr) {
  const auto it = Catalogue().find(name);
  if (it == Catalogue().end()) return {};
  if (logicalSize.isEmpty()) logicalSize = it->Cell.size().toSize();
  const TArtCell& cell = *it;
  return Cached(
      name, RatioOr(dpr), [cell](QSize device) { return RenderCell(TheCache().Sources, cell, device); }, logicalSize);
}

void PrepareArtPixmaps(const std::vector<TArtRequest>& pictures, qreal dpr) {
  // Settled before any key is built, as ArtPixmap does, so that a ratio of 0 here matches a ratio
  // of 0 there.
  dpr = RatioOr(dpr);
  TArtCache& cache = TheCache();
  std::vector<QString> keys;
  std::vector<std::pair<TArtCell, QSize>> cells;  // each with its size in device pixels
  TArtSources own;  // the helper's own renderers and sheets: the program's belong to this thread
  for (const TArtRequest& wanted : pictures) {
    const auto it = Catalogue().find(wanted.Name);
    if (it == Catalogue().end()) continue;
    const QSize logical = wanted.Size.isEmpty() ? it->Cell.size().toSize() : wanted.Size;
    const QString key = PixmapKey(wanted.Name, logical, dpr);
    // Skips what is drawn or under way. A picture listed twice in one call is not caught here:
    // both are drawn, and the first is kept when the entries are added.
    if (cache.Pixmaps.contains(key) || cache.Pending.contains(key)) continue;
    keys.push_back(key);
    cells.emplace_back(*it, DeviceSize(logical, dpr));
    if (!own.Found.contains(it->File)) own.Found.insert(it->File, ArtFile(it->File));
  }
  if (cells.empty()) return;
  // The helper gets its own copies of the cells and sources, mutable because drawing fills in
  // renderers and sheets. It makes images only; Cached turns them into pixmaps on the thread that
  // asks for them.
  const std::shared_future<std::vector<QImage>> batch = std::async(std::launch::async, [cells, own]() mutable {
    std::vector<QImage> drawn;
    drawn.reserve(cells.size());
    for (const auto& [cell, device] : cells) drawn.push_back(RenderCell(own, cell, device));
    return drawn;
  });
  // These shares keep the batch alive after this function returns; with none left, leaving it
  // would wait for the thread.
  for (size_t i = 0; i < keys.size(); ++i) cache.Pending.emplace(keys[i], TPendingPicture{batch, i});
}

// The icon takes ownership of the engine.
QIcon ArtIcon(const QString& name) {
  if (!HasArt(name)) return {};
  return QIcon(new TArtIconEngine(name));
}

QPixmap UnitIcon(int type, int kind, qreal dpr) {
  if (type < 0 || type > 8 || kind < 0 || kind > 3) return {};
  return ArtPixmap(QString("%1%2").arg(UnitRows[kind]).arg(type), {}, dpr);
}

QPixmap FlagPixmap(int nation, qreal dpr) {
  if (nation < 0 || nation >= static_cast<int>(FlagNames.size())) return {};
  return ArtPixmap(FlagNames[nation], {}, dpr);
}

// Other catalogue names, such as those of buttons, give a null pixmap here.
QPixmap MapPicture(const QString& name, QSize size, qreal dpr) {
  for (const TMapPictureData& m : MapPictures)
    if (name == m.Name) return ArtPixmap(name, size, dpr);
  return {};
}

// The whole map is stretched to the size asked for, without keeping its proportions.
QPixmap LocatorMap(QSize size, qreal dpr) {
  if (size.isEmpty()) size = QSize(97, 65);
  const TArtCell world{"world.svg", QRectF(0, 0, MapWidth, MapHeight)};
  return Cached(
      "TouchScroller1", RatioOr(dpr),
      [world](QSize device) { return RenderCell(TheCache().Sources, world, device, Navy); }, size);
}

QCursor ArtCursor(const QString& name, qreal dpr) {
  for (const TCursorData& cur : Cursors)
    if (name == cur.Name) {
      const QPixmap picture = ArtPixmap(name, {}, dpr);
      if (picture.isNull()) break;
      return QCursor(picture, cur.HotX, cur.HotY);
    }
  return QCursor(Qt::ArrowCursor);
}

QPixmap EventPicture(const QString& fileName, qreal dpr) {
  // A file found under the name as given is read again at each call and kept out of the cache, so
  // a changed file shows at once.
  if (IsReadableFile(fileName.toStdString(), TFileKind::Picture)) {
    QPixmap own(fileName);
    if (!own.isNull()) return own;
  }
  // Case and extension do not matter for the source: v2.bmp and V2.BMP both lead to events/V2.svg
  // and share one cache entry.
  const QString stem = QFileInfo(fileName).completeBaseName().toUpper();
  const TArtCell source{"events/" + stem + ".svg", QRectF(0, 0, ArtEventWidth, ArtEventHeight)};
  QPixmap drawn = Cached(
      "event:" + stem, RatioOr(dpr), [source](QSize device) { return RenderCell(TheCache().Sources, source, device); },
      QSize(ArtEventWidth, ArtEventHeight));
  if (!drawn.isNull()) return drawn;
  return QPixmap(QString::fromStdString(FindDataFile(fileName.toStdString())));
}

QStringList EventPictureNames() {
  QStringList names;
  for (const char* f : EventFiles) names << f;
  return names;
}

// Also drops pictures still pending, which waits for their helper to finish. Calling it with no
// cache does nothing.
void ReleaseArt() { Cache.reset(); }

}  // namespace vexor
