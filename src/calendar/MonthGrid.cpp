#include "calendar/MonthGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "calendar/DayNumber.h"
#include "calendar/MonthGridAccess.h"
#include "calendar/MonthLayout.h"
#include "platform/Look.h"

namespace calendar {

namespace {

std::optional<DateStep> stepOfKey(int key) {
    switch (key) {
        case Qt::Key_Left:
            return DateStep::PreviousDay;
        case Qt::Key_Right:
            return DateStep::NextDay;
        case Qt::Key_Up:
            return DateStep::PreviousWeek;
        case Qt::Key_Down:
            return DateStep::NextWeek;
        case Qt::Key_PageUp:
            return DateStep::PreviousMonth;
        case Qt::Key_PageDown:
            return DateStep::NextMonth;
        default:
            return std::nullopt;
    }
}

}  // namespace

int gridLine(int line, int cells, int pixels) {
    return std::min(pixels - 1, line * pixels / std::max(1, cells));
}

double cellCentre(int index, int cells, int pixels) {
    return (gridLine(index - 1, cells, pixels) + gridLine(index, cells, pixels) + 1) / 2.0;
}

MonthGrid::MonthGrid(QWidget* parent) : QWidget(parent) {
    platform::setColors(this, platform::fromBgr(platform::kWhite),
                        platform::fromBgr(platform::kBlack));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    installMonthGridAccess();
}

void MonthGrid::setMonth(int y, int m, int selectedDay) {
    // The window may show the same month twice for one change (its year list follows): a
    // screen reader hears the day once.
    const bool changed = y != year_ || m != month_ || selectedDay != selectedDay_;
    year_ = y;
    month_ = m;
    selectedDay_ = selectedDay;
    update();
    if (changed) {
        announceSelectedDay(*this);
    }
}

void MonthGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Qt tells screen readers of the grid's focus after this handler: the selected day's cell
    // takes it over once that is said.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) {
                focusSelectedDay(*this);
            }
        },
        Qt::QueuedConnection);
}

int MarkPixels(double logicalDpi, double deviceScale) {
    return std::max(1, qRound(logicalDpi * deviceScale / 96.0));
}

void MonthGrid::setScreenDpi(double logicalDpi) {
    screenDpi_ = logicalDpi;
    update();
}

int MonthGrid::columnLine(int units) const {
    return gridLine(units, kGridColumns, width());
}

int MonthGrid::rowLine(int units) const {
    return gridLine(units, kGridRows, height());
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
        painter.setPen(QColor(
            platform::fromBgr(CellColumn(cell) == 1 ? platform::kDarkRed : platform::kDarkBlue)));
        // The text's box centred on the cell's centre.
        const QString text = QString::number(day);
        const double cx = cellCentre(CellColumn(cell), kGridColumns, width());
        const double cy = cellCentre(CellRow(cell), kGridRows, height());
        const QPointF topLeft(cx - metrics.horizontalAdvance(text) / 2.0,
                              cy - metrics.height() / 2.0);
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    }

    if (selectedDay_ >= 1 && selectedDay_ <= days) {
        // Counted in device pixels: where Qt scales the window (a device pixel ratio above 1),
        // the logical dpi stays 96 and a pen of one logical pixel would stay one device pixel.
        const double scale = painter.deviceTransform().m11();
        const double width = MarkPixels(screenDpi_, scale) / scale;
        // From the cell's grid lines inwards, clear of the neighbouring cells.
        const QRectF outer(cellOutline(CellOfDay(year_, month_, selectedDay_)));
        QPainterPath ring;
        ring.addRect(outer);
        ring.addRect(outer.adjusted(width, width, -width, -width));
        painter.fillPath(ring, QColor(platform::fromBgr(platform::kDarkRed)));
    }
}

void MonthGrid::keyPressEvent(QKeyEvent* event) {
    const std::optional<DateStep> step =
        event->modifiers() & ~Qt::KeypadModifier ? std::nullopt : stepOfKey(event->key());
    if (!step) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit stepRequested(*step);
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
