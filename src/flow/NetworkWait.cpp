// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting of a network game: change detection, quiet retries of files caught while
// they are written, the one failure message, files that do not continue the game, conflict
// copies, and the hand-over that did not land.
#include "flow/NetworkWait.h"

#include <sys/stat.h>

#include "flow/Game.h"
#include "flow/SyncConflicts.h"
#include "flow/Victory.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"

namespace vexor {

namespace {

int64_t Nanoseconds(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

// Every turn start of such a game would end it again: nobody plays in it any more.
bool Finished(const TGameState& gs) { return !gs.VictoryCheckOff && VictoryStatus(gs) != VictoryUndecided; }

// Clears the flag on every way out of a poll.
class TBusy {
 public:
  explicit TBusy(bool& flag) : Flag(flag) { Flag = true; }
  ~TBusy() { Flag = false; }
  TBusy(const TBusy&) = delete;
  TBusy& operator=(const TBusy&) = delete;

 private:
  bool& Flag;
};

}  // namespace

std::string DifferentGameText(const std::string& sharedPath) {
  return "The shared file " + sharedPath + " holds a different game. It is not loaded; the waiting goes on.";
}

std::string OlderGameText(const std::string& sharedPath) {
  return "The shared file " + sharedPath +
         " holds an older position of this game. It is not loaded; the waiting goes on.";
}

std::string ConflictCopyText(const std::string& copyPath, const std::string& sharedPath) {
  return "The sync service left a conflict copy of the shared file: " + copyPath + ". The game in " + sharedPath +
         " is the one that goes on; the copy is not used.";
}

TNetworkWait::TNetworkWait(TGame& game, TClock clock) : Game(game), Clock(std::move(clock)) {}

void TNetworkWait::Begin() {
  Armed = true;
  Conclusive = false;
  Candidate.clear();
  FailingSince.reset();
  FailureShown = false;
  HaveSeen = false;
  Refused.clear();
  HandOver = EncodeSavedGame(Game.State, Game.World);
}

bool TNetworkWait::StampOf(const std::string& path, TStamp& stamp) {
  struct stat info {};
  // A link is no shared file: it is never followed.
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  stamp.Size = info.st_size;
  stamp.ModifiedNs = Nanoseconds(info.st_mtim);
  stamp.ChangedNs = Nanoseconds(info.st_ctim);
  stamp.Inode = info.st_ino;
  stamp.Device = info.st_dev;
  return true;
}

std::optional<std::chrono::system_clock::time_point> TNetworkWait::LastChanged() const {
  // The last look's stamp; a missing file leaves the stamp of none.
  if (LastStamp.Size < 0) return std::nullopt;
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(LastStamp.ModifiedNs)));
}

TNetworkPoll TNetworkWait::Poll() {
  if (!Armed || Busy) return TNetworkPoll::KeepWaiting;
  TBusy busy(Busy);
  return Look(Clock());
}

TNetworkPoll TNetworkWait::Failing(std::chrono::steady_clock::time_point now) {
  if (!FailingSince) FailingSince = now;
  if (FailureShown || now - *FailingSince < FailureShownAfter) return TNetworkPoll::KeepWaiting;
  FailureShown = true;
  Game.View.ShowMessage("Load data failed!", TMsgKind::Warning, TMsgButtons::Ok);
  return TNetworkPoll::LoadFailed;
}

void TNetworkWait::Refuse(TContinuity continuity, const std::vector<uint8_t>& bytes) {
  if (bytes == Refused) return;
  Refused = bytes;
  const std::string& path = Game.State.NetworkFile;
  Game.View.ShowMessage(continuity == TContinuity::Older ? OlderGameText(path) : DifferentGameText(path),
                        TMsgKind::Information, TMsgButtons::Ok);
}

void TNetworkWait::TellConflictCopies() {
  const std::string& path = Game.State.NetworkFile;
  for (const std::string& copy : ConflictCopies(path))
    if (ToldCopies.insert(copy).second)
      Game.View.ShowMessage(ConflictCopyText(copy, path), TMsgKind::Information, TMsgButtons::Ok);
}

void TNetworkWait::Apply(const std::vector<uint8_t>& bytes) {
  DecodeSavedGame(bytes, Game.State, Game.World);  // checked already: it cannot refuse
  Game.GameLoaded();
}

TNetworkPoll TNetworkWait::Look(std::chrono::steady_clock::time_point now) {
  const std::string& path = Game.State.NetworkFile;
  TStamp stamp;
  const bool present = StampOf(path, stamp);
  if (present && Conclusive && stamp == LastStamp && now - LastRead < RereadAfter) return TNetworkPoll::KeepWaiting;
  LastStamp = stamp;
  LastRead = now;
  Conclusive = false;  // until a complete file is confirmed
  ++ReadCount;
  TellConflictCopies();

  std::vector<uint8_t> bytes;
  TFileIdentity read;
  if (!present || !ReadSharedFile(path, bytes, read) || bytes.empty()) {
    Candidate.clear();
    return Failing(now);
  }
  const bool local = bytes[0] < NationCount && Game.State.IsLocal(static_cast<TNation>(bytes[0]));
  if (!DecodeSavedGame(bytes, Seen, SeenWorld)) {
    // Caught while being written, most likely. Only a file this program is to load counts
    // as a failure; another nation's half-written file is simply looked at again.
    Candidate.clear();
    return local ? Failing(now) : TNetworkPoll::KeepWaiting;
  }
  FailingSince.reset();
  FailureShown = false;
  // A drive that writes in place can show a new beginning over an old end that still
  // passes every check; two equal reads a poll apart show the writing has stopped.
  if (bytes != HandOver && bytes != Candidate) {
    HaveSeen = false;  // Seen holds it, unconfirmed
    Candidate = std::move(bytes);
    return TNetworkPoll::KeepWaiting;
  }
  Candidate = bytes;
  Conclusive = true;

  if (const TContinuity continuity = Continuity(Game.State, Seen); continuity != TContinuity::Continues) {
    // Behind the game in memory: loading it would replay turns. If it is still the file
    // this program took its last turn from, nobody else has written since and the
    // hand-over failed ("Save data failed!" was shown then): write it again.
    if (continuity == TContinuity::Older && !LastTaken.empty() && bytes == LastTaken) {
      if (WriteSharedFile(path, HandOver, read)) Game.SharedFile = read;
      Conclusive = false;
      return TNetworkPoll::KeepWaiting;
    }
    Refuse(continuity, bytes);
    return TNetworkPoll::KeepWaiting;
  }
  Refused.clear();
  HaveSeen = true;
  if (Finished(Seen)) {
    Apply(bytes);
    Game.SharedFile = read;
    Game.State.GameOver = true;
    Armed = false;
    return TNetworkPoll::GameEnded;
  }
  if (!local) return TNetworkPoll::KeepWaiting;
  Apply(bytes);
  Game.SharedFile = read;
  LastTaken = std::move(bytes);
  Armed = false;
  return TNetworkPoll::TurnReady;
}

}  // namespace vexor
