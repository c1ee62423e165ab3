// Where the tutor's arrow points on the table: from a card to the place it
// should go, up at a face-down card to turn, or across at the stock to press.
#pragma once

#include "engine/pointer/pile_geometry.h"

namespace tablerun {

struct TTutorArrow {
  int headX = 0;
  int headY = 0;
  int tailX = 0;
  int tailY = 0;

  friend bool operator==(const TTutorArrow&, const TTutorArrow&) = default;
};

// From the visible part of the card at `position` of `from` to where the next
// card of `to` would lie.
TTutorArrow fnMoveArrow(const TPileGeometry& geometry, TPileRef from, int position, TPileRef to);
// Up at the pile's top card, from two card heights below it.
TTutorArrow fnTurnUpArrow(const TPileGeometry& geometry, TPileRef pile);
// Across at the pile, from two card widths beside it (from the right when the
// pile lies too near the table's left edge).
TTutorArrow fnPressArrow(const TPileGeometry& geometry, TPileRef pile);

}  // namespace tablerun
