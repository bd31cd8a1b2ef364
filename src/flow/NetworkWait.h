// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting of a network game: looking at the shared file about every 100 ms until it
// hands this program a turn. The waiting screen's timer and vexor-sim both poll it.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "flow/NetworkContinuity.h"
#include "model/GameState.h"
#include "model/World.h"

namespace vexor {

class TGame;

enum class TNetworkPoll {
  KeepWaiting,  // nothing for this program yet
  TurnReady,    // the file named a local nation and is loaded: close the screen, StartNetworkTurn
  GameEnded,    // the file holds a game that is over; it is loaded and GameOver is set
  LoadFailed,   // no good file for 5 s: "Load data failed!" was shown, once; the waiting goes on
};

// What the waiting tells the player (information, OK), once each: the shared file holds
// another game or an older position of this one, so it is not loaded; a sync service left a
// conflict copy beside it.
std::string DifferentGameText(const std::string& sharedPath);
std::string OlderGameText(const std::string& sharedPath);
std::string ConflictCopyText(const std::string& copyPath, const std::string& sharedPath);

class TNetworkWait {
 public:
  using TClock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds PollInterval{100};
  // A file that cannot be loaded for this long is reported.
  static constexpr std::chrono::seconds FailureShownAfter{5};
  // Read again after this long even if the file looks unchanged: a network drive's
  // modification times may be too coarse to tell two quick saves apart.
  static constexpr std::chrono::seconds RereadAfter{1};

  explicit TNetworkWait(TGame& game, TClock clock = &std::chrono::steady_clock::now);

  // The waiting begins: after this program handed its turn over (EndTurn) or at the start
  // of a network game (StartGame). The game in memory is what this program last wrote or
  // loaded; a file that does not continue it (Continuity) is never loaded, only told once.
  void Begin();
  // The waiting ends without a turn (the exit button).
  void Stop() { Armed = false; }
  bool Waiting() const { return Armed; }

  // One look at the shared file. It is read only when it looks changed (size, times, inode),
  // when the last look was not conclusive, or after RereadAfter; it is loaded only once two
  // reads a poll apart found the same complete file (or the file is this program's own
  // hand-over), so a file caught while a network drive writes it in place is never taken.
  // Conflict copies beside the file are told once each, when the file is read.
  // Not re-entrant: a call made while the failure message is open keeps waiting.
  TNetworkPoll Poll();

  // The last complete file seen since Begin that continues the game (whoever it names);
  // nullptr before one.
  const TGameState* SeenFile() const { return HaveSeen ? &Seen : nullptr; }
  // When the shared file last changed (its modification time), as of the last look;
  // nullopt while it is missing.
  std::optional<std::chrono::system_clock::time_point> LastChanged() const;
  int Reads() const { return ReadCount; }  // how often the file was read, for tests

 private:
  struct TStamp {
    off_t Size = -1;
    int64_t ModifiedNs = 0, ChangedNs = 0;
    uint64_t Inode = 0, Device = 0;
    bool operator==(const TStamp&) const = default;
  };
  static bool StampOf(const std::string& path, TStamp& stamp);
  TNetworkPoll Failing(std::chrono::steady_clock::time_point now);
  TNetworkPoll Look(std::chrono::steady_clock::time_point now);
  void Apply(const std::vector<uint8_t>& bytes);
  // Says once that the confirmed file does not continue the game.
  void Refuse(TContinuity continuity, const std::vector<uint8_t>& bytes);
  void TellConflictCopies();

  TGame& Game;
  TClock Clock;
  bool Armed = false;
  bool Busy = false;
  int ReadCount = 0;
  // Change detection.
  bool Conclusive = false;
  TStamp LastStamp;
  std::chrono::steady_clock::time_point LastRead{};
  // A complete file read once, waiting for a second read to confirm it.
  std::vector<uint8_t> Candidate;
  // Failures.
  std::optional<std::chrono::steady_clock::time_point> FailingSince;
  bool FailureShown = false;
  // This program's hand-over and the file it replaced.
  std::vector<uint8_t> HandOver;
  std::vector<uint8_t> LastTaken;  // the file this program loaded for its last turn
  // The last complete file, decoded apart from the game.
  TGameState Seen;
  TWorld SeenWorld;
  bool HaveSeen = false;
  // What was told: the last refused file, and every conflict copy (for the whole run).
  std::vector<uint8_t> Refused;
  std::set<std::string> ToldCopies;
};

}  // namespace vexor
