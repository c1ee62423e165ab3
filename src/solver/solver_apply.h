// Makes one action of a solution on a game: the solver's scratch copy and the
// live game take it the same way.
#pragma once

#include "engine/executor/executor.h"
#include "engine/state/tablerun_state.h"
#include "solver/solver_action.h"

namespace tablerun {

// False when the game refused the action.
bool fnApplySolverAction(TTablerunState& state, TMoveExecutor& executor, const TSolverAction& action);

}  // namespace tablerun
