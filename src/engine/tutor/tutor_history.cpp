#include "engine/tutor/tutor_history.h"

#include <algorithm>

#include "engine/state/table_view.h"

namespace tablerun {
TPileRef fnTutorPlace(TPileRef pile) { return pile.group == TPileGroup::Appogg ? fnAppogg(0) : pile; }

TTutorMove fnTutorMove(int card, TPileRef from, TPileRef to) {
  TTutorMove move{.card = card, .from = std::nullopt, .to = fnTutorPlace(to)};
  if (from == kMazzoVis || from.group == TPileGroup::Fila || from.group == TPileGroup::Appogg)
    move.from = fnTutorPlace(from);
  return move;
}

void TTutorHistory::Add(const TTutorMove& move) {
  moves_.push_back(move);
  if (moves_.size() > kLength) moves_.pop_front();
}

bool TTutorHistory::Holds(const TTutorMove& move) const {
  return std::any_of(moves_.begin(), moves_.end(), [&move](const TTutorMove& held) {
    if (held.card != move.card) return false;
    const bool reverse = held.from && move.from && *held.from == move.to && *move.from == held.to;
    return held == move || reverse;
  });
}

void TTutorHistory::KeepLast() {
  if (moves_.size() > 1) moves_.erase(moves_.begin(), moves_.end() - 1);
}

}  // namespace tablerun
