#include "solver/scratch_game.h"

#include "engine/end/game_won.h"
#include "engine/legality/legal_moves.h"
#include "model/main_game_entries.h"
#include "model/rule_slots.h"

namespace tablerun {
namespace {

// The family in which a click turns no card up.
constexpr int kFamilyNoClickTurnUp = 76;

// An event log with the counts the key keeps, in as few entries as they need.
std::string EventLogText(const TKeyCounters& counters) {
  std::string text;
  for (int n = 0; n < counters.tableauMovesLogged; ++n) text += "001,";
  for (int n = 0; n < counters.stockTurnsLogged; ++n) text += "002,";
  if (counters.drawLogged) text += "004,";
  return text;
}

}  // namespace

TScratchGame::TScratchGame(const TSolverStart& start) : layout_(start.rules) {
  state_.customGames.SetDataFolder("/nonexistent/");
  state_.rules = start.rules;
  state_.config = start.config;
  state_.mainGame = start.mainGame;
  state_.mainGame.Set(entries::kStockPressed, 0);
  state_.mainGame.Set(entries::kCardInHand, 0);
  fnRestoreSnapshot(state_.table, state_.cards, start.table);
  executor_.StartGame();
  executor_.SetStockTurns(start.stockTurns);
  // Switched before the game is in progress, so that switching plays nothing.
  executor_.SetAutoplay(start.autoplay);
  executor_.History().undoLog.SetText(start.eventLog);
  state_.runtime.SetFlag(TRuntimeFlag::GameInProgress, true);
  stockOnTable_ = !state_.mainGame.IsPileAbsent(kMazzo);
}

std::string TScratchGame::Key() const {
  const TEventLog& log = executor_.History().undoLog;
  const TKeyCounters counters{.redealRound = state_.mainGame.Get(entries::kRedealRound),
                              .moveCounter = state_.mainGame.Get(entries::kMoveCounter),
                              .familyValue = state_.mainGame.Get(entries::kFamilyScratch),
                              .stockTurns = executor_.StockTurns(),
                              .tableauMovesLogged = log.Count(TEventKind::TableauMove),
                              .stockTurnsLogged = log.Count(TEventKind::StockTurn),
                              .drawLogged = log.Count(TEventKind::Draw) > 0};
  return layout_.Key(state_.table, state_.cards, counters);
}

void TScratchGame::Restore(std::string_view key) {
  const TKeyCounters counters = layout_.Restore(key, state_.table, state_.cards);
  state_.mainGame.Set(entries::kRedealRound, static_cast<int16_t>(counters.redealRound));
  state_.mainGame.Set(entries::kMoveCounter, static_cast<int16_t>(counters.moveCounter));
  state_.mainGame.Set(entries::kFamilyScratch, static_cast<int16_t>(counters.familyValue));
  executor_.SetStockTurns(counters.stockTurns);
  TUndoHistory& history = executor_.History();
  history.Clear();
  if (counters.tableauMovesLogged != 0 || counters.stockTurnsLogged != 0 || counters.drawLogged)
    history.undoLog.SetText(EventLogText(counters));
}

std::vector<TSolverAction> TScratchGame::Actions() const {
  std::vector<TSolverAction> actions;
  for (const TCardMove& move : fnLegalMoves(state_.table, state_.rules, state_.cards, executor_.MoveContext(true))) {
    actions.push_back({.kind = TSolverActionKind::CardMove,
                       .card = move.card,
                       .from = move.from,
                       .position = move.position,
                       .to = move.to});
  }
  const TTableView view(state_.table, state_.rules, state_.cards);
  if (state_.rules.Get(rule::kFamily) != kFamilyNoClickTurnUp && state_.rules.Get(rule::kSingleClickMoves) != 1) {
    for (int i = 0; i < view.TableauPiles(); ++i) {
      const int top = view.Top(fnFila(i));
      if (top > 0 && view.IsFaceDown(top)) actions.push_back({.kind = TSolverActionKind::TurnUp, .from = fnFila(i)});
    }
  }
  if (stockOnTable_) actions.push_back({.kind = TSolverActionKind::StockPress});
  return actions;
}

bool TScratchGame::Apply(const TSolverAction& action) {
  switch (action.kind) {
    case TSolverActionKind::CardMove: return executor_.ExecuteMove(action.card, TPileMove{action.to});
    case TSolverActionKind::TurnUp: return executor_.TurnUp(action.from.entry);
    case TSolverActionKind::StockPress: {
      // As a click: a redeal marked by the press runs on the release.
      bool changed = executor_.PressStock();
      if (state_.mainGame.Get(entries::kStockPressed) != 0) {
        changed = executor_.ExecuteMove(1, TStockOperation{TStockAction::TurnToWaste}) || changed;
        state_.mainGame.Set(entries::kStockPressed, 0);
      }
      return changed;
    }
  }
  return false;
}

bool TScratchGame::Won() const { return fnIsGameWon(state_); }

}  // namespace tablerun
