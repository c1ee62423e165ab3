// The main window's part in solving: "Solve" searches on another thread while
// a small window with Cancel stands, then plays the winning line in the demo
// window (and keeps it for "Show a legal move") or says why there is none;
// "Deal only winnable games" deals again what the solver quickly proves lost.
#include <QAction>
#include <QThread>
#include <atomic>
#include <memory>

#include "dialogs/frm_demo.h"
#include "dialogs/frm_solving.h"
#include "solver/solution_line.h"
#include "solver/winnable_deal.h"
#include "view/frm_main.h"
#include "view/table_area.h"

namespace tablerun {
namespace {

// Long enough for the hard deals of most games, short enough to wait for.
constexpr TSolveBudget kSolveBudget{.maxPositions = 3'000'000, .maxMilliseconds = 30'000};

constexpr const char* kNoWin = "There is no way to win this game from here: every way on was tried.";
constexpr const char* kNoneFound = "No way to win was found in time. The game may still be won.";

}  // namespace

void TfrmMain::mnuSolveClick() {
  if (!state_.runtime.Flag(TRuntimeFlag::GameInProgress)) return;
  if (demo_ && demo_->isVisible()) demo_->hide();
  const TSolverStart start = fnCaptureSolverStart(state_, session_.executor);
  bool cancelled = false;
  const TSolveResult result = RunSolver(start, cancelled);
  if (cancelled) return;
  switch (result.verdict) {
    case TSolveVerdict::Won: {
      session_.tutor.SetKnownMoves(
          fnSolutionMoves(state_, session_.executor, std::make_shared<const TSolutionLine>(start, result.actions)));
      DemoWindow().show();
      PlayDemo();
      return;
    }
    case TSolveVerdict::Unwinnable: state_.screen.ShowMessage(TMessageKind::Information, kNoWin); return;
    case TSolveVerdict::Undecided: state_.screen.ShowMessage(TMessageKind::Information, kNoneFound); return;
  }
}

TSolveResult TfrmMain::RunSolver(const TSolverStart& start, bool& cancelled) {
  std::atomic<bool> cancel{false};
  TSolveResult result;
  TfrmSolving window(this);
  std::unique_ptr<QThread> search(QThread::create([&] { result = fnSolve(start, kSolveBudget, &cancel); }));
  connect(search.get(), &QThread::finished, &window, &QDialog::accept);
  search->start();
  cancelled = window.exec() == QDialog::Rejected;
  cancel = true;
  search->wait();
  return result;
}

void TfrmMain::mnuDealWinnableClick() { settings_.SetDealOnlyWinnable(Action("mnuDealWinnable")->isChecked()); }

TCurrentGame TfrmMain::DealGame(bool otherGame, int numberMode) {
  // A solution belongs to the deal it was found for.
  session_.tutor.SetKnownMoves({});
  if (numberMode == 2 && settings_.DealOnlyWinnable())
    return fnDealWinnableGame(session_, Metrics(), autoplaySwitch_, otherGame);
  return fnDealGame(session_, Metrics(), autoplaySwitch_, otherGame, numberMode);
}

}  // namespace tablerun
