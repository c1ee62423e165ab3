#include "model/pile_groups.h"

#include "model/card.h"

namespace tablerun {

bool fnIsPileText(std::string_view text) {
  if (text.size() % 3 != 0) return false;
  for (std::size_t at = 0; at < text.size(); at += 3) {
    const auto code = fnParseCardText(text.substr(at, 3));
    if (!code || *code > kCardCount) return false;
  }
  return true;
}

std::string* TPileGroups::Find(TPileRef pile) {
  const int slot = Slot(pile);
  return slot < 0 ? nullptr : &piles_[static_cast<std::size_t>(slot)];
}

void TPileGroups::Clear() {
  for (auto& pile : piles_) pile.clear();
}

}  // namespace tablerun
