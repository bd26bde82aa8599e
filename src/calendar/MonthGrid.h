#pragma once

#include <QWidget>

namespace calendar {

/// The month grid of the calendar window: 7 weekday columns by 6 week rows with grid lines,
/// the day numbers centred in their cells (Sundays dark red, other days dark blue) and a
/// dark red outline around the selected day's cell. Everything is painted from the shown
/// month and the selected day, so after any repaint the outline is there exactly once.
class MonthGrid : public QWidget {
    Q_OBJECT
public:
    explicit MonthGrid(QWidget* parent = nullptr);

    /// Shows month m of year y with day selectedDay marked.
    void setMonth(int y, int m, int selectedDay);

    int year() const { return year_; }
    int month() const { return month_; }
    int selectedDay() const { return selectedDay_; }

    /// Grid column 0..6 and row 0..5 under the mouse at the last mouse event over the grid.
    int pointerCol() const { return pointerCol_; }
    int pointerRow() const { return pointerRow_; }

    /// The pixel outline of a cell 1..42 (its grid lines included).
    QRect cellOutline(int cell) const;

signals:
    /// A click on a cell 1..42 (empty cells included: the window decides).
    void cellClicked(int cell);
    void cellDoubleClicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int columnLine(int units) const;
    int rowLine(int units) const;
    void trackPointer(QPointF position);
    int pointerCell() const;

    int year_ = 2000;
    int month_ = 1;
    int selectedDay_ = 1;
    int pointerCol_ = 0;
    int pointerRow_ = 0;
    bool pressed_ = false;
};

}  // namespace calendar
