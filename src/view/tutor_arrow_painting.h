// The tutor's arrow on the table: a yellow shaft and head over a dotted grey
// shadow, 4 pixels wide.
#pragma once

#include <QPainter>
#include <QRect>

#include "engine/tutor/tutor_arrows.h"

namespace tablerun {

void fnPaintTutorArrow(QPainter& painter, const TTutorArrow& arrow);
// Everything the arrow and its shadow cover.
QRect fnTutorArrowArea(const TTutorArrow& arrow);

}  // namespace tablerun
