// The tutor: finds a useful legal move by trying what the player's own
// actions would do (an Autoplay pass, the fills, click moves, a press on the
// stock) and watching them through the executor's tutor hooks. "Show a legal
// move" points at the move without making it; the demo makes it. The window
// draws the arrow and paces the demo; nothing here waits.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/executor/executor.h"
#include "engine/history/table_state_lines.h"
#include "engine/pointer/play_moves.h"
#include "engine/state/tablerun_state.h"
#include "engine/tutor/tutor_arrows.h"
#include "engine/tutor/tutor_history.h"

namespace tablerun {

inline constexpr const char* kNoOtherMoves = "No other moves.";
inline constexpr const char* kEndOfDemo = "End of the Game Demo";

// What a search found, for the window to show.
struct TTutorFinding {
  bool found = false;
  std::optional<TTutorArrow> arrow;  // suggesting: where to point
  std::string description;           // the demo: what it did
};

// A move known from elsewhere (a solver's winning line) for the current
// table: where to point, what the demo says, and how to make it.
struct TKnownMove {
  std::optional<TTutorMove> move;  // a card's move, which click moves then follow
  std::optional<TTutorArrow> arrow;
  std::string description;
  std::function<bool()> make;
};
// Nothing when the table is not one the source knows.
using TKnownMoves = std::function<std::optional<TKnownMove>()>;

class TTutor {
 public:
  // Installs its hooks in the executor.
  TTutor(TTablerunState& state, TMoveExecutor& executor, TPlayMoves& moves);
  TTutor(const TTutor&) = delete;
  TTutor& operator=(const TTutor&) = delete;

  // One search, in the game in progress with no card in hand. Not demo: the
  // suggest mode points at the move found, or says there is none. A known
  // move comes before the search.
  TTutorFinding FindTutorMove(bool demo);
  void SetKnownMoves(TKnownMoves source) { knownMoves_ = std::move(source); }
  // The demo plays from the current position, one DemoStep at a time; it
  // ends when a step finds nothing or would bring back a table it showed.
  void StartDemo();
  TTutorFinding DemoStep();
  // Ends the demo or a suggestion on show; unless forced only a suggestion.
  // True when a mode ended.
  bool EndTutor(bool force);
  // The main timer's second: a suggestion shows for three. True when it ended now.
  bool Tick();
  // All: forget every move pointed at; otherwise, except in the demo, all but the last.
  void ResetHistory(bool all);
  // Whether the move goes where the standing suggestion points (a move of another card does).
  bool AgreesWithSuggestion(int card, TPileRef to) const;

  int Mode() const { return state_.mainGame.Get(entries::kTutorMode); }
  const TTutorHistory& History() const { return history_; }

 private:
  void SetEntry(TMainGameEntry entry, int value) { state_.mainGame.Set(entry, static_cast<int16_t>(value)); }
  bool InDemo() const { return Mode() == 3; }
  TSnapshot Position() const { return fnTakeSnapshot(state_.table, state_.cards); }
  // The tries in order; the first that finds something ends the search.
  bool Search();
  // Click moves of the pile's cards from the bottom up, or of its top card only.
  bool TryClickMoves(TPileRef pile, bool topOnly, bool toReserves);
  bool PressStock();
  bool TakeKnownMove(bool demo);
  // The hooks.
  bool CheckMove(int card, bool single, TPileRef to);
  void TurnUpHint(int tableauIndex);
  bool StockHint();

  TTablerunState& state_;
  TMoveExecutor& executor_;
  TPlayMoves& moves_;
  TTutorHistory history_;
  // What the hooks saw of the search's move.
  TTutorFinding finding_;
  // Suggesting, the stock is pointed at once per table.
  std::optional<TSnapshot> stockShownAt_;
  std::set<TSnapshot> demoTables_;
  TKnownMoves knownMoves_;
};

}  // namespace tablerun
