#pragma once

#include <QString>

namespace app {

/// The program's name and version: the main window's title at start and part of the titles
/// of the accessory windows and their message boxes.
inline const QString titleText = QStringLiteral("Pastoro 2.10");

/// Stem of the settings file (Pastoro.fil) and of the help file (Pastoro.hel).
inline const QString shortName = QStringLiteral("Pastoro");

/// Line end of every text file the program writes.
inline constexpr const char* CRLF = "\r\n";

/// Values the calendar window exchanges with the window that opened it.
struct CalendarExchange {
    QString calendarStartDate;  ///< short date text to start on; empty: today
    QString calendarTitle;      ///< window caption; empty: the default caption
    int calendarFirstYear = 1850;
    int calendarLastYear = 2050;
    QString calendarReply;  ///< short date text picked, or "CANCEL"
};

}  // namespace app
