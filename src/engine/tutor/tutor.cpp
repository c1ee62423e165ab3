#include "engine/tutor/tutor.h"

#include "engine/end/score.h"
#include "engine/tutor/pointless_moves.h"
#include "model/main_game_entries.h"
#include "model/rule_slots.h"

namespace tablerun {
namespace {

// A reserve or tableau fanned this way shows only its top card.
constexpr int kStackedFan = 3;

}  // namespace

TTutor::TTutor(TTablerunState& state, TMoveExecutor& executor, TPlayMoves& moves)
    : state_(state), executor_(executor), moves_(moves) {
  executor_.SetTutorHooks({
      .checkMove = [this](int card, bool single, TPileRef to) { return CheckMove(card, single, to); },
      .turnUpHint = [this](int tableauIndex) { TurnUpHint(tableauIndex); },
      .stockHint = [this] { return StockHint(); },
      .agreesWithSuggestion = [this](int card, TPileRef to) { return AgreesWithSuggestion(card, to); },
      .afterAction = [this] { ResetHistory(false); },
  });
}

TTutorFinding TTutor::FindTutorMove(bool demo) {
  if (!state_.runtime.Flag(TRuntimeFlag::GameInProgress) || state_.mainGame.Get(entries::kCardInHand) != 0) return {};
  if (Mode() != 0) EndTutor(false);
  if (!demo) SetEntry(entries::kTutorMode, 1);
  SetEntry(entries::kTutorTicks, 0);
  finding_ = {};
  finding_.found = TakeKnownMove(demo) || Search();
  // Suggesting moves nothing but the fills; the demo plays.
  fnUpdateScore(state_);
  if (finding_.found) {
    SetEntry(entries::kTutorChecking, 1);
    return finding_;
  }
  if (demo) {
    finding_.description = kEndOfDemo;
  } else {
    SetEntry(entries::kTutorMode, 0);
    state_.screen.ShowMessage(TMessageKind::Information, kNoOtherMoves);
  }
  ResetHistory(true);
  return finding_;
}

bool TTutor::TakeKnownMove(bool demo) {
  const std::optional<TKnownMove> known = knownMoves_ ? knownMoves_() : std::nullopt;
  if (!known) return false;
  if (demo) {
    finding_.description = known->description;
    return known->make && known->make();
  }
  finding_.arrow = known->arrow;
  if (known->move) history_.Add(*known->move);
  return true;
}

bool TTutor::Search() {
  if (executor_.TutorAutoplayPass() || executor_.TutorAutoFill()) return true;
  const TTableView view(state_.table, state_.rules, state_.cards);
  const int waste = view.Top(kMazzoVis);
  if (waste > 0 && !view.IsFaceDown(waste) && state_.rules.Get(rule::kWasteFaceDown) == 0 &&
      moves_.ClickMove(waste, true, true, true)) {
    return true;
  }
  const bool reserveTopOnly = state_.rules.Get(rule::kReserveArrangement) == kStackedFan;
  for (int r = 0; r < view.Reserves(); ++r) {
    if (TryClickMoves(fnAppogg(r), reserveTopOnly, false)) return true;
  }
  const bool tableauTopOnly = state_.rules.Get(rule::kTableauArrangement) == kStackedFan;
  for (const bool toReserves : {false, true}) {
    for (int p = 0; p < view.TableauPiles(); ++p) {
      if (TryClickMoves(fnFila(p), tableauTopOnly, toReserves)) return true;
    }
  }
  return PressStock();
}

bool TTutor::TryClickMoves(TPileRef pile, bool topOnly, bool toReserves) {
  const TTableView view(state_.table, state_.rules, state_.cards);
  const int count = view.Count(pile);
  for (int position = topOnly ? count - 1 : 0; position < count; ++position) {
    const int card = view.CardAt(pile, position);
    if (card > 0 && moves_.ClickMove(card, true, true, toReserves)) return true;
  }
  return false;
}

bool TTutor::PressStock() {
  if (executor_.PressStock()) return true;
  // Turning the waste over takes a press and a release.
  return InDemo() && state_.mainGame.Get(entries::kStockPressed) != 0 && executor_.PressStock();
}

bool TTutor::CheckMove(int card, bool single, TPileRef to) {
  TMoveContext context = executor_.MoveContext(single);
  const TMoveLegality legality(state_.table, state_.rules, state_.cards, context);
  if (fnPointlessMove(legality, card, to)) return false;
  const TTableView& view = legality.View();
  const auto place = view.FindCard(card);
  if (!place) return false;
  const TTutorMove move = fnTutorMove(card, place->pile, to);
  // A second waste takes its cards whatever was shown before.
  if (to != kMazzoWaste && history_.Holds(move)) return false;
  history_.Add(move);
  if (InDemo()) {
    const bool oneCard = single || place->position == view.Count(place->pile) - 1;
    finding_.description = oneCard ? "Move a card" : "Move a group of cards";
  } else {
    finding_.arrow = fnMoveArrow(fnPileGeometry(state_), place->pile, place->position, to);
  }
  return true;
}

void TTutor::TurnUpHint(int tableauIndex) {
  if (InDemo()) {
    finding_.description = "Turn a card face up";
  } else {
    finding_.arrow = fnTurnUpArrow(fnPileGeometry(state_), fnFila(tableauIndex));
  }
}

bool TTutor::StockHint() {
  const TTableView view(state_.table, state_.rules, state_.cards);
  if (InDemo()) {
    finding_.description = view.IsEmpty(kMazzo) ? "Click to redeal" : "Click to turn up a card(s)";
    return true;
  }
  const TSnapshot table = Position();
  if (stockShownAt_ == table) return false;
  stockShownAt_ = table;
  const TPileGeometry geometry = fnPileGeometry(state_);
  const TPileRef stock = state_.rules.Get(rule::kStockShown) == 1 ? kMazzo : kMazzoVis;
  if (geometry.OnTable(stock)) finding_.arrow = fnPressArrow(geometry, stock);
  return true;
}

bool TTutor::AgreesWithSuggestion(int card, TPileRef to) const {
  const TTutorMove* last = history_.Last();
  if (!last || last->card != card) return true;
  return fnTutorPlace(to) == last->to;
}

void TTutor::StartDemo() {
  if (Mode() != 0) EndTutor(true);
  SetEntry(entries::kTutorMode, 3);
  demoTables_ = {Position()};
}

TTutorFinding TTutor::DemoStep() {
  if (!InDemo()) return {};
  // A game the demo won, or one given up meanwhile, ends it.
  TTutorFinding step = state_.runtime.Flag(TRuntimeFlag::GameInProgress) ? FindTutorMove(true) : TTutorFinding{};
  // A table shown before: the demo would go round in circles.
  if (step.found && !demoTables_.insert(Position()).second) {
    step = {.found = false, .arrow = std::nullopt, .description = kEndOfDemo};
    ResetHistory(true);
  }
  if (step.found) {
    SetEntry(entries::kTutorMoveNumber, state_.mainGame.Get(entries::kTutorMoveNumber) + 1);
  } else {
    SetEntry(entries::kTutorMode, 0);
    state_.screen.RequestRepaint();
  }
  return step;
}

bool TTutor::EndTutor(bool force) {
  const int mode = Mode();
  if (mode == 0 || (!force && mode != 1)) return false;
  SetEntry(entries::kTutorMode, 0);
  SetEntry(entries::kCardInHand, 0);
  state_.screen.RequestRepaint();
  return true;
}

bool TTutor::Tick() {
  if (Mode() != 1) return false;
  const int ticks = state_.mainGame.Get(entries::kTutorTicks) + 1;
  SetEntry(entries::kTutorTicks, ticks > 2 ? 0 : ticks);
  return ticks > 2 && EndTutor(false);
}

void TTutor::ResetHistory(bool all) {
  if (all) {
    history_.Clear();
    stockShownAt_.reset();
  } else if (!InDemo()) {
    history_.KeepLast();
  }
}

}  // namespace tablerun
