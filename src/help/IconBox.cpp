/*
 * Paints the help icon with drawing calls and shows it in a label that turns a left double-click
 * into a signal.
 */
#include "help/IconBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace help {

IconBox::IconBox(QWidget* parent) : QLabel(parent) {
    // Drawn once at 64 pixels; the label then stretches that pixmap to its own size.
    setPixmap(helpIcon(64));
    setScaledContents(true);
    setFocusPolicy(Qt::NoFocus);
}

void IconBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}

QPixmap helpIcon(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's pixels are undefined, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 32-unit grid: at size 64 the factor is 2, and the 20 by 26
    // cover becomes 40 by 52 pixels.
    painter.scale(size / 32.0, size / 32.0);
    // The book: a dark blue cover with light pages along its right edge.
    painter.setPen(QPen(QColor(0x00, 0x00, 0x40), 1.2));
    // Pages go first, so the cover, 3 units further left, leaves a strip of them showing.
    painter.setBrush(QColor(0xF0, 0xF0, 0xE0));
    painter.drawRoundedRect(QRectF(7.5, 3.5, 20, 26), 2, 2);
    painter.setBrush(QColor(0x00, 0x00, 0x90));
    painter.drawRoundedRect(QRectF(4.5, 2.5, 20, 26), 2, 2);
    painter.setPen(QPen(QColor(0xFF, 0xD0, 0x00), 1.5));
    painter.drawLine(QPointF(7.5, 4), QPointF(7.5, 27));
    // The question mark on the cover.
    QFont font = painter.font();
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0xFF, 0xD0, 0x00));
    painter.drawText(QRectF(8, 4, 16, 23), Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

}  // namespace help
