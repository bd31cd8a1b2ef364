// SPDX-License-Identifier: GPL-3.0-or-later
// One track of a standard MIDI file: events placed at absolute ticks, encoded as an MTrk
// chunk with delta times.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexor {

class TMidiTrack {
 public:
  void Name(const std::string& name);
  // Quarter notes per minute from tick on.
  void Tempo(uint32_t tick, double quartersPerMinute);
  // numerator / 2^denominatorPower, e.g. 2/4 is (2, 2).
  void TimeSignature(uint32_t tick, int numerator, int denominatorPower);
  // sharps > 0, flats < 0; major keys.
  void KeySignature(uint32_t tick, int sharps);
  void Program(uint32_t tick, int channel, int program);
  void Control(uint32_t tick, int channel, int controller, int value);
  // A note on at tick and its note off length ticks later.
  void Note(uint32_t tick, uint32_t length, int channel, int key, int velocity);

  size_t NoteCount() const { return Notes; }
  // The MTrk chunk, events in time order and an end-of-track event last.
  std::string Encode() const;

 private:
  struct TEvent {
    uint32_t Tick;
    int Order;  // at one tick: note offs, then settings, then note ons
    std::string Bytes;
  };
  void Add(uint32_t tick, int order, std::string bytes);
  void Meta(uint32_t tick, uint8_t type, const std::string& data);

  std::vector<TEvent> Events;
  size_t Notes = 0;
};

}  // namespace vexor
