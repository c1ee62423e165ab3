// The four pile groups as pile lists: three-digit card codes, bottom card
// first, "000" for a hole.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/pile_names.h"

namespace tablerun {

// Whole three-digit codes from 000 (a hole) to the last joker.
bool fnIsPileText(std::string_view text);

class TPileGroups {
 public:
  // Empty for a reference outside the groups. Inline: every legality question reads piles.
  const std::string& Pile(TPileRef pile) const {
    static const std::string kNoPile;
    const int slot = Slot(pile);
    return slot < 0 ? kNoPile : piles_[static_cast<std::size_t>(slot)];
  }
  // Nullptr for a reference outside the groups.
  std::string* Find(TPileRef pile);

  void Clear();

 private:
  static constexpr int kPileCount = fnPileGroupSize(TPileGroup::Mazzo) + fnPileGroupSize(TPileGroup::Dest) +
                                    fnPileGroupSize(TPileGroup::Fila) + fnPileGroupSize(TPileGroup::Appogg);
  static constexpr int Slot(TPileRef pile) {
    if (!fnIsPileRef(pile)) return -1;
    switch (pile.group) {
      case TPileGroup::Mazzo: return pile.entry;
      case TPileGroup::Dest: return fnPileGroupSize(TPileGroup::Mazzo) + pile.entry;
      case TPileGroup::Fila: return fnPileGroupSize(TPileGroup::Mazzo) + fnPileGroupSize(TPileGroup::Dest) + pile.entry;
      case TPileGroup::Appogg:
        return fnPileGroupSize(TPileGroup::Mazzo) + fnPileGroupSize(TPileGroup::Dest) +
               fnPileGroupSize(TPileGroup::Fila) + pile.entry;
    }
    return -1;
  }

  std::array<std::string, kPileCount> piles_;
};

}  // namespace tablerun
