#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/Clipboard.h"

namespace platform {
class FallbackClipboard;
}

/// The clipboard the program watches, and what the user is told about it.
struct ClipboardChoice {
    std::unique_ptr<platform::Clipboard> clipboard;
    /// The selection (X11 PRIMARY, or Wayland's primary selection where the compositor offers
    /// it) beside the clipboard; null elsewhere.
    std::unique_ptr<platform::Clipboard> selection;
    /// Whether a mouse button is held, so a selection being dragged waits.
    std::function<bool()> buttonHeld;
    /// Said once after start: what the choice costs (empty when nothing), and more about it.
    QString notice, detail;
    /// The compositor's clipboard, which moves to the X11 one should the compositor end it
    /// (its switched() tells when); null for the other choices. It is `clipboard` itself.
    platform::FallbackClipboard* fallback = nullptr;
};

/// On a Wayland desktop whose compositor offers data-control, its own clipboard, so copies in
/// native programs are seen without the focus (the X11 one once the compositor's is lost); on
/// X11 (also through XWayland) the CLIPBOARD read on a connection of its own; elsewhere Qt's.
/// `mode` is the user's --clipboard choice; `qtArgs` may name the X display. Call once the
/// application object exists.
ClipboardChoice chooseClipboard(app::CommandLine::Clipboard mode,
                                const std::vector<std::string>& qtArgs);

/// Whether this is a Wayland session, where a window may never become minimised.
bool waylandSession();
