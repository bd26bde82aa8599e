/*
 * Decides from the environment and Qt's options alone whether the windows have something to open
 * on. missingDisplay() picks the platform list, splits it with platformNames() and asks canOpen()
 * about the names; one that can open is enough. It connects to nothing, so a display that is named
 * but does not answer still passes.
 */
#include "app/DisplayCheck.h"

#include <algorithm>
#include <sstream>

#include "platform/TranslateMarker.h"

namespace app {

namespace {

/// The platform names in a list such as "wayland;xcb" or "xcb:nomitshm", without their options.
std::vector<std::string> platformNames(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream parts(list);
    std::string part;
    while (std::getline(parts, part, ';')) {
        // Without a colon find() gives npos, and substr() then keeps the whole part.
        part = part.substr(0, part.find(':'));
        if (!part.empty()) {
            names.push_back(part);
        }
    }
    return names;
}

/// The value of Qt's option `name` in the arguments passed to Qt, or "".
std::string qtOption(const std::vector<std::string>& qtArgs, const std::string& name) {
    // The arguments are pairs of name and value. Stepping by two keeps a value that looks like an
    // option from being taken for one.
    for (std::size_t i = 0; i + 1 < qtArgs.size(); i += 2) {
        if (qtArgs[i] == name) {
            return qtArgs[i + 1];
        }
    }
    return {};
}

bool canOpen(const std::string& platform, bool x11, bool wayland) {
    if (platform == "xcb") {
        return x11;
    }
    // The prefix also covers variants such as wayland-egl.
    if (platform.rfind("wayland", 0) == 0) {
        return wayland;
    }
    // offscreen, minimal, vnc, eglfs, linuxfb...: nothing to look for in the environment.
    return true;
}

}  // namespace

std::optional<MissingDisplay> missingDisplay(const std::vector<std::string>& qtArgs,
                                             const DisplayEnvironment& environment) {
    // A -display option stands in for DISPLAY.
    const bool x11 = !environment.display.empty() || !qtOption(qtArgs, "-display").empty();
    const bool wayland = !environment.waylandDisplay.empty();
    std::string chosen = qtOption(qtArgs, "-platform");
    // The option outranks QT_QPA_PLATFORM.
    if (chosen.empty()) {
        chosen = environment.qpaPlatform;
    }
    const std::vector<std::string> names = platformNames(chosen);
    // With no platform named, either display will do. For "wayland;xcb" with only DISPLAY set,
    // wayland fails and xcb passes, so nothing is missing.
    if (names.empty() ? x11 || wayland
                      : std::any_of(names.begin(), names.end(), [&](const auto& name) {
                            return canOpen(name, x11, wayland);
                        })) {
        return std::nullopt;
    }
    if (chosen.empty()) {
        return MissingDisplay{QT_TRANSLATE_NOOP("DisplayCheck",
                                                "no display to open the windows on: neither "
                                                "DISPLAY (an X server) nor WAYLAND_DISPLAY (a "
                                                "Wayland compositor) is set"),
                              {}};
    }
    // Names the list as it was given, options included.
    return MissingDisplay{QT_TRANSLATE_NOOP("DisplayCheck",
                                            "no display to open the windows on: neither DISPLAY "
                                            "(an X server) nor WAYLAND_DISPLAY (a Wayland "
                                            "compositor) is set for the platform '%1'"),
                          chosen};
}

}  // namespace app
