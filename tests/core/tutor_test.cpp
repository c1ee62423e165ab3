// The tutor: "Show a legal move" walks through the moves without making them
// and never points back along a move it showed; the demo plays until nothing
// is left; the moves it leaves out; a game the tutor played is no player's game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tutor/pointless_moves.h"
#include "support/legality_table.h"
#include "support/tutor_game.h"

namespace tablerun {
namespace {

using testing::TLegalityTable;
using testing::TTutorGame;

using testing::kFreeCell;
using testing::kKlondike;

TEST(Tutor, RepeatedRequestsWalkThroughTheMovesThenSayNoneAreLeftAndStartAgain) {
  TTutorGame game(kFreeCell);
  const TSnapshot dealt = game.Table();
  const std::vector<TTutorMove> first = game.SuggestAll();
  ASSERT_GE(first.size(), 2u);
  for (std::size_t i = 1; i < first.size(); ++i) EXPECT_FALSE(first[i] == first[i - 1]);
  EXPECT_EQ(game.Table(), dealt) << "suggesting moves nothing";
  EXPECT_EQ(game.tutor.Mode(), 0);
  EXPECT_TRUE(game.tutor.History().Empty());
  // The cycle starts again from the first move.
  EXPECT_EQ(game.SuggestAll(), first);
}

TEST(Tutor, AClickedSuggestionGoesWhereItPointsAndIsNeverTakenBack) {
  TTutorGame game(kFreeCell);
  ASSERT_TRUE(game.tutor.FindTutorMove(false).found);
  const TTutorMove suggested = *game.tutor.History().Last();
  ASSERT_TRUE(suggested.from.has_value());
  // The player's press ends the display; the click move follows the suggestion.
  EXPECT_TRUE(game.tutor.EndTutor(true));
  ASSERT_TRUE(game.session.pointer.Moves().ClickMove(suggested.card, true, true));
  const auto place = TTableView(game.state.table, game.state.rules, game.state.cards).FindCard(suggested.card);
  ASSERT_TRUE(place);
  EXPECT_EQ(fnTutorPlace(place->pile), suggested.to);
  for (const TTutorMove& move : game.SuggestAll()) {
    EXPECT_FALSE(move.card == suggested.card && move.from == suggested.to && move.to == *suggested.from)
        << "the suggested move taken back";
  }
}

TEST(Tutor, TheSuggestionShowsForThreeSecondsOfTheTimer) {
  TTutorGame game(kFreeCell);
  ASSERT_TRUE(game.tutor.FindTutorMove(false).found);
  EXPECT_FALSE(game.tutor.Tick());
  EXPECT_FALSE(game.tutor.Tick());
  EXPECT_TRUE(game.tutor.Tick());
  EXPECT_EQ(game.tutor.Mode(), 0);
  EXPECT_FALSE(game.tutor.Tick());
}

TEST(Tutor, TheStockIsPointedAtOnceATableAfterTheCardMoves) {
  TTutorGame game(kKlondike);
  const TTutorArrow stock = fnPressArrow(fnPileGeometry(game.state), kMazzo);
  std::vector<TTutorArrow> arrows;
  for (int asked = 0; asked < 100; ++asked) {
    const TTutorFinding finding = game.tutor.FindTutorMove(false);
    if (!finding.found) break;
    ASSERT_TRUE(finding.arrow.has_value());
    arrows.push_back(*finding.arrow);
  }
  ASSERT_FALSE(arrows.empty());
  EXPECT_EQ(arrows.back(), stock) << "the stock comes last";
  EXPECT_EQ(std::count(arrows.begin(), arrows.end(), stock), 1);
  EXPECT_EQ(game.Messages(kNoOtherMoves), 1);
}

TEST(TutorDemo, PlaysUntilNothingIsLeftAndTheGameIsNoPlayersGame) {
  TTutorGame game(kFreeCell);
  game.tutor.StartDemo();
  int moves = 0;
  TTutorFinding step;
  for (; moves < 400; ++moves) {
    step = game.tutor.DemoStep();
    if (!step.found) break;
    EXPECT_FALSE(step.description.empty());
  }
  EXPECT_GT(moves, 0);
  EXPECT_LT(moves, 400) << "the demo must end";
  EXPECT_EQ(game.tutor.Mode(), 0);
  EXPECT_EQ(game.state.mainGame.Get(entries::kTutorMoveNumber), moves);
  EXPECT_EQ(game.state.mainGame.Get(entries::kStatisticsEligible), 0);
  // Each move the demo made is one undo step.
  EXPECT_GE(game.session.executor.History().undo.Size(), moves);
}

TEST(TutorDemo, ABlockedTableEndsTheDemoAtOnce) {
  TTutorGame game(kFreeCell);
  game.LayBlockedTable();
  const TSnapshot before = game.Table();
  game.tutor.StartDemo();
  const TTutorFinding step = game.tutor.DemoStep();
  EXPECT_FALSE(step.found);
  EXPECT_EQ(step.description, kEndOfDemo);
  EXPECT_EQ(game.Table(), before);
  EXPECT_EQ(game.tutor.Mode(), 0);
  EXPECT_EQ(game.state.mainGame.Get(entries::kTutorMoveNumber), 0);
}

struct TPointlessRow {
  const char* rules;
  const char* piles;
  const char* card;
  const char* to;
  bool pointless;
};

TEST(PointlessMoves, BuiltCardsStayWholePilesKeepOutOfGapsStockCardsGoWhereTheirRankSays) {
  constexpr const char* kOtherColour = "tableau build*8=3";
  constexpr const char* kStockByRank = "tableau build*8=17";
  for (const TPointlessRow& row : std::initializer_list<TPointlessRow>{
           // 8H lies built on 9S; Fila3 is untidy (2C on 5D).
           {kOtherColour, "Fila1: 9S 8H | Fila2: 9C | Fila3: 5D 2C", "8H", "Fila2", true},
           {kOtherColour, "Fila1: 9S 8H | Fila2: 9C | Fila3: 5D 4C", "8H", "Fila2", false},
           {kOtherColour, "Fila1: 9S 8H | Fila3: 5D 2C", "8H", "Appogg1", true},
           {kOtherColour, "Fila1: 9S 8H | Fila3: 5D 4C", "8H", "Appogg1", false},
           {kOtherColour, "Fila1: 9H 8H | Fila2: 9C | Fila3: 5D 2C", "8H", "Fila2", false},  // not built
           {kOtherColour, "Fila1: 8H | Fila2: 9C", "8H", "Fila4", true},                     // a whole pile into a gap
           {kOtherColour, "Fila1: 8H | Fila2: 9C", "8H", "Fila2", false},
           {kStockByRank, "Mazzo_Vis: 7C | Fila1: 9H | Fila2: 8D | Fila3: KS", "7C", "Fila2", false},
           {kStockByRank, "Mazzo_Vis: 7C | Fila1: 9H | Fila2: 8D | Fila3: KS", "7C", "Fila1", true},
           {kStockByRank, "Mazzo_Vis: 7C | Fila1: 9H | Fila2: 3D | Fila3: KS", "7C", "Fila1", false},
           {kStockByRank, "Mazzo_Vis: 7C | Fila1: 2H 3H | Fila2: 4D | Fila3: 5S", "7C", "Fila4", false},  // shortest
       }) {
    TLegalityTable t;
    t.SetRules(row.rules);
    t.Lay(row.piles);
    const TMoveLegality legality(t.table, t.rules, t.cards, TMoveContext{});
    EXPECT_EQ(fnPointlessMove(legality, testing::CardCode(row.card), *fnParsePileName(row.to)), row.pointless)
        << row.piles << ": " << row.card << " to " << row.to;
  }
}

}  // namespace
}  // namespace tablerun
