// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "computer/BuiltinWeights.h"
#include "computer/NeuralNet.h"
#include "drivers/HeadlessView.h"
#include "model/VexorTile.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

// Drives TNeuralNet from its text lines to its output: slab and link lines are read on activation,
// weights come from a file or directly, and a stepwise pass or Output gives the result. The
// fixture pairs one net with a headless view, whose message list shows which warnings were raised.
// Numeric checks rest on a second calculation written here or on the built-in weights. Lines must
// be set before activation and weights loaded after it, since an active net keeps its old lines
// and an inactive one loads nothing.
const std::vector<std::string> LandSlabs = {"0-8-I", "1-6-H", "2-1-O"};
// A slab line gives id, size and kind: 0-14-I is slab 0 with fourteen neurons of kind 0.
const std::vector<std::string> SeaSlabs = {"0-14-I", "1-8-H", "2-1-O"};
// A link line gives id, source slab, target slab and weight: 1-1-2-0.2 is link 1 from slab 1 to
// slab 2 with 0.2. Both nets number their slabs alike, so the same two links serve either.
const std::vector<std::string> Links = {"0-0-1-0.3", "1-1-2-0.2"};

// Puts out the lowest byte of a float's bits first, whatever the byte order of the host: 1.0 has
// the bits 3F800000 and is written as 00 00 80 3F.
void WriteSingles(const std::string& path, const std::vector<float>& values) {
  std::ofstream out(path, std::ios::binary);
  for (float v : values) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int b = 0; b < 4; ++b) out.put(static_cast<char>((bits >> (8 * b)) & 0xFF));
  }
}

struct TNetFixture : ::testing::Test {
  THeadlessView View;
  // Declared after View because members are initialised in declaration order and the net is
  // constructed from the view.
  TNeuralNet Net{View};

  // Both sets of lines go in before activation. Calling this on a net that is already active would
  // leave its slabs as they were; it needs SetActive(false) first.
  void Build(const std::vector<std::string>& slabs, const std::vector<std::string>& links) {
    Net.SetSlabInfo(slabs);
    Net.SetLinkInfo(links);
    Net.SetActive(true);
  }
  float Forward(const std::vector<float>& inputs) {
    // A sigmoid never gives -1, so a GetSlab that wrote nothing would show in the result.
    float out[1] = {-1};
    Net.PutSlab(0, inputs);
    // Slab 1 has to be computed before slab 2, which reads its activations.
    Net.Propagate(1);
    Net.Propagate(2);
    Net.GetSlab(2, out);
    return out[0];
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : View.Messages) texts.push_back(m.Text);
    return texts;
  }
};

// Hand-made weights for the 8-6-1 net and the output they must give, computed here from
// the documented block layout: one row per neuron of the fed slab, its weights then its bias.
std::vector<float> HandWeights() {
  // Makes 61 numbers: six rows of nine for the hidden slab, then six weights and a bias for the
  // output neuron. Weights vary with both i and j, so a block read by columns instead of rows
  // would change the output. Row 1 starts with 0.1 - 0.25 = -0.15 and ends with its bias, 0.2 -
  // 0.5 = -0.3.
  std::vector<float> w;
  for (int j = 0; j < 6; ++j) {
    for (int i = 0; i < 8; ++i) w.push_back(0.1f * static_cast<float>(i + 1) - 0.25f * static_cast<float>(j));
    w.push_back(0.2f * static_cast<float>(j) - 0.5f);
  }
  for (int j = 0; j < 6; ++j) w.push_back(0.7f * static_cast<float>(j + 1) - 2.0f);
  w.push_back(0.1f);
  return w;
}

// The hidden rows fill indices 0 to 53, so 54 is the first output weight and 60 the output bias,
// which starts the sum. It works in double, so it matches the net's floats only within a
// tolerance.
double HandOutput(const std::vector<float>& w, const std::vector<float>& x) {
  auto sig = [](double v) { return 1.0 / (1.0 + std::exp(-v)); };
  double out = w[54 + 6];
  for (int j = 0; j < 6; ++j) {
    double s = w[j * 9 + 8];
    for (int i = 0; i < 8; ++i) s += w[j * 9 + i] * x[i];
    out += w[54 + j] * sig(s);
  }
  return sig(out);
}

