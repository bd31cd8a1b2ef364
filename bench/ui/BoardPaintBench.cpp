// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the map: the whole board offscreen, a 1920 x 1080 view of it, and the main
// window of that size, all on the opening position of a new game.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "UiBench.h"
#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "flow/NewGame.h"
#include "model/WorldData.h"
#include "ui/controls/TMapBoard.h"
#include "ui/windows/TfrmMain.h"

namespace {

using namespace vexor;

// A new game at Germany's first turn, every nation's forces on the map.
struct TOpeningGame {
  THeadlessView View;
  TGame Game{View, 1};
  TOpeningGame() {
    TNewGameOptions options;
    Game.ApplyNewGameOptions(options);
    Game.StartGame(true, false);
  }
};

void BM_PaintWholeBoard(benchmark::State& state) {
  TOpeningGame opening;
  TMapBoard board;
  board.SetGame(&opening.Game);
  QImage target(MapWidth, MapHeight, QImage::Format_ARGB32_Premultiplied);
  board.render(&target);
  for (auto _ : state) {
    board.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  state.SetLabel("2650 x 1200");
}
BENCHMARK(BM_PaintWholeBoard)->Unit(benchmark::kMillisecond);

// The part of the board a full-HD screen shows over Europe and Africa.
void BM_RepaintViewOfTheBoard(benchmark::State& state) {
  TOpeningGame opening;
  TMapBoard board;
  board.SetGame(&opening.Game);
  const QRect view(900, 100, 1920, 1080);
  QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
  board.render(&target, QPoint(), QRegion(view));
  for (auto _ : state) {
    board.render(&target, QPoint(), QRegion(view));
    benchmark::DoNotOptimize(target.constBits());
  }
  state.SetLabel("1920 x 1080");
}
BENCHMARK(BM_RepaintViewOfTheBoard)->Unit(benchmark::kMillisecond);

// The whole main window at 1920 x 1080: command bar, the visible map, status bar.
void BM_RepaintMainWindow(benchmark::State& state) {
  TBenchFolder folder;
  TfrmMain frm(folder.Options());
  frm.resize(1920, 1080);
  TNewGameOptions options;
  frm.Game().ApplyNewGameOptions(options);
  AnswerModalWindows answers;
  frm.show();
  frm.Game().StartGame(true, false);
  PumpEvents(200);
  QImage target(frm.size(), QImage::Format_ARGB32_Premultiplied);
  frm.render(&target);
  for (auto _ : state) {
    frm.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  state.SetLabel("1920 x 1080");
}
BENCHMARK(BM_RepaintMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
