#include "ClipboardChoice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

#include "clip/Texts.h"
#include "platform/FallbackClipboard.h"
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

std::unique_ptr<platform::Clipboard> x11OrQt(const QByteArray& display) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto x11 = platform::x11::X11Clipboard::open(display)) {
            return x11;
        }
    }
    return std::make_unique<platform::QtClipboard>();
}

/// The compositor's clipboard and primary selection, each moving to its X11 counterpart
/// when the compositor ends them.
void useWayland(ClipboardChoice& choice, std::unique_ptr<platform::WaylandClipboard> wayland,
                const QByteArray& display) {
    platform::WaylandClipboard& lost = *wayland;
    std::unique_ptr<platform::Clipboard> selection = wayland->openSelection();
    auto clipboard = std::make_unique<platform::FallbackClipboard>(
        std::move(wayland), [display] { return x11OrQt(display); });
    platform::FallbackClipboard* selectionFallback = nullptr;
    if (selection) {
        auto fallback = std::make_unique<platform::FallbackClipboard>(
            std::move(selection), [display]() -> std::unique_ptr<platform::Clipboard> {
                return platform::x11::X11Clipboard::openSelection(display);
            });
        selectionFallback = fallback.get();
        choice.selection = std::move(fallback);
    }
    platform::FallbackClipboard* fallback = clipboard.get();
    QObject::connect(&lost, &platform::WaylandClipboard::accessLost, fallback,
                     [fallback, selectionFallback](const QString& why) {
                         std::fprintf(stderr,
                                      "pastoro: the Wayland clipboard was lost (%s); "
                                      "using the X11 one\n",
                                      qPrintable(why));
                         if (selectionFallback != nullptr) {
                             selectionFallback->switchOver();
                         }
                         fallback->switchOver();
                     });
    // A Wayland client cannot see a button held over another program's window: there the
    // settle time alone tells a finished selection.
    choice.buttonHeld = [fallback] {
        return fallback->switchedOver() && platform::x11::X11Clipboard::buttonHeld();
    };
    choice.fallback = fallback;
    choice.clipboard = std::move(clipboard);
}

}  // namespace

bool waylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

ClipboardChoice chooseClipboard(app::CommandLine::Clipboard mode,
                                const std::vector<std::string>& qtArgs) {
    using Mode = app::CommandLine::Clipboard;
    ClipboardChoice choice;
    const QByteArray display = displayOption(qtArgs);
    if (mode != Mode::X11 && (waylandSession() || mode == Mode::Wayland)) {
        platform::wayland::Refusal whyNot;
        if (auto wayland = platform::WaylandClipboard::open(&whyNot)) {
            useWayland(choice, std::move(wayland), display);
            return choice;
        }
        if (mode == Mode::Wayland) {
            std::fprintf(
                stderr, "pastoro: %s\n",
                qPrintable(QCoreApplication::translate(
                               "ClipboardChoice", "no Wayland clipboard (%1); using the X11 one")
                               .arg(whyNot.reason)));
        }
        // GNOME and others without data-control: XWayland may hand the clipboard over only
        // while one of the program's windows has the focus. A compositor that is not there
        // at all costs nothing of the kind.
        if (whyNot.noDataControl) {
            choice.notice = clip::kWaylandFocusNotice;
            choice.detail = clip::kWaylandFocusDetail;
        }
    }
    choice.clipboard = x11OrQt(display);
    if (dynamic_cast<platform::x11::X11Clipboard*>(choice.clipboard.get()) != nullptr) {
        choice.selection = platform::x11::X11Clipboard::openSelection(display);
        choice.buttonHeld = &platform::x11::X11Clipboard::buttonHeld;
    }
    return choice;
}
