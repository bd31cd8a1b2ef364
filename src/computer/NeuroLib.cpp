// The neural-network library: a registry of nets and their forward passes.
#include "computer/NeuroLib.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace vexor::neuro {

namespace {

struct TSlabRecord {
  int16_t Id = 0;
  int16_t Kind = 0;
  std::vector<float> Activation;
};

struct TLinkRecord {
  int16_t Id = 0;
  int16_t From = 0;
  int16_t To = 0;
  float WeightSetting = 0;
  std::vector<float> Block;
};

struct TNetRecord {
  int16_t Kind = 0;
  // A net has a handful of slabs and links; a linear search beats any map here.
  std::vector<TSlabRecord> Slabs;
  std::vector<TLinkRecord> Links;
  std::vector<float> Sum;  // scratch for Propagate, kept to avoid an allocation per pass

  TSlabRecord* FindSlab(int16_t id) {
    for (auto& s : Slabs)
      if (s.Id == id) return &s;
    return nullptr;
  }
  TLinkRecord* FindLink(int16_t id) {
    for (auto& l : Links)
      if (l.Id == id) return &l;
    return nullptr;
  }
};

// Like the library it stands in for, one registry for the whole program, used from the
// one thread that runs the game.
std::vector<std::unique_ptr<TNetRecord>>& Nets() {
  static std::vector<std::unique_ptr<TNetRecord>> nets;
  return nets;
}

TNetRecord* FindNet(int16_t netId) {
  auto& nets = Nets();
  if (netId < 0 || netId >= static_cast<int>(nets.size())) return nullptr;
  return nets[netId].get();
}

}  // namespace

float Logistic(float x) { return 1.0f / (1.0f + std::exp(-x)); }

int16_t GetNextNet(int16_t& netId) {
  auto& nets = Nets();
  for (size_t i = 0; i < nets.size(); ++i)
    if (!nets[i]) {
      netId = static_cast<int16_t>(i);
      return nsOk;
    }
  if (nets.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max())) return nsNoHandle;
  netId = static_cast<int16_t>(nets.size());
  return nsOk;
}

int16_t MakeNet(int16_t netId, int16_t kind) {
  if (netId < 0) return nsNoNet;
  if (kind != 1 && kind != 2) return nsBadNetKind;
  auto& nets = Nets();
  if (static_cast<size_t>(netId) >= nets.size()) nets.resize(netId + 1);
  if (nets[netId]) return nsNetExists;
  nets[netId] = std::make_unique<TNetRecord>();
  nets[netId]->Kind = kind;
  return nsOk;
}

int16_t MakeSlab(int16_t netId, int16_t slabId, int16_t size, int16_t kind) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  if (net->FindSlab(slabId)) return nsSlabExists;
  if (size < 1 || size > MaxSlabSize) return nsBadSize;
  if (kind < 0 || kind > 2) return nsBadKind;
  net->Slabs.push_back({slabId, kind, std::vector<float>(size, 0.0f)});
  return nsOk;
}

int16_t MakeLink(int16_t netId, int16_t linkId, float weightSetting, int16_t fromSlab,
                 int16_t toSlab) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  if (net->FindLink(linkId)) return nsLinkExists;
  const TSlabRecord* from = net->FindSlab(fromSlab);
  const TSlabRecord* to = net->FindSlab(toSlab);
  if (!from || !to) return nsNoSlab;
  const int n = BlockSize(static_cast<int>(from->Activation.size()),
                          static_cast<int>(to->Activation.size()));
  net->Links.push_back({linkId, fromSlab, toSlab, weightSetting, std::vector<float>(n, 0.0f)});
  return nsOk;
}

int16_t PutLink(int16_t netId, int16_t linkId, std::span<const float> block) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  TLinkRecord* link = net->FindLink(linkId);
  if (!link) return nsNoLink;
  if (block.size() < link->Block.size()) return nsShortArray;
  std::copy_n(block.begin(), link->Block.size(), link->Block.begin());
  return nsOk;
}

int16_t PutSlab(int16_t netId, int16_t slabId, std::span<const float> values) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  TSlabRecord* slab = net->FindSlab(slabId);
  if (!slab) return nsNoSlab;
  if (values.size() < slab->Activation.size()) return nsShortArray;
  std::copy_n(values.begin(), slab->Activation.size(), slab->Activation.begin());
  return nsOk;
}

int16_t BpPropagate(int16_t netId, int16_t slabId) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  TSlabRecord* slab = net->FindSlab(slabId);
  if (!slab) return nsNoSlab;
  const size_t toSize = slab->Activation.size();
  std::vector<float>& sum = net->Sum;
  sum.assign(toSize, 0.0f);
  bool fed = false;
  for (const TLinkRecord& link : net->Links) {
    if (link.To != slabId) continue;
    const TSlabRecord* from = net->FindSlab(link.From);
    if (!from) return nsNoSlab;
    fed = true;
    const float* x = from->Activation.data();
    const size_t fromSize = from->Activation.size();
    const float* row = link.Block.data();
    for (size_t j = 0; j < toSize; ++j, row += fromSize + 1) {
      float s = row[fromSize];  // the bias
      for (size_t i = 0; i < fromSize; ++i) s += row[i] * x[i];
      sum[j] += s;
    }
  }
  if (!fed) return nsNotFed;
  for (size_t j = 0; j < toSize; ++j) slab->Activation[j] = Logistic(sum[j]);
  return nsOk;
}

int16_t GetSlab(int16_t netId, int16_t slabId, std::span<float> values) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  const TSlabRecord* slab = net->FindSlab(slabId);
  if (!slab) return nsNoSlab;
  if (values.size() < slab->Activation.size()) return nsShortArray;
  std::copy(slab->Activation.begin(), slab->Activation.end(), values.begin());
  return nsOk;
}

int16_t KillSlab(int16_t netId, int16_t slabId) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  auto it = std::find_if(net->Slabs.begin(), net->Slabs.end(),
                         [&](const TSlabRecord& s) { return s.Id == slabId; });
  if (it == net->Slabs.end()) return nsNoSlab;
  net->Slabs.erase(it);
  return nsOk;
}

int16_t KillLink(int16_t netId, int16_t linkId) {
  TNetRecord* net = FindNet(netId);
  if (!net) return nsNoNet;
  auto it = std::find_if(net->Links.begin(), net->Links.end(),
                         [&](const TLinkRecord& l) { return l.Id == linkId; });
  if (it == net->Links.end()) return nsNoLink;
  net->Links.erase(it);
  return nsOk;
}

int16_t KillNet(int16_t netId) {
  if (!FindNet(netId)) return nsNoNet;
  Nets()[netId].reset();
  return nsOk;
}

}  // namespace vexor::neuro
