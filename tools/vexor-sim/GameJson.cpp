// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameJson.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/VexorTile.h"
#include "model/WorldData.h"

namespace vexor {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Goes through a vector of int so that the nine counts come out as a plain JSON list of numbers,
// the shape ReadList9 takes back.
ordered_json Array9(const TUnitArray& a) { return ordered_json(std::vector<int>(a.begin(), a.end())); }

// One inner list of nine per row, in row order. ReadDumpJson finds a row by its position alone, so
// the order here is part of the format.
ordered_json Counts(const TUnitCounts& c) {
  ordered_json rows = ordered_json::array();
  for (const auto& row : c) rows.push_back(Array9(row));
  return rows;
}

// The fields that world and dump zones share. On the way back "code" is compared with the world's
// own zone and "land" is not read at all: the kind of a zone comes from the world.
ordered_json ZoneCommon(const TVexorTileBase& z) {
  ordered_json j;
  j["code"] = z.Code;
  j["land"] = z.AsLand() != nullptr;
  return j;
}

// Turns the bit set into ascending event numbers: 0b1010 gives [1, 3], and no bits give an empty
// list. ReadDumpJson builds the set again from these numbers through AddEvent.
std::vector<int> EventList(uint32_t events) {
  std::vector<int> list;
  for (int i = 0; i < 32; ++i)
    if ((events >> i) & 1u) list.push_back(i);
  return list;
}

// The result refers into j, so j must outlive it. A field that holds null counts as present here;
// the type checks of the callers turn it down.
const json& Field(const json& j, const char* name) {
  if (!j.is_object() || !j.contains(name)) throw std::runtime_error(std::string("missing field \"") + name + "\"");
  return j.at(name);
}

// Whether an integer lies in lo..hi, compared in the type the JSON holds it in: narrowing it
// first would let 4 294 967 299 pass as 3.
bool InRange(const json& v, int64_t lo, int64_t hi) {
  // The parser keeps a non-negative integer as unsigned and a negative one as signed, so both
  // branches are in use.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    // The tests against 0 come before the casts because a negative bound would turn into a huge
    // unsigned number: with lo = -32768 a plain cast would refuse 5.
    return (lo <= 0 || u >= static_cast<uint64_t>(lo)) && hi >= 0 && u <= static_cast<uint64_t>(hi);
  }
  const int64_t x = v.get<int64_t>();
  return x >= lo && x <= hi;
}

// Reads an integer field and refuses anything outside lo..hi. The final cast loses nothing only as
// long as lo..hi itself fits T, so a caller must pick bounds to match the type, such as 0..255 for
// uint8_t. A number written as 3.0 is a float to the parser and is refused.
template <typename T>
T Int(const json& j, const char* name, int64_t lo, int64_t hi) {
  const json& v = Field(j, name);
  if (!v.is_number_integer()) throw std::runtime_error(std::string("\"") + name + "\" is not an integer");
  if (!InRange(v, lo, hi))
    throw std::runtime_error(std::string("\"") + name + "\" is out of range (" + v.dump() + ", not " +
                             std::to_string(lo) + ".." + std::to_string(hi) + ")");
  return static_cast<T>(v.get<int64_t>());
}

bool Bool(const json& j, const char* name) {
  const json& v = Field(j, name);
  if (!v.is_boolean()) throw std::runtime_error(std::string("\"") + name + "\" is not a boolean");
  return v.get<bool>();
}

// Takes integers as well as fractions, so 12 and 12.0 read the same.
double Number(const json& j, const char* name) {
  const json& v = Field(j, name);
  if (!v.is_number()) throw std::runtime_error(std::string("\"") + name + "\" is not a number");
  // The file holds it as a Real48, whose largest value is just above 1.7e38.
  constexpr double Real48Max = 1.7014118346046923e38;
  const double x = v.get<double>();
  // Written as a negated <= so that a NaN, for which every such comparison is false, is refused
  // too.
  if (!(std::abs(x) <= Real48Max))
    throw std::runtime_error(std::string("\"") + name + "\" is out of range (" + v.dump() + ", beyond +-1.7e38)");
  return x;
}

// One int16 of a list, range-checked: a count of 40 000 must not become -25 536.
int16_t ListInt16(const json& v, const std::string& name) {
  if (!v.is_number_integer()) throw std::runtime_error("\"" + name + "\" holds a non-integer");
  if (!InRange(v, -32768, 32767))
    throw std::runtime_error("\"" + name + "\" holds " + v.dump() + ", outside -32768..32767");
  return static_cast<int16_t>(v.get<int64_t>());
}

