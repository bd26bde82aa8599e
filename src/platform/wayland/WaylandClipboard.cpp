/*
 * Joins a data-control device to the clipboard interface: the device's events go on to the reads,
 * whose results update the known text and are then signalled. In the other direction, setText()
 * and offer() register a source, and each request for its bytes gets a PipeWriter of its own.
 * Reading and setting both depend on usable(), which turns false once the device ends or the
 * connection is lost. Requests are queued on the connection, so methods that must reach the
 * compositor now end with a flush.
 */
#include "platform/wayland/WaylandClipboard.h"

#include <unistd.h>

#include <QPointer>
#include <utility>

#include "platform/wayland/ClipboardReads.h"
#include "platform/wayland/OffThread.h"
#include "platform/wayland/PipeWriter.h"
#include "platform/wayland/TransferBound.h"
#include "platform/wayland/WaylandConnection.h"

namespace platform {

using wayland::OfferId;

namespace {

// The id is the proxy's address itself, so proxyOf() needs no lookup and does not check that the
// offer still exists.
OfferId idOf(wl_proxy* offer) {
    return reinterpret_cast<OfferId>(offer);
}

wl_proxy* proxyOf(OfferId offer) {
    return reinterpret_cast<wl_proxy*>(offer);
}

/// keepKnownText, with the text it replaces given back off the event loop: the last copy of
/// hundreds of MB takes tens of milliseconds to unmap.
void keepKnownTextOffLoop(QByteArray& known, const ClipRead& read) {
    // This second reference keeps the old bytes alive through keepKnownText(), so replacing them
    // there does not free them on the event loop.
    QByteArray replaced = known;
    keepKnownText(known, read);
    // Still shared means the known text stayed as it was, and there is nothing to give back.
    if (!replaced.isSharedWith(known)) {
        wayland::dropOffThread(std::move(replaced));
    }
}

/// The primary selection, fed by the clipboard's device.
class WaylandSelection final : public Clipboard {
public:
    explicit WaylandSelection(wayland::SelectionReads& reads) : reads_(&reads) {
        connect(reads_, &wayland::SelectionReads::readFinished, this, [this](const ClipRead& read) {
            keepKnownTextOffLoop(known_, read);
            emit readFinished(read);
        });
    }

