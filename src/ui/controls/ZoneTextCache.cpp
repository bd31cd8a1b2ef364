// SPDX-License-Identifier: GPL-3.0-or-later
// The zone text cache.
#include "ui/controls/ZoneTextCache.h"

#include <QFontMetrics>
#include <QHash>

namespace vexor {

namespace {

// Far above what the map ever shows (names, padded numbers, reserve and move footers); a
// cache that somehow grows past it starts again rather than grow without end.
constexpr qsizetype MaxEntries = 4096;

}  // namespace

const TZoneText& ZoneText(const QFont& font, const QString& text) {
  static QHash<QString, TZoneText> cache;
  const QString key = font.key() + QChar(0x1f) + text;
  if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;
  if (cache.size() >= MaxEntries) cache.clear();
  const QFontMetrics fm(font);
  TZoneText entry;
  entry.Glyphs.setTextFormat(Qt::PlainText);
  entry.Glyphs.setText(text);
  entry.Glyphs.prepare(QTransform(), font);
  entry.Width = fm.horizontalAdvance(text);
  entry.Height = fm.height();
  entry.Ascent = fm.ascent();
  return *cache.emplace(key, std::move(entry));
}

}  // namespace vexor
