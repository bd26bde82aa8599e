#include "platform/WindowFrame.h"

#include <xcb/xcb.h>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

enum Atom {
    SupportingWmCheck,
    WmName,
    Utf8String,
    MotifHints,
    WindowType,
    TypeToolbar,
    TypeDialog,
    TypeNormal,
    AtomCount
};
using Atoms = std::array<xcb_atom_t, AtomCount>;

/// Asked for together, so they cost one round trip.
Atoms internAtoms(xcb_connection_t* connection) {
    constexpr std::array<std::string_view, AtomCount> names{"_NET_SUPPORTING_WM_CHECK",
                                                            "_NET_WM_NAME",
                                                            "UTF8_STRING",
                                                            "_MOTIF_WM_HINTS",
                                                            "_NET_WM_WINDOW_TYPE",
                                                            "_NET_WM_WINDOW_TYPE_TOOLBAR",
                                                            "_NET_WM_WINDOW_TYPE_DIALOG",
                                                            "_NET_WM_WINDOW_TYPE_NORMAL"};
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        cookies[i] =
            xcb_intern_atom(connection, 0, std::uint16_t(names[i].size()), names[i].data());
    }
    Atoms atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t name, xcb_atom_t type, std::uint32_t words) {
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, words), nullptr));
}

/// The name the running window manager gives itself; empty when there is none.
std::string windowManagerName(xcb_connection_t* connection, xcb_window_t window,
                              const Atoms& atom) {
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree) {
        return {};
    }
    const auto check =
        property(connection, tree->root, atom[SupportingWmCheck], XCB_ATOM_WINDOW, 1);
    if (!check || xcb_get_property_value_length(check.get()) != sizeof(xcb_window_t)) {
        return {};
    }
    const xcb_window_t wm = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    const auto name = property(connection, wm, atom[WmName], atom[Utf8String], 16);
    if (!name) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(name.get())),
            std::size_t(xcb_get_property_value_length(name.get()))};
}

/// Openbox 3.6 takes no notice of the Motif hints for its minimise and maximise buttons: it
/// leaves them out only for a toolbar's window type. So under Openbox the window is typed a
/// toolbar (then a dialog, for those who do not know that). Openbox reads the type when the
/// window is mapped and again whenever the Motif hints change, so these are written again too,
/// unchanged, after the type. Returns true when the window was typed so.
bool typeAsOpenboxToolbar(QWidget* window) {
    // Other platforms (offscreen among them) may answer for X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection =
        x11 != nullptr && QGuiApplication::platformName() == u"xcb" ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return false;
    }
    const auto id = xcb_window_t(window->winId());
    const Atoms atom = internAtoms(connection);
    if (windowManagerName(connection, id, atom) != "Openbox") {
        return false;
    }
    const std::array<xcb_atom_t, 3> types{atom[TypeToolbar], atom[TypeDialog], atom[TypeNormal]};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom[WindowType], XCB_ATOM_ATOM, 32,
                        std::uint32_t(types.size()), types.data());
    if (const auto hints = property(connection, id, atom[MotifHints], atom[MotifHints], 5);
        hints && hints->format == 32) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom[MotifHints],
                            atom[MotifHints], 32, hints->value_len,
                            xcb_get_property_value(hints.get()));
    }
    xcb_flush(connection);
    return true;
}

/// Sets the frame on the native window. Qt adds the window menu to a widget's flags wherever
/// there is a close button, so the native window's flags are set apart from the widget's.
bool applyFrame(QWidget* window) {
    if (QWindow* handle = window->windowHandle()) {
        const Qt::WindowFlags flags = dialogFrameFlags(handle->flags());
        if (flags != handle->flags()) {
            handle->setFlags(flags);
        }
    }
    return typeAsOpenboxToolbar(window);
}

/// A window's dialog frame: set again at every show, when the native window exists and is
/// not yet mapped (a widget gets its Show event then).
class DialogFrame : public QObject {
public:
    explicit DialogFrame(QWidget* window) : QObject(window) { setObjectName(kName); }
    static constexpr const char* kName = "dialogFrame";

    static bool on(const QWidget* window) {
        return window->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly) !=
               nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            if (applyFrame(window)) {
                // Openbox does not focus a new toolbar of a program that has another window
                // in front: ask for the focus, as a dialog gets it.
                QMetaObject::invokeMethod(window, &QWidget::activateWindow, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

Qt::WindowFlags dialogFrameFlags(Qt::WindowFlags flags) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    flags &= ~(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    return flags;
}

void installDialogFrame(QWidget* window) {
    if (window == nullptr || DialogFrame::on(window)) {
        return;
    }
    window->setWindowFlags(dialogFrameFlags(window->windowFlags()));
    window->installEventFilter(new DialogFrame(window));
}

void restoreDialogFrame(QWidget* window) {
    if (window != nullptr && DialogFrame::on(window)) {
        applyFrame(window);
    }
}

}  // namespace platform
