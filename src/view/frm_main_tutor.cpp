// The main window's part in the tutor: "Show a legal move" draws the arrow
// the tutor found, and the demo window paces the demo's moves on a timer so
// that each move's cards land before the next is chosen.
#include "dialogs/frm_demo.h"
#include "engine/session/play_commands.h"
#include "view/frm_main.h"
#include "view/table_area.h"

namespace tablerun {
namespace {

constexpr int kDemoFirstWait = 200;
constexpr int kDemoMoveWait = 500;
// How often the demo looks whether the cards of its last move have landed.
constexpr int kFlightPoll = 40;

}  // namespace

void TfrmMain::mnuTutorSuggestMoveClick() {
  if (demo_ && demo_->isVisible()) demo_->hide();
  const TTutorFinding finding = session_.tutor.FindTutorMove(false);
  // The fills the search makes are real moves.
  TableChanged();
  table_->SetTutorArrow(finding.arrow);
  fnEndIfWon(session_);
}

void TfrmMain::EndTutorSuggestion() {
  if (session_.tutor.EndTutor(false)) table_->SetTutorArrow(std::nullopt);
}

TfrmDemo& TfrmMain::DemoWindow() {
  if (demo_) return *demo_;
  demo_ = new TfrmDemo(library_, xpStyle_, state_.store.get(), this);
  demoTimer_.setSingleShot(true);
  connect(&demoTimer_, &QTimer::timeout, this, &TfrmMain::DemoStep);
  connect(demo_, &TfrmDemo::playClicked, this, &TfrmMain::PlayDemo);
  connect(demo_, &TfrmDemo::pauseClicked, this, [this] {
    StopDemo();
    demo_->ShowPaused(true);
  });
  connect(demo_, &TfrmDemo::stopClicked, this, &TfrmMain::StopDemo);
  connect(demo_, &TfrmDemo::closed, this, &TfrmMain::StopDemo);
  return *demo_;
}

void TfrmMain::mnuTutorDemoClick() {
  TfrmDemo& demo = DemoWindow();
  if (demo.isVisible()) return;
  demo.show();
  if (!state_.runtime.Flag(TRuntimeFlag::GameInProgress)) DealAndShow(false);
  PlayDemo();
}

void TfrmMain::PlayDemo() {
  if (!demo_ || !state_.runtime.Flag(TRuntimeFlag::GameInProgress)) {
    if (demo_) demo_->ShowPlaying(false);
    return;
  }
  table_->FinishFlights();
  table_->SetTutorArrow(std::nullopt);
  session_.tutor.StartDemo();
  demo_->ShowPlaying(true);
  demo_->ShowPaused(false);
  demo_->ShowMove(state_.mainGame.Get(entries::kTutorMoveNumber));
  demoTimer_.start(kDemoFirstWait);
}

void TfrmMain::DemoStep() {
  if (table_->Flying()) {
    demoTimer_.start(kFlightPoll);
    return;
  }
  const TTutorFinding step = session_.tutor.DemoStep();
  TableChanged();
  if (demo_) {
    if (!step.description.empty()) demo_->ShowDescription(QString::fromStdString(step.description));
    demo_->ShowMove(state_.mainGame.Get(entries::kTutorMoveNumber));
  }
  fnEndIfWon(session_);
  if (step.found && session_.tutor.Mode() == 3 && state_.runtime.Flag(TRuntimeFlag::GameInProgress)) {
    demoTimer_.start(kDemoMoveWait);
    return;
  }
  StopDemo();
}

void TfrmMain::StopDemo() {
  demoTimer_.stop();
  if (session_.tutor.EndTutor(true)) table_->SetTutorArrow(std::nullopt);
  if (demo_) demo_->ShowPlaying(false);
}

}  // namespace tablerun
