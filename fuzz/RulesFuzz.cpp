// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the rules reader: the computer player reading "RULES.TXT", then every rule it
// kept applied to a few targets.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "computer/ComputerPlayer.h"

using namespace vexor;

namespace {

bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

bool InWorld(const TWorld& world, const TVexorTileBase* zone) {
  if (!zone) return true;
  for (int i = 0; i < world.Count(); ++i)
    if (&world.Tile(i) == zone) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static THeadlessView view;
  static TGame game(view, 1);
  view.Messages.clear();
  const std::string path = fuzz::WriteInput("RULES.TXT", data, size);

  TComputer computer(game, path);

  // Every line that is not blank is a rule or is left out, all such lines in one warning
  // that names the file and counts them.
  size_t lines = 0;
  for (const std::string& line : RuleFileLines(std::string(reinterpret_cast<const char*>(data), size)))
    if (!Blank(line)) ++lines;
  fuzz::Require(view.Messages.size() <= 1, "more than one message for the rules file");
  size_t bad = 0;
  for (const TShownMessage& m : view.Messages) {
    fuzz::Require(m.Kind == TMsgKind::Warning && m.Text.rfind(path, 0) == 0,
                  "a rules message of another kind: " + m.Text);
    const std::string rest = m.Text.substr(path.size());
    if (rest.rfind(", line ", 0) == 0 && rest.find("is not a rule") != std::string::npos)
      bad = 1;
    else if (rest.rfind(": ", 0) == 0 && rest.find(" lines are not rules") != std::string::npos)
      bad = std::stoul(rest.substr(2));
    fuzz::Require(bad > 0, "a rules message that counts no line: " + m.Text);
  }
  fuzz::Require(computer.Rules.size() + bad == lines, "rules and bad lines do not add up to the lines of the file");
  for (const TRule& rule : computer.Rules) {
    fuzz::Require(rule.Nation < NationCount, "a rule for no nation");
    fuzz::Require(rule.Kind <= RuleFromZone, "a rule of no kind");
    fuzz::Require(std::isfinite(rule.Factor), "a rule with a factor that is no number");
    fuzz::Require(rule.ZoneName.size() <= MaxRuleZoneName, "a rule zone name too long");
    fuzz::Require(InWorld(game.World, rule.Zone) && InWorld(game.World, rule.Zone2), "a rule names a zone of no world");
  }

  // The rules at work: a few source and target pairs for every nation.
  for (int n = 0; n < NationCount; ++n) {
    game.State.CurrentNation = static_cast<TNation>(n);
    for (int a = 1; a <= PlanCount; a += 37)
      for (int b = 1; b <= PlanCount; b += 13) {
        computer.Plans[b].Score = 1.0;
        computer.ApplyRules(a, b);
      }
  }
  game.State.CurrentNation = nNaziGermany;
  return 0;
}
