// The window that stands while the solver searches: a busy bar, the seconds
// spent and Cancel. The main window stays drawn behind it.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "dialogs/advanced_form.h"

class QLabel;

namespace tablerun {

class TfrmSolving final : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmSolving(QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* lblTime_ = nullptr;
  QElapsedTimer elapsed_;
  QTimer clock_;
};

}  // namespace tablerun
