#include "engine/tutor/pointless_moves.h"

#include <optional>

#include "model/card.h"
#include "model/rule_slots.h"

namespace tablerun {
namespace {

// The card at `position` of tableau pile `pile` lies face up on a face-up card
// it fits by that pile's own building rule.
bool BuiltOnCardBelow(const TMoveLegality& legality, TPileRef pile, int position) {
  const TTableView& view = legality.View();
  if (position < 1) return false;
  const int below = view.CardAt(pile, position - 1);
  const int card = view.CardAt(pile, position);
  if (below <= 0 || view.IsFaceDown(below) || view.IsFaceDown(card)) return false;
  const TBuildCode code = fnBuildCode(view.Rule(rule::kTableauBuild + pile.entry));
  return legality.CheckBuild(below, card, legality.TableauRule(pile.entry, code, true));
}

// Every tableau pile of two or more cards with a face-up top is built at its top.
bool AllTopsBuilt(const TMoveLegality& legality) {
  const TTableView& view = legality.View();
  for (int i = 0; i < view.TableauPiles(); ++i) {
    const int count = view.Count(fnFila(i));
    if (count < 2 || view.IsFaceDown(view.Top(fnFila(i)))) continue;
    if (!BuiltOnCardBelow(legality, fnFila(i), count - 1)) return false;
  }
  return true;
}

// Where the games whose tableau takes stock cards by rank want a stock card:
// on a top card one rank higher, else on a higher one, else on the shortest pile.
std::optional<TPileRef> DesignatedPile(const TTableView& view, int card) {
  const int rank = fnCardRank(card);
  std::optional<TPileRef> higher;
  std::optional<TPileRef> shortest;
  for (int i = 0; i < view.TableauPiles(); ++i) {
    const TPileRef pile = fnFila(i);
    const int top = view.Top(pile);
    if (top > 0 && fnCardRank(top) == rank + 1) return pile;
    if (top > 0 && fnCardRank(top) > rank && !higher) higher = pile;
    if (!shortest || view.Count(pile) < view.Count(*shortest)) shortest = pile;
  }
  return higher ? higher : shortest;
}

bool TakesStockCardsByRank(int code) { return code >= 17 && code <= 19; }

}  // namespace

bool fnPointlessMove(const TMoveLegality& legality, int card, TPileRef to) {
  const TTableView& view = legality.View();
  const auto place = view.FindCard(card);
  if (!place) return false;
  const TPileRef from = place->pile;
  const int count = view.Count(from);
  const bool built = from.group == TPileGroup::Fila && BuiltOnCardBelow(legality, from, place->position);
  if (to.group == TPileGroup::Fila) {
    if (from.group == TPileGroup::Fila) {
      if (place->position == 0) return view.IsEmpty(to);
      return built && !AllTopsBuilt(legality);
    }
    if (from.group == TPileGroup::Mazzo && TakesStockCardsByRank(view.Rule(rule::kTableauBuild + to.entry)))
      return DesignatedPile(view, card) != to;
  }
  if (to.group == TPileGroup::Appogg && place->position == count - 1 && count >= 2)
    return built && !AllTopsBuilt(legality);
  return false;
}

}  // namespace tablerun
