#include "solver/solver.h"

#include <algorithm>
#include <chrono>
#include <queue>
#include <string>
#include <unordered_set>

#include "solver/position_score.h"
#include "solver/scratch_game.h"

namespace tablerun {
namespace {

// A longer way to the same score is worth a little less.
constexpr int kScorePerDepth = 4;
// What a move that looks pointless costs in the order of the search.
constexpr int kPointlessPenalty = 200;
// How often the clock and the cancel flag are read, in expanded positions.
constexpr int kCheckEvery = 64;

struct TNode {
  std::string key;
  int parent;
  TSolverAction action;
  int depth;
};

struct TOpenEntry {
  int priority;
  int node;
  // Equal priorities: the newest first, which keeps a promising line going.
  bool operator<(const TOpenEntry& other) const {
    return priority != other.priority ? priority < other.priority : node < other.node;
  }
};

class TSearch {
 public:
  TSearch(const TSolverStart& start, const TSolveBudget& budget, const std::atomic<bool>* cancel)
      : game_(start), budget_(budget), cancel_(cancel), started_(std::chrono::steady_clock::now()) {}

  TSolveResult Run() {
    TSolveResult result;
    result.verdict = Search();
    if (result.verdict == TSolveVerdict::Won) result.actions = PathTo(static_cast<int>(nodes_.size()) - 1);
    result.positions = static_cast<std::int64_t>(nodes_.size());
    result.milliseconds = Elapsed();
    return result;
  }

 private:
  double Elapsed() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
  }

  bool OutOfBudget(int expanded) const {
    if (static_cast<std::int64_t>(nodes_.size()) >= budget_.maxPositions) return true;
    if (expanded % kCheckEvery != 0) return false;
    if (cancel_ && cancel_->load(std::memory_order_relaxed)) return true;
    return budget_.maxMilliseconds > 0 && Elapsed() >= static_cast<double>(budget_.maxMilliseconds);
  }

  // True when the position is new.
  bool Add(const std::string& key, int parent, const TSolverAction& action, int depth) {
    if (!seen_.insert(game_.CanonicalHash(key)).second) return false;
    nodes_.push_back({key, parent, action, depth});
    return true;
  }

  TSolveVerdict Search() {
    laid_ = game_.Key();
    Add(laid_, -1, {}, 0);
    if (game_.Won()) return TSolveVerdict::Won;
    open_.push({0, 0});
    for (int expanded = 1; !open_.empty(); ++expanded) {
      if (OutOfBudget(expanded)) return TSolveVerdict::Undecided;
      const int parent = open_.top().node;
      open_.pop();
      if (Expand(parent)) return TSolveVerdict::Won;
    }
    return TSolveVerdict::Unwinnable;
  }

  // True when a child wins; it is then the last node.
  bool Expand(int parent) {
    const std::string parentKey = nodes_[static_cast<std::size_t>(parent)].key;
    const int depth = nodes_[static_cast<std::size_t>(parent)].depth + 1;
    game_.Restore(parentKey, laid_);
    laid_ = parentKey;
    std::vector<TSolverAction> actions = game_.Actions();
    const auto forced = std::find_if(actions.begin(), actions.end(),
                                     [this](const TSolverAction& action) { return game_.LosesNothing(action); });
    if (forced != actions.end()) actions = {*forced};
    std::vector<int> penalties;
    for (const TSolverAction& action : actions)
      penalties.push_back(game_.LooksPointless(action) ? kPointlessPenalty : 0);
    for (std::size_t n = 0; n < actions.size(); ++n) {
      const TSolverAction& action = actions[n];
      if (laid_ != parentKey) {
        game_.Restore(parentKey, laid_);
        laid_ = parentKey;
      }
      game_.Apply(action);
      laid_ = game_.Key();
      if (laid_ == parentKey || !Add(laid_, parent, action, depth)) continue;
      if (game_.Won()) return true;
      open_.push({fnPositionScore(game_.State()) * kScorePerDepth - depth - penalties[n],
                  static_cast<int>(nodes_.size()) - 1});
    }
    return false;
  }

  std::vector<TSolverAction> PathTo(int node) const {
    std::vector<TSolverAction> actions;
    for (; node > 0; node = nodes_[static_cast<std::size_t>(node)].parent)
      actions.push_back(nodes_[static_cast<std::size_t>(node)].action);
    std::reverse(actions.begin(), actions.end());
    return actions;
  }

  TScratchGame game_;
  const TSolveBudget budget_;
  const std::atomic<bool>* cancel_;
  const std::chrono::steady_clock::time_point started_;
  std::vector<TNode> nodes_;
  std::unordered_set<std::uint64_t> seen_;
  std::priority_queue<TOpenEntry> open_;
  // The key of the position on the scratch table.
  std::string laid_;
};

}  // namespace

const char* fnVerdictName(TSolveVerdict verdict) {
  switch (verdict) {
    case TSolveVerdict::Won: return "won";
    case TSolveVerdict::Unwinnable: return "unwinnable";
    case TSolveVerdict::Undecided: return "undecided";
  }
  return "";
}

TSolveResult fnSolve(const TSolverStart& start, const TSolveBudget& budget, const std::atomic<bool>* cancel) {
  return TSearch(start, budget, cancel).Run();
}

}  // namespace tablerun