// Stores the numbers as it goes: when the fourth is bad, the first three are already in a. The
// size is checked first because indexing a const JSON array past its end is undefined.
void ReadList9(const json& v, const std::string& name, TUnitArray& a) {
  if (!v.is_array() || v.size() != UnitTypeCount) throw std::runtime_error("\"" + name + "\" needs 9 numbers");
  for (int t = 0; t < UnitTypeCount; ++t) a[t] = ListInt16(v[t], name);
}

void ReadArray9(const json& j, const char* name, TUnitArray& a) { ReadList9(Field(j, name), name, a); }

// Fills a local record and returns it whole, so a bad number throws before the caller has appended
// anything to its history.
THistoryRecord ReadHistory(const json& v, const std::string& name) {
  if (!v.is_array() || v.size() != NationCount) throw std::runtime_error("\"" + name + "\" needs 7 numbers");
  THistoryRecord h{};
  for (int n = 0; n < NationCount; ++n) h[n] = ListInt16(v[n], name);
  return h;
}

// Errors inside a zone or a nation name it.
template <typename F>
void Within(const std::string& where, F&& read) {
  // Catches the JSON library's own exceptions along with ours and rethrows them all as
  // std::runtime_error, the type the header promises. The place goes in front, as in: nation 2:
  // missing field "reserved".
  try {
    read();
  } catch (const std::exception& e) {
    throw std::runtime_error(where + ": " + e.what());
  }
}

}  // namespace

// Describes the zones as they stand in world, in index order. A zone's place in the list is its
// index, the number cmd::GoToZone takes.
ordered_json WorldJson(const TWorld& world) {
  ordered_json zones = ordered_json::array();
  for (int i = 0; i < world.Count(); ++i) {
    const TVexorTileBase& z = world.Tile(i);
    ordered_json j = ZoneCommon(z);
    const auto* land = z.AsLand();
    // Set here and not with the other land fields below because ordered_json prints keys in the
    // order they were added.
    if (land) j["name"] = z.TileName;
    j["rect"] = {z.Bounds.Left, z.Bounds.Top, z.Bounds.Width, z.Bounds.Height};
    j["adjacent"] = z.Adjacent;
    j["units"] = z.Units;
    if (land) {
      j["port"] = land->Port;
      j["nation"] = land->Nation;
      j["value"] = land->Value;
      j["factories"] = land->Factories;
      j["aaGuns"] = land->AAGuns;
      j["airStrips"] = land->AirStrips;
      j["capital"] = land->Capital;
    } else {
      // A zone that is not land has to be sea: the pointer is used without a test.
      const auto* sea = z.AsSea();
      j["edges"] = {sea->EdgeLeft, sea->EdgeTop, sea->EdgeRight, sea->EdgeBottom};
    }
    zones.push_back(std::move(j));
  }
  return zones;
}

