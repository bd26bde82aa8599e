#pragma once

#include <QLabel>

namespace calendar {

/// The weekday letters over the month grid. It keeps its text ("  S      M    T ..." as the
/// window sets it) for readers of the label, and paints each blank-separated word of it
/// centred over one of the grid's seven columns, in the label's font and colour: blanks line
/// up with the columns only in a fixed-pitch font. The label spans the grid's width.
class WeekdayHeading : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList letters() const;
};

}  // namespace calendar
