// Where the tutor looks over the engine's shoulder: in a tutor mode (TMainGame
// entry 114 not 0) the moves the engine is about to make are shown to it
// first. It may refuse a move; in suggest mode (1) an accepted move is only
// pointed at, not made, and in demo mode (3) it is made.
#pragma once

#include <functional>

#include "model/pile_names.h"

namespace tablerun {

struct TTutorHooks {
  // A card (with the cards above it unless `single`) about to go onto `to`;
  // false refuses it.
  std::function<bool(int card, bool single, TPileRef to)> checkMove;
  // A face-down top card of tableau pile i about to be turned up.
  std::function<void(int tableauIndex)> turnUpHint;
  // A press on the stock about to be made; false refuses it.
  std::function<bool()> stockHint;
  // A click move while a suggestion stands goes only where the tutor pointed.
  std::function<bool(int card, TPileRef to)> agreesWithSuggestion;
  // A player's action (or the demo's) has ended, with its automatic moves.
  std::function<void()> afterAction;
};

enum class TTutorAnswer { Make, Refuse, ShowOnly };

}  // namespace tablerun
