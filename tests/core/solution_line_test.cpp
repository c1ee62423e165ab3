// A winning line the solver found, beside the live game: "Show a legal move"
// follows it while the player does, the demo plays it to a win that is no
// player's, and a deal it proves lost is told apart from one it can win.
#include <gtest/gtest.h>

#include <memory>

#include "engine/end/game_won.h"
#include "solver/solution_line.h"
#include "solver/solver_apply.h"
#include "solver/winnable_deal.h"
#include "support/tutor_game.h"

namespace tablerun {
namespace {

using testing::kFreeCell;
using testing::TTutorGame;

constexpr TSolveBudget kBudget{.maxPositions = 200'000, .maxMilliseconds = 0};

TEST(SolutionLine, HintsFollowTheLineAndTheDemoPlaysItToAWinThatIsNoPlayersWin) {
  TTutorGame game(kFreeCell, "1");
  const TSolverStart start = fnCaptureSolverStart(game.state, game.session.executor);
  const TSolveResult result = fnSolve(start, kBudget, nullptr);
  ASSERT_EQ(result.verdict, TSolveVerdict::Won);
  ASSERT_GE(result.actions.size(), 2u);
  game.tutor.SetKnownMoves(
      fnSolutionMoves(game.state, game.session.executor, std::make_shared<const TSolutionLine>(start, result.actions)));
  const auto arrowOf = [&](const TSolverAction& action) {
    return fnSolverActionArrow(fnPileGeometry(game.state), action);
  };

  EXPECT_EQ(game.tutor.FindTutorMove(false).arrow, arrowOf(result.actions[0]));
  // The player makes that move: the next hint is the line's next action.
  game.tutor.EndTutor(true);
  ASSERT_TRUE(fnApplySolverAction(game.state, game.session.executor, result.actions[0]));
  EXPECT_EQ(game.tutor.FindTutorMove(false).arrow, arrowOf(result.actions[1]));
  game.tutor.EndTutor(true);
  EXPECT_EQ(game.state.mainGame.Get(entries::kStatisticsEligible), 1);

  game.tutor.StartDemo();
  std::size_t made = 0;
  while (made < result.actions.size() && game.tutor.DemoStep().found) ++made;
  EXPECT_EQ(made, result.actions.size() - 1);
  EXPECT_TRUE(fnIsGameWon(game.state));
  EXPECT_EQ(game.state.mainGame.Get(entries::kStatisticsEligible), 0) << "the demo made the winning move";
}

TEST(WinnableDeal, ABlockedDealIsProvedLostAndAPlayableOneIsNot) {
  TTutorGame game(kFreeCell, "1");
  EXPECT_FALSE(fnProvedUnwinnable(game.state, game.session.executor, kBudget));
  game.LayBlockedTable();
  EXPECT_TRUE(fnProvedUnwinnable(game.state, game.session.executor, kBudget));
}

}  // namespace
}  // namespace tablerun
