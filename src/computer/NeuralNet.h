// SPDX-License-Identifier: GPL-3.0-or-later
// The neural-network component: a network described by slab and link lines, built in the
// network library when activated, with trained weights from a file, and forward passes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "computer/NeuroLib.h"
#include "model/GameView.h"

namespace vexor {

enum TNetType : uint8_t { bpVanilla = 0, bpMomentum = 1 };

struct TSlab {
  int16_t SlabId = 0;
  int16_t Size = 0;  // number of neurons
  uint8_t Kind = 0;  // 0 input, 1 hidden, 2 output
};

struct TLink {
  int16_t LinkId = 0;
  int16_t FromSlab = 0;
  int16_t ToSlab = 0;
  float Weight = 0;  // the weight setting handed to the library when the link is made
};

class TNeuralNet {
 public:
  // Messages go to the view; it must outlive the component.
  explicit TNeuralNet(TGameView& view);
  // Without a view, messages are kept until TakeWarnings.
  TNeuralNet();
  ~TNeuralNet();
  TNeuralNet(const TNeuralNet&) = delete;
  TNeuralNet& operator=(const TNeuralNet&) = delete;

  bool Active() const { return ActiveFlag; }
  // Builds (true) or destroys (false) the network. A slab or link field that is not an
  // integer raises EConvertError and leaves the net inactive.
  void SetActive(bool active);

  TNetType NetType() const { return NetTypeValue; }
  void SetNetType(TNetType type);  // ignored while active

  const std::vector<std::string>& SlabInfo() const { return SlabLines; }
  void SetSlabInfo(const std::vector<std::string>& lines);  // ignored while active
  const std::vector<std::string>& LinkInfo() const { return LinkLines; }
  void SetLinkInfo(const std::vector<std::string>& lines);  // ignored while active

  // When active: reads the weights file (a bare name is found with FindDataFile, a path is
  // taken as it is) and hands each link's block to the library. A file that is missing,
  // unreadable or too short is reported with a warning naming it, and the built-in weights
  // of that file name are used instead.
  void LoadWeights(const std::string& fileName);

  // One forward pass is PutSlab (0, inputs), Propagate (1), Propagate (2), GetSlab (2, out).
  // A positive library status is reported as "Net Error: " and the number.
  void PutSlab(int16_t slabId, std::span<const float> values);
  void Propagate(int16_t slabId);
  void GetSlab(int16_t slabId, std::span<float> values);
  // The same pass on activations of its own, so that several threads may ask at once: the
  // output slab's first number, or 0 with the library's status when a call fails. Reports
  // nothing; the net and its weights must not change meanwhile.
  int16_t Output(std::span<const float> inputs, float& output) const;
  // The messages kept by a component without a view, in order; they are then forgotten.
  std::vector<std::string> TakeWarnings();

  // What the component holds while active, in line order.
  const std::vector<TSlab>& Slabs() const { return SlabList; }
  const std::vector<TLink>& Links() const { return LinkList; }
  int16_t Status() const { return StatusValue; }  // of the last library call
  int16_t NetId() const { return NetIdValue; }

  // The number of weights LoadWeights reads for the present links.
  int WeightCount() const;
  // Hands the blocks of a whole weights file, already read, to the library (all links in
  // order); false, and nothing handed over, when there are too few numbers.
  bool PutWeights(std::span<const float> weights);

 private:
  void Activate();
  void Deactivate();
  void Release();  // frees what a failed activation left in the library and the lists
  void Report(int16_t status);
  void Warn(const std::string& text);
  const TSlab* FindSlab(int16_t id) const;

  neuro::TNeuroLibrary Library;  // holds this component's one net
  TGameView* View = nullptr;
  std::vector<std::string> Kept;
  bool ActiveFlag = false;
  TNetType NetTypeValue = bpMomentum;
  int16_t NetIdValue = 0;
  int16_t NetKind = 0;
  int16_t StatusValue = 0;
  bool NetMade = false;  // the library holds a net under NetIdValue
  std::vector<std::string> SlabLines;
  std::vector<std::string> LinkLines;
  std::vector<TSlab> SlabList;
  std::vector<TLink> LinkList;
};

}  // namespace vexor
