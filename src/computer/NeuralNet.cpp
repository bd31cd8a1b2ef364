// SPDX-License-Identifier: GPL-3.0-or-later
// The neural-network component: activation from its lines, weights, forward passes.
#include "computer/NeuralNet.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "computer/BuiltinWeights.h"
#include "computer/NeuroLib.h"
#include "model/ProgramDirectory.h"
#include "model/TextRoutines.h"
#include "model/VexorTile.h"
#include "persistence/FileIO.h"

namespace vexor {

namespace {

constexpr size_t LineLength = 10;    // a slab or link line is read from its first 10 characters
constexpr size_t FieldLength = 255;  // what SplitFirst keeps of the rest: the whole line

int16_t ParseInt16(const std::string& text) {
  int value = 0;
  if (!TryStrToInt(text, value) || value < std::numeric_limits<int16_t>::min() ||
      value > std::numeric_limits<int16_t>::max())
    throw EConvertError(text);
  return static_cast<int16_t>(value);
}

// A decimal real: optional sign, digits with an optional point, optional exponent, and
// nothing else.
bool TryStrToFloat(const std::string& text, float& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  if (first == last) return false;
  double d = 0;
  const auto [ptr, ec] = std::from_chars(first, last, d, std::chars_format::general);
  if (ec != std::errc() || ptr != last) return false;
  value = static_cast<float>(d);
  return true;
}

// The numbers of a weights file: 4-byte little-endian IEEE singles.
std::vector<float> DecodeSingles(const std::vector<char>& bytes) {
  std::vector<float> values(bytes.size() / 4);
  for (size_t i = 0; i < values.size(); ++i) {
    uint32_t bits = 0;
    for (int b = 3; b >= 0; --b) bits = (bits << 8) | static_cast<uint8_t>(bytes[4 * i + b]);
    values[i] = std::bit_cast<float>(bits);
  }
  return values;
}

// False when the file cannot be opened or a read fails (a folder, for instance).
bool ReadFileBytes(const std::string& path, std::vector<char>& bytes) {
  std::string text;
  if (!ReadWholeFile(path, text, TFileKind::Weights)) return false;
  bytes.assign(text.begin(), text.end());
  return true;
}

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

TNeuralNet::TNeuralNet(TGameView& view) : View(&view) {}
TNeuralNet::TNeuralNet() = default;

TNeuralNet::~TNeuralNet() {
  // Destroying an active component first deactivates it; a failed activation may also
  // have left a net in the library, which nobody else could free. Deactivating may report
  // through the view, and nothing may leave a destructor: a failed report is dropped and
  // the net released all the same.
  try {
    if (ActiveFlag) SetActive(false);
  } catch (...) {
    ActiveFlag = false;
  }
  Release();
}

void TNeuralNet::SetActive(bool active) {
  if (active == ActiveFlag) return;
  if (active)
    Activate();
  else
    Deactivate();
}

void TNeuralNet::SetNetType(TNetType type) {
  if (!ActiveFlag) NetTypeValue = type;
}

void TNeuralNet::SetSlabInfo(const std::vector<std::string>& lines) {
  if (!ActiveFlag) SlabLines = lines;
}

void TNeuralNet::SetLinkInfo(const std::vector<std::string>& lines) {
  if (!ActiveFlag) LinkLines = lines;
}

void TNeuralNet::Activate() {
  Release();  // leftovers of an earlier activation that failed
  StatusValue = Library.GetNextNet(NetIdValue);
  if (StatusValue == 0) {
    NetKind = static_cast<int16_t>(NetTypeValue + 1);
    StatusValue = Library.MakeNet(NetIdValue, NetKind);
    NetMade = StatusValue == 0;
  }
  if (StatusValue == 0) {
    for (const std::string& line : SlabLines) {
      std::string rest = line.substr(0, LineLength);
      std::string field;
      TSlab slab;
      SplitFirst(field, rest, FieldLength, '-');
      slab.SlabId = ParseInt16(field);
      SplitFirst(field, rest, FieldLength, '-');
      slab.Size = ParseInt16(field);
      if (rest == "I") {
        slab.Kind = 0;
      } else if (rest == "H") {
        slab.Kind = 1;
      } else if (rest == "O") {
        slab.Kind = 2;
      } else {
        Warn("Invalid slab layer: " + rest);
        slab.Kind = 0;
      }
      SlabList.push_back(slab);
      StatusValue = Library.MakeSlab(NetIdValue, slab.SlabId, slab.Size, slab.Kind);
      if (StatusValue > 0) break;
    }
  }
  if (StatusValue == 0) {
    for (const std::string& line : LinkLines) {
      std::string rest = line.substr(0, LineLength);
      std::string field;
      TLink link;
      SplitFirst(field, rest, FieldLength, '-');
      link.LinkId = ParseInt16(field);
      SplitFirst(field, rest, FieldLength, '-');
      link.FromSlab = ParseInt16(field);
      SplitFirst(field, rest, FieldLength, '-');
      link.ToSlab = ParseInt16(field);
      if (!TryStrToFloat(rest, link.Weight)) {
        Warn("Illegal weight - setting to 0.5");
        link.Weight = 0.5f;
      }
      LinkList.push_back(link);
      StatusValue = Library.MakeLink(NetIdValue, link.LinkId, link.Weight, link.FromSlab, link.ToSlab);
      if (StatusValue > 0) break;
    }
  }
  if (StatusValue == 0) ActiveFlag = true;
  if (StatusValue > 0) Report(StatusValue);
}

void TNeuralNet::Deactivate() {
  for (const TSlab& slab : SlabList) Library.KillSlab(NetIdValue, slab.SlabId);
  SlabList.clear();
  for (const TLink& link : LinkList) Library.KillLink(NetIdValue, link.LinkId);
  LinkList.clear();
  StatusValue = Library.KillNet(NetIdValue);
  if (StatusValue == 0) {
    ActiveFlag = false;
    NetMade = false;
  } else {
    Report(StatusValue);
  }
}

void TNeuralNet::Release() {
  if (ActiveFlag) return;
  if (NetMade) Library.KillNet(NetIdValue);
  NetMade = false;
  SlabList.clear();
  LinkList.clear();
}

const TSlab* TNeuralNet::FindSlab(int16_t id) const {
  for (const TSlab& s : SlabList)
    if (s.SlabId == id) return &s;
  return nullptr;
}

int TNeuralNet::WeightCount() const {
  int n = 0;
  for (const TLink& link : LinkList) {
    const TSlab* from = FindSlab(link.FromSlab);
    const TSlab* to = FindSlab(link.ToSlab);
    if (from && to) n += neuro::BlockSize(from->Size, to->Size);
  }
  return n;
}

bool TNeuralNet::PutWeights(std::span<const float> weights) {
  if (weights.size() < static_cast<size_t>(WeightCount())) return false;
  size_t at = 0;
  for (const TLink& link : LinkList) {
    const TSlab* from = FindSlab(link.FromSlab);
    const TSlab* to = FindSlab(link.ToSlab);
    if (!from || !to) continue;  // the library refused such a link when it was made
    const size_t n = neuro::BlockSize(from->Size, to->Size);
    Library.PutLink(NetIdValue, link.LinkId, weights.subspan(at, n));  // status not looked at
    at += n;
  }
  return true;
}

void TNeuralNet::LoadWeights(const std::string& fileName) {
  if (!ActiveFlag) return;
  // A bare name is a file shipped beside the program; a path is taken as it is.
  const std::string path = fileName.find('/') == std::string::npos ? FindDataFile(fileName) : fileName;
  std::vector<char> bytes;
  const bool readable = ReadFileBytes(path, bytes);
  const std::vector<float> weights = DecodeSingles(bytes);
  // A NaN or an infinity would spread through every output of the network.
  const size_t used = std::min(weights.size(), static_cast<size_t>(WeightCount()));
  const bool finite = std::all_of(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(used),
                                  [](float w) { return std::isfinite(w); });
  if (readable && finite && PutWeights(weights)) return;

  // Mend: the game never runs with weights left unset. The built-in numbers are the same
  // trained weights the shipped files hold.
  const std::string why = !readable ? "missing or unreadable" : !finite ? "not a list of numbers" : "too short";
  const std::span<const float> builtin = BuiltinWeights(BaseName(fileName));
  if (PutWeights(builtin)) {
    Warn("Network weights file " + why + ": " + path + ". Using the built-in weights.");
  } else {
    Warn("Network weights file " + why + ": " + path + ". The network stays untrained.");
  }
}

void TNeuralNet::PutSlab(int16_t slabId, std::span<const float> values) {
  StatusValue = Library.PutSlab(NetIdValue, slabId, values);
  if (StatusValue > 0) Report(StatusValue);
}

void TNeuralNet::Propagate(int16_t slabId) {
  StatusValue = Library.BpPropagate(NetIdValue, slabId);
  if (StatusValue > 0) Report(StatusValue);
}

void TNeuralNet::GetSlab(int16_t slabId, std::span<float> values) {
  StatusValue = Library.GetSlab(NetIdValue, slabId, values);
  if (StatusValue > 0) Report(StatusValue);
}

void TNeuralNet::Report(int16_t status) { Warn("Net Error: " + std::to_string(status)); }

void TNeuralNet::Warn(const std::string& text) {
  if (View)
    View->ShowMessage(text, TMsgKind::Warning, TMsgButtons::Ok);
  else
    Kept.push_back(text);
}

std::vector<std::string> TNeuralNet::TakeWarnings() { return std::exchange(Kept, {}); }

int16_t TNeuralNet::Output(std::span<const float> inputs, float& output) const {
  static constexpr int16_t Propagated[] = {1, 2};
  float out[1] = {0};
  const int16_t status = Library.Evaluate(NetIdValue, 0, inputs, Propagated, out);
  output = status == neuro::nsOk ? out[0] : 0.0f;
  return status;
}

}  // namespace vexor
