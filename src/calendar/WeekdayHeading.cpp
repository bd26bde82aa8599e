/*
 * Splits the label's text at blanks and paints the words itself, one per grid column, in place of
 * QLabel's own drawing.
 */
#include "calendar/WeekdayHeading.h"

#include <QFontMetricsF>
#include <QPainter>

#include "calendar/MonthGrid.h"
#include "calendar/MonthLayout.h"

namespace calendar {

QStringList WeekdayHeading::letters() const {
    // Runs of blanks count as one separator. Words beyond the last column are dropped; with fewer
    // words the columns on the right stay bare.
    return text().split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(0, kGridColumns);
}

void WeekdayHeading::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font(), this);
    const double baseline = (height() - metrics.height()) / 2.0 + metrics.ascent();
    const QStringList words = letters();
    for (int column = 1; column <= int(words.size()); ++column) {
        const QString& word = words[column - 1];
        // Centre what the eye sees: the letter's ink, not its advance with the side bearings.
        const QRectF ink = metrics.tightBoundingRect(word);
        // The ink's centre is measured from the drawing origin: ink from 1 to 9 under a column
        // centre of 50 starts at 45.
        const double left = cellCentre(column, kGridColumns, width()) - ink.center().x();
        painter.drawText(QPointF(left, baseline), word);
    }
}

}  // namespace calendar
