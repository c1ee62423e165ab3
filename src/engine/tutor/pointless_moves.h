// Legal moves the tutor does not suggest because they lead nowhere: a card
// already built on its pile sent elsewhere while some pile is untidy, a whole
// pile moved into an empty one, and a stock or waste card sent past the pile
// its game designates.
#pragma once

#include "engine/legality/move_legality.h"
#include "engine/state/table_view.h"

namespace tablerun {

bool fnPointlessMove(const TMoveLegality& legality, int card, TPileRef to);

}  // namespace tablerun
