// The moves the tutor pointed at lately, so that it neither points at the
// same move twice in a row nor at a move that takes one of them back.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "model/pile_names.h"

namespace tablerun {

// A card's move as the tutor remembers it: the reserves count as one place,
// and a card from anywhere but the waste, a tableau pile or a reserve comes
// from nowhere that a move could take it back to.
struct TTutorMove {
  int card = 0;
  std::optional<TPileRef> from;
  TPileRef to;

  friend bool operator==(const TTutorMove&, const TTutorMove&) = default;
};

TTutorMove fnTutorMove(int card, TPileRef from, TPileRef to);
// A destination as the tutor remembers it.
TPileRef fnTutorPlace(TPileRef pile);

class TTutorHistory {
 public:
  static constexpr std::size_t kLength = 30;

  // The oldest move gives way beyond kLength.
  void Add(const TTutorMove& move);
  // The move itself, or its reverse, was pointed at.
  bool Holds(const TTutorMove& move) const;
  const TTutorMove* Last() const { return moves_.empty() ? nullptr : &moves_.back(); }
  bool Empty() const { return moves_.empty(); }
  void Clear() { moves_.clear(); }
  void KeepLast();

 private:
  std::deque<TTutorMove> moves_;
};

}  // namespace tablerun
