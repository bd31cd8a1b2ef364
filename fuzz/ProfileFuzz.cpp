// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the profile reader: the bytes as "ORBANE.INI" read by TProfile, then written back
// and read again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "ui/TProfile.h"

using namespace vexor;

namespace {

// The three preferences the profile holds, each flipped from what a new game has.
TGameState Flipped() {
  TGameState gs;
  gs.MusicOn = !gs.MusicOn;
  gs.SoundOn = !gs.SoundOn;
  gs.AutoReserve = !gs.AutoReserve;
  gs.Turn = 12;  // anything else the profile must leave alone
  gs.FreeForAll = true;
  return gs;
}

// What the profile reads into a game whose state starts as given.
TGameState ReadFrom(TProfile& profile, const TGameState& start) {
  THeadlessView view;
  TGame game(view);
  game.State = start;
  profile.Read(game);
  return game.State;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A new name for every input: QSettings keeps files it has read in a cache.
  static unsigned long long count = 0;
  const std::string name = "ORBANE-" + std::to_string(++count) + ".INI";
  const std::string path = fuzz::WriteInput(name, data, size);
  const TGameState before = Flipped();
  TGameState gs;
  {
    TProfile profile(QString::fromStdString(path));
    gs = ReadFrom(profile, before);
    // Only the three preferences may change, whatever the file holds.
    TGameState rest = gs;
    rest.MusicOn = before.MusicOn;
    rest.SoundOn = before.SoundOn;
    rest.AutoReserve = before.AutoReserve;
    fuzz::Require(rest == before, "reading the profile changed more than its three preferences");
    // What is written is what is read next time, beside whatever else the file held.
    gs.MusicOn = !gs.MusicOn;
    gs.AutoReserve = !gs.AutoReserve;
    profile.Write(gs);
  }
  TGameState again;
  {
    TProfile profile(QString::fromStdString(path));
    again = ReadFrom(profile, before);
  }
  fuzz::Require(again == gs, "a profile written and read again gives other preferences");
  std::remove(path.c_str());
  return 0;
}
