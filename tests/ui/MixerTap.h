// SPDX-License-Identifier: GPL-3.0-or-later
// Listens to what the mixer sends to the audio device (the dummy driver in the tests), so a
// test can tell sound from silence.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace vexor::test {

class TMixerTap {
 public:
  TMixerTap() { Mix_SetPostMix(&Heard, this); }
  ~TMixerTap() { Mix_SetPostMix(nullptr, nullptr); }
  TMixerTap(const TMixerTap&) = delete;
  TMixerTap& operator=(const TMixerTap&) = delete;

  // The mean magnitude (0..32768) of the samples mixed during the next ms milliseconds.
  double Listen(int ms) {
    Sum = 0;
    Samples = 0;
    SDL_Delay(static_cast<Uint32>(ms));
    const uint64_t n = Samples;
    return n ? static_cast<double>(Sum) / static_cast<double>(n) : 0.0;
  }

 private:
  static void Heard(void* self, Uint8* stream, int len) {
    auto* tap = static_cast<TMixerTap*>(self);
    const auto* samples = reinterpret_cast<const Sint16*>(stream);  // the device is 16-bit
    uint64_t sum = 0;
    for (int i = 0; i < len / 2; ++i) sum += static_cast<uint64_t>(std::abs(int{samples[i]}));
    tap->Sum += sum;
    tap->Samples += static_cast<uint64_t>(len / 2);
  }

  std::atomic<uint64_t> Sum{0};
  std::atomic<uint64_t> Samples{0};
};

}  // namespace vexor::test
