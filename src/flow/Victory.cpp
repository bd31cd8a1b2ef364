// SPDX-License-Identifier: GPL-3.0-or-later
// The victory test at each turn start and what follows a victory.
#include "flow/Victory.h"

#include "flow/Events.h"
#include "flow/Game.h"
#include "model/Messages.h"
#include "model/Random.h"
#include "model/Real48.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {
// Decides a victory from the last record in ValueHistory and handles what follows. VictoryStatus
// picks the side from the Axis total, and HandleVictory takes that status, scores it through
// AllianceScore and returns whether play goes on. With no history, the status is undecided and the
// score is 0.
constexpr int VichyPenalty = 250;
constexpr int TurnPenalty = 25;

bool AskYes(TGame& game, TMsg message) {
  return game.View.ShowMessage(Message(message), TMsgKind::Confirmation, TMsgButtons::YesNo) == TMsgResult::Yes;
}
}  // namespace

int VictoryStatus(const TGameState& gs) {
  if (gs.ValueHistory.empty()) return VictoryUndecided;
  const THistoryRecord& r = gs.ValueHistory.back();
  // Only the Axis total counts: 40 or less gives sideAllies, 41 to 119 stays undecided, and 70 +
  // 35 + 15 = 120 gives sideAxis.
  const int axis = r[nNaziGermany] + r[nJapanOld] + r[nItaly];
  if (axis <= AlliedVictoryLimit) return sideAllies;
  if (axis >= AxisVictoryLimit) return sideAxis;
  return VictoryUndecided;
}

int32_t AllianceScore(const TGameState& gs, TSide alliance) {
  if (gs.ValueHistory.empty()) return 0;
  const THistoryRecord& r = gs.ValueHistory.back();
  const double allied = gs.Nations[nUSA].ProductionFactor;
  const double axis = gs.Nations[nNaziGermany].ProductionFactor;
  int held = 0;
  double factor = 0;
  if (alliance == sideAllies) {
    held = r[nUSA] + r[nUK] + r[nUSSR] + r[nFrance];
    factor = (axis + 10.0) - allied;
  } else {
    held = r[nNaziGermany] + r[nItaly] + r[nJapanOld];
    factor = (allied + 10.0) - axis;
  }
  // With factors of 3 for nUSA and 5 for nNaziGermany, Allies holding 50 get (5 + 10 - 3) * 50 *
  // 10 = 6000; on turn 10 the turn penalty leaves 5750.
  int64_t score = Trunc(RoundToReal48(factor) * held * 10.0);
  if (alliance == sideAxis && gs.HasEvent(evVichyGovernment)) score -= VichyPenalty;
  return ClampInt32(score - int64_t{TurnPenalty} * gs.Turn);
}

bool HandleVictory(TGame& game, int status) {
  TGameState& gs = game.State;
  if ((status != sideAllies && status != sideAxis) || gs.ValueHistory.empty()) return true;
  THighScores& gallery = game.HighScores;
  gallery.LoadHighScores(game.Paths.HighScoreFile, game.View);
  game.View.ShowMessage(
      Message(status == sideAllies ? TMsg::AlliesHave : TMsg::AxisHas) + Message(TMsg::VictoryConditions),
      TMsgKind::Information, TMsgButtons::Ok);
  gallery.RecordAllianceScore(game.View, AllianceScore(gs, status), status);
  const THistoryRecord& r = gs.ValueHistory.back();
  for (int n = 0; n < NationCount; ++n)
    if (NationSide(gs, static_cast<TNation>(n), true) == status)
      gallery.RecordNationalBest(game.View, static_cast<TNation>(n), r[n]);
  // Saved before the question, so the scores are recorded even when the player stops here.
  gallery.SaveHighScores(game.Paths.HighScoreFile, game.View);
  if (!AskYes(game, TMsg::ContinueAfterVictory)) {
    gallery.CloseButton = TGalleryClose::Default;
    return false;
  }
  gs.FreeForAll = AskYes(game, TMsg::FreeForAll);
  gallery.CloseButton = TGalleryClose::Plain;
  gs.VictoryCheckOff = true;
  return true;
}

}  // namespace vexor