TEST_F(TNetFixture, ActivationBuildsTheSlabsAndLinksOfItsLines) {
  EXPECT_FALSE(Net.Active());
  EXPECT_EQ(Net.NetType(), bpMomentum);
  Build(LandSlabs, Links);
  ASSERT_TRUE(Net.Active());
  EXPECT_TRUE(View.Messages.empty());
  ASSERT_EQ(Net.Slabs().size(), 3u);
  const int sizes[] = {8, 6, 1};
  // In these lines a slab's id, its place in the list and its kind number are the same, so k
  // stands for all three.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Net.Slabs()[k].SlabId, k);
    EXPECT_EQ(Net.Slabs()[k].Size, sizes[k]);
    EXPECT_EQ(Net.Slabs()[k].Kind, k);
  }
  ASSERT_EQ(Net.Links().size(), 2u);
  EXPECT_EQ(Net.Links()[0].FromSlab, 0);
  EXPECT_EQ(Net.Links()[0].ToSlab, 1);
  EXPECT_FLOAT_EQ(Net.Links()[0].Weight, 0.3f);
  EXPECT_EQ(Net.Links()[1].LinkId, 1);
  EXPECT_FLOAT_EQ(Net.Links()[1].Weight, 0.2f);
}

// The extra one per fed neuron is its bias. The land net holds 54 + 7 = 61 numbers and the sea net
// 120 + 9 = 129, which at four bytes each are the 244 and 516 bytes of the shipped files.
TEST_F(TNetFixture, BlocksHoldFromPlusOneTimesToNumbers) {
  Build(LandSlabs, Links);
  EXPECT_EQ(Net.WeightCount(), 9 * 6 + 7 * 1);
  TNeuralNet sea(View);
  sea.SetSlabInfo(SeaSlabs);
  sea.SetLinkInfo(Links);
  sea.SetActive(true);
  EXPECT_EQ(sea.WeightCount(), 15 * 8 + 9 * 1);
}

struct TSlabLineCase {
  std::string Line;
  int Id, Size, Kind;
  std::string Warning;  // "" for none
};

// The cut at ten characters shows in 0-14-Output, whose kind is read as Outpu. An unknown kind is
// only a warning: the slab gets kind 0 and the net still becomes active.
TEST_F(TNetFixture, SlabLinesAreReadFromTheirFirstTenCharacters) {
  const TSlabLineCase cases[] = {
      {"0-8-I", 0, 8, 0, ""},
      {"3-5-H", 3, 5, 1, ""},
      {"2-1-O", 2, 1, 2, ""},
      {"0-8-X", 0, 8, 0, "Invalid slab layer: X"},
      {"0-8-h", 0, 8, 0, "Invalid slab layer: h"},  // upper case, exact
      {"0-14-Output", 0, 14, 0, "Invalid slab layer: Outpu"},
      {"0-8", 0, 8, 0, "Invalid slab layer: "},  // no kind left after the size
  };
  for (const auto& c : cases) {
    // A fresh view and net for each line keep one line's warning out of the next line's count.
    THeadlessView view;
    TNeuralNet net(view);
    net.SetSlabInfo({c.Line});
    net.SetActive(true);
    ASSERT_EQ(net.Slabs().size(), 1u) << c.Line;
    EXPECT_TRUE(net.Active()) << c.Line;
    EXPECT_EQ(net.Slabs()[0].SlabId, c.Id) << c.Line;
    EXPECT_EQ(net.Slabs()[0].Size, c.Size) << c.Line;
    EXPECT_EQ(net.Slabs()[0].Kind, c.Kind) << c.Line;
    if (c.Warning.empty()) {
      EXPECT_TRUE(view.Messages.empty()) << c.Line;
    } else {
      ASSERT_EQ(view.Messages.size(), 1u) << c.Line;
      EXPECT_EQ(view.Messages[0].Text, c.Warning);
      EXPECT_EQ(view.Messages[0].Kind, TMsgKind::Warning);
      EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::Ok);
    }
  }
}

// Illegal marks a weight text that is no number; Weight then holds the 0.5 that replaces it.
struct TLinkLineCase {
  std::string Line;
  int Id, From, To;
  float Weight;
  bool Illegal;
};

