#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the environment offers the windows.
struct DisplayEnvironment {
    std::string qpaPlatform;     ///< QT_QPA_PLATFORM ("" when unset)
    std::string display;         ///< DISPLAY
    std::string waylandDisplay;  ///< WAYLAND_DISPLAY
};

/// Why the windows cannot open: one line in English (translated where it is shown, in the
/// context "DisplayCheck"), with %1 for the platform chosen when one was.
struct MissingDisplay {
    const char* text;
    std::string platform;
};

/// Why the windows cannot open, or nothing when a platform can: an X server, a Wayland
/// compositor, or a platform named by -platform (in `qtArgs`) or QT_QPA_PLATFORM that needs no
/// display (offscreen, minimal, vnc, ...). Checked before Qt is started, which aborts with a
/// core dump when its platform has nothing to connect to.
std::optional<MissingDisplay> missingDisplay(const std::vector<std::string>& qtArgs,
                                             const DisplayEnvironment& environment);

}  // namespace app
