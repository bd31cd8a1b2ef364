// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start and a running game's memory, each measured on a fresh process: this
// program started again as a child (the same libraries as the game) on the offscreen
// platform. The start is timed from launching the child to the start-up dialog painted;
// the memory is the resident size after two game turns on a 1920 x 1080 window.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "UiBench.h"
#include "flow/NewGame.h"
#include "ui/ApplicationSetup.h"

extern char** environ;

namespace vexor {

namespace {

// Starts this program with one argument and the offscreen platform, and reads what the
// child writes until it ends; the time is taken when the first line has arrived.
struct TChildRun {
  std::string FirstLine;
  double SecondsToFirstLine = 0;
  int Status = -1;
};

TChildRun RunChild(const char* arg) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "SDL_AUDIODRIVER=", 16) != 0)
      env.emplace_back(*e);
  env.emplace_back("QT_QPA_PLATFORM=offscreen");
  env.emplace_back("SDL_AUDIODRIVER=dummy");
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int out[2];
  TChildRun run;
  if (::pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string self = "/proc/self/exe";
  std::string argument = arg;
  char* argv[] = {self.data(), argument.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return run;
  }
  char c;
  while (::read(out[0], &c, 1) == 1 && c != '\n') run.FirstLine += c;
  run.SecondsToFirstLine = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ::close(out[0]);
  ::waitpid(pid, &run.Status, 0);
  return run;
}

void Say(const std::string& line) {
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
}

// Ends the child once the start-up dialog has been painted: after its first paint event,
// when the paints of that round (its children's too) are done.
class TSplashProbe : public QObject {
 public:
  explicit TSplashProbe(const char* dialog = "frmSplash") : Dialog(dialog) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!Seen && event->type() == QEvent::Paint && watched->objectName() == Dialog) {
      Seen = true;
      QTimer::singleShot(0, [] {
        Say("shown");
        ::_exit(0);
      });
    }
    return false;
  }

 private:
  const char* Dialog;
  bool Seen = false;
};

long StatusKb(const char* key) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key)) return line.mid(static_cast<int>(std::strlen(key))).trimmed().split(' ').first().toLong();
  return -1;
}

}  // namespace

int RunStartupChild(int argc, char** argv) {
  QApplication app(argc, argv);
  SetUpApplication();
  TSplashProbe probe;
  app.installEventFilter(&probe);
  TBenchFolder folder;
  TfrmMain frmMain(folder.Options(true));
  frmMain.show();
  QTimer::singleShot(20000, [] { ::_exit(3); });
  return QApplication::exec();
}

int RunBareChild(int argc, char** argv) {
  // What any Qt program does before its first dialog: a main window, and a dialog over it
  // with a few buttons, modal from the event loop as the game's start-up dialog is.
  QApplication app(argc, argv);
  TSplashProbe probe("bareDialog");
  app.installEventFilter(&probe);
  QMainWindow window;
  window.resize(1024, 768);
  window.show();
  QTimer::singleShot(0, &window, [&window] {
    QDialog dialog(&window);
    dialog.setObjectName("bareDialog");
    auto* layout = new QVBoxLayout(&dialog);
    for (const char* caption : {"One", "Two", "Three", "Four", "Five", "Six"})
      layout->addWidget(new QPushButton(caption));
    dialog.exec();
  });
  QTimer::singleShot(20000, [] { ::_exit(3); });
  return QApplication::exec();
}

int RunMemoryChild(int argc, char** argv) {
  QApplication app(argc, argv);
  SetUpApplication();
  TBenchFolder folder;
  AnswerModalWindows answers;
  TfrmMain frmMain(folder.Options(false));
  frmMain.resize(1920, 1080);
  frmMain.show();
  TGame& game = frmMain.Game();
  // The computer plays every nation but the United States, whose turns a person ends.
  TNewGameOptions options;
  options.Computer.fill(true);
  options.Computer[nUSA] = false;
  if (!game.ApplyNewGameOptions(options)) return 2;
  game.StartGame(true, false);
  QElapsedTimer clock;
  clock.start();
  while (game.State.Turn < 3 && clock.elapsed() < 180000) {
    PumpEvents(50);
    if (!game.Quiet() && !game.TurnStartPending() && !QApplication::activeModalWidget()) game.Execute(cmd::EndTurn{});
  }
  if (game.State.Turn < 3) return 4;
  PumpEvents(200);
  Say(std::to_string(StatusKb("VmRSS:")) + " " + std::to_string(StatusKb("VmHWM:")));
  ::_exit(0);
}

namespace {

void BM_StartToStartUpDialog(benchmark::State& state) {
  for (auto _ : state) {
    const TChildRun run = RunChild(StartupChildArg);
    if (run.FirstLine != "shown") {
      state.SkipWithError("the child never showed the start-up dialog");
      break;
    }
    state.SetIterationTime(run.SecondsToFirstLine);
  }
}
BENCHMARK(BM_StartToStartUpDialog)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The game's start beside a bare Qt window's, alternating in one run so that both meet the
// same machine: the game's median time, and its ratio to the bare window's median.
void BM_StartBesideABareWindow(benchmark::State& state) {
  std::vector<double> game, bare;
  for (auto _ : state) {
    const TChildRun ours = RunChild(StartupChildArg);
    const TChildRun plain = RunChild(BareChildArg);
    if (ours.FirstLine != "shown" || plain.FirstLine != "shown") {
      state.SkipWithError("a child never showed its dialog");
      return;
    }
    game.push_back(ours.SecondsToFirstLine);
    bare.push_back(plain.SecondsToFirstLine);
    state.SetIterationTime(ours.SecondsToFirstLine);
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  state.counters["BareWindow_ms"] = median(bare) * 1000.0;
  state.counters["Game_ms"] = median(game) * 1000.0;
  state.counters["RatioToBare"] = median(bare) > 0 ? median(game) / median(bare) : 0.0;
}
BENCHMARK(BM_StartBesideABareWindow)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_MemoryOfARunningGame(benchmark::State& state) {
  long rss = 0, peak = 0;
  for (auto _ : state) {
    const TChildRun run = RunChild(MemoryChildArg);
    if (std::sscanf(run.FirstLine.c_str(), "%ld %ld", &rss, &peak) != 2) {
      state.SkipWithError("the child game did not report its memory");
      break;
    }
    state.SetIterationTime(run.SecondsToFirstLine);
  }
  state.counters["RSS_MB"] = static_cast<double>(rss) / 1024.0;
  state.counters["PeakRSS_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_MemoryOfARunningGame)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace vexor