// Ten characters of 0-0-1-0.333333 are 0-0-1-0.33, hence the weight 0.33. The last field may
// itself hold a dash: 0-0-1-1e-2 is exactly ten characters long and gives 0.01.
TEST_F(TNetFixture, LinkLinesAreReadFromTheirFirstTenCharacters) {
  const TLinkLineCase cases[] = {
      {"0-0-1-0.3", 0, 0, 1, 0.3f, false},       {"1-1-2-0.2", 1, 1, 2, 0.2f, false},
      {"0-0-1-0.333333", 0, 0, 1, 0.33f, false}, {"0-0-1-abc", 0, 0, 1, 0.5f, true},
      {"0-0-1-", 0, 0, 1, 0.5f, true},           {"0-0-1-1e-2", 0, 0, 1, 0.01f, false},
  };
  for (const auto& c : cases) {
    THeadlessView view;
    TNeuralNet net(view);
    net.SetSlabInfo(LandSlabs);
    // A single link is enough to activate the net, even where it leaves slab 2 without a feed.
    net.SetLinkInfo({c.Line});
    net.SetActive(true);
    ASSERT_EQ(net.Links().size(), 1u) << c.Line;
    EXPECT_TRUE(net.Active()) << c.Line;
    EXPECT_EQ(net.Links()[0].LinkId, c.Id) << c.Line;
    EXPECT_EQ(net.Links()[0].FromSlab, c.From) << c.Line;
    EXPECT_EQ(net.Links()[0].ToSlab, c.To) << c.Line;
    EXPECT_FLOAT_EQ(net.Links()[0].Weight, c.Weight) << c.Line;
    ASSERT_EQ(view.Messages.size(), c.Illegal ? 1u : 0u) << c.Line;
    if (c.Illegal) {
      EXPECT_EQ(view.Messages[0].Text, "Illegal weight - setting to 0.5");
    }
  }
}

// Unlike a bad kind or weight, a bad id or size throws. In the first two cases the line before it
// is good, so the failure comes partway through the list.
TEST_F(TNetFixture, AFieldThatIsNoIntegerStopsActivation) {
  for (const auto& lines : {std::vector<std::string>{"0-8-I", "x-6-H"}, std::vector<std::string>{"0-8-I", "1-six-H"},
                            std::vector<std::string>{"7"}}) {
    THeadlessView view;
    TNeuralNet net(view);
    net.SetSlabInfo(lines);
    EXPECT_THROW(net.SetActive(true), EConvertError) << lines.back();
    EXPECT_FALSE(net.Active());
    // Mended lines work on the next try.
    net.SetSlabInfo(LandSlabs);
    net.SetLinkInfo(Links);
    net.SetActive(true);
    EXPECT_TRUE(net.Active());
    // A slab left over from the failed try would make this more than three.
    EXPECT_EQ(net.Slabs().size(), 3u);
  }
}

TEST_F(TNetFixture, LinesAndTypeOfAnActiveNetDoNotChangeUntilItIsBuiltAgain) {
  Build(LandSlabs, Links);
  Net.SetSlabInfo(SeaSlabs);
  Net.SetNetType(bpVanilla);
  EXPECT_EQ(Net.SlabInfo(), LandSlabs);
  EXPECT_EQ(Net.NetType(), bpMomentum);
  EXPECT_EQ(Net.Slabs()[0].Size, 8);

  Net.SetActive(false);
  EXPECT_FALSE(Net.Active());
  EXPECT_TRUE(Net.Slabs().empty());
  EXPECT_TRUE(Net.Links().empty());
  // The link lines given to Build still serve here: deactivating empties the built links, not the
  // lines they come from.
  Net.SetSlabInfo(SeaSlabs);
  Net.SetActive(true);
  ASSERT_TRUE(Net.Active());
  EXPECT_EQ(Net.Slabs()[0].Size, 14);
  // Rebuilt, the net holds no trained weights until LoadWeights runs again: every fed
  // neuron reads 0.5.
  EXPECT_FLOAT_EQ(Forward(std::vector<float>(14, 1.0f)), 0.5f);
}

TEST_F(TNetFixture, SettingActiveToItsValueDoesNothing) {
  Net.SetActive(false);
  EXPECT_TRUE(View.Messages.empty());
  Build(LandSlabs, Links);
  // The id and the slab count together show that the second activation built nothing anew or on
  // top.
  const int16_t id = Net.NetId();
  Net.SetActive(true);
  EXPECT_EQ(Net.NetId(), id);
  EXPECT_EQ(Net.Slabs().size(), 3u);
}

