#include "solver/solution_line.h"

#include <algorithm>

#include "model/rule_slots.h"
#include "solver/scratch_game.h"
#include "solver/solver_apply.h"

namespace tablerun {
namespace {

std::string CurrentKey(const TTablerunState& state, const TMoveExecutor& executor) {
  return TScratchGame(fnCaptureSolverStart(state, executor)).Key();
}

std::string Description(const TTablerunState& state, const TSolverAction& action) {
  switch (action.kind) {
    case TSolverActionKind::CardMove: {
      const TTableView view(state.table, state.rules, state.cards);
      return action.position == view.Count(action.from) - 1 ? "Move a card" : "Move a group of cards";
    }
    case TSolverActionKind::TurnUp: return "Turn a card face up";
    case TSolverActionKind::StockPress:
      return state.table.Pile(kMazzo).empty() ? "Click to redeal" : "Click to turn up a card(s)";
  }
  return "";
}

}  // namespace

TSolutionLine::TSolutionLine(const TSolverStart& start, std::vector<TSolverAction> actions)
    : actions_(std::move(actions)) {
  TScratchGame game(start);
  for (const TSolverAction& action : actions_) {
    keys_.push_back(game.Key());
    game.Apply(action);
  }
}

std::optional<TSolverAction> TSolutionLine::NextAction(const TTablerunState& state,
                                                       const TMoveExecutor& executor) const {
  if (actions_.empty()) return std::nullopt;
  const auto at = std::find(keys_.begin(), keys_.end(), CurrentKey(state, executor));
  if (at == keys_.end()) return std::nullopt;
  return actions_[static_cast<std::size_t>(at - keys_.begin())];
}

TTutorArrow fnSolverActionArrow(const TPileGeometry& geometry, const TSolverAction& action) {
  switch (action.kind) {
    case TSolverActionKind::CardMove: return fnMoveArrow(geometry, action.from, action.position, action.to);
    case TSolverActionKind::TurnUp: return fnTurnUpArrow(geometry, action.from);
    case TSolverActionKind::StockPress: break;
  }
  const TPileRef stock = geometry.View().Rule(rule::kStockShown) == 1 ? kMazzo : kMazzoVis;
  return fnPressArrow(geometry, stock);
}

TKnownMoves fnSolutionMoves(TTablerunState& state, TMoveExecutor& executor, std::shared_ptr<const TSolutionLine> line) {
  return [&state, &executor, line]() -> std::optional<TKnownMove> {
    const std::optional<TSolverAction> action = line->NextAction(state, executor);
    if (!action) return std::nullopt;
    TKnownMove known{
        .move = std::nullopt,
        .arrow = fnSolverActionArrow(fnPileGeometry(state), *action),
        .description = Description(state, *action),
        .make = [&state, &executor, action = *action] { return fnApplySolverAction(state, executor, action); }};
    if (action->kind == TSolverActionKind::CardMove) known.move = fnTutorMove(action->card, action->from, action->to);
    return known;
  };
}

}  // namespace tablerun
