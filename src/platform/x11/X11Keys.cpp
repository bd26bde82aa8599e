/*
 * Fetches the server's whole keyboard map anew at each call and searches it for a symbol, so a
 * changed layout counts from the next call on.
 */
#include "platform/x11/X11Keys.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform::x11keys {

std::uint8_t keycodeOf(xcb_connection_t* connection, std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // Both ends are included: keycodes 8 to 255 give 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(
            connection,
            xcb_get_keyboard_mapping(connection, setup->min_keycode, std::uint8_t(count)), nullptr),
        &std::free);
    if (!map) {
        return 0;
    }
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perCode = map->keysyms_per_keycode;
    for (int k = 0; k < count; ++k) {
        // The map is one flat array: with 7 symbols per key, the key at k = 2 starts at index 14.
        if (syms[k * perCode] == keysym) {
            return std::uint8_t(setup->min_keycode + k);
        }
    }
    return 0;
}

}  // namespace platform::x11keys