TEST_F(TNetFixture, ForwardPassFollowsTheBlockLayout) {
  const std::string dir = test::FreshTempDir();
  const auto weights = HandWeights();
  WriteSingles(dir + "HAND.NET", weights);
  Build(LandSlabs, Links);
  Net.LoadWeights(dir + "HAND.NET");
  // A file that was refused would have left a warning, so silence here means the outputs below
  // come from the file's own numbers.
  EXPECT_TRUE(View.Messages.empty());
  const std::vector<std::vector<float>> inputs = {
      std::vector<float>(8, 0.0f),
      {0.1f, 0.2f, 0.0f, 0.05f, 0.3f, 0.0f, 0.0f, 0.1f},
      {1.0f, 0.5f, 0.25f, 0.0f, 0.0f, 0.75f, 1.0f, 2.0f},
  };
  for (const auto& x : inputs) EXPECT_NEAR(Forward(x), HandOutput(weights, x), 1e-6);
}

// Output is the same pass on activations of its own: the same number to the bit, and the
// net's own activations as the last stepwise pass left them.
TEST_F(TNetFixture, OutputIsTheForwardPassAndLeavesTheNetAlone) {
  Build(LandSlabs, Links);
  ASSERT_TRUE(Net.PutWeights(HandWeights()));
  const std::vector<float> first = {0.1f, 0.2f, 0.0f, 0.05f, 0.3f, 0.0f, 0.0f, 0.1f};
  const std::vector<float> second = {1.0f, 0.5f, 0.25f, 0.0f, 0.0f, 0.75f, 1.0f, 2.0f};
  const float stepwise = Forward(second);
  // Leaves the activations of first in the net, so that Output on second would be caught if it
  // wrote over them.
  Forward(first);
  float output = -1;
  EXPECT_EQ(Net.Output(second, output), 0);
  // Compared exactly, without a tolerance: both ways must do the same float operations in the same
  // order.
  EXPECT_EQ(output, stepwise);
  float left[1] = {-1};
  Net.GetSlab(2, left);
  // The output was copied into left beforehand, so running the pass again here cannot disturb it.
  EXPECT_EQ(left[0], Forward(first));

  // A failing pass says its status and gives 0, showing nothing.
  EXPECT_EQ(Net.Output(std::vector<float>(3, 0.5f), output), 11);  // inputs short of the slab
  EXPECT_EQ(output, 0.0f);
  EXPECT_TRUE(View.Messages.empty());
}

// A net made without a view has nowhere to show a warning, so it collects them. TakeWarnings hands
// them over and empties the list, which is why the second call returns nothing.
TEST(NeuralNet, WithoutAViewItsWarningsAreKept) {
  TNeuralNet net;
  net.SetSlabInfo(LandSlabs);
  net.SetLinkInfo(Links);
  net.SetActive(true);
  net.LoadWeights("/nonexistent/LANDUNIT.NET");
  const std::vector<std::string> warnings = net.TakeWarnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "Network weights file missing or unreadable: /nonexistent/LANDUNIT.NET. Using the built-in weights.");
  EXPECT_TRUE(net.TakeWarnings().empty());
}

// The path does not exist, so any attempt to read it would have raised a warning.
TEST_F(TNetFixture, LoadWeightsOnAnInactiveNetReadsNothing) {
  Net.LoadWeights("/nonexistent/LANDUNIT.NET");
  EXPECT_TRUE(View.Messages.empty());
  EXPECT_FALSE(Net.Active());
}

