// SPDX-License-Identifier: GPL-3.0-or-later
// The neural-network library: its nets and their forward passes.
#include "computer/NeuroLib.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace vexor::neuro {

namespace {

// Neurons are held in groups of four (the last group padded with neurons that nothing
// reads) so that one group's sums are computed side by side; the compiler turns the four
// statements of a group into one vector operation.
constexpr size_t Group = 4;
size_t Padded(size_t n) { return (n + Group - 1) / Group * Group; }

struct TSlabRecord {
  int16_t Id = 0;
  int16_t Kind = 0;
  std::vector<float> Activation;
  std::vector<float> Sum;  // weighted sums while propagating, padded to whole groups
};

// The library keeps a link's weights transposed, one row per neuron of the from-slab and a
// last row of biases, each row padded to whole groups of the to-slab; PutLink converts the
// block from the file layout of NeuroLib.h.
struct TLinkRecord {
  int16_t Id = 0;
  int16_t From = 0;
  int16_t To = 0;
  float WeightSetting = 0;
  size_t FromSize = 0;
  size_t ToSize = 0;
  std::vector<float> Columns;  // (FromSize + 1) x Padded(ToSize)
};

}  // namespace

struct TNetRecord {
  int16_t Kind = 0;
  // A net has a handful of slabs and links; a linear search beats any map here.
  std::vector<TSlabRecord> Slabs;
  std::vector<TLinkRecord> Links;

  TSlabRecord* FindSlab(int16_t id) {
    for (auto& s : Slabs)
      if (s.Id == id) return &s;
    return nullptr;
  }
  const TSlabRecord* FindSlab(int16_t id) const {
    for (const auto& s : Slabs)
      if (s.Id == id) return &s;
    return nullptr;
  }
  TLinkRecord* FindLink(int16_t id) {
    for (auto& l : Links)
      if (l.Id == id) return &l;
    return nullptr;
  }
};

namespace {

// The weighted sums of the links into slab, its activations written to out: the from-slabs'
// activations are read through activationOf, so that a pass may run on activations of its
// own. sum holds Padded(slab size) numbers.
template <typename ActivationOf>
int16_t PropagateInto(const TNetRecord& net, const TSlabRecord& slab, ActivationOf activationOf, float* out,
                      float* sum) {
  const size_t toSize = slab.Activation.size();
  const size_t stride = slab.Sum.size();
  bool fed = false;
  for (const TLinkRecord& link : net.Links) {
    if (link.To != slab.Id) continue;
    const TSlabRecord* from = net.FindSlab(link.From);
    // A slab made again under the same id with another size no longer fits the link.
    if (!from || from == &slab || from->Activation.size() != link.FromSize || toSize != link.ToSize) return nsNoSlab;
    const float* x = activationOf(*from);
    const size_t fromSize = link.FromSize;
    const float* bias = link.Columns.data() + fromSize * stride;
    for (size_t g = 0; g < stride; g += Group) {
      // Even and odd inputs in separate sums: each addition then waits on half as many.
      float s0 = bias[g], s1 = bias[g + 1], s2 = bias[g + 2], s3 = bias[g + 3];
      float t0 = 0, t1 = 0, t2 = 0, t3 = 0;
      const float* w = link.Columns.data() + g;
      size_t i = 0;
      for (; i + 2 <= fromSize; i += 2, w += 2 * stride) {
        const float xi = x[i], xj = x[i + 1];
        const float* v = w + stride;
        s0 += w[0] * xi;
        s1 += w[1] * xi;
        s2 += w[2] * xi;
        s3 += w[3] * xi;
        t0 += v[0] * xj;
        t1 += v[1] * xj;
        t2 += v[2] * xj;
        t3 += v[3] * xj;
      }
      if (i < fromSize) {
        const float xi = x[i];
        s0 += w[0] * xi;
        s1 += w[1] * xi;
        s2 += w[2] * xi;
        s3 += w[3] * xi;
      }
      s0 += t0;
      s1 += t1;
      s2 += t2;
      s3 += t3;
      if (fed) {
        s0 += sum[g];
        s1 += sum[g + 1];
        s2 += sum[g + 2];
        s3 += sum[g + 3];
      }
      sum[g] = s0;
      sum[g + 1] = s1;
      sum[g + 2] = s2;
      sum[g + 3] = s3;
    }
    fed = true;
  }
  if (!fed) return nsNotFed;
  for (size_t j = 0; j < toSize; ++j) out[j] = Logistic(sum[j]);
  return nsOk;
}

}  // namespace

