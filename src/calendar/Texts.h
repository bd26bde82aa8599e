#pragma once

#include <QString>

#include "platform/Text.h"

namespace calendar {

// The calendar's own texts.
inline constexpr platform::Text kDefaultTitle{
    "calendar", QT_TRANSLATE_NOOP("calendar", "Calendar Date Selection")};

// The replies the calendar and its special days dialog leave in the exchange.
inline const QString kCancelReply = QStringLiteral("CANCEL");
inline const QString kSpecialDaysCancelReply = QStringLiteral("Cancel");

}  // namespace calendar
