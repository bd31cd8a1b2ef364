// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/VexorTile.h"

#include "model/TextRoutines.h"

namespace vexor {

namespace {
// Turns setup text into unit counts and neighbour codes, resets a zone for a new turn, and writes
// or reads its record as bytes. Land zones extend reset, save and load by running the base version
// first; sea zones extend reset alone. Saving and loading must visit the same fields in the same
// order, or later fields shift. The single-field setters and the reset notify the listener, while
// SetUnits, SetAdjacent and LoadState change data silently, so their callers must call Changed
// when the view has to follow.
constexpr size_t MaxTileName = 30;
constexpr size_t MaxUnitsText = 40;
constexpr size_t MaxAdjacentText = 40;

void WriteArray(TByteWriter& w, const TUnitArray& a) {
  for (int16_t v : a) w.I16(v);
}
void ReadArray(TByteReader& r, TUnitArray& a) {
  for (auto& v : a) v = r.I16();
}
}  // namespace

// Goes by the object's class and gives null for a mismatch, whereas IsLand goes by the name; code
// that needs both must test both.
TVexorTile* TVexorTileBase::AsLand() { return dynamic_cast<TVexorTile*>(this); }
const TVexorTile* TVexorTileBase::AsLand() const { return dynamic_cast<const TVexorTile*>(this); }
TVexorSeaTile* TVexorTileBase::AsSea() { return dynamic_cast<TVexorSeaTile*>(this); }
const TVexorSeaTile* TVexorTileBase::AsSea() const { return dynamic_cast<const TVexorSeaTile*>(this); }

void TVexorTileBase::Changed() const {
  if (Listener) Listener->TileChanged(*this);
}

void TVexorTileBase::SetTileName(const std::string& name) {
  TileName = name.substr(0, MaxTileName);
  Changed();
}

// "USA:TRA-2;DES-5" names one nation and sets the count of each unit code it lists.
// Types it does not name keep their counts. An unknown unit code sets nothing.
void TVexorTileBase::SetUnits(const std::string& text) {
  Units = text.substr(0, MaxUnitsText);
  std::string rest = Units;
  std::string head;
  // Leaves "USA" in head and "TRA-2;DES-5" in rest; the loop then takes "TRA", "2", "DES" and "5"
  // in turn. Without a colon rest becomes empty and no count is touched.
  SplitFirst(head, rest, 30, ':');
  const TNation nation = NationFromCode(head.substr(0, 3));
  while (!rest.empty()) {
    std::string code;
    SplitFirst(code, rest, 30, '-');
    code = code.substr(0, 5);
    std::string count;
    SplitFirst(count, rest, 30, ';');
    int value = 0;
    // Checked before the unit code, so a bad count throws even beside an unknown code. Counts set
    // by earlier entries of the same text stay set.
    if (!TryStrToInt(count, value)) throw EConvertError(count);
    TUnitType type;
    if (UnitTypeFromCode(code, type)) UnitCounts[nation][type] = static_cast<int16_t>(value);
  }
}

void TVexorTileBase::SetAdjacent(const std::string& text) {
  Adjacent = text.substr(0, MaxAdjacentText);
  AdjacentList.clear();
  std::string rest = Adjacent;
  // A closing ";" adds nothing because rest is then empty, but a doubled ";;" puts an empty code
  // in the list.
  while (!rest.empty()) {
    std::string head;
    SplitFirst(head, rest, MaxAdjacentText, ';');
    AdjacentList.push_back(head.substr(0, 5));
  }
}

// Looks one way only: it searches this zone's list and does not ask whether the target lists this
// zone.
bool TVexorTileBase::IsAdjacent(const TVexorTileBase& target) const {
  for (const auto& code : AdjacentList)
    if (code == target.Code) return true;
  return false;
}

bool TVexorTileBase::HasActive(int mask) const {
  for (int t = 0; t < UnitTypeCount; ++t)
    if (ActiveUnits[t] != 0 && (mask & ClassBit(ClassOfType(t)))) return true;
  return false;
}

bool TVexorTileBase::HasReserve(int mask) const {
  for (int t = 0; t < UnitTypeCount; ++t)
    if (ReserveUnits[t] != 0 && (mask & ClassBit(ClassOfType(t)))) return true;
  return false;
}

void TVexorTileBase::ResetForTurn(TNation current) {
  // Every unit of the nation starts the turn active with no moves used. A value beyond the rows,
  // which would index outside UnitCounts, gives an empty stack instead.
  ActiveUnits = current < NationRowCount ? UnitCounts[current] : TUnitArray{};
  ReserveUnits = {};
  ActiveMovesUsed = {};
  ReserveMovesUsed = {};
  BombedThisTurn = false;
  BombardedThisTurn = false;
  Changed();
}

void TVexorTileBase::SaveState(TByteWriter& w) const {
  w.Bool(BombedThisTurn);
  for (const auto& row : UnitCounts) WriteArray(w, row);
  WriteArray(w, ActiveUnits);
  WriteArray(w, ReserveUnits);
  WriteArray(w, ActiveMovesUsed);
  WriteArray(w, ReserveMovesUsed);
  w.Bool(BombardedThisTurn);
}

void TVexorTileBase::LoadState(TByteReader& r) {
  BombedThisTurn = r.Bool();
  for (auto& row : UnitCounts) ReadArray(r, row);
  ReadArray(r, ActiveUnits);
  ReadArray(r, ReserveUnits);
  ReadArray(r, ActiveMovesUsed);
  ReadArray(r, ReserveMovesUsed);
  BombardedThisTurn = r.Bool();
}

void TVexorTile::SetValue(uint8_t v) {
  Value = v;
  Changed();
}
void TVexorTile::SetFactories(uint8_t v) {
  Factories = v;
  Changed();
}
void TVexorTile::SetAAGuns(uint8_t v) {
  AAGuns = v;
  Changed();
}
void TVexorTile::SetAirStrips(uint8_t v) {
  AirStrips = v;
  Changed();
}
void TVexorTile::SetNation(TNation n) {
  Nation = n;
  Changed();
}

void TVexorTile::ResetForTurn(TNation current) {
  TVexorTileBase::ResetForTurn(current);
  FactoriesUsed = 0;
}

// The record has one reserved byte after FactoriesUsed, where a 16-bit field's alignment
// puts it: that makes a land record 228 bytes, the size the file format counts.
void TVexorTile::SaveState(TByteWriter& w) const {
  TVexorTileBase::SaveState(w);
  w.U8(Value);
  w.U8(Factories);
  w.U8(AAGuns);
  w.U8(AirStrips);
  w.U8(Nation);
  w.Bool(Capital);
  w.U8(FactoriesUsed);
  // Eight single bytes, this one included, and the 16-bit BombDamage add 10 to the base record's
  // 218, giving 228.
  w.U8(0);
  w.I16(BombDamage);
}

void TVexorTile::LoadState(TByteReader& r) {
  TVexorTileBase::LoadState(r);
  Value = r.U8();
  Factories = r.U8();
  AAGuns = r.U8();
  AirStrips = r.U8();
  Nation = static_cast<TNation>(r.U8());
  Capital = r.Bool();
  FactoriesUsed = r.U8();
  // Skips the reserved byte; without this read BombDamage would start one byte early.
  r.U8();
  BombDamage = r.I16();
}

void TVexorSeaTile::ResetForTurn(TNation current) {
  TVexorTileBase::ResetForTurn(current);
  // Sea zones save through the base version, so this flag is not part of the saved bytes.
  IsPort = false;
}

}  // namespace vexor
