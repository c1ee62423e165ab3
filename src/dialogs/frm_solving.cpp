#include "dialogs/frm_solving.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tablerun {

TfrmSolving::TfrmSolving(QWidget* parent) : C_TAdvancedForm(parent) {
  setObjectName("frmSolving");
  setWindowTitle("Solve");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Looking for a way to win from here...", this));
  auto* busy = new QProgressBar(this);
  busy->setObjectName("pbBusy");
  busy->setRange(0, 0);
  busy->setTextVisible(false);
  layout->addWidget(busy);
  lblTime_ = new QLabel(this);
  lblTime_->setObjectName("lblTime");
  layout->addWidget(lblTime_);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("btnCancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(cancel, 0, Qt::AlignRight);
  clock_.setInterval(250);
  connect(&clock_, &QTimer::timeout, this, [this] {
    lblTime_->setText(QString("%1 s").arg(static_cast<double>(elapsed_.elapsed()) / 1000.0, 0, 'f', 1));
  });
}

void TfrmSolving::showEvent(QShowEvent* event) {
  C_TAdvancedForm::showEvent(event);
  elapsed_.start();
  lblTime_->setText("0.0 s");
  clock_.start();
}

}  // namespace tablerun
