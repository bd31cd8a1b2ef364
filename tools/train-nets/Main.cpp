// SPDX-License-Identifier: GPL-3.0-or-later
// train-nets: trains the computer player's two networks on attacks fought out with the
// game's own battle rounds, writes LANDUNIT.NET and SEAUNIT.NET, and generates the source
// file that compiles the same weights into the program. Run it from the source tree:
//   build/bin/train-nets [--seed N] [--out data] [--cpp src/computer/BuiltinWeights.cpp]
// --check measures the calibration of the files in --out without training; --emit-cpp
// only writes the source file from them. The output is the same for the same seed,
// whatever the number of threads.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Labels.h"
#include "Situations.h"
#include "Trainer.h"
#include "WeightsFile.h"
#include "computer/BattleNets.h"
#include "drivers/HeadlessView.h"

namespace vexor::train {
namespace {

// Parses the command line into one TOptions, then for each chosen net draws situations, labels
// them, trains, writes the weights file and prints its calibration as a line of JSON. The seeds of
// these stages are mixed from the base seed, the net's index in Plans and a stage number, so
// training and holdout data come from separate streams. EmitCpp runs last because it reads the
// weights files back, and a net that fails ends the run before it.
struct TOptions {
  uint64_t Seed = 1;
  std::string Out = "data";
  std::string Cpp = "src/computer/BuiltinWeights.cpp";
  int Threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int Situations = 0;  // 0: each net's default
  int Battles = 64;    // per training situation
  int Holdout = 2000;
  int HoldoutBattles = 1000;
  int Epochs = 400;
  int Restarts = 6;
  bool Land = true, Sea = true;
  bool Check = false, EmitCpp = false;
  std::string Dump;  // a CSV of the holdout: inputs x 35, simulated rate, net output
};

struct TNetPlan {
  const char* Name;
  const char* File;
  bool Land;
  int Hidden;
  int DefaultSituations;
  TBattleSides (*Draw)(TRandom&);
};

// A row's position goes into MixSeed as the net's index, so reordering the rows changes the
// situations, labels and first weights that a given seed produces.
const TNetPlan Plans[] = {
    {"land", "LANDUNIT.NET", true, 6, 40000, DrawLandSituation},
    {"sea", "SEAUNIT.NET", false, 8, 60000, DrawSeaSituation},
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::vector<TBattleSides> Draw(const TNetPlan& plan, int count, uint64_t seed) {
  TRandom rng(seed);
  std::vector<TBattleSides> situations;
  situations.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) situations.push_back(plan.Draw(rng));
  return situations;
}

// Calibration through the game's own component: the file loaded into a TNeuralNet, one
// forward pass per situation on the inputs Odds makes.
struct TCalibration {
  double Mae = 0, MaxError = 0, ContestedMae = 0;
  int Contested = 0;
  bool Loaded = false;
};

TCalibration Calibrate(const TNetPlan& plan, const std::string& path, const std::vector<TSample>& holdout,
                       const std::string& dump) {
  std::ofstream csv;
  // The net's name becomes part of the file name, so a run over both nets keeps two files: the
  // prefix d gives d-land.csv and d-sea.csv.
  if (!dump.empty()) csv.open(dump + "-" + plan.Name + ".csv");
  THeadlessView view;
  TBattleNets nets(view);
  TNeuralNet& net = plan.Land ? nets.netLand : nets.netSea;
  net.SetActive(true);
  net.LoadWeights(path);
  TCalibration c;
  // The view is new in this call, so a message in it by now is taken to mean that the file did not
  // load. The loop below runs either way, so the errors count for little when Loaded is false.
  c.Loaded = view.Messages.empty();
  for (const auto& s : holdout) {
    float out[1] = {0};
    net.PutSlab(0, s.Inputs);
    net.Propagate(1);
    net.Propagate(2);
    net.GetSlab(2, out);
    const double e = std::abs(out[0] - s.Rate);
    if (csv.is_open()) {
      // Inputs are scaled back by 35 and rounded to whole numbers: 0.2 is written as 7.
      for (float x : s.Inputs) csv << std::lround(x * 35.0) << ',';
      csv << s.Rate << ',' << out[0] << '\n';
    }
    c.Mae += e;
    c.MaxError = std::max(c.MaxError, e);
    // Clear-cut battles stay out of the second average, where they could hide errors on the open
    // ones. Both bounds are exclusive.
    if (s.Rate > 0.05 && s.Rate < 0.95) {
      c.ContestedMae += e;
      ++c.Contested;
    }
  }
  if (!holdout.empty()) c.Mae /= static_cast<double>(holdout.size());
  if (c.Contested) c.ContestedMae /= c.Contested;
  return c;
}

// Streams 2 and 3 belong to the holdout; training uses 0, 1 and 4. With the same seed, holdout
// size and battle count, --check therefore measures the same samples as the training run did.
std::vector<TSample> Holdout(const TNetPlan& plan, const TOptions& o, int index) {
  const auto situations = Draw(plan, o.Holdout, MixSeed(o.Seed, index, 2));
  return Label(situations, o.HoldoutBattles, MixSeed(o.Seed, index, 3), o.Threads);
}

void PrintCalibration(const TNetPlan& plan, const TCalibration& c, const TOptions& o) {
  std::printf(
      "{\"net\":\"%s\",\"holdout\":%d,\"holdoutBattles\":%d,\"mae\":%.4f,\"maxError\":%.4f,"
      "\"contested\":%d,\"contestedMae\":%.4f,\"fileLoaded\":%s}\n",
      plan.Name, o.Holdout, o.HoldoutBattles, c.Mae, c.MaxError, c.Contested, c.ContestedMae,
      c.Loaded ? "true" : "false");
  // Into a pipe or file, stdout is usually buffered in blocks, and the line would wait there while
  // the next net trains.
  std::fflush(stdout);
}

int TrainNet(const TNetPlan& plan, int index, const TOptions& o) {
  const auto start = std::chrono::steady_clock::now();
  const int count = o.Situations > 0 ? o.Situations : plan.DefaultSituations;
  const auto situations = Draw(plan, count, MixSeed(o.Seed, index, 0));
  const auto samples = Label(situations, o.Battles, MixSeed(o.Seed, index, 1), o.Threads);
  std::fprintf(stderr, "%s: %d situations labelled in %.1f s\n", plan.Name, count, Seconds(start));

  // A tenth of the training situations choose among the restarts.
  const size_t split = samples.size() - samples.size() / 10;
  // With 40000 samples split is 36000: the first 36000 are fitted and the last 4000 validate.
  // Below ten samples the division gives 0 and validation is empty; each restart then scores 0 and
  // the first one is kept.
  const std::vector<TSample> fit(samples.begin(), samples.begin() + split);
  const std::vector<TSample> validation(samples.begin() + split, samples.end());
  TTrainOptions t;
  t.Hidden = plan.Hidden;
  t.Epochs = o.Epochs;
  t.Restarts = o.Restarts;
  t.Seed = MixSeed(o.Seed, index, 4);
  t.Threads = o.Threads;
  const TMlp net = Train(fit, validation, t);
  std::fprintf(stderr, "%s: trained in %.1f s, validation error %.4f\n", plan.Name, Seconds(start),
               MeanAbsoluteError(net, validation));

  const std::string path = o.Out + "/" + plan.File;
  if (!WriteWeightsFile(path, net.FileWeights())) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  const auto holdout = Holdout(plan, o, index);
  // Calibrating from the file just written also covers the rounding to float and the file's
  // layout, which the validation error above does not.
  PrintCalibration(plan, Calibrate(plan, path, holdout, o.Dump), o);
  std::fprintf(stderr, "%s: done in %.1f s\n", plan.Name, Seconds(start));
  return 0;
}

int EmitCpp(const TOptions& o) {
  std::vector<float> land, sea;
  // Both files are needed even when --net trained just one; the other must already be in the
  // folder, or this returns 1.
  if (!ReadWeightsFile(o.Out + "/LANDUNIT.NET", land) || !ReadWeightsFile(o.Out + "/SEAUNIT.NET", sea)) {
    std::fprintf(stderr, "cannot read the weights files in %s\n", o.Out.c_str());
    return 1;
  }
  std::ofstream out(o.Cpp);
  out << BuiltinWeightsSource(land, sea);
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", o.Cpp.c_str());
    return 1;
  }
  return 0;
}

// Takes decimal numbers from 1 to 100000000 and leaves value alone on failure. strtol stops at the
// first character it cannot use, so "12x" leaves end on the x and is refused; a number too large
// for long comes back as the limit of long and fails the range check.
bool ParseInt(const char* text, int& value) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || v < 1 || v > 100000000) return false;
  value = static_cast<int>(v);
  return true;
}