    void start() override {
        if (reads_ != nullptr) {
            reads_->start();
        }
    }
    // Pastoro only reads the primary selection.
    bool setText(const QString&) override { return false; }
    QString text() const override { return QString::fromUtf8(known_); }

private:
    // Turns null when the reads are destroyed, which start() checks.
    QPointer<wayland::SelectionReads> reads_;
    QByteArray known_;
};

}  // namespace

std::unique_ptr<WaylandClipboard> WaylandClipboard::open(wayland::Refusal* whyNot) {
    auto connection = wayland::WaylandConnection::open(whyNot);
    if (!connection) {
        return nullptr;
    }
    std::unique_ptr<WaylandClipboard> clipboard(new WaylandClipboard(std::move(connection)));
    if (!clipboard->setUp(whyNot)) {
        return nullptr;
    }
    return clipboard;
}

std::unique_ptr<Clipboard> makeWaylandClipboard(wayland::Refusal* whyNot) {
    return WaylandClipboard::open(whyNot);
}

WaylandClipboard::WaylandClipboard(std::unique_ptr<wayland::WaylandConnection> connection)
    : connection_(std::move(connection)) {
    // The three callbacks capture this and reach the connection through it, so the reads must be
    // gone before the connection is.
    reads_ = std::make_unique<wayland::ClipboardReads>(
        [this](OfferId offer, const QByteArray& type, int writeEnd) {
            return receive(proxyOf(offer), type, writeEnd);
        },
        [this](OfferId offer) { control().destroyOffer(proxyOf(offer)); },
        [this](QObject* context, std::function<void()> then) {
            connection_->catchUp(context, std::move(then));
        });
    connect(&reads_->clipboard(), &wayland::SelectionReads::readFinished, this,
            &WaylandClipboard::deliver);
    connect(connection_.get(), &wayland::WaylandConnection::lost, this, [this](const QString& why) {
        deviceLive_ = false;
        reads_->releaseAll();
        emit accessLost(why);
    });
}

bool WaylandClipboard::setUp(wayland::Refusal* whyNot) {
    control().createDevice(connection_->seat(), this);
    // Set before settle(), because the events handled there may include deviceFinished(), which
    // clears it again.
    deviceLive_ = true;
    // The device's first selection event, with the content present now, arrives meanwhile.
    if (!connection_->settle()) {
        if (whyNot != nullptr) {
            *whyNot = {QStringLiteral("the Wayland compositor did not answer")};
        }
        return false;
    }
    connection_->startDispatching();
    return !connection_->broken();
}

WaylandClipboard::~WaylandClipboard() {
    // Releasing offers calls back into control(), so the reads go first, while the connection
    // still exists; the sources are destroyed through it as well.
    reads_->releaseAll();
    reads_.reset();
    for (auto it = sources_.cbegin(); it != sources_.cend(); ++it) {
        control().destroySource(it.key());
    }
}

wayland::DataControl& WaylandClipboard::control() const {
    return connection_->dataControl();
}

bool WaylandClipboard::usable() const {
    return deviceLive_ && !connection_->broken();
}

QString WaylandClipboard::protocol() const {
    return QStringLiteral("%1 version %2")
        .arg(QString::fromLatin1(control().interfaceName()))
        .arg(control().version());
}

std::unique_ptr<Clipboard> WaylandClipboard::openSelection() {
    if (!control().offersPrimary()) {
        return nullptr;
    }
    return std::make_unique<WaylandSelection>(reads_->primary());
}

void WaylandClipboard::start() {
    reads_->clipboard().start();
}

void WaylandClipboard::offerIntroduced(wl_proxy* offer) {
    reads_->offerIntroduced(idOf(offer));
}

void WaylandClipboard::typeOffered(wl_proxy* offer, const char* type) {
    reads_->typeOffered(idOf(offer), QByteArray(type));
}

void WaylandClipboard::clipboardSelected(wl_proxy* offer) {
    reads_->clipboardSelected(idOf(offer));
}

void WaylandClipboard::primarySelected(wl_proxy* offer) {
    reads_->primarySelected(idOf(offer));
}

void WaylandClipboard::deviceFinished() {
    // Cleared first, so that receive() and serve() refuse from here on, even if something calls
    // them while the offers are released or from a slot on accessLost.
    deviceLive_ = false;
    reads_->releaseAll();
    control().destroyDevice();
    connection_->flush();
    emit accessLost(QStringLiteral("the compositor ended clipboard access for the seat"));
}

bool WaylandClipboard::receive(wl_proxy* offer, const QByteArray& type, int writeEnd) {
    const bool possible = usable() && offer != nullptr;
    if (possible) {
        // The request carries a duplicate of the descriptor; closing ours at once leaves the
        // owner's as the only writer, so the read ends when the owner is done.
        control().receive(offer, type.constData(), writeEnd);
        connection_->flush();
    }
    ::close(writeEnd);
    // False tells the caller that no owner will write; the descriptor is closed in both cases, so
    // the caller must not touch it again.
    return possible;
}

void WaylandClipboard::deliver(const ClipRead& read) {
    keepKnownTextOffLoop(known_, read);
    emit readFinished(read);
}

void WaylandClipboard::sendRequested(wl_proxy* source, const char* type, int fd) {
    const auto it = sources_.constFind(source);
    std::optional<QByteArray> bytes;
    if (it != sources_.cend()) {
        bytes = it->bytesFor(QByteArray(type));
    }
    // An unknown source or a type not on offer gets a closed pipe: the reader sees an empty
    // transfer instead of waiting.
    if (!bytes) {
        ::close(fd);
        return;
    }
    // The writer takes over the descriptor and holds its own reference to the bytes, so a transfer
    // under way survives the cancelling of its source. As a child of this object it goes with it,
    // which cuts short what is still being sent.
    auto* writer = new wayland::PipeWriter(fd, std::move(*bytes), wayland::kSendBound, this);
    connect(writer, &wayland::PipeWriter::finished, writer, &QObject::deleteLater);
}

void WaylandClipboard::sourceCancelled(wl_proxy* source) {
    if (const auto it = sources_.find(source); it != sources_.end()) {
        // It may hold the last copy of a text of hundreds of MB.
        wayland::dropValueOffThread(std::move(it.value()));
        sources_.erase(it);
    }
    control().destroySource(source);
    connection_->flush();
    // Setting A and then B gets A cancelled while newestSource_ is already B, so nothing is
    // signalled; only the loss of B means that another content took over.
    if (source == newestSource_) {
        newestSource_ = nullptr;
        emit ownContentReplaced();
    }
}

bool WaylandClipboard::setText(const QString& text) {
    if (!serve(wayland::ServedContent::ofText(text))) {
        return false;
    }
    // text() answers with the new text at once, without waiting for it to be read back; the text
    // it replaces is freed on another thread.
    wayland::dropOffThread(std::exchange(known_, text.toUtf8()));
    return true;
}

bool WaylandClipboard::offer(const QList<Part>& parts) {
    return serve(wayland::ServedContent::ofParts(parts));
}

bool WaylandClipboard::serve(wayland::ServedContent content) {
    if (!usable()) {
        return false;
    }
    // The types are taken before the content is moved into the map, and the content is stored
    // before the flush, so sendRequested() finds it when the first reader asks. Earlier sources
    // stay in the map until the compositor cancels them.
    wl_proxy* source = control().createSource(content.types());
    sources_.insert(source, std::move(content));
    control().setSelection(source);
    newestSource_ = source;
    connection_->flush();
    return true;
}

}  // namespace platform
