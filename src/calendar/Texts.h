#pragma once

#include <QString>

namespace calendar {

// The calendar's own texts.
inline const QString kDefaultTitle = QStringLiteral("Calendar Date Selection");

// The replies the calendar and its special days dialog leave in the exchange.
inline const QString kCancelReply = QStringLiteral("CANCEL");
inline const QString kSpecialDaysCancelReply = QStringLiteral("Cancel");

}  // namespace calendar
