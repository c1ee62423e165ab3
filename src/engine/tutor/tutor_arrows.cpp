#include "engine/tutor/tutor_arrows.h"

#include <algorithm>
#include <vector>

namespace tablerun {
namespace {

int CentreX(const TRect& rect) { return (rect.left + rect.right) / 2; }
int CentreY(const TRect& rect) { return (rect.top + rect.bottom) / 2; }

// The strip of a fanned card that the cards above it leave in sight.
TRect VisiblePart(const TPileGeometry& geometry, TPileRef pile, int position) {
  const std::vector<TRect> rects = geometry.CardRects(pile);
  const auto at = static_cast<std::size_t>(position);
  if (position < 0 || at >= rects.size()) return geometry.TopRect(pile);
  TRect rect = rects[at];
  if (at + 1 < rects.size()) {
    const TRect& next = rects[at + 1];
    if (next.top > rect.top) rect.bottom = std::min(rect.bottom, next.top);
    if (next.left > rect.left) rect.right = std::min(rect.right, next.left);
  }
  return rect;
}

}  // namespace

TTutorArrow fnMoveArrow(const TPileGeometry& geometry, TPileRef from, int position, TPileRef to) {
  const TRect card = VisiblePart(geometry, from, position);
  const TRect place = geometry.TopRect(to);
  return {CentreX(place), CentreY(place), CentreX(card), CentreY(card)};
}

TTutorArrow fnTurnUpArrow(const TPileGeometry& geometry, TPileRef pile) {
  const TRect card = geometry.CardRect(pile, geometry.View().Count(pile) - 1);
  const int x = card.left + geometry.CardWidth() / 2;
  return {x, card.top + geometry.CardHeight() / 2, x, card.top + 2 * geometry.CardHeight()};
}

TTutorArrow fnPressArrow(const TPileGeometry& geometry, TPileRef pile) {
  const TRect card = geometry.CardRect(pile, 0);
  const int x = CentreX(card);
  const int y = CentreY(card);
  const int reach = 2 * geometry.CardWidth();
  return {x, y, card.left - reach >= 0 ? x - reach : x + reach, y};
}

}  // namespace tablerun
