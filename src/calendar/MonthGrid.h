#pragma once

#include <QWidget>

#include "calendar/DateSteps.h"

namespace calendar {

/// Pixel position of grid line `line` (0..cells) when `cells` equal cells share `pixels`
/// pixels; the closing line is the last pixel.
int gridLine(int line, int cells, int pixels);

/// Centre of cell `index` (1..cells) between its two grid lines, in pixels.
double cellCentre(int index, int cells, int pixels);

/// Width in device pixels of the selection outline: as thick as one pixel is at 96 dpi, on a
/// screen of logicalDpi whose windows Qt scales by deviceScale (at least 1).
int MarkPixels(double logicalDpi, double deviceScale);

/// The month grid of the calendar window: 7 weekday columns by 6 week rows with grid lines,
/// the day numbers centred in their cells (Sundays dark red, other days dark blue) and a
/// dark red outline around the selected day's cell. Everything is painted from the shown
/// month and the selected day, so after any repaint the outline is there exactly once.
/// It takes the focus by Tab and click; the arrow and page keys ask for a step of the
/// selection, every other key goes on to the window (Return for OK, Esc for Cancel).
class MonthGrid : public QWidget {
    Q_OBJECT
public:
    explicit MonthGrid(QWidget* parent = nullptr);

    /// Shows month m of year y with day selectedDay marked.
    void setMonth(int y, int m, int selectedDay);

    /// The screen's logical dpi, which sets the width of the selection outline (MarkPixels),
    /// drawn inside the cell from its grid lines in.
    void setScreenDpi(double logicalDpi);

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
    /// An arrow or page key asked to move the selection.
    void stepRequested(calendar::DateStep step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int columnLine(int units) const;
    int rowLine(int units) const;
    void trackPointer(QPointF position);
    int pointerCell() const;

    int year_ = 2000;
    int month_ = 1;
    int selectedDay_ = 1;
    double screenDpi_ = 96.0;
    int pointerCol_ = 0;
    int pointerRow_ = 0;
    bool pressed_ = false;
};

}  // namespace calendar
