#include "dialogs/frm_demo.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/ini_file.h"
#include "pictures/toolbar_icons.h"

namespace tablerun {
namespace {

constexpr const char* kSettings = "Settings";
constexpr const char* kLeftKey = "Tutor_Demo_Form_Left";
constexpr const char* kTopKey = "Tutor_Demo_Form_Top";
constexpr int kDefaultLeft = 10;
constexpr int kBottomGap = 15;

QToolButton* fnToolButton(QWidget* parent, const char* name, const char* hint, const QIcon& icon) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setIcon(icon);
  button->setIconSize(QSize(16, 16));
  button->setAutoRaise(true);
  return button;
}

}  // namespace

TfrmDemo::TfrmDemo(const TImageLibrary& library, bool xpStyle, TIniFile* store, QWidget* parent)
    : C_TAdvancedForm(parent), store_(store) {
  setObjectName("frmDemo");
  setWindowTitle("Game Demo");
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(false);

  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  tbPlay_ = fnToolButton(this, "tbPlay", "Play", fnMenuIcon(library, "MN_PLAY", xpStyle));
  tbPause_ = fnToolButton(this, "tbPause", "Pause", fnMenuIcon(library, "MN_PAUSE", xpStyle));
  tbStop_ = fnToolButton(this, "tbStop", "Stop", fnMenuIcon(library, "MN_STOP", xpStyle));
  tbPlay_->setCheckable(true);
  tbPause_->setCheckable(true);
  for (QToolButton* button : {tbPlay_, tbPause_, tbStop_}) bar->addWidget(button);
  bar->addStretch();
  layout->addLayout(bar);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Move number:", this), 0, 0);
  lblMove_ = new QLabel("0", this);
  lblMove_->setObjectName("lblMove");
  grid->addWidget(lblMove_, 0, 1);
  grid->addWidget(new QLabel("Description:", this), 1, 0);
  lblDescription_ = new QLabel(this);
  lblDescription_->setObjectName("lblDescription");
  lblDescription_->setMinimumWidth(fontMetrics().horizontalAdvance("Click to turn up a card(s)") + 8);
  grid->addWidget(lblDescription_, 1, 1);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);

  auto* close = new QPushButton("Close", this);
  close->setObjectName("btnClose");
  layout->addWidget(close, 0, Qt::AlignRight);

  connect(tbPlay_, &QToolButton::clicked, this, [this] {
    lblDescription_->setEnabled(true);
    emit playClicked();
  });
  connect(tbPause_, &QToolButton::clicked, this, [this] {
    lblDescription_->setEnabled(false);
    emit pauseClicked();
  });
  connect(tbStop_, &QToolButton::clicked, this, [this] {
    ShowPlaying(false);
    ShowPaused(false);
    emit stopClicked();
  });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmDemo::ShowMove(int number) { lblMove_->setText(QString::number(number)); }

void TfrmDemo::ShowDescription(const QString& text) { lblDescription_->setText(text); }

void TfrmDemo::ShowPlaying(bool playing) { tbPlay_->setChecked(playing); }

void TfrmDemo::ShowPaused(bool paused) { tbPause_->setChecked(paused); }

void TfrmDemo::showEvent(QShowEvent* event) {
  C_TAdvancedForm::showEvent(event);
  if (event->spontaneous()) return;
  ShowPlaying(false);
  ShowPaused(false);
  lblDescription_->clear();
  lblDescription_->setEnabled(true);
  ShowMove(0);
  PlaceAtFirstShowing();
}

void TfrmDemo::PlaceAtFirstShowing() {
  if (placed_) return;
  placed_ = true;
  adjustSize();
  // Low on the left of the main window, where it hides the least of the table.
  const QWidget* main = parentWidget();
  const int defaultTop = main ? main->frameGeometry().bottom() - frameGeometry().height() - kBottomGap : 100;
  QPoint at(kDefaultLeft, defaultTop);
  if (store_) {
    at = QPoint(static_cast<int>(store_->ReadInteger(kSettings, kLeftKey, at.x())),
                static_cast<int>(store_->ReadInteger(kSettings, kTopKey, at.y())));
  }
  // A place left on a screen that is gone is no place to show it.
  if (const QScreen* screen = QGuiApplication::screenAt(at + QPoint(20, 20)); !screen) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    at = QPoint(available.left() + kDefaultLeft, available.bottom() - frameGeometry().height() - kBottomGap);
  }
  move(at);
}

void TfrmDemo::hideEvent(QHideEvent* event) {
  C_TAdvancedForm::hideEvent(event);
  if (event->spontaneous()) return;
  if (store_) {
    store_->WriteInteger(kSettings, kLeftKey, pos().x());
    store_->WriteInteger(kSettings, kTopKey, pos().y());
  }
  emit closed();
}

}  // namespace tablerun
