#include "solver/solver_start.h"

namespace tablerun {

TSolverStart fnCaptureSolverStart(const TTablerunState& state, const TMoveExecutor& executor) {
  TSolverStart start;
  start.rules = state.rules;
  start.config = state.config;
  start.mainGame = state.mainGame;
  start.mainGame.Catalogue() = TCatalogue();
  start.table = fnTakeSnapshot(state.table, state.cards);
  start.stockTurns = executor.StockTurns();
  start.eventLog = executor.History().undoLog.Text();
  start.autoplay = executor.AutoplayActive();
  return start;
}

}  // namespace tablerun
