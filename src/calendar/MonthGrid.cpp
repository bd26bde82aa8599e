#include "calendar/MonthGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "calendar/DayNumber.h"
#include "calendar/MonthLayout.h"
#include "platform/Look.h"

namespace calendar {

namespace {

const QColor kDarkRed(128, 0, 0);
const QColor kDarkBlue(0, 0, 128);

}  // namespace

MonthGrid::MonthGrid(QWidget* parent) : QWidget(parent) {
    platform::setColors(this, qRgb(255, 255, 255), qRgb(0, 0, 0));
    setMouseTracking(true);
}

void MonthGrid::setMonth(int y, int m, int selectedDay) {
    year_ = y;
    month_ = m;
    selectedDay_ = selectedDay;
    update();
}

// Pixel column of the vertical line at x = units (0..7); the closing line at 7 is the last
// pixel column.
int MonthGrid::columnLine(int units) const {
    return std::min(width() - 1, units * width() / kGridColumns);
}

int MonthGrid::rowLine(int units) const {
    return std::min(height() - 1, units * height() / kGridRows);
}

QRect MonthGrid::cellOutline(int cell) const {
    const int col = CellColumn(cell);
    const int row = CellRow(cell);
    return QRect(QPoint(columnLine(col - 1), rowLine(row - 1)),
                 QPoint(columnLine(col), rowLine(row)));
}

void MonthGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0));
    for (int x = 0; x <= kGridColumns; ++x) {
        painter.drawLine(columnLine(x), 0, columnLine(x), height() - 1);
    }
    for (int y = 0; y <= kGridRows; ++y) {
        painter.drawLine(0, rowLine(y), width() - 1, rowLine(y));
    }

    // Day numbers in plain pixels of the two inks, never blended with the white ground.
    QFont digits = font();
    digits.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(digits);
    const QFontMetrics metrics(digits);
    const int days = DaysInMonth(year_, month_);
    for (int day = 1; day <= days; ++day) {
        const int cell = CellOfDay(year_, month_, day);
        painter.setPen(CellColumn(cell) == 1 ? kDarkRed : kDarkBlue);
        // The text's box centred on the cell's centre.
        const QRect box = cellOutline(cell);
        const QString text = QString::number(day);
        const double cx = (box.left() + box.right() + 1) / 2.0;
        const double cy = (box.top() + box.bottom() + 1) / 2.0;
        const QPointF topLeft(cx - metrics.horizontalAdvance(text) / 2.0,
                              cy - metrics.height() / 2.0);
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    }

    if (selectedDay_ >= 1 && selectedDay_ <= days) {
        painter.setPen(QPen(kDarkRed, 0));
        painter.setBrush(Qt::NoBrush);
        const QRect box = cellOutline(CellOfDay(year_, month_, selectedDay_));
        // drawRect of a w x h rectangle covers w + 1 by h + 1 pixels with a cosmetic pen.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

void MonthGrid::trackPointer(QPointF position) {
    const double x = position.x() * kGridColumns / std::max(1, width());
    const double y = position.y() * kGridRows / std::max(1, height());
    pointerCol_ = std::clamp(int(std::floor(x)), 0, kGridColumns - 1);
    pointerRow_ = std::clamp(int(std::floor(y)), 0, kGridRows - 1);
}

int MonthGrid::pointerCell() const {
    return pointerCol_ + 1 + pointerRow_ * kGridColumns;
}

void MonthGrid::mouseMoveEvent(QMouseEvent* event) {
    trackPointer(event->position());
    QWidget::mouseMoveEvent(event);
}

void MonthGrid::mousePressEvent(QMouseEvent* event) {
    trackPointer(event->position());
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void MonthGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The release that ends a double-click is no click of its own.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit cellClicked(pointerCell());
    }
}

void MonthGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    trackPointer(event->position());
    pressed_ = false;
    if (event->button() == Qt::LeftButton) {
        emit cellDoubleClicked(pointerCell());
    }
}

}  // namespace calendar
