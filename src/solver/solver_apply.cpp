#include "solver/solver_apply.h"

#include "model/main_game_entries.h"

namespace tablerun {

bool fnApplySolverAction(TTablerunState& state, TMoveExecutor& executor, const TSolverAction& action) {
  switch (action.kind) {
    case TSolverActionKind::CardMove: return executor.ExecuteMove(action.card, TPileMove{action.to});
    case TSolverActionKind::TurnUp: return executor.TurnUp(action.from.entry);
    case TSolverActionKind::StockPress: {
      // As a click: a redeal marked by the press runs on the release.
      bool changed = executor.PressStock();
      if (state.mainGame.Get(entries::kStockPressed) != 0) {
        changed = executor.ExecuteMove(1, TStockOperation{TStockAction::TurnToWaste}) || changed;
        state.mainGame.Set(entries::kStockPressed, 0);
      }
      return changed;
    }
  }
  return false;
}

}  // namespace tablerun
