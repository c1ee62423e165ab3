#include "tool/solve_command.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/text.h"
#include "engine/session/play_session.h"
#include "engine/state/clock.h"
#include "solver/solver.h"
#include "tool/tool_game.h"

namespace tablerun {
namespace {

constexpr const char* kUsage =
    "usage: tablerun-tool solve CODE NUMBER [GAMES.DAT] [--budget-ms N] [--max-positions N] [--script]\n"
    "       tablerun-tool solve CODE --deals A-B [GAMES.DAT] [--budget-ms N] [--max-positions N]\n"
    "A win prints its actions as a script for \"tablerun-tool play CODE NUMBER\"; the verdict lines start\n"
    "with \"#\", which play skips, so the whole output pipes into play. --script prints the actions alone.\n";

struct TSolveArguments {
  std::vector<char*> positional;  // "solve", CODE, then NUMBER and GAMES.DAT as given
  TSolveBudget budget;
  bool scriptOnly = false;
  std::optional<std::pair<std::int64_t, std::int64_t>> deals;
};

std::optional<std::pair<std::int64_t, std::int64_t>> DealRange(std::string_view text) {
  const auto dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto first = fnParseInteger(std::string(text.substr(0, dash)));
  const auto last = fnParseInteger(std::string(text.substr(dash + 1)));
  if (!first || !last || *first < 1 || *last < *first) return std::nullopt;
  return std::make_pair(*first, *last);
}

std::optional<TSolveArguments> ParseArguments(int argc, char** argv) {
  TSolveArguments arguments;
  for (int at = 0; at < argc; ++at) {
    const std::string_view word = argv[at];
    if (word == "--script") {
      arguments.scriptOnly = true;
      continue;
    }
    if (!word.starts_with("--")) {
      arguments.positional.push_back(argv[at]);
      continue;
    }
    if (at + 1 >= argc) return std::nullopt;
    const char* value = argv[++at];
    if (word == "--deals") {
      arguments.deals = DealRange(value);
      if (!arguments.deals) return std::nullopt;
      continue;
    }
    const auto number = fnParseInteger(value);
    if (!number || *number < 1) return std::nullopt;
    if (word == "--budget-ms") {
      arguments.budget.maxMilliseconds = *number;
    } else if (word == "--max-positions") {
      arguments.budget.maxPositions = *number;
    } else {
      return std::nullopt;
    }
  }
  return arguments;
}

// Deals the game as "play" does, with the same session and so the same Autoplay setting.
struct TDealtGame {
  TToolGame game;
  std::optional<TPlaySession> session;
  TSystemClock clock;

  int Deal(std::vector<char*> positional) {
    if (const int status = game.Deal(static_cast<int>(positional.size()), positional.data(), kUsage); status != 0)
      return status;
    session.emplace(game.State(), clock);
    session->BeginGame();
    return 0;
  }

  TSolveResult Solve(const TSolveBudget& budget) {
    return fnSolve(fnCaptureSolverStart(game.State(), session->executor), budget, nullptr);
  }
};

int SolveOne(const TSolveArguments& arguments) {
  TDealtGame dealt;
  if (const int status = dealt.Deal(arguments.positional); status != 0) return status;
  const TSolveResult result = dealt.Solve(arguments.budget);
  if (!arguments.scriptOnly) {
    std::printf("# %s: %lld positions, %.0f ms\n", fnVerdictName(result.verdict),
                static_cast<long long>(result.positions), result.milliseconds);
  }
  if (result.verdict != TSolveVerdict::Won) return 0;
  if (!arguments.scriptOnly) std::printf("# moves: %zu\n", result.actions.size());
  for (const TSolverAction& action : result.actions) std::printf("%s\n", fnSolverScriptLine(action).c_str());
  return 0;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

int SolveRange(const TSolveArguments& arguments) {
  int counts[3] = {0, 0, 0};
  std::vector<double> times;
  double positions = 0;
  for (std::int64_t number = arguments.deals->first; number <= arguments.deals->second; ++number) {
    std::string text = std::to_string(number);
    std::vector<char*> positional = arguments.positional;
    positional.insert(positional.begin() + 2, text.data());
    TDealtGame dealt;
    if (const int status = dealt.Deal(positional); status != 0) return status;
    const TSolveResult result = dealt.Solve(arguments.budget);
    ++counts[static_cast<int>(result.verdict)];
    times.push_back(result.milliseconds);
    positions += static_cast<double>(result.positions);
    std::printf("%lld %s %lld %.1f\n", static_cast<long long>(number), fnVerdictName(result.verdict),
                static_cast<long long>(result.positions), result.milliseconds);
    std::fflush(stdout);
  }
  double total = 0;
  for (const double time : times) total += time;
  std::printf("won %d unwinnable %d undecided %d\n", counts[0], counts[1], counts[2]);
  std::printf("median %.1f ms, 95th percentile %.1f ms, %.0f positions per second\n", Percentile(times, 0.5),
              Percentile(times, 0.95), total > 0 ? positions * 1000 / total : 0);
  return 0;
}

}  // namespace

int fnSolveCommand(int argc, char** argv) {
  const auto arguments = ParseArguments(argc, argv);
  if (!arguments) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (arguments->deals) {
    if (arguments->scriptOnly || arguments->positional.size() < 2 || arguments->positional.size() > 3) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    return SolveRange(*arguments);
  }
  return SolveOne(*arguments);
}

}  // namespace tablerun
