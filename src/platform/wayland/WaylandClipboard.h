#pragma once

#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QPair>
#include <memory>

#include "platform/ClipReadScheduler.h"
#include "platform/Clipboard.h"
#include "platform/wayland/DataControl.h"

namespace platform {

namespace wayland {
class OfferRead;
class OfferTracker;
class WaylandConnection;
}  // namespace wayland

/// The clipboard of a Wayland session through a data-control protocol, on a connection of its
/// own: copies in any program are seen whether or not a Pastoro window has the focus. Every
/// transfer runs through a pipe handled from the event loop, so no program on the other end
/// can hold the window up.
class WaylandClipboard final : public Clipboard, private wayland::DataControlEvents {
    Q_OBJECT
public:
    /// One MIME type of an offered content, with its bytes.
    using Part = QPair<QByteArray, QByteArray>;

    /// Connects when the session offers a clipboard Pastoro can use: a compositor at
    /// $WAYLAND_DISPLAY with a seat and ext-data-control-v1 or wlr-data-control-unstable-v1.
    /// Otherwise null, with the reason in `whyNot` (when given). Call from the thread whose
    /// event loop is to serve it. Nothing is reported before start().
    static std::unique_ptr<WaylandClipboard> open(QString* whyNot = nullptr);
    ~WaylandClipboard() override;

    void start() override;
    bool setText(const QString& text) override;
    QString text() const override { return known_; }
    quint64 changeCount() const override { return scheduler_.changeCount(); }

    /// Puts a content made of `parts` on the clipboard, most wanted type first, as other
    /// programs may (a password manager's secret mark beside the text, for instance).
    bool offer(const QList<Part>& parts);

    /// The protocol in use, e.g. "zwlr_data_control_manager_v1 version 2".
    QString protocol() const;

signals:
    /// The newest content set here was replaced by another (or the clipboard was cleared).
    void ownContentReplaced();

private:
    /// A content served from here: explicit parts, or a text encoded per type on demand.
    struct Served {
        QList<Part> parts;
        bool isText = false;
        QString text;
        QByteArray utf8;
    };

    explicit WaylandClipboard(std::unique_ptr<wayland::WaylandConnection> connection);
    bool setUp(QString* whyNot);
    wayland::DataControl& control();

    void offerIntroduced(wl_proxy* offer) override;
    void typeOffered(wl_proxy* offer, const char* type) override;
    void clipboardSelected(wl_proxy* offer) override;
    void primarySelected(wl_proxy* offer) override;
    void deviceFinished() override;
    void sendRequested(wl_proxy* source, const char* type, int fd) override;
    void sourceCancelled(wl_proxy* source) override;

    void follow(const ClipReadScheduler::Step& step);
    void startRead(quint64 change);
    void readEnded(quint64 change, ClipRead::Kind kind, const QString& text);
    void deliver(const ClipRead& read);
    bool serve(Served served, const QByteArrayList& types);
    void releaseOffers();

    std::unique_ptr<wayland::WaylandConnection> connection_;
    std::unique_ptr<wayland::OfferTracker> offers_;
    ClipReadScheduler scheduler_;
    bool started_ = false;
    bool deviceLive_ = false;
    wayland::OfferRead* read_ = nullptr;
    QHash<wl_proxy*, Served> sources_;
    wl_proxy* newestSource_ = nullptr;
    QString known_;
};

/// WaylandClipboard::open as the seam.
std::unique_ptr<Clipboard> makeWaylandClipboard(QString* whyNot = nullptr);

}  // namespace platform
