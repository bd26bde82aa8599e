#include "ClipboardChoice.h"

#include <QGuiApplication>
#include <cstdio>

#include "clip/Texts.h"
#include "platform/QtPlatform.h"
#include "platform/wayland/WaylandClipboard.h"
#include "platform/x11/X11Clipboard.h"

namespace {

/// The display Qt was told to use, if any (-display NAME among Qt's own options).
QByteArray displayOption(const std::vector<std::string>& qtArgs) {
    for (std::size_t i = 0; i + 1 < qtArgs.size(); ++i) {
        if (qtArgs[i] == "-display") {
            return QByteArray::fromStdString(qtArgs[i + 1]);
        }
    }
    return {};
}

std::unique_ptr<platform::Clipboard> x11OrQt(const std::vector<std::string>& qtArgs) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto x11 = platform::x11::X11Clipboard::open(displayOption(qtArgs))) {
            return x11;
        }
    }
    return std::make_unique<platform::QtClipboard>();
}

}  // namespace

bool waylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

ClipboardChoice chooseClipboard(app::CommandLine::Clipboard mode,
                                const std::vector<std::string>& qtArgs) {
    using Mode = app::CommandLine::Clipboard;
    ClipboardChoice choice;
    if (mode != Mode::X11 && (waylandSession() || mode == Mode::Wayland)) {
        QString whyNot;
        if (auto wayland = platform::WaylandClipboard::open(&whyNot)) {
            choice.selection = wayland->openSelection();
            // A Wayland client cannot see a button held over another program's window: there
            // the settle time alone tells a finished selection.
            choice.buttonHeld = [] { return false; };
            choice.clipboard = std::move(wayland);
            return choice;
        }
        if (mode == Mode::Wayland) {
            std::fprintf(stderr, "pastoro: no Wayland clipboard (%s); using the X11 one\n",
                         qPrintable(whyNot));
        }
        // GNOME and others without data-control: XWayland hands the clipboard over only while
        // one of the program's windows has the focus.
        if (waylandSession()) {
            choice.notice = clip::kWaylandFocusNotice;
            choice.detail = clip::kWaylandFocusDetail;
        }
    }
    choice.clipboard = x11OrQt(qtArgs);
    if (dynamic_cast<platform::x11::X11Clipboard*>(choice.clipboard.get()) != nullptr) {
        choice.selection = platform::x11::X11Clipboard::openSelection(displayOption(qtArgs));
        choice.buttonHeld = &platform::x11::X11Clipboard::buttonHeld;
    }
    return choice;
}
