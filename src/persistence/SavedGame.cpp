// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/SavedGame.h"

#include <algorithm>
#include <cmath>

#include "model/ByteStream.h"
#include "model/UnitTable.h"
#include "model/VexorTile.h"
#include "persistence/FileIO.h"

namespace vexor {

namespace {

// Turns a game and its world into one flat run of bytes and back. Encoding appends the current
// nation, the version, the zone records, the game's settings, the turn, the nations, the history
// pairs and a short tail, with no tags between them, so writer, reader and checker must agree on
// order and width. Decoding first walks the bytes through the checks and assigns to the game and
// the world only after these pass. The functions that take a path add the file access, and two of
// them a message to the player on failure.
constexpr size_t NationRecordSize = 34;
// Items after the zones and before Turn: BombDropped .. ResearchDivisor.
constexpr size_t StateBeforeTurn = 1 + 1 + 2 + 1 + 1 + 1 + 1 + 6;
// CurrentEvent, Events, EnglandBombing and SovietsAttacked, which follow the history.
constexpr size_t TailSize = 1 + 4 + 2 + 1;

// Land and sea records differ in length, so a file's expected size depends on the zones of the
// world it is checked against.
size_t ZoneRecordsSize(const TWorld& world) {
  size_t size = 0;
  for (int i = 0; i < world.Count(); ++i)
    size += world.Tile(i).AsLand() ? TVexorTile::RecordSize : TVexorSeaTile::RecordSize;
  return size;
}

// Four reals of 6 bytes, four 16-bit numbers and two flags make the 34 bytes of NationRecordSize.
// A field added here must also go into ReadNation, at the same place, and into that constant.
void WriteNation(TByteWriter& w, const TNationState& n) {
  w.Real(n.Resources);
  w.I16(n.Reserved);
  w.I16(n.BlockadeLoss);
  w.Bool(n.Computer);
  w.I16(n.Commitment);
  w.I16(n.Received);
  w.Real(n.Randomness);
  w.Real(n.ProductionFactor);
  w.Real(n.Research);
  w.Bool(n.HasBomb);
}

void ReadNation(TByteReader& r, TNationState& n) {
  n.Resources = r.Real();
  n.Reserved = r.I16();
  n.BlockadeLoss = r.I16();
  n.Computer = r.Bool();
  n.Commitment = r.I16();
  n.Received = r.I16();
  n.Randomness = r.Real();
  n.ProductionFactor = r.Real();
  n.Research = r.Real();
  n.HasBomb = r.Bool();
}

void WriteHistory(TByteWriter& w, const THistoryRecord& h) {
  for (int16_t v : h) w.I16(v);
}

THistoryRecord ReadHistory(TByteReader& r) {
  THistoryRecord h{};
  for (auto& v : h) v = r.I16();
  return h;
}

// Returns false so that a check can refuse and leave in one statement; error may be null.
bool Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// The unit part of a zone record (the record of a sea zone): no count or stack is negative,
// and the active and reserve stacks add up to the counts of the nation they were made for.
// That is the current nation in a game saved during its turn, but a network hand-over is
// written before the next nation's stacks are made, and a file may come from elsewhere:
// any nation's counts will do. "" when sound; the message compares with the current one.
std::string CheckStacks(TByteReader& r, uint8_t current) {
  // The reads and skips here must add up to one sea zone record, since the caller steps over only
  // the extra bytes of a land zone before the next call.
  r.Skip(1);  // BombedThisTurn
  TUnitCounts counts{};
  for (auto& row : counts)
    for (auto& count : row) count = r.I16();
  TUnitArray active{}, reserve{};
  for (auto& count : active) count = r.I16();
  for (auto& count : reserve) count = r.I16();
  r.Skip(2 * 2 * UnitTypeCount + 1);  // the moves used, BombardedThisTurn
  for (int t = 0; t < UnitTypeCount; ++t) {
    const std::string type = UnitCode(static_cast<TUnitType>(t));
    for (int n = 0; n < NationRowCount; ++n)
      if (counts[n][t] < 0) return type + ": negative count " + std::to_string(counts[n][t]);
    if (active[t] < 0 || reserve[t] < 0) return type + ": negative active or reserve stack";
  }
  // With 2 active and 3 reserve units of a type, the nation's count must be 5, and likewise for
  // every other type.
  const auto addsUp = [&](uint8_t nation) {
    for (int t = 0; t < UnitTypeCount; ++t)
      if (active[t] + reserve[t] != counts[nation][t]) return false;
    return true;
  };
  for (uint8_t n = 0; n < NationCount; ++n)
    if (addsUp(n)) return "";
  // Reached when no nation fits, so the current one differs in some type too; the first such type
  // is reported.
  for (int t = 0; t < UnitTypeCount; ++t)
    if (active[t] + reserve[t] != counts[current][t])
      return std::string(UnitCode(static_cast<TUnitType>(t))) + ": active " + std::to_string(active[t]) +
             " and reserve " + std::to_string(reserve[t]) + " do not add up to the count " +
             std::to_string(counts[current][t]);
  return "";
}

// Every check a file must pass before anything is applied.
bool CheckSavedGame(const std::vector<uint8_t>& bytes, const TWorld& world, std::string* error) {
  const size_t zones = ZoneRecordsSize(world);
  const size_t turnAt = 1 + 6 + zones + StateBeforeTurn;
  const size_t fixed = turnAt + 2 + NationCount * NationRecordSize + TailSize;
  // Tested before any read: a file this long holds everything up to the turn, whatever its
  // history.
  if (bytes.size() < fixed) return Refuse(error, "file too short");
  TByteReader r(bytes);
  const uint8_t current = r.U8();
  if (current >= NationCount) return Refuse(error, "current nation out of range");
  r.Skip(6);
  for (int i = 0; i < world.Count(); ++i) {
    if (world.Tile(i).AsLand()) {
      r.Skip(TVexorSeaTile::RecordSize + 4);
      // The owner is the fifth byte after the part a land record shares with a sea record; the 4
      // bytes skipped and this one make up the 5 subtracted below.
      if (r.U8() > nCanada) return Refuse(error, "zone " + world.Tile(i).Code + ": owner out of range");
      r.Skip(TVexorTile::RecordSize - TVexorSeaTile::RecordSize - 5);
    } else {
      r.Skip(TVexorSeaTile::RecordSize);
    }
  }
  // Skips from BombDropped to VictoryCheckOff, 14 - 6 - 1 = 7 bytes, and so stops at TurnStep.
  r.Skip(StateBeforeTurn - 6 - 1);
  const uint8_t turnStep = r.U8();
  if (turnStep < 1 || turnStep > 7) return Refuse(error, "turn step out of range");
  if (NationOfStep(turnStep) != current) return Refuse(error, "turn step and nation disagree");
  // The first reader is already past the zones, so a second one starts at the first zone record,
  // behind the nation and the version.
  TByteReader records(bytes);
  records.Skip(1 + 6);
  for (int i = 0; i < world.Count(); ++i) {
    if (std::string why = CheckStacks(records, current); !why.empty())
      return Refuse(error, "zone " + world.Tile(i).Code + ": " + why);
    if (world.Tile(i).AsLand()) records.Skip(TVexorTile::RecordSize - TVexorSeaTile::RecordSize);
  }
  r.Skip(6);
  const int16_t turn = r.I16();
  // Must come before the casts to size_t below, where a negative turn would become a huge number.
  if (turn < 0) return Refuse(error, "negative turn");
  // The length must match exactly: a turn of 3 asks for the fixed part plus three history pairs,
  // and a longer file is refused like a shorter one.
  if (bytes.size() != fixed + SavedGameHistoryPairSize * static_cast<size_t>(turn))
    return Refuse(error, "file length does not match its history");
  for (int n = 0; n < NationCount; ++n) {
    const double resources = r.Real();
    // Written as a negation so that a value which compares false with everything, a NaN, is
    // refused as well.
    if (!(std::abs(resources) <= SavedTreasuryLimit))
      return Refuse(error, "nation " + std::to_string(n) + ": treasury out of range");
    r.Skip(NationRecordSize - 6);
  }
  r.Skip(SavedGameHistoryPairSize * static_cast<size_t>(turn));
  // The first byte of the tail; the bytes after it are not checked.
  if (r.U8() > 31) return Refuse(error, "event out of range");
  return true;
}

}  // namespace

std::vector<uint8_t> EncodeSavedGame(const TGameState& gs, const TWorld& world) {
  TByteWriter w;
  w.Reserve(SavedGameFixedSize + SavedGameHistoryPairSize * gs.ProductionHistory.size());
  w.U8(gs.CurrentNation);
  w.Real(SavedGameVersion);
  for (int i = 0; i < world.Count(); ++i) world.Tile(i).SaveState(w);
  w.Bool(gs.BombDropped);
  w.Bool(gs.FreeForAll);
  w.I16(gs.StartResources);
  w.Bool(gs.SoundOn);
  w.Bool(gs.MusicOn);
  w.Bool(gs.VictoryCheckOff);
  w.U8(gs.TurnStep);
  w.Real(gs.ResearchDivisor);
  // The history lists are the record of Turn; a file always holds as many pairs as it says.
  const size_t pairs = std::min(gs.ProductionHistory.size(), gs.ValueHistory.size());
  // The number of pairs stands in the file as the turn, not gs.Turn. With 5 production and 4 value
  // records, 4 is written and the fifth production record is left out.
  w.I16(static_cast<int16_t>(pairs));
  for (const auto& n : gs.Nations) WriteNation(w, n);
  for (size_t i = 0; i < pairs; ++i) {
    WriteHistory(w, gs.ProductionHistory[i]);
    WriteHistory(w, gs.ValueHistory[i]);
  }
  w.U8(gs.CurrentEvent);
  w.U32(gs.Events);
  w.I16(gs.EnglandBombing);
  w.Bool(gs.SovietsAttacked);
  return w.Take();
}

// On false, gs and world are as they were, because the check runs over the whole file before the
// first assignment.
bool DecodeSavedGame(const std::vector<uint8_t>& bytes, TGameState& gs, TWorld& world, std::string* error) {
  if (!CheckSavedGame(bytes, world, error)) return false;
  TByteReader r(bytes);
  gs.CurrentNation = static_cast<TNation>(r.U8());
  r.Real();  // the version is not read
  // Each zone must take exactly the bytes its SaveState wrote, or every item after it is read from
  // the wrong place.
  for (int i = 0; i < world.Count(); ++i) world.Tile(i).LoadState(r);
  gs.BombDropped = r.Bool();
  gs.FreeForAll = r.Bool();
  gs.StartResources = r.I16();
  gs.SoundOn = r.Bool();
  gs.MusicOn = r.Bool();
  gs.VictoryCheckOff = r.Bool();
  gs.TurnStep = r.U8();
  gs.ResearchDivisor = r.Real();
  gs.Turn = r.I16();
  for (auto& n : gs.Nations) ReadNation(r, n);
  // The old lists go first, so that after the loop each holds exactly Turn records.
  gs.ClearHistory();
  for (int i = 0; i < gs.Turn; ++i) {
    gs.ProductionHistory.push_back(ReadHistory(r));
    gs.ValueHistory.push_back(ReadHistory(r));
  }
  gs.CurrentEvent = r.U8();
  gs.Events = r.U32();
  gs.EnglandBombing = r.I16();
  gs.SovietsAttacked = r.Bool();
  return true;
}

bool SaveGame(const std::string& path, const TGameState& gs, const TWorld& world, TGameView& view) {
  if (WriteFileAtomically(path, EncodeSavedGame(gs, world))) return true;
  view.ShowMessage("Save data failed!", TMsgKind::Warning, TMsgButtons::Ok);
  return false;
}

// Decoding is tried only when the whole file was read; either failure gives a plain false, with no
// reason passed on.
bool ReadSavedGame(const std::string& path, TGameState& gs, TWorld& world) {
  std::vector<uint8_t> bytes;
  return ReadWholeFile(path, bytes, TFileKind::SavedGame) && DecodeSavedGame(bytes, gs, world);
}

// The zones are decoded into a scratch world that is dropped on return, so the caller gets the
// game's state without its own world changing.
bool PeekSavedGame(const std::string& path, TGameState& gs) {
  TWorld scratch;
  return ReadSavedGame(path, gs, scratch);
}

bool LoadGame(const std::string& path, TGameState& gs, TWorld& world, TGameView& view) {
  if (ReadSavedGame(path, gs, world)) return true;
  view.ShowMessage("Load data failed!", TMsgKind::Warning, TMsgButtons::Ok);
  return false;
}

}  // namespace vexor
