// The one way rules reach a person: message boxes, questions, sounds, effects and the
// dialogs the turn sequence opens. The main window implements it with Qt; a headless
// implementation answers from a script.
#pragma once

#include <string>

#include "model/Nations.h"
#include "model/VexorTile.h"

namespace vexor {

enum class TMsgKind { Warning, Information, Confirmation };
enum class TMsgButtons { Ok, YesNo, YesNoCancel };
enum class TMsgResult { Ok, Yes, No, Cancel };

class TGameView : public TTileListener {
 public:
  // A message box of the given kind and buttons; returns the button pressed.
  virtual TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) = 0;
  // A text-input box; false when the person cancels. value holds the default on entry.
  virtual bool InputText(const std::string& caption, const std::string& prompt, std::string& value) = 0;
  // A wave file by name, asynchronous; only called when sound is wanted.
  virtual void PlaySound(const std::string& fileName) = 0;
  virtual void Beep() = 0;

  void TileChanged(const TVexorTileBase&) override {}
};

}  // namespace vexor
