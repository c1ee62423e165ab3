// A game dealt and shown for the tutor and the solver: its session with the
// tutor, the messages it showed, and the moves "Show a legal move" walks through.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/session/play_commands.h"
#include "support/fake_clock.h"
#include "support/game_state.h"
#include "support/legality_table.h"

namespace tablerun::testing {

inline constexpr int kKlondike = 0;
inline constexpr int kFreeCell = 1;

struct TTutorGame : TGameState {
  TFakeClock clock;
  TPlaySession session{state, clock};
  TTutor& tutor = session.tutor;

  explicit TTutorGame(int code, const char* number = "7") {
    ChooseGame(code);
    state.config.Write(cfg::kGameNumber, number);
    bool autoplay = false;
    EXPECT_TRUE(fnDealGame(session, fnMaximisedWindowMetrics(1024, 768, 'B', 9), autoplay, true, 0).started);
    fnDealShown(session);
  }

  // Free cells full, every column topped by a red card, no Ace in sight.
  void LayBlockedTable() {
    TLegalityTable blocked;
    blocked.Lay(
        "Appogg1: KH | Appogg2: KD | Appogg3: KC | Appogg4: KS | Fila1: 5H | Fila2: 5D | Fila3: 7H | Fila4: 7D | "
        "Fila5: 9H | Fila6: 9D | Fila7: JH | Fila8: JD");
    for (int line = 0; line < kSnapshotLines; ++line)
      state.table.SetPile(fnSnapshotPile(line), blocked.table.Pile(fnSnapshotPile(line)));
  }

  TSnapshot Table() const { return fnTakeSnapshot(state.table, state.cards); }
  int Messages(const char* text) const {
    int count = 0;
    for (const auto& shown : screen.messages) count += shown.text == text ? 1 : 0;
    return count;
  }
  // Asks until "No other moves." and returns the moves shown, in order.
  std::vector<TTutorMove> SuggestAll() {
    std::vector<TTutorMove> shown;
    const int before = Messages(kNoOtherMoves);
    for (int asked = 0; asked < 200 && Messages(kNoOtherMoves) == before; ++asked) {
      const TTutorFinding finding = tutor.FindTutorMove(false);
      if (!finding.found) break;
      EXPECT_TRUE(finding.arrow.has_value());
      if (const TTutorMove* last = tutor.History().Last()) shown.push_back(*last);
    }
    EXPECT_EQ(Messages(kNoOtherMoves), before + 1);
    return shown;
  }
};

}  // namespace tablerun::testing
