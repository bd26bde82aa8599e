/*
 * Turns a text label into a clickable one by translating mouse events into clicked() and
 * hovered(), then handing each event on to QLabel.
 */
#include "platform/LabelButton.h"

#include <QMouseEvent>

#include "platform/AccessibleControls.h"

namespace platform {

LabelButton::LabelButton(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFocusPolicy(Qt::NoFocus);
    installAccessibleControls();  // a screen reader presses it instead
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void LabelButton::mouseMoveEvent(QMouseEvent* event) {
    emit hovered();
    QLabel::mouseMoveEvent(event);
}

void LabelButton::enterEvent(QEnterEvent* event) {
    emit hovered();
    QLabel::enterEvent(event);
}

}  // namespace platform
