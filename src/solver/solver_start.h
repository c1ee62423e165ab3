// What a solve starts from: everything the legality test and the move
// executor read of a game in progress, copied on the window's thread so that
// the search can run on another one without touching the live game.
#pragma once

#include <string>

#include "config/config_record.h"
#include "engine/executor/executor.h"
#include "engine/history/table_state_lines.h"
#include "engine/state/tablerun_state.h"
#include "model/game_rules.h"
#include "model/main_game.h"

namespace tablerun {

struct TSolverStart {
  TGameRules rules;
  // The player's settings the executor reads (automatic turn-ups, sounds).
  TConfigRecord config;
  // The entries and the pile positions; the catalogue is left behind.
  TMainGame mainGame;
  TSnapshot table;
  int stockTurns = 0;
  // The executor's undo event log: its counts take part in legality.
  std::string eventLog;
  // A solution holds only under the Autoplay setting it was found with.
  bool autoplay = false;
};

TSolverStart fnCaptureSolverStart(const TTablerunState& state, const TMoveExecutor& executor);

}  // namespace tablerun
