#pragma once

#include <QHash>
#include <memory>

#include "platform/Clipboard.h"
#include "platform/wayland/DataControl.h"
#include "platform/wayland/Refusal.h"
#include "platform/wayland/ServedContent.h"

namespace platform {

namespace wayland {
class ClipboardReads;
class WaylandConnection;
}  // namespace wayland

/// The clipboard of a Wayland session through a data-control protocol, on a connection of its
/// own: copies in any program are seen whether or not a Pastoro window has the focus. Every
/// transfer runs through a pipe handled from the event loop, so no program on the other end
/// can hold the window up.
class WaylandClipboard final : public Clipboard, private wayland::DataControlEvents {
    Q_OBJECT
public:
    using Part = wayland::ServedContent::Part;

    /// Connects when the session offers a clipboard Pastoro can use: a compositor at
    /// $WAYLAND_DISPLAY with a seat and ext-data-control-v1 or wlr-data-control-unstable-v1.
    /// Otherwise null, with the reason in `whyNot` (when given). Call from the thread whose
    /// event loop is to serve it. Nothing is reported before start().
    static std::unique_ptr<WaylandClipboard> open(wayland::Refusal* whyNot = nullptr);
    ~WaylandClipboard() override;

    void start() override;
    bool setText(const QString& text) override;
    QString text() const override { return QString::fromUtf8(known_); }

    /// Puts a content made of `parts` on the clipboard, most wanted type first, as other
    /// programs may (a password manager's secret mark beside the text, for instance).
    bool offer(const QList<Part>& parts);

    /// The protocol in use, e.g. "zwlr_data_control_manager_v1 version 2".
    QString protocol() const;

    /// The primary selection, read the same way on this connection and never set (setText
    /// refuses); null when the compositor does not report it. Must not outlive this object.
    std::unique_ptr<Clipboard> openSelection();

signals:
    /// The newest content set here was replaced by another (or the clipboard was cleared).
    void ownContentReplaced();
    /// The compositor went away or ended clipboard access: nothing more is seen or set here.
    /// `why` says which, for the user.
    void accessLost(const QString& why);

private:
    explicit WaylandClipboard(std::unique_ptr<wayland::WaylandConnection> connection);
    bool setUp(wayland::Refusal* whyNot);
    wayland::DataControl& control() const;
    bool usable() const;

    void offerIntroduced(wl_proxy* offer) override;
    void typeOffered(wl_proxy* offer, const char* type) override;
    void clipboardSelected(wl_proxy* offer) override;
    void primarySelected(wl_proxy* offer) override;
    void deviceFinished() override;
    void sendRequested(wl_proxy* source, const char* type, int fd) override;
    void sourceCancelled(wl_proxy* source) override;

    bool receive(wl_proxy* offer, const QByteArray& type, int writeEnd);
    void deliver(const ClipRead& read);
    bool serve(wayland::ServedContent content);

    std::unique_ptr<wayland::WaylandConnection> connection_;
    std::unique_ptr<wayland::ClipboardReads> reads_;
    bool deviceLive_ = false;
    QHash<wl_proxy*, wayland::ServedContent> sources_;
    wl_proxy* newestSource_ = nullptr;
    /// As UTF-8, shared with the read that brought it.
    QByteArray known_;
};

/// WaylandClipboard::open, as the seam.
std::unique_ptr<Clipboard> makeWaylandClipboard(wayland::Refusal* whyNot = nullptr);

}  // namespace platform