TEST_F(TNetFixture, UnreadableOrShortFileWarnsAndUsesTheBuiltInWeights) {
  const std::string dir = test::FreshTempDir();
  std::filesystem::create_directories(dir + "short");
  WriteSingles(dir + "short/LANDUNIT.NET", std::vector<float>(60, 1.0f));  // one number short
  std::filesystem::create_directories(dir + "dir/LANDUNIT.NET");           // not a file

  // Gets the built-in weights through PutWeights, without a file, and so gives the output that
  // each failed load below must reproduce.
  TNeuralNet reference(View);
  reference.SetSlabInfo(LandSlabs);
  reference.SetLinkInfo(Links);
  reference.SetActive(true);
  ASSERT_TRUE(reference.PutWeights(BuiltinWeights("LANDUNIT.NET")));
  const std::vector<float> x = {0.1f, 0.05f, 0.03f, 0.0f, 0.08f, 0.0f, 0.03f, 0.0f};
  float expected[1];
  reference.PutSlab(0, x);
  reference.Propagate(1);
  reference.Propagate(2);
  reference.GetSlab(2, expected);

  struct TCase {
    std::string Path, Why;
  } cases[] = {
      {dir + "missing/LANDUNIT.NET", "missing or unreadable"},
      {dir + "short/LANDUNIT.NET", "too short"},
      {dir + "dir/LANDUNIT.NET", "missing or unreadable"},
  };
  for (const auto& c : cases) {
    THeadlessView view;
    TNeuralNet net(view);
    net.SetSlabInfo(LandSlabs);
    net.SetLinkInfo(Links);
    net.SetActive(true);
    // The built-in set is chosen by the file name alone, so all three paths end in LANDUNIT.NET
    // although their directories differ.
    net.LoadWeights(c.Path);
    ASSERT_EQ(view.Messages.size(), 1u) << c.Path;
    EXPECT_EQ(view.Messages[0].Text, "Network weights file " + c.Why + ": " + c.Path + ". Using the built-in weights.");
    EXPECT_EQ(view.Messages[0].Kind, TMsgKind::Warning);
    float out[1];
    net.PutSlab(0, x);
    net.Propagate(1);
    net.Propagate(2);
    net.GetSlab(2, out);
    EXPECT_FLOAT_EQ(out[0], expected[0]) << c.Path;
  }
}

TEST_F(TNetFixture, AFileWithoutBuiltInWeightsLeavesTheNetNeutral) {
  Build(LandSlabs, Links);
  Net.LoadWeights("/nonexistent/OTHER.NET");
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text,
            "Network weights file missing or unreadable: /nonexistent/OTHER.NET. "
            "The network stays untrained.");
  // With no weights every weighted sum is 0 and the sigmoid of 0 is 0.5, whatever the inputs.
  EXPECT_FLOAT_EQ(Forward(std::vector<float>(8, 0.5f)), 0.5f);
}

// The calls share one net, so the messages are cleared before each. A failed call is reported
// through the view and leaves a positive status; it does not throw.
TEST_F(TNetFixture, LibraryErrorsAreReportedWithTheirNumber) {
  Build(LandSlabs, Links);
  struct TCase {
    std::function<void()> Call;
    std::string Text;
  } cases[] = {
      {[&] { Net.PutSlab(7, std::vector<float>(8, 0.0f)); }, "Net Error: 5"},   // no slab 7
      {[&] { Net.Propagate(0); }, "Net Error: 12"},                             // nothing feeds it
      {[&] { Net.PutSlab(0, std::vector<float>(3, 0.0f)); }, "Net Error: 11"},  // too few inputs
      {[&] {
         float out[1];
         Net.GetSlab(9, out);
       },
       "Net Error: 5"},
  };
  for (const auto& c : cases) {
    View.Messages.clear();
    c.Call();
    ASSERT_EQ(View.Messages.size(), 1u) << c.Text;
    EXPECT_EQ(View.Messages[0].Text, c.Text);
    EXPECT_GT(Net.Status(), 0);
  }
}

// Building stops at the first error: one message is shown, and two slab entries remain of the
// three lines.
TEST_F(TNetFixture, AFailingLibraryCallLeavesTheNetInactive) {
  Build({"0-8-I", "1-0-H", "2-1-O"}, Links);  // a slab of no neurons
  EXPECT_FALSE(Net.Active());
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, "Net Error: 7");
  EXPECT_EQ(Net.Slabs().size(), 2u);  // what was made so far stays
}

// The link names slab 5 while the slabs are 0 to 2. It gives the same number, 5, as putting values
// into a slab that does not exist.
TEST_F(TNetFixture, ALinkToAMissingSlabIsReported) {
  Build(LandSlabs, {"0-0-5-0.3"});
  EXPECT_FALSE(Net.Active());
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, "Net Error: 5");
}

}  // namespace
}  // namespace vexor