// Writes the form that ReadDumpJson reads. A field added here that should survive an encode has to
// be read there too, under the same key.
ordered_json DumpJson(const TGameState& gs, const TWorld& world) {
  ordered_json d;
  d["currentNation"] = gs.CurrentNation;
  // A constant, not a value held in gs; ReadDumpJson does not look at it.
  d["version"] = 3.0;
  ordered_json zones = ordered_json::array();
  for (int i = 0; i < world.Count(); ++i) {
    const TVexorTileBase& z = world.Tile(i);
    ordered_json j = ZoneCommon(z);
    j["bombedThisTurn"] = z.BombedThisTurn;
    j["unitCounts"] = Counts(z.UnitCounts);
    j["activeUnits"] = Array9(z.ActiveUnits);
    j["reserveUnits"] = Array9(z.ReserveUnits);
    j["activeMovesUsed"] = Array9(z.ActiveMovesUsed);
    j["reserveMovesUsed"] = Array9(z.ReserveMovesUsed);
    j["bombardedThisTurn"] = z.BombardedThisTurn;
    // Sea zones go without these keys. The reader makes the same choice through AsLand, so it does
    // not miss them.
    if (const auto* land = z.AsLand()) {
      j["value"] = land->Value;
      j["factories"] = land->Factories;
      j["aaGuns"] = land->AAGuns;
      j["airStrips"] = land->AirStrips;
      j["nation"] = land->Nation;
      j["capital"] = land->Capital;
      j["factoriesUsed"] = land->FactoriesUsed;
      j["bombDamage"] = land->BombDamage;
    }
    zones.push_back(std::move(j));
  }
  d["zones"] = std::move(zones);
  d["bombDropped"] = gs.BombDropped;
  d["freeForAll"] = gs.FreeForAll;
  d["startResources"] = gs.StartResources;
  d["soundOn"] = gs.SoundOn;
  d["musicOn"] = gs.MusicOn;
  d["victoryCheckOff"] = gs.VictoryCheckOff;
  d["turnStep"] = gs.TurnStep;
  d["researchDivisor"] = gs.ResearchDivisor.Value();
  d["turn"] = gs.Turn;
  ordered_json nations = ordered_json::array();
  for (const auto& n : gs.Nations) {
    ordered_json j;
    j["resources"] = n.Resources.Value();
    j["reserved"] = n.Reserved;
    j["blockadeLoss"] = n.BlockadeLoss;
    j["computer"] = n.Computer;
    j["commitment"] = n.Commitment;
    j["received"] = n.Received;
    j["randomness"] = n.Randomness.Value();
    j["productionFactor"] = n.ProductionFactor.Value();
    j["research"] = n.Research.Value();
    j["hasBomb"] = n.HasBomb;
    nations.push_back(std::move(j));
  }
  d["nations"] = std::move(nations);
  ordered_json production = ordered_json::array(), values = ordered_json::array();
  // Record i belongs to game turn i + 1. The reader wants both lists to be as long as "turn" says.
  for (const auto& h : gs.ProductionHistory) production.push_back(std::vector<int>(h.begin(), h.end()));
  for (const auto& h : gs.ValueHistory) values.push_back(std::vector<int>(h.begin(), h.end()));
  d["productionHistory"] = std::move(production);
  d["valueHistory"] = std::move(values);
  d["currentEvent"] = gs.CurrentEvent;
  d["events"] = EventList(gs.Events);
  d["englandBombing"] = gs.EnglandBombing;
  d["sovietsAttacked"] = gs.SovietsAttacked;
  return d;
}

// Gives a bare list of zones, which ReadDumpJson does not accept, as it looks for named fields at
// the top. There is no "land" key: a land zone shows by having "nation" and the fields after it.
ordered_json SetupJson(const TWorld& world) {
  ordered_json zones = ordered_json::array();
  for (int i = 0; i < world.Count(); ++i) {
    const TVexorTileBase& z = world.Tile(i);
    ordered_json j;
    j["code"] = z.Code;
    j["unitCounts"] = Counts(z.UnitCounts);
    if (const auto* land = z.AsLand()) {
      j["nation"] = land->Nation;
      j["value"] = land->Value;
      j["factories"] = land->Factories;
      j["airStrips"] = land->AirStrips;
      j["aaGuns"] = land->AAGuns;
    }
    zones.push_back(std::move(j));
  }
  return zones;
}

