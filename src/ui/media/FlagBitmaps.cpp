// SPDX-License-Identifier: GPL-3.0-or-later
// The shared flag bitmaps, from the game's art.
#include "ui/media/FlagBitmaps.h"

#include <QCoreApplication>
#include <QPainter>
#include <array>
#include <memory>

#include "ui/media/Picture.h"

namespace vexor {

namespace {

using TFlagTable = std::array<QPixmap, NationRowCount>;
std::unique_ptr<TFlagTable> Table;
int Loads = 0;

// Resource names in TNation order.
constexpr std::array<const char*, NationRowCount> FlagNames = {"USA",         "UK",       "FRANCE", "USSR",
                                                               "NAZIGERMANY", "JAPANOLD", "ITALY",  "CANADA"};

}  // namespace

void LoadFlagBitmaps() {
  if (Table) return;
  Table = std::make_unique<TFlagTable>();
  for (int n = 0; n < NationRowCount; ++n)
    (*Table)[n] = MakePicture(FlagNames[n], FlagWidth, FlagHeight, [n](QPainter& p) {
      // Without the art, a flag is a field of a shade of its own.
      p.fillRect(QRect(0, 0, FlagWidth, FlagHeight), QColor::fromHsv(n * 45, 160, 200));
    });
  ++Loads;
  // Pictures must go before the application that made them.
  qAddPostRoutine(ReleaseFlagBitmaps);
}

const QPixmap* FlagBitmap(int nation) {
  if (!Table || nation < 0 || nation >= NationRowCount) return nullptr;
  return &(*Table)[nation];
}

int FlagBitmapLoads() { return Loads; }

void ReleaseFlagBitmaps() { Table.reset(); }

}  // namespace vexor
