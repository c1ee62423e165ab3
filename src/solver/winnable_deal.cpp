#include "solver/winnable_deal.h"

#include "model/main_game_entries.h"

namespace tablerun {

bool fnProvedUnwinnable(const TTablerunState& state, const TMoveExecutor& executor, const TSolveBudget& budget) {
  TSolverStart start = fnCaptureSolverStart(state, executor);
  // Once shown, the deal's Autoplay and fills play as they will for the player.
  start.mainGame.Set(entries::kDealShown, 1);
  return fnSolve(start, budget, nullptr).verdict == TSolveVerdict::Unwinnable;
}

TCurrentGame fnDealWinnableGame(TPlaySession& session, const TLayoutMetrics& metrics, bool& autoplaySwitch,
                                bool otherGame) {
  TCurrentGame current = fnDealGame(session, metrics, autoplaySwitch, otherGame, 2);
  for (int tries = 1; current.started && tries < kWinnableDealTries &&
                      fnProvedUnwinnable(session.state, session.executor, kWinnableDealBudget);
       ++tries) {
    // Never shown, the deal is no game of the player's.
    session.state.runtime.SetFlag(TRuntimeFlag::GameInProgress, false);
    current = fnDealGame(session, metrics, autoplaySwitch, false, 2);
  }
  return current;
}

}  // namespace tablerun
