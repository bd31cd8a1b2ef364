// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's turn driver: the rules it reads at creation, the phases of passes
// over the zones, the switching of unit stacks between active and reserve, and the log.
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "computer/ComputerPlayer.h"
#include "model/TextHolders.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"
#include "persistence/FileIO.h"

namespace vexor {

namespace {

constexpr int MaxRepeatedPasses = 75;  // a phase repeats after pass 1 while passes <= 75

constexpr size_t MaxNamedRuleLines = 5;  // the bad lines a message quotes
constexpr size_t MaxQuotedLength = 80;

bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

std::string Shortened(const std::string& line) {
  if (line.size() <= MaxQuotedLength) return line;
  size_t cut = MaxQuotedLength;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return line.substr(0, cut) + "...";
}

// The lines of a rules file, or nothing when it is no file that can be read.
bool ReadRuleFile(const std::string& path, std::vector<std::string>& lines) {
  std::string text;
  if (path.empty() || !ReadWholeFile(path, text, TFileKind::Rules)) return false;
  lines = RuleFileLines(text);
  return true;
}

// Clears Busy however the turn ends, as closing the window does.
class TBusyTurn {
 public:
  explicit TBusyTurn(bool& busy) : Busy(busy) { Busy = true; }
  ~TBusyTurn() { Busy = false; }
  TBusyTurn(const TBusyTurn&) = delete;
  TBusyTurn& operator=(const TBusyTurn&) = delete;