// Writes straight into gs and world while it checks, so after a throw both are partly filled and
// must be dropped, as CmdEncode does. world must already hold its zones: the dump changes their
// contents but not their number, order or names.
void ReadDumpJson(const json& d, TGameState& gs, TWorld& world) {
  gs.CurrentNation = Int<TNation>(d, "currentNation", 0, 6);
  const json& zones = Field(d, "zones");
  // Checked before the loop, which pairs entry i with tile i and indexes without a test of its
  // own.
  if (!zones.is_array() || static_cast<int>(zones.size()) != world.Count())
    throw std::runtime_error("\"zones\" must list all " + std::to_string(world.Count()) + " zones");
  for (int i = 0; i < world.Count(); ++i) {
    const json& j = zones[i];
    TVexorTileBase& z = world.Tile(i);
    Within("zone " + z.Code, [&] {
      // "code" may be left out, but when given it must fit the position, so a list in another
      // order is refused instead of putting units in the wrong zones.
      if (j.contains("code") && j["code"] != z.Code)
        throw std::runtime_error("zone " + std::to_string(i) + " must be " + z.Code);
      z.BombedThisTurn = Bool(j, "bombedThisTurn");
      const json& counts = Field(j, "unitCounts");
      if (!counts.is_array() || counts.size() != NationRowCount)
        throw std::runtime_error("\"unitCounts\" of " + z.Code + " needs 8 rows");
      for (int n = 0; n < NationRowCount; ++n)
        ReadList9(counts[n], "unitCounts row " + std::to_string(n), z.UnitCounts[n]);
      ReadArray9(j, "activeUnits", z.ActiveUnits);
      ReadArray9(j, "reserveUnits", z.ReserveUnits);
      ReadArray9(j, "activeMovesUsed", z.ActiveMovesUsed);
      ReadArray9(j, "reserveMovesUsed", z.ReserveMovesUsed);
      z.BombardedThisTurn = Bool(j, "bombardedThisTurn");
      // The world decides what is land. Land keys given for a sea zone are ignored.
      if (auto* land = z.AsLand()) {
        land->Value = Int<uint8_t>(j, "value", 0, 255);
        land->Factories = Int<uint8_t>(j, "factories", 0, 255);
        land->AAGuns = Int<uint8_t>(j, "aaGuns", 0, 255);
        land->AirStrips = Int<uint8_t>(j, "airStrips", 0, 255);
        // An owner may be 7, one more than currentNation allows; the nations list below has
        // entries 0 to 6 only.
        land->Nation = Int<TNation>(j, "nation", 0, 7);
        land->Capital = Bool(j, "capital");
        land->FactoriesUsed = Int<uint8_t>(j, "factoriesUsed", 0, 255);
        land->BombDamage = Int<int16_t>(j, "bombDamage", -32768, 32767);
      }
    });
  }
  gs.BombDropped = Bool(d, "bombDropped");
  gs.FreeForAll = Bool(d, "freeForAll");
  gs.StartResources = Int<int16_t>(d, "startResources", -32768, 32767);
  gs.SoundOn = Bool(d, "soundOn");
  gs.MusicOn = Bool(d, "musicOn");
  gs.VictoryCheckOff = Bool(d, "victoryCheckOff");
  gs.TurnStep = Int<uint8_t>(d, "turnStep", 1, 7);
  gs.ResearchDivisor = Number(d, "researchDivisor");
  const json& nations = Field(d, "nations");
  if (!nations.is_array() || nations.size() != NationCount) throw std::runtime_error("\"nations\" needs 7 entries");
  for (int n = 0; n < NationCount; ++n) {
    const json& j = nations[n];
    TNationState& s = gs.Nations[n];
    Within("nation " + std::to_string(n), [&] {
      s.Resources = Number(j, "resources");
      s.Reserved = Int<int16_t>(j, "reserved", -32768, 32767);
      s.BlockadeLoss = Int<int16_t>(j, "blockadeLoss", -32768, 32767);
      s.Computer = Bool(j, "computer");
      s.Commitment = Int<int16_t>(j, "commitment", -32768, 32767);
      s.Received = Int<int16_t>(j, "received", -32768, 32767);
      s.Randomness = Number(j, "randomness");
      s.ProductionFactor = Number(j, "productionFactor");
      s.Research = Number(j, "research");
      s.HasBomb = Bool(j, "hasBomb");
    });
  }
  const json& production = Field(d, "productionHistory");
  const json& values = Field(d, "valueHistory");
  // Equal lengths let the loop below index both lists with one i.
  if (!production.is_array() || !values.is_array() || production.size() != values.size())
    throw std::runtime_error("the two history lists must have one record per game turn");
  // The loop only appends, so records already in gs would otherwise stay in front of those from
  // the dump.
  gs.ClearHistory();
  for (size_t i = 0; i < production.size(); ++i) {
    const std::string turn = " of game turn " + std::to_string(i + 1);
    gs.ProductionHistory.push_back(ReadHistory(production[i], "productionHistory" + turn));
    gs.ValueHistory.push_back(ReadHistory(values[i], "valueHistory" + turn));
  }
  gs.Turn = Int<int16_t>(d, "turn", 0, 32767);
  // With "turn" at 5 each list needs five records. The cast cannot wrap, since Int has refused a
  // negative turn.
  if (static_cast<size_t>(gs.Turn) != production.size())
    throw std::runtime_error("\"turn\" must equal the number of history records");
  gs.CurrentEvent = Int<uint8_t>(d, "currentEvent", 0, 31);
  gs.Events = 0;
  for (const json& e : Field(d, "events")) {
    // Stops at 31 because the set has 32 bits, the ones EventList walks through.
    if (!e.is_number_integer() || !InRange(e, 0, 31))
      throw std::runtime_error("\"events\" holds a value outside 0..31");
    gs.AddEvent(static_cast<int>(e.get<int64_t>()));
  }
  gs.EnglandBombing = Int<int16_t>(d, "englandBombing", -32768, 32767);
  gs.SovietsAttacked = Bool(d, "sovietsAttacked");
}

}  // namespace vexor
