// One action of a solution, in the terms the live game takes it: a card (with
// the cards above it, where the game moves groups) put on a pile, a press on
// the stock, or a face-down tableau top card turned up by a click.
#pragma once

#include <string>

#include "model/pile_names.h"

namespace tablerun {

enum class TSolverActionKind : unsigned char { CardMove, StockPress, TurnUp };

struct TSolverAction {
  TSolverActionKind kind = TSolverActionKind::CardMove;
  // CardMove: the card lifted, its pile and 0-based position from the bottom,
  // and where it goes. TurnUp: the tableau pile in `from`.
  int card = 0;
  TPileRef from{};
  int position = 0;
  TPileRef to{};

  friend bool operator==(const TSolverAction&, const TSolverAction&) = default;
};

// The pointer-script line that makes the action in the live game:
// "drag Fila3 5 Dest1", "click Mazzo", "click Fila2".
std::string fnSolverScriptLine(const TSolverAction& action);

}  // namespace tablerun