 private:
  bool& Busy;
};

}  // namespace

TComputer::TComputer(TGame& game, const std::string& rulesPath) : TComputer(game, rulesPath, true) {}

TComputer::TComputer(TGame& game, const std::string& rulesPath, bool sayBadLines) : Game(game) {
  for (int i = 0; i < PlanCount; ++i) Plans[i + 1].Zone = &game.World.Tile(i);
  PrepareMeasures();
  ReadRules(rulesPath, sayBadLines);
}

void TComputer::ReadRules(const std::string& rulesPath, bool sayBadLines) {
  // Without a readable file the built-in list stands, as the window's initial content.
  std::vector<std::string> lines = BuiltinRules().Strings;
  const bool fromFile = ReadRuleFile(rulesPath, lines);
  // Named with its folder: a copy in the current folder is taken before the shipped one.
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(rulesPath, ec);
  const std::string source = !fromFile ? "RULES.TXT" : ec ? rulesPath : absolute.lexically_normal().string();
  Rules.clear();
  std::vector<std::string> bad;  // "line N: "text"" of each line that is no rule
  for (size_t i = 0; i < lines.size(); ++i) {
    if (Blank(lines[i])) continue;
    TRule rule;
    if (ParseRule(lines[i], Game.World, rule)) {
      Rules.push_back(rule);
      continue;
    }
    bad.push_back("line " + std::to_string(i + 1) + ": \"" + Shortened(lines[i]) + "\"");
  }
  // Lines that are no rules are left out, and said in one message instead of stopping the
  // program, or asking for one click each.
  if (bad.empty() || !sayBadLines) return;
  const std::string why = " (the third field must be a whole number)";
  std::string text;
  if (bad.size() == 1) {
    text = source + ", " + bad[0] + " is not a rule" + why + "; it is left out.";
  } else {
    text = source + ": " + std::to_string(bad.size()) + " lines are not rules" + why + "; they are left out:";
    for (size_t i = 0; i < bad.size() && i < MaxNamedRuleLines; ++i) text += "\n" + bad[i];
    if (bad.size() > MaxNamedRuleLines) text += "\nand " + std::to_string(bad.size() - MaxNamedRuleLines) + " more.";
  }
  Game.View.ShowMessage(text, TMsgKind::Warning, TMsgButtons::Ok);
}

void TComputer::PlayTurn(const TGame& game, TCommandSink& /*commands*/) {
  // The plans hold this game's zones; another game's turn cannot be played with them.
  if (&game != &Game) throw std::logic_error("TComputer::PlayTurn: not the game this player was made for");
  if (Busy) return;
  TBusyTurn busy(Busy);
  LogLines.clear();
  Rounds.Refill();
  RunComputerTurn();
}

void TComputer::RunComputerTurn() {
  ResetPlans();
  OperationsPhase(cmLand | cmAir);
  OperationsPhase(cmAir | cmSea);
  OperationsPhase(cmAir);
  FinishTurn();
}

void TComputer::KeepResponsive() {
  if (Log) Log->KeepResponsive();
}

void TComputer::ResetPlans() {
  for (int a = 1; a <= PlanCount; ++a) {
    Tag[a] = 0;
    TZonePlan& plan = Plans[a];
    plan.AwaitingTransport = false;
    plan.Target = nullptr;
    plan.Staging = nullptr;
    plan.Hold = false;
    plan.Keep.fill(0);
  }
}

void TComputer::FinishTurn() {
  SelectClasses(cmAir);
  LandingPhase();
  SelectClasses(cmLand | cmAir);
  LandShippedTroops();
  BuyUnits();
  SelectClasses(cmAll);
  RelocateCapeFleet();
  // Whatever the check answers: the computer is never asked, and what cannot land is lost.
  Game.CheckAirUnits();
  Game.RemoveStrandedAirUnits();
}

void TComputer::OperationsPhase(int mask) {
  int passes = 0;
  do {
    SelectClasses(mask);
    Progress = false;
    // Fleets choose their landing targets afresh in every pass.
    for (int a = 1; a <= PlanCount; ++a)
      if (!Plans[a].Zone->IsLand()) {
        Plans[a].Target = nullptr;
        Plans[a].Staging = nullptr;
      }
    OperationsPass(mask);
    ++passes;
    KeepResponsive();
  } while (Progress && passes <= MaxRepeatedPasses);
}

void TComputer::OperationsPass(int mask) {
  const TGameState& gs = Game.State;
  // Tested once: costs paid during the pass may take the treasury below 1, or below 0.
  if (Game.Current().Resources < 1.0) return;
  for (int a = 1; a <= PlanCount; ++a) {
    TVexorTileBase& zone = *Plans[a].Zone;
    if (!zone.HasActive(mask) || ActiveMovesLeft(gs, zone) <= 0) continue;
    if (zone.HasActive(cmLand) && !zone.HasOwn(cmSea))
      PlanLandUnits(a, false);
    else if (zone.HasActive(cmSea))
      PlanSeaZone(a);
    else if (zone.HasActive(cmAir))
      PlanAirUnits(a);
  }
}

void TComputer::LandingPhase() {
  int passes = 0;
  do {
    SelectClasses(cmAir);
    Progress = false;
    for (int a = 1; a <= PlanCount; ++a) {
      TVexorTileBase& zone = *Plans[a].Zone;
      if (zone.HasActive(cmAir) && Tag[a] == 0) LandAirUnits(zone);
    }
    ++passes;
  } while (Progress && passes <= MaxRepeatedPasses);
}

void TComputer::SelectClasses(int mask) {
  for (int a = 1; a <= PlanCount; ++a) {
    // Troops aboard ships go with their ships.
    const bool ships = (mask & cmSea) && Plans[a].Zone->HasOwn(cmSea);
    for (int t = 0; t < UnitTypeCount; ++t) {
      if (InMask(t, mask) || (ships && ClassOfType(t) == ucLand))
        ActivateType(a, t);
      else
        ReserveType(a, t);
    }
  }
}

void TComputer::ActivateType(int a, int type) {
  TZonePlan& plan = Plans[a];
  TVexorTileBase& zone = *plan.Zone;
  if (zone.ReserveUnits[type] == 0) return;
  if (zone.ActiveUnits[type] == 0 || zone.ReserveMovesUsed[type] > zone.ActiveMovesUsed[type])
    zone.ActiveMovesUsed[type] = zone.ReserveMovesUsed[type];
  zone.ActiveUnits[type] = static_cast<int16_t>(zone.ActiveUnits[type] + zone.ReserveUnits[type]);
  zone.ReserveUnits[type] = 0;
  // A garrison held back this turn stays behind at every activation.
  if (plan.Hold) {
    const int k = std::min<int>(plan.Keep[type], zone.ActiveUnits[type]);
    plan.Keep[type] = static_cast<uint16_t>(k);
    zone.ActiveUnits[type] = static_cast<int16_t>(zone.ActiveUnits[type] - k);
    zone.ReserveUnits[type] = static_cast<int16_t>(k);
  }
}

void TComputer::ReserveType(int a, int type) {
  TVexorTileBase& zone = *Plans[a].Zone;
  if (zone.ActiveUnits[type] == 0) return;
  if (zone.ReserveUnits[type] == 0 || zone.ActiveMovesUsed[type] > zone.ReserveMovesUsed[type])
    zone.ReserveMovesUsed[type] = zone.ActiveMovesUsed[type];
  zone.ReserveUnits[type] = static_cast<int16_t>(zone.ReserveUnits[type] + zone.ActiveUnits[type]);
  zone.ActiveUnits[type] = 0;
}

void TComputer::PrepareStack(int a, int mask) {
  for (int t = 0; t < UnitTypeCount; ++t) {
    if (InMask(t, mask))
      ActivateType(a, t);
    else
      ReserveType(a, t);
  }
}

void TComputer::MarkDone(TVexorTileBase& zone, int mask) {
  for (int t = 0; t < UnitTypeCount; ++t)
    if (zone.ActiveUnits[t] > 0 && InMask(t, mask)) zone.ActiveMovesUsed[t] = UnitMovement(Game.State, t);
}

void TComputer::AddLog(const std::string& text) {
  if (!LogLines.empty() && LogLines.back() == text) return;
  LogLines.push_back(text);
  if (Log) Log->LogLine(text);
}

void TComputer::SpendResources(double cost) { Game.Current().Resources -= cost; }

}  // namespace vexor
