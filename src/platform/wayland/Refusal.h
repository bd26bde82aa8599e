#pragma once

#include <QString>

namespace platform::wayland {

/// Why the compositor's clipboard cannot be had.
struct Refusal {
    /// What to tell the user on the terminal.
    QString reason;
    /// A compositor answered but offers no data-control (GNOME): copies in Wayland programs
    /// reach Pastoro only through XWayland, on some desktops only while it has the focus.
    bool noDataControl = false;
};

}  // namespace platform::wayland
