// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the weights-file reader: the bytes as "LANDUNIT.NET" and "SEAUNIT.NET" loaded into
// the computer's two networks, each then asked for one rating.
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "computer/BattleNets.h"

using namespace vexor;

namespace {

float Rating(TNeuralNet& net, int inputs) {
  std::array<float, SeaNetInputs> in{};
  for (int i = 0; i < inputs; ++i) in[i] = 0.1f * static_cast<float>(i);
  float out[1] = {-1.0f};
  net.PutSlab(0, std::span<const float>(in.data(), static_cast<size_t>(inputs)));
  net.Propagate(1);
  net.Propagate(2);
  net.GetSlab(2, out);
  return out[0];
}

// The net's rating with the built-in weights, which a refused file leaves in place.
float BuiltinRating(TNeuralNet& net, int inputs, THeadlessView& view) {
  net.LoadWeights(fuzz::ScratchFolder() + "missing/" + (inputs == LandNetInputs ? "LANDUNIT.NET" : "SEAUNIT.NET"));
  view.Messages.clear();
  return Rating(net, inputs);
}

void Check(TNeuralNet& net, int inputs, const std::string& path, const uint8_t* data, size_t size, float builtin,
           THeadlessView& view) {
  view.Messages.clear();
  net.LoadWeights(path);
  fuzz::Require(net.Status() <= 0, "loading weights left a library error");
  const float rating = Rating(net, inputs);
  fuzz::Require(net.Status() <= 0, "a forward pass failed after loading weights");
  const bool enough = size / 4 >= static_cast<size_t>(net.WeightCount());
  bool finite = true;
  for (size_t i = 0; enough && i < static_cast<size_t>(net.WeightCount()); ++i) {
    uint32_t bits = 0;
    for (int b = 3; b >= 0; --b) bits = (bits << 8) | data[4 * i + static_cast<size_t>(b)];
    finite = finite && std::isfinite(std::bit_cast<float>(bits));
  }
  if (enough && finite) {
    fuzz::Require(view.Messages.empty(), "weights that fit showed a message");
    // A logistic output: a number from 0 to 1, or no number when the file holds none.
    fuzz::Require(std::isnan(rating) || (rating >= 0.0f && rating <= 1.0f), "a rating outside 0..1");
  } else {
    fuzz::Require(view.Messages.size() == 1 && view.Messages[0].Kind == TMsgKind::Warning &&
                      view.Messages[0].Text.rfind("Network weights file ", 0) == 0 &&
                      view.Messages[0].Text.find(path) != std::string::npos,
                  "a short or broken weights file did not warn once, naming the file");
    fuzz::Require(rating == builtin, "a short or broken weights file did not leave the built-in weights");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static THeadlessView view;
  // The nets as the main window opens them, and their ratings with the built-in weights.
  struct TOpened {
    TOpened() : Nets(view) {
      Nets.Open();
      Land = BuiltinRating(Nets.netLand, LandNetInputs, view);
      Sea = BuiltinRating(Nets.netSea, SeaNetInputs, view);
    }
    TBattleNets Nets;
    float Land = 0, Sea = 0;
  };
  static TOpened opened;
  fuzz::Require(opened.Nets.netLand.Active() && opened.Nets.netSea.Active(), "the nets are not active");
  Check(opened.Nets.netLand, LandNetInputs, fuzz::WriteInput("LANDUNIT.NET", data, size), data, size, opened.Land,
        view);
  Check(opened.Nets.netSea, SeaNetInputs, fuzz::WriteInput("SEAUNIT.NET", data, size), data, size, opened.Sea, view);
  return 0;
}
