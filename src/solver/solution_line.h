// A winning line the solver found, kept beside the live game: while the table
// is one of the line's positions, "Show a legal move" points at the line's
// next action and the demo makes it, so the player may follow the line,
// leave it and come back to it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/executor/executor.h"
#include "engine/pointer/pile_geometry.h"
#include "engine/tutor/tutor.h"
#include "solver/solver_action.h"
#include "solver/solver_start.h"

namespace tablerun {

class TSolutionLine {
 public:
  // Plays the actions from the start on a scratch copy to learn the position before each.
  TSolutionLine(const TSolverStart& start, std::vector<TSolverAction> actions);

  std::size_t Size() const { return actions_.size(); }
  // The line's action for the position the live game stands on.
  std::optional<TSolverAction> NextAction(const TTablerunState& state, const TMoveExecutor& executor) const;

 private:
  std::vector<std::string> keys_;  // the position before each action
  std::vector<TSolverAction> actions_;
};

// Where the tutor's arrow points for the action.
TTutorArrow fnSolverActionArrow(const TPileGeometry& geometry, const TSolverAction& action);

// The line as the tutor's known moves on the live game.
TKnownMoves fnSolutionMoves(TTablerunState& state, TMoveExecutor& executor, std::shared_ptr<const TSolutionLine> line);

}  // namespace tablerun
