// SPDX-License-Identifier: GPL-3.0-or-later
// The small neural-network library behind TNeuralNet: nets of slabs joined by fully
// connected links, forward passes with a per-neuron bias and a logistic activation.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vexor::neuro {

// Every call returns a status: 0 success, a positive number an error. Callers in the game
// only report the number, so the numbers stay fixed once shipped.
enum : int16_t {
  nsOk = 0,
  nsNoNet = 1,       // no net under that id
  nsNetExists = 2,   // MakeNet on an id that is in use
  nsBadNetKind = 3,  // net kind other than 1 (plain) or 2 (momentum)
  nsNoHandle = 4,    // every id is in use
  nsNoSlab = 5,      // no slab under that id
  nsSlabExists = 6,
  nsBadSize = 7,  // slab size outside 1..MaxSlabSize
  nsBadKind = 8,  // slab kind other than 0 input, 1 hidden, 2 output
  nsNoLink = 9,
  nsLinkExists = 10,
  nsShortArray = 11,  // an array smaller than the slab or the block
  nsNotFed = 12,      // Propagate on a slab that no link feeds
};

constexpr int16_t MaxSlabSize = 1024;

// The weight block of a link from a slab of F neurons to a slab of T neurons holds
// (F + 1) x T numbers, one row of F + 1 numbers per neuron j of the to-slab, rows in neuron
// order: row j holds the weights from the from-slab's neurons 0..F-1 to neuron j, then
// neuron j's bias. So number j * (F + 1) + i is the weight from neuron i to neuron j, and
// number j * (F + 1) + F is neuron j's bias. When several links feed one slab, their
// weighted sums and biases add up before the activation.
constexpr int BlockSize(int fromSize, int toSize) { return (fromSize + 1) * toSize; }
constexpr int WeightIndex(int fromSize, int from, int to) { return to * (fromSize + 1) + from; }
constexpr int BiasIndex(int fromSize, int to) { return to * (fromSize + 1) + fromSize; }

// The activation of every hidden and output neuron: 1 / (1 + e^-x), x the neuron's weighted
// sum plus its bias.
float Logistic(float x);

struct TNetRecord;

// A library of nets, each under its id. Every net lives in the library object that made
// it, and a program may keep as many libraries as it likes: nothing is shared between them.
// Evaluate changes nothing and may run on several threads at once; everything else changes
// the library and wants it to itself.
class TNeuroLibrary {
 public:
  TNeuroLibrary();
  ~TNeuroLibrary();
  TNeuroLibrary(const TNeuroLibrary&) = delete;
  TNeuroLibrary& operator=(const TNeuroLibrary&) = delete;

  // A free net id is written into netId; it stays free until MakeNet takes it.
  int16_t GetNextNet(int16_t& netId) const;
  // Kind 1 is plain back-propagation, 2 back-propagation with momentum. Forward passes do
  // not depend on it; it is kept for a trainer.
  int16_t MakeNet(int16_t netId, int16_t kind);
  // Kind 0 input, 1 hidden, 2 output. Activations start at 0.
  int16_t MakeSlab(int16_t netId, int16_t slabId, int16_t size, int16_t kind);
  // Every neuron of the from-slab feeds every neuron of the to-slab. The weights and biases
  // start at 0 (every fed neuron then reads 0.5) until PutLink sets them; the weight
  // setting is kept as the range a trainer draws its starting weights from.
  int16_t MakeLink(int16_t netId, int16_t linkId, float weightSetting, int16_t fromSlab, int16_t toSlab);
  // Sets the link's weights from a block laid out as above; the block must hold BlockSize
  // numbers (more are ignored).
  int16_t PutLink(int16_t netId, int16_t linkId, std::span<const float> block);
  int16_t PutSlab(int16_t netId, int16_t slabId, std::span<const float> values);
  // Computes the slab's activations from the slabs linked into it, as they are now.
  int16_t BpPropagate(int16_t netId, int16_t slabId);
  int16_t GetSlab(int16_t netId, int16_t slabId, std::span<float> values) const;
  // One whole forward pass on activations of its own, leaving the net's untouched: the
  // input slab takes the inputs, the slabs of propagate are computed in that order, and the
  // last one's activations are written to outputs. Its numbers are those of PutSlab,
  // BpPropagate on each slab and GetSlab.
  int16_t Evaluate(int16_t netId, int16_t inputSlab, std::span<const float> inputs, std::span<const int16_t> propagate,
                   std::span<float> outputs) const;
  int16_t KillSlab(int16_t netId, int16_t slabId);
  int16_t KillLink(int16_t netId, int16_t linkId);
  // Releases the net with whatever slabs and links it still has, and frees its id.
  int16_t KillNet(int16_t netId);

 private:
  TNetRecord* FindNet(int16_t netId);
  const TNetRecord* FindNet(int16_t netId) const;
  std::vector<std::unique_ptr<TNetRecord>> Nets;
};

}  // namespace vexor::neuro
