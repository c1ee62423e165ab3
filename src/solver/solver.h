// The solver: a best-first search over the positions of any game the rule
// record describes, played through the same legality test and move executor
// as the live game, on a scratch copy captured from it (solver_start.h).
//
// From the window: capture on the window's thread, solve on another with a
// cancel flag, then make each action of a win on the live game (a card move
// as TMoveExecutor::ExecuteMove(card, TPileMove{to}); a stock press and a
// turn-up as the pointer's click on the stock or the pile) or feed
// fnSolverScriptLine's lines to fnPlayScriptLine.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/solver_action.h"
#include "solver/solver_start.h"

namespace tablerun {

struct TSolveBudget {
  // Distinct positions reached, the start included.
  std::int64_t maxPositions = 2'000'000;
  // 0: no time limit.
  std::int64_t maxMilliseconds = 0;
};

enum class TSolveVerdict {
  Won,         // the actions win from the start
  Unwinnable,  // every reachable position was searched
  Undecided,   // a budget ran out or the search was cancelled
};

struct TSolveResult {
  TSolveVerdict verdict = TSolveVerdict::Undecided;
  std::vector<TSolverAction> actions;
  std::int64_t positions = 0;
  double milliseconds = 0;
};

// "won", "unwinnable", "undecided".
const char* fnVerdictName(TSolveVerdict verdict);

// `cancel` may be null; another thread sets it to stop the search.
TSolveResult fnSolve(const TSolverStart& start, const TSolveBudget& budget, const std::atomic<bool>* cancel);

}  // namespace tablerun