int Usage() {
  std::fputs(
      "usage: train-nets [--seed N] [--out DIR] [--cpp FILE] [--threads N] [--net land|sea]\n"
      "                  [--situations N] [--battles N] [--holdout N] [--holdout-battles N]\n"
      "                  [--epochs N] [--restarts N] [--dump PREFIX] [--check | --emit-cpp]\n",
      stderr);
  return 2;
}

int Run(int argc, char* argv[]) {
  TOptions o;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    const bool hasValue = k + 1 < argc;
    // Points at the field to fill, so the numeric options share one parse and one range check.
    int* number = arg == "--threads"           ? &o.Threads
                  : arg == "--situations"      ? &o.Situations
                  : arg == "--battles"         ? &o.Battles
                  : arg == "--holdout"         ? &o.Holdout
                  : arg == "--holdout-battles" ? &o.HoldoutBattles
                  : arg == "--epochs"          ? &o.Epochs
                  : arg == "--restarts"        ? &o.Restarts
                                               : nullptr;
    if (number) {
      if (!hasValue || !ParseInt(argv[++k], *number)) return Usage();
    } else if (arg == "--seed" && hasValue) {
      o.Seed = std::strtoull(argv[++k], nullptr, 10);
    } else if (arg == "--out" && hasValue) {
      o.Out = argv[++k];
    } else if (arg == "--dump" && hasValue) {
      o.Dump = argv[++k];
    } else if (arg == "--cpp" && hasValue) {
      o.Cpp = argv[++k];
    } else if (arg == "--net" && hasValue) {
      const std::string which = argv[++k];
      if (which != "land" && which != "sea") return Usage();
      // Sets both flags, so a later --net replaces an earlier one instead of adding to it.
      o.Land = which == "land";
      o.Sea = which == "sea";
    } else if (arg == "--check") {
      o.Check = true;
    } else if (arg == "--emit-cpp") {
      o.EmitCpp = true;
    } else {
      return Usage();
    }
  }
  // --emit-cpp takes precedence over --check, and no net is trained.
  if (o.EmitCpp) return EmitCpp(o);
  for (int index = 0; index < 2; ++index) {
    const TNetPlan& plan = Plans[index];
    if (!(plan.Land ? o.Land : o.Sea)) continue;
    if (o.Check) {
      const std::string path = o.Out + "/" + plan.File;
      PrintCalibration(plan, Calibrate(plan, path, Holdout(plan, o, index), o.Dump), o);
    } else if (const int rc = TrainNet(plan, index, o); rc != 0) {
      return rc;
    }
  }
  // An empty --cpp value skips the source file.
  if (o.Check || o.Cpp.empty()) return 0;
  return EmitCpp(o);
}

}  // namespace
}  // namespace vexor::train

int main(int argc, char* argv[]) { return vexor::train::Run(argc, argv); }