float Logistic(float x) { return 1.0f / (1.0f + std::exp(-x)); }

int16_t TNeuroLibrary::GetNextNet(int16_t& netId) const {
  const auto& nets = Nets;
  for (size_t i = 0; i < nets.size(); ++i)
    if (!nets[i]) {
      netId = static_cast<int16_t>(i);
      return nsOk;
    }
  if (nets.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max())) return nsNoHandle;
  netId = static_cast<int16_t>(nets.size());
  return nsOk;
}

int16_t TNeuroLibrary::MakeNet(int16_t netId, int16_t kind) {
  if (netId < 0) return nsNoNet;
  if (kind != 1 && kind != 2) return nsBadNetKind;
  auto& nets = Nets;
  if (static_cast<size_t>(netId) >= nets.size()) nets.resize(netId + 1);
  if (nets[netId]) return nsNetExists;
  nets[netId] = std::make_unique<TNetRecord>();
  nets[netId]->Kind = kind;
  return nsOk;
}

int16_t TNeuroLibrary::MakeSlab(int16_t netId, int16_t slabId, int16_t size, int16_t kind) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  if (net->FindSlab(slabId)) return nsSlabExists;
  if (size < 1 || size > MaxSlabSize) return nsBadSize;
  if (kind < 0 || kind > 2) return nsBadKind;
  net->Slabs.push_back({slabId, kind, std::vector<float>(size, 0.0f), std::vector<float>(Padded(size), 0.0f)});
  return nsOk;
}

int16_t TNeuroLibrary::MakeLink(int16_t netId, int16_t linkId, float weightSetting, int16_t fromSlab, int16_t toSlab) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  if (net->FindLink(linkId)) return nsLinkExists;
  const TSlabRecord* from = net->FindSlab(fromSlab);
  const TSlabRecord* to = net->FindSlab(toSlab);
  if (!from || !to) return nsNoSlab;
  const size_t fromSize = from->Activation.size();
  const size_t toSize = to->Activation.size();
  net->Links.push_back({linkId, fromSlab, toSlab, weightSetting, fromSize, toSize,
                        std::vector<float>((fromSize + 1) * Padded(toSize), 0.0f)});
  return nsOk;
}

int16_t TNeuroLibrary::PutLink(int16_t netId, int16_t linkId, std::span<const float> block) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  TLinkRecord* link = net->FindLink(linkId);
  if (!link) return nsNoLink;
  const int fromSize = static_cast<int>(link->FromSize);
  const int toSize = static_cast<int>(link->ToSize);
  if (block.size() < static_cast<size_t>(BlockSize(fromSize, toSize))) return nsShortArray;
  const size_t stride = Padded(link->ToSize);
  for (int j = 0; j < toSize; ++j)
    for (int i = 0; i <= fromSize; ++i)  // i = fromSize: the bias
      link->Columns[i * stride + j] = block[WeightIndex(fromSize, i, j)];
  return nsOk;
}

int16_t TNeuroLibrary::PutSlab(int16_t netId, int16_t slabId, std::span<const float> values) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  TSlabRecord* slab = net->FindSlab(slabId);
  if (!slab) return nsNoSlab;
  const size_t n = slab->Activation.size();
  if (values.size() < n) return nsShortArray;
  for (size_t i = 0; i < n; ++i) slab->Activation[i] = values[i];  // a few numbers: no memmove
  return nsOk;
}

int16_t TNeuroLibrary::BpPropagate(int16_t netId, int16_t slabId) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  TSlabRecord* slab = net->FindSlab(slabId);
  if (!slab) return nsNoSlab;
  return PropagateInto(
      *net, *slab, [](const TSlabRecord& from) { return from.Activation.data(); }, slab->Activation.data(),
      slab->Sum.data());
}

