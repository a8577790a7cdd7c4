/*
 * Paints the record mark as an antialiased red dot around the label's middle, without calling
 * QLabel's own painting, so a text or pixmap set on it is not drawn.
 */
#include "qLabels.h"

#include <QPainter>

void qRecordMarkLbl::paintEvent(QPaintEvent*)
{
    if (!isVisible()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.setBrush(QBrush(Qt::red, Qt::SolidPattern));
    const int cx = (width() - 1) / 2;
    const int cy = (height() - 1) / 2;
    // Inclusive corners (cx - 4, cy - 4) .. (cx + 3, cy + 3): an 8 x 8 box.
    painter.drawEllipse(QRect(QPoint(cx - 4, cy - 4), QPoint(cx + 3, cy + 3)));
}
