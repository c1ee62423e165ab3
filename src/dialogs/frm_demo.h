// The game demo's window: Play, Pause and Stop, the number of the move the
// demo made last and what it did. It stays beside the table, which keeps
// taking the player's clicks; a click on the table ends the demo.
#pragma once

#include "dialogs/advanced_form.h"

class QLabel;
class QToolButton;

namespace tablerun {

class TIniFile;
class TImageLibrary;

class TfrmDemo final : public C_TAdvancedForm {
  Q_OBJECT
 public:
  // `store`: where the window's place is kept; may be null.
  TfrmDemo(const TImageLibrary& library, bool xpStyle, TIniFile* store, QWidget* parent);

  void ShowMove(int number);
  void ShowDescription(const QString& text);
  // Play down while the demo plays; Pause down while it is paused.
  void ShowPlaying(bool playing);
  void ShowPaused(bool paused);

 signals:
  void playClicked();
  void pauseClicked();
  void stopClicked();
  // The window was closed or hidden: the demo ends.
  void closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void PlaceAtFirstShowing();

  TIniFile* store_;
  QToolButton* tbPlay_ = nullptr;
  QToolButton* tbPause_ = nullptr;
  QToolButton* tbStop_ = nullptr;
  QLabel* lblMove_ = nullptr;
  QLabel* lblDescription_ = nullptr;
  bool placed_ = false;
};

}  // namespace tablerun
