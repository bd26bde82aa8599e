#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace platform::x11keys {

inline constexpr std::uint32_t kControlL = 0xffe3;
inline constexpr std::uint32_t kShiftL = 0xffe1;
inline constexpr std::uint32_t kLetterV = 0x0076;
inline constexpr std::uint32_t kInsert = 0xff63;

/// The first key whose unshifted symbol is keysym on the server's keyboard map; 0 for none.
std::uint8_t keycodeOf(xcb_connection_t* connection, std::uint32_t keysym);

}  // namespace platform::x11keys
