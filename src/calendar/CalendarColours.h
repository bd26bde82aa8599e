#pragma once

#include <cstdint>

namespace calendar {

// Colours only the calendar's windows use, written as &H00BBGGRR like platform/Look.h's.
inline constexpr std::uint32_t kDarkRed = 0x000080;   // headings, Sundays, the selection mark
inline constexpr std::uint32_t kDarkBlue = 0x800000;  // the other days, column headings

}  // namespace calendar