int16_t TNeuroLibrary::Evaluate(int16_t netId, int16_t inputSlab, std::span<const float> inputs,
                                std::span<const int16_t> propagate, std::span<float> outputs) const {
  const TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  // This pass's activations, one list per slab in the net's order, starting from the net's
  // own; kept per thread so that a pass allocates nothing once warm.
  thread_local std::vector<std::vector<float>> activation;
  thread_local std::vector<float> sum;
  const auto indexOf = [net](int16_t id) {
    for (size_t i = 0; i < net->Slabs.size(); ++i)
      if (net->Slabs[i].Id == id) return static_cast<std::ptrdiff_t>(i);
    return std::ptrdiff_t{-1};
  };
  activation.resize(net->Slabs.size());
  for (size_t i = 0; i < net->Slabs.size(); ++i)
    activation[i].assign(net->Slabs[i].Activation.begin(), net->Slabs[i].Activation.end());
  const std::ptrdiff_t input = indexOf(inputSlab);
  if (input < 0) return nsNoSlab;
  std::vector<float>& in = activation[static_cast<size_t>(input)];
  if (inputs.size() < in.size()) return nsShortArray;
  std::copy_n(inputs.begin(), in.size(), in.begin());
  std::ptrdiff_t last = input;
  for (const int16_t id : propagate) {
    last = indexOf(id);
    if (last < 0) return nsNoSlab;
    const TSlabRecord& slab = net->Slabs[static_cast<size_t>(last)];
    sum.assign(slab.Sum.size(), 0.0f);
    const int16_t status = PropagateInto(
        *net, slab,
        [&](const TSlabRecord& from) { return activation[static_cast<size_t>(&from - net->Slabs.data())].data(); },
        activation[static_cast<size_t>(last)].data(), sum.data());
    if (status != nsOk) return status;
  }
  const std::vector<float>& out = activation[static_cast<size_t>(last)];
  if (outputs.size() < out.size()) return nsShortArray;
  std::copy(out.begin(), out.end(), outputs.begin());
  return nsOk;
}

int16_t TNeuroLibrary::GetSlab(int16_t netId, int16_t slabId, std::span<float> values) const {
  const TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  const TSlabRecord* slab = net->FindSlab(slabId);
  if (!slab) return nsNoSlab;
  const size_t n = slab->Activation.size();
  if (values.size() < n) return nsShortArray;
  for (size_t i = 0; i < n; ++i) values[i] = slab->Activation[i];
  return nsOk;
}

int16_t TNeuroLibrary::KillSlab(int16_t netId, int16_t slabId) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  auto it = std::find_if(net->Slabs.begin(), net->Slabs.end(), [&](const TSlabRecord& s) { return s.Id == slabId; });
  if (it == net->Slabs.end()) return nsNoSlab;
  net->Slabs.erase(it);
  return nsOk;
}

int16_t TNeuroLibrary::KillLink(int16_t netId, int16_t linkId) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  auto it = std::find_if(net->Links.begin(), net->Links.end(), [&](const TLinkRecord& l) { return l.Id == linkId; });
  if (it == net->Links.end()) return nsNoLink;
  net->Links.erase(it);
  return nsOk;
}

int16_t TNeuroLibrary::KillNet(int16_t netId) {
  if (!FindNet(netId)) return nsNoNet;
  Nets[static_cast<size_t>(netId)].reset();
  return nsOk;
}

TNeuroLibrary::TNeuroLibrary() = default;
TNeuroLibrary::~TNeuroLibrary() = default;

TNetRecord* TNeuroLibrary::FindNet(int16_t netId) {
  if (netId < 0 || netId >= static_cast<int>(Nets.size())) return nullptr;
  return Nets[static_cast<size_t>(netId)].get();
}

const TNetRecord* TNeuroLibrary::FindNet(int16_t netId) const {
  if (netId < 0 || netId >= static_cast<int>(Nets.size())) return nullptr;
  return Nets[static_cast<size_t>(netId)].get();
}

}  // namespace vexor::neuro
