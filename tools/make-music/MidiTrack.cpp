// SPDX-License-Identifier: GPL-3.0-or-later
// Event encoding of a MIDI track: channel messages, meta events and variable-length deltas.
#include "MidiTrack.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vexor {

namespace {

// Sort ranks for events sharing a tick. An off goes out before an on, so a key struck again at the
// tick where its last note ends isn't cut short; settings precede the notes they shape.
constexpr int OrderOff = 0;
constexpr int OrderSetting = 1;
constexpr int OrderOn = 2;

char Byte(int v) { return static_cast<char>(v & 0xFF); }

// Data bytes must keep the high bit clear, since a set high bit marks a status byte.
int Data7(int v) {
  if (v < 0 || v > 127) throw std::out_of_range("MIDI data byte out of range: " + std::to_string(v));
  return v;
}

// 480 is 3 * 128 + 96 and becomes 83 60 in hex. Zero still yields one byte, because the last byte
// is made before the loop.
std::string VariableLength(uint32_t v) {
  // Seven bits a byte, most significant first, the high bit set on all but the last.
  std::string out(1, Byte(v & 0x7F));
  while ((v >>= 7) != 0) out.insert(out.begin(), Byte(0x80 | (v & 0x7F)));
  return out;
}

}  // namespace

void TMidiTrack::Add(uint32_t tick, int order, std::string bytes) { Events.push_back({tick, order, std::move(bytes)}); }

void TMidiTrack::Meta(uint32_t tick, uint8_t type, const std::string& data) {
  Add(tick, OrderSetting,
      std::string{Byte(0xFF), Byte(type)} + VariableLength(static_cast<uint32_t>(data.size())) + data);
}

void TMidiTrack::Name(const std::string& name) { Meta(0, 0x03, name); }

void TMidiTrack::Tempo(uint32_t tick, double quartersPerMinute) {
  // The event holds microseconds per quarter: 116 a minute gives 517241, stored as 07 E4 79.
  const auto micros = static_cast<uint32_t>(std::lround(60'000'000.0 / quartersPerMinute));
  Meta(tick, 0x51, std::string{Byte(micros >> 16), Byte(micros >> 8), Byte(micros)});
}

void TMidiTrack::TimeSignature(uint32_t tick, int numerator, int denominatorPower) {
  // 24 MIDI clocks a metronome click, 8 thirty-seconds a quarter.
  Meta(tick, 0x58, std::string{Byte(numerator), Byte(denominatorPower), Byte(24), Byte(8)});
}

// Flats go out as a two's complement byte, so -1 becomes FF.
void TMidiTrack::KeySignature(uint32_t tick, int sharps) { Meta(tick, 0x59, std::string{Byte(sharps), Byte(0)}); }

void TMidiTrack::Program(uint32_t tick, int channel, int program) {
  Add(tick, OrderSetting, std::string{Byte(0xC0 | (channel & 0x0F)), Byte(Data7(program))});
}

void TMidiTrack::Control(uint32_t tick, int channel, int controller, int value) {
  Add(tick, OrderSetting, std::string{Byte(0xB0 | (channel & 0x0F)), Byte(Data7(controller)), Byte(Data7(value))});
}

void TMidiTrack::Note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
  // A note on with velocity 0 counts as a note off in MIDI.
  if (velocity < 1) throw std::out_of_range("a note needs a velocity of at least 1");
  Add(tick, OrderOn, std::string{Byte(0x90 | (channel & 0x0F)), Byte(Data7(key)), Byte(Data7(velocity))});
  // The key was checked for the note on above, so a bad one throws before either event is stored.
  Add(tick + length, OrderOff, std::string{Byte(0x80 | (channel & 0x0F)), Byte(key), Byte(64)});
  ++Notes;
}

std::string TMidiTrack::Encode() const {
  std::vector<TEvent> events = Events;
  // Stable, so settings at one tick keep the order they were added in.
  std::stable_sort(events.begin(), events.end(), [](const TEvent& a, const TEvent& b) {
    return a.Tick != b.Tick ? a.Tick < b.Tick : a.Order < b.Order;
  });
  std::string body;
  uint32_t now = 0;
  for (const TEvent& e : events) {
    // The sort guarantees e.Tick >= now, so the unsigned difference can't wrap.
    body += VariableLength(e.Tick - now) + e.Bytes;
    now = e.Tick;
  }
  body += VariableLength(0) + std::string{Byte(0xFF), Byte(0x2F), Byte(0x00)};
  // The length counts the end-of-track event but not the eight bytes of the chunk header.
  const auto n = static_cast<uint32_t>(body.size());
  return std::string("MTrk") + Byte(n >> 24) + Byte(n >> 16) + Byte(n >> 8) + Byte(n) + body;
}

}  // namespace vexor
