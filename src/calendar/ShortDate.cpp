/*
 * Converts day numbers to and from the short date text of the default locale, and lists month
 * names in the language of the program's texts. Writing and reading go through one format string,
 * so both sides agree on the order and the width of the year.
 */
#include "calendar/ShortDate.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include "platform/Translation.h"

namespace calendar {

QString shortDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    static const QRegularExpression years(QStringLiteral("y+"));
    // A run of any length becomes four: M/d/yy turns into M/d/yyyy, and yyyy stays as it is.
    format.replace(years, QStringLiteral("yyyy"));
    return format;
}

QString shortDateText(DayNumber day) {
    const CivilDate date = CivilOf(day);
    return QLocale().toString(QDate(date.year, date.month, date.day), shortDateFormat());
}

std::optional<DayNumber> readShortDate(const QString& text) {
    const QString trimmed = text.trimmed();
    QDate date = QLocale().toDate(trimmed, shortDateFormat());
    if (!date.isValid()) {
        // Tried only after the locale's form has failed, so text valid in both takes the locale's
        // reading.
        date = QDate::fromString(trimmed, Qt::ISODate);
    }
    if (!date.isValid()) {
        return std::nullopt;
    }
    return MakeDay(date.year(), date.month(), date.day());
}

MonthNames localMonthNames() {
    MonthNames names;
    for (int m = 1; m <= 12; ++m) {
        names[std::size_t(m - 1)] =
            platform::shownLocale().monthName(m, QLocale::LongFormat).toStdString();
    }
    return names;
}

MonthNames localStandaloneMonthNames() {
    MonthNames names;
    for (int m = 1; m <= 12; ++m) {
        names[std::size_t(m - 1)] =
            platform::shownLocale().standaloneMonthName(m, QLocale::LongFormat).toStdString();
    }
    return names;
}

}  // namespace calendar
