// How near a position looks to a win, from what every game shares: cards
// home, cards still face down, empty piles, cards lying in sequence by their
// pile's own build rule, and the stock still to come. Higher is nearer.
#pragma once

#include "engine/state/tablerun_state.h"

namespace tablerun {

int fnPositionScore(const TTablerunState& state);

}  // namespace tablerun
