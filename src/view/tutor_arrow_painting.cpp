#include "view/tutor_arrow_painting.h"

#include <QLineF>
#include <QPen>
#include <cmath>

namespace tablerun {
namespace {

constexpr int kShadowOffset = 4;
constexpr int kWidth = 4;
constexpr double kHeadLength = 35;
constexpr double kHeadAngle = 15;
const QColor kArrowColour(255, 240, 0);
const QColor kShadowColour(128, 128, 128);

void DrawArrow(QPainter& painter, const TTutorArrow& arrow, int offset) {
  const QPointF head(arrow.headX + offset, arrow.headY + offset);
  const QPointF tail(arrow.tailX + offset, arrow.tailY + offset);
  painter.drawLine(head, tail);
  // The head's two strokes lie along the shaft, 15 degrees either side, in whole degrees.
  const double shaft = std::round(QLineF(head, tail).angle());
  for (const double side : {-kHeadAngle, kHeadAngle}) {
    QLineF stroke = QLineF::fromPolar(kHeadLength, shaft + side);
    stroke.translate(head);
    painter.drawLine(stroke);
  }
}

}  // namespace

void fnPaintTutorArrow(QPainter& painter, const TTutorArrow& arrow) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kShadowColour, kWidth, Qt::DotLine, Qt::RoundCap));
  DrawArrow(painter, arrow, kShadowOffset);
  painter.setPen(QPen(kArrowColour, kWidth, Qt::SolidLine, Qt::RoundCap));
  DrawArrow(painter, arrow, 0);
  painter.restore();
}

QRect fnTutorArrowArea(const TTutorArrow& arrow) {
  const int reach = static_cast<int>(kHeadLength) + kWidth + kShadowOffset;
  return QRect(QPoint(arrow.headX, arrow.headY), QPoint(arrow.tailX, arrow.tailY))
      .normalized()
      .adjusted(-reach, -reach, reach, reach);
}

}  // namespace tablerun
