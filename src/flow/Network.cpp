// SPDX-License-Identifier: GPL-3.0-or-later
// Network play: begin, join, the setup dialog's hand-over of the computer nations, the
// waiting screen's label and the turn that starts after the shared file was loaded.
#include "flow/Network.h"

#include <sys/stat.h>
#include <algorithm>
#include <charconv>

#include "flow/Game.h"
#include "model/Messages.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"

namespace vexor {

namespace {

uint8_t Bit(TNation n) { return static_cast<uint8_t>(1u << n); }

bool IsPerson(const TGameState& gs, TNation n) { return !gs.Nations[n].Computer; }

}  // namespace

std::vector<TNetworkSetupItem> NetworkSetupItems(const TGameState& gs) {
  std::vector<TNetworkSetupItem> items;
  for (int i = 0; i < NationCount; ++i) {
    const TNation n = static_cast<TNation>(i);
    if (!IsPerson(gs, n)) continue;
    items.push_back({n, std::to_string(i) + "~" + NationName(n), NationName(n)});
  }
  return items;
}

bool NationOfSetupItem(const std::string& text, TNation& nation) {
  const size_t tilde = text.find('~');
  if (tilde == std::string::npos || tilde == 0) return false;
  int number = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + tilde, number);
  if (ec != std::errc() || end != text.data() + tilde || number < 0 || number >= NationCount) return false;
  nation = static_cast<TNation>(number);
  return true;
}

uint8_t HandOverComputerNations(const TGameState& gs, uint8_t chosen) {
  int first = -1;
  for (int i = 0; i < NationCount && first < 0; ++i)
    if (IsPerson(gs, static_cast<TNation>(i))) first = i;
  if (first < 0) return chosen;
  const TNation h0 = static_cast<TNation>(first);
  bool local = (chosen & Bit(h0)) != 0;
  uint8_t result = chosen;
  // Seven steps along the order of play, starting after h0 and ending on it.
  const int start = StepOfNation(h0) - 1;
  for (int step = 1; step <= NationCount; ++step) {
    const TNation n = PlayOrder[(start + step) % NationCount];
    if (IsPerson(gs, n))
      local = (chosen & Bit(n)) != 0;
    else if (local)
      result |= Bit(n);
  }
  return result;
}

std::optional<TMsg> NetworkSelectionRefusal(const TGameState& gs, const std::vector<TNation>& selected) {
  const std::vector<TNetworkSetupItem> items = NetworkSetupItems(gs);
  size_t count = 0;
  for (const TNetworkSetupItem& item : items)
    count += std::find(selected.begin(), selected.end(), item.Nation) != selected.end();
  if (count == 0) return TMsg::SelectANation;
  if (count == items.size()) return TMsg::NotAllNations;
  return std::nullopt;
}

bool TGame::NetworkSetupOk(const std::vector<TNation>& selected) {
  uint8_t chosen = 0;
  for (const TNetworkSetupItem& item : NetworkSetupItems(State))
    if (std::find(selected.begin(), selected.end(), item.Nation) != selected.end()) chosen |= Bit(item.Nation);
  State.LocalNations = HandOverComputerNations(State, chosen);
  if (const auto refusal = NetworkSelectionRefusal(State, selected)) {
    View.ShowMessage(Message(*refusal), TMsgKind::Information, TMsgButtons::Ok);
    return false;
  }
  return true;
}

bool BeginNetworkGame(TGame& game, const std::string& path) {
  game.State.NetworkFile = path;
  game.SharedFile = {};  // the player chose to replace whatever game is there
  // The write proves the file writable before anybody is asked anything more; the game
  // itself is written once it is set up, so nobody joins a half-made one.
  if (!WriteSharedFile(path, {}, game.SharedFile)) {
    game.View.ShowMessage("Save data failed!", TMsgKind::Warning, TMsgButtons::Ok);
    return false;
  }
  game.State.LocalNations = 0;  // what no press of OK has computed
  game.View.ShowNetworkSetup(game);
  game.StartGame(true, true);
  return true;
}

bool SaveNetworkFile(TGame& game) {
  if (WriteSharedFile(game.State.NetworkFile, EncodeSavedGame(game.State, game.World), game.SharedFile)) return true;
  game.View.ShowMessage("Save data failed!", TMsgKind::Warning, TMsgButtons::Ok);
  return false;
}

bool ReadNetworkFile(TGame& game, const std::string& path) {
  std::vector<uint8_t> bytes;
  TFileIdentity identity;
  if (!ReadSharedFile(path, bytes, identity) || !DecodeSavedGame(bytes, game.State, game.World)) return false;
  game.SharedFile = identity;
  return true;
}

bool NetworkGameBeingSetUp(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0;
}

bool JoinNetworkGame(TGame& game, const std::string& path) {
  // A refused file leaves the game in memory as it was, its shared file included.
  if (!ReadNetworkFile(game, path)) {
    game.View.ShowMessage("Load data failed!", TMsgKind::Warning, TMsgButtons::Ok);
    return false;
  }
  game.GameLoaded();
  game.State.NetworkFile = path;
  game.State.LocalNations = 0;
  game.View.ShowNetworkSetup(game);
  game.StartGame(false, true);
  return true;
}

std::string NetworkWaitLabel(TNation toMove) { return Message(TMsg::WaitingFor) + NationName(toMove) + "..."; }

std::string SharedFileAgeText(std::chrono::seconds age) {
  const long long s = std::max<long long>(0, age.count());
  if (s < 5) return "The shared file changed just now.";
  const auto ago = [](long long n, const char* unit) {
    return "The shared file last changed " + std::to_string(n) + " " + unit + (n == 1 ? "" : "s") + " ago.";
  };
  if (s < 60) return ago(s, "second");
  if (s < 3600) return ago(s / 60, "minute");
  if (s < 86400) return ago(s / 3600, "hour");
  return ago(s / 86400, "day");
}

void StartNetworkTurn(TGame& game) { game.BeginNationTurn(true); }

void LeaveNetworkGame(TGame& game) {
  game.State.NetworkGame = false;
  game.State.LocalNations = 0;
  game.State.GameOver = true;
  game.SharedFile = {};
}

}  // namespace vexor
