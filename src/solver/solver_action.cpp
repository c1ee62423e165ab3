#include "solver/solver_action.h"

namespace tablerun {

std::string fnSolverScriptLine(const TSolverAction& action) {
  switch (action.kind) {
    case TSolverActionKind::CardMove:
      return "drag " + fnPileName(action.from) + " " + std::to_string(action.position + 1) + " " +
             fnPileName(action.to);
    // A press and release on the stock: a turn, a deal, or a redeal that waits for the release.
    case TSolverActionKind::StockPress: return "click " + fnPileName(kMazzo);
    // The top card of the pile is the one a click without a position presses.
    case TSolverActionKind::TurnUp: return "click " + fnPileName(action.from);
  }
  return "";
}

}  // namespace tablerun
