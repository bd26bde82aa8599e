/*
 * Draws a label's text in a reduced font when it is too wide, worked out afresh at each paint, so
 * the label's own font stays unchanged.
 */
#include "platform/FitLabel.h"

#include <QPainter>

namespace platform {

QFont FitLabel::fittedFont() const {
    QFont font = this->font();
    const int room = contentsRect().width() - 2;
    const int needed = QFontMetrics(font).horizontalAdvance(text());
    // A font sized in pixels reports -1 points and is returned as it is. Otherwise, 12 points
    // needing 120 pixels with 90 free start at 9.
    if (needed <= room || room <= 0 || font.pointSizeF() <= 0) {
        return font;
    }
    // Shrink in steps until the text fits; metrics do not scale exactly with the size.
    double points = font.pointSizeF() * room / needed;
    font.setPointSizeF(points);
    while (points > 1.0 && QFontMetrics(font).horizontalAdvance(text()) > room) {
        points -= 0.25;
        font.setPointSizeF(points);
    }
    return font;
}

void FitLabel::paintEvent(QPaintEvent* event) {
    const QFont fitted = fittedFont();
    if (fitted == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(fitted);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()), text());
}

}  // namespace platform
