// SPDX-License-Identifier: GPL-3.0-or-later
// The shared sound device: the dummy driver when nothing else opens, even against the
// environment's choice; closed and harmless when no driver opens at all; one device for
// the whole program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/media/TAudioDevice.h"
#include "ui/media/TMusicPlayer.h"
#include "ui/media/TWavePlayer.h"

namespace vexor {
namespace {

// Sets an environment variable for one test and puts the old value back.
class TEnvironment {
 public:
  TEnvironment(const char* name, const char* value) : Name(name) {
    if (const char* old = std::getenv(name)) Old = old, HadOld = true;
    setenv(name, value, 1);
  }
  ~TEnvironment() {
    if (HadOld)
      setenv(Name.c_str(), Old.c_str(), 1);
    else
      unsetenv(Name.c_str());
  }

 private:
  std::string Name, Old;
  bool HadOld = false;
};

TEST(TAudioDevice, FallsBackToTheDummyDriverWhenTheFirstDoesNotOpen) {
  TAudioOptions options;
  options.Drivers = {"vexor-no-such-driver", "dummy"};
  const TAudioDevice device(options);
  EXPECT_TRUE(device.IsOpen());
  EXPECT_EQ(device.Driver(), "dummy");
}

TEST(TAudioDevice, TheFallbackOverridesTheEnvironmentsDriver) {
  // A machine whose SDL_AUDIODRIVER names a driver that cannot open (ALSA without a card).
  const TEnvironment env("SDL_AUDIODRIVER", "vexor-no-such-driver");
  const TAudioDevice device;
  EXPECT_TRUE(device.IsOpen());
  EXPECT_EQ(device.Driver(), "dummy");
}

TEST(TAudioDevice, WithNoDriverAtAllEverythingStaysSilentAndHarmless) {
  TAudioOptions options;
  options.Drivers = {"vexor-no-such-driver"};
  auto device = std::make_shared<TAudioDevice>(options);
  EXPECT_FALSE(device->IsOpen());
  EXPECT_EQ(device->Driver(), "");

  TWavePlayer waves(device);
  waves.Play("BLAST.WAV");
  EXPECT_EQ(waves.NowPlaying(), "");
  waves.Stop();

  TMusicPlayer music(device, "DODIVO.MID");
  EXPECT_EQ(music.Mode(), TMusicMode::NotReady);
  music.Play();
  music.Pause();
  music.Resume();
  music.Stop();
  EXPECT_EQ(music.Mode(), TMusicMode::NotReady);
  EXPECT_FALSE(music.IsStopped());
}

TEST(TAudioDevice, TheProgramHasOneSharedDevice) {
  auto first = TAudioDevice::Shared();
  auto second = TAudioDevice::Shared();
  EXPECT_EQ(first.get(), second.get());
  EXPECT_TRUE(first->IsOpen());
  // The players made without a device share it too, and it stays open while one lives.
  TWavePlayer waves;
  first.reset();
  second.reset();
  EXPECT_TRUE(TAudioDevice::Shared()->IsOpen());
}

TEST(TAudioDevice, ClosesAndOpensAgain) {
  for (int i = 0; i < 3; ++i) {
    const TAudioDevice device;
    EXPECT_TRUE(device.IsOpen()) << i;
  }
}

TEST(TAudioDevice, ProbingWithoutASoundCardPrintsNothing) {
  // Whatever the sound library would print goes to stderr (the descriptor, as a C
  // library writes it), caught here in a file.
  std::FILE* caught = std::tmpfile();
  ASSERT_NE(caught, nullptr);
  std::fflush(stderr);
  const int saved = dup(2);
  dup2(fileno(caught), 2);
  {
    TAudioOptions options;
    options.Drivers = {"alsa", "dummy"};
    const TAudioDevice device(options);
    EXPECT_TRUE(device.IsOpen());
  }
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::string text;
  std::rewind(caught);
  for (int c; (c = std::fgetc(caught)) != EOF;) text += static_cast<char>(c);
  std::fclose(caught);
  EXPECT_EQ(text.find("ALSA lib"), std::string::npos) << text;
}

}  // namespace
}  // namespace vexor
