// "Deal only winnable games": a deal the solver proves unwinnable within a
// short budget is dealt again with another number before the player sees it.
// Games the solver cannot decide so quickly keep their deal.
#pragma once

#include "engine/session/play_commands.h"
#include "solver/solver.h"

namespace tablerun {

inline constexpr TSolveBudget kWinnableDealBudget{.maxPositions = 200'000, .maxMilliseconds = 300};
// At most this many deals are looked at before one is kept whatever it is.
inline constexpr int kWinnableDealTries = 12;

// The dealt game, as the player will find it once the deal shows.
bool fnProvedUnwinnable(const TTablerunState& state, const TMoveExecutor& executor, const TSolveBudget& budget);

// fnDealGame with a new number; a deal proved unwinnable is put away unshown
// and unrecorded, and another number dealt.
TCurrentGame fnDealWinnableGame(TPlaySession& session, const TLayoutMetrics& metrics, bool& autoplaySwitch,
                                bool otherGame);

}  // namespace tablerun
