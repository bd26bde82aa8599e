#include "platform/wayland/WaylandClipboard.h"

#include <unistd.h>

#include <QtDebug>

#include "platform/wayland/OfferRead.h"
#include "platform/wayland/OfferTracker.h"
#include "platform/wayland/PipeWriter.h"
#include "platform/wayland/TextTypes.h"
#include "platform/wayland/TransferBound.h"
#include "platform/wayland/WaylandConnection.h"

namespace platform {

using wayland::OfferId;

namespace {

OfferId idOf(wl_proxy* offer) {
    return reinterpret_cast<OfferId>(offer);
}

wl_proxy* proxyOf(OfferId offer) {
    return reinterpret_cast<wl_proxy*>(offer);
}

}  // namespace

std::unique_ptr<WaylandClipboard> WaylandClipboard::open(QString* whyNot) {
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

std::unique_ptr<Clipboard> makeWaylandClipboard(QString* whyNot) {
    return WaylandClipboard::open(whyNot);
}

WaylandClipboard::WaylandClipboard(std::unique_ptr<wayland::WaylandConnection> connection)
    : connection_(std::move(connection)), offers_(std::make_unique<wayland::OfferTracker>()) {
    qRegisterMetaType<platform::ClipRead>();
    connect(connection_.get(), &wayland::WaylandConnection::lost, this,
            [this] { deviceLive_ = false; });
}

bool WaylandClipboard::setUp(QString* whyNot) {
    control().createDevice(connection_->seat(), this);
    deviceLive_ = true;
    // The device's first selection event, with the content present now, arrives meanwhile.
    if (!connection_->settle()) {
        if (whyNot != nullptr) {
            *whyNot = QStringLiteral("the Wayland compositor did not answer");
        }
        return false;
    }
    connection_->startDispatching();
    return !connection_->broken();
}

WaylandClipboard::~WaylandClipboard() {
    delete read_;
    for (auto it = sources_.cbegin(); it != sources_.cend(); ++it) {
        control().destroySource(it.key());
    }
    offers_->releaseAll();
    releaseOffers();
}

wayland::DataControl& WaylandClipboard::control() {
    return connection_->dataControl();
}

QString WaylandClipboard::protocol() const {
    wayland::DataControl& control = connection_->dataControl();
    return QStringLiteral("%1 version %2")
        .arg(QString::fromLatin1(control.interfaceName()))
        .arg(control.version());
}

void WaylandClipboard::start() {
    if (started_) {
        return;
    }
    started_ = true;
    // The content present now counts as the first change; an empty clipboard reads as no text.
    const ClipReadScheduler::Step step =
        scheduler_.notify(ClipReadScheduler::Notice::ContentChanged);
    emit changed();
    follow(step);
}

void WaylandClipboard::offerIntroduced(wl_proxy* offer) {
    offers_->offerIntroduced(idOf(offer));
}

void WaylandClipboard::typeOffered(wl_proxy* offer, const char* type) {
    offers_->typeOffered(idOf(offer), QByteArray(type));
}

void WaylandClipboard::clipboardSelected(wl_proxy* offer) {
    const ClipReadScheduler::Notice notice = offers_->clipboardSelected(idOf(offer));
    if (read_ != nullptr) {
        // Its offer is released now; whatever it still fetched would be dropped anyway.
        read_->abandon();
    }
    releaseOffers();
    if (!started_) {
        return;
    }
    const ClipReadScheduler::Step step = scheduler_.notify(notice);
    emit changed();
    follow(step);
}

void WaylandClipboard::primarySelected(wl_proxy* offer) {
    offers_->primarySelected(idOf(offer));
    releaseOffers();
}

void WaylandClipboard::deviceFinished() {
    qWarning("Wayland clipboard: the compositor ended clipboard access for the seat");
    deviceLive_ = false;
    if (read_ != nullptr) {
        read_->abandon();
    }
    offers_->releaseAll();
    releaseOffers();
    control().destroyDevice();
    connection_->flush();
}

void WaylandClipboard::sendRequested(wl_proxy* source, const char* type, int fd) {
    const auto it = sources_.constFind(source);
    const QByteArray wanted(type);
    QByteArray bytes;
    bool known = false;
    if (it != sources_.cend()) {
        for (const Part& part : it->parts) {
            if (part.first == wanted) {
                bytes = part.second;
                known = true;
            }
        }
        if (!known && it->isText && wayland::textTypes().contains(wanted)) {
            bytes = wanted == "STRING" ? wayland::encodeText(it->text, wanted) : it->utf8;
            known = true;
        }
    }
    if (!known) {
        ::close(fd);
        return;
    }
    auto* writer = new wayland::PipeWriter(fd, std::move(bytes), wayland::kSendBound, this);
    connect(writer, &wayland::PipeWriter::finished, writer, &QObject::deleteLater);
}

void WaylandClipboard::sourceCancelled(wl_proxy* source) {
    sources_.remove(source);
    control().destroySource(source);
    connection_->flush();
    if (source == newestSource_) {
        newestSource_ = nullptr;
        emit ownContentReplaced();
    }
}

void WaylandClipboard::follow(const ClipReadScheduler::Step& step) {
    if (step.deliverGone) {
        deliver({step.change, ClipRead::Kind::OwnerGone, {}});
    }
    if (step.startRead) {
        startRead(step.change);
    }
}

void WaylandClipboard::startRead(quint64 change) {
    const wayland::OfferPlan plan = offers_->current();
    wl_proxy* offer = proxyOf(plan.offer);
    auto receive = [this, offer](const QByteArray& type, int writeEnd) {
        const bool possible = deviceLive_ && !connection_->broken();
        if (possible) {
            // The request carries a duplicate of the descriptor; ours is closed at once, so
            // the read ends when the owner closes its own.
            control().receive(offer, type.constData(), writeEnd);
        }
        ::close(writeEnd);
        connection_->flush();
        return possible;
    };
    read_ = new wayland::OfferRead(plan, receive, wayland::kReadBound, this);
    connect(read_, &wayland::OfferRead::finished, this,
            [this, change](ClipRead::Kind kind, const QString& text) {
                readEnded(change, kind, text);
            });
    read_->start();
}

void WaylandClipboard::readEnded(quint64 change, ClipRead::Kind kind, const QString& text) {
    read_->deleteLater();
    read_ = nullptr;
    const ClipReadScheduler::Finish finish = scheduler_.finish(change);
    if (finish.deliver) {
        deliver({change, kind, text});
    }
    follow(finish.next);
}

void WaylandClipboard::deliver(const ClipRead& read) {
    if (read.knowsText()) {
        known_ = read.text;
    } else if (read.kind != ClipRead::Kind::Unanswered) {
        known_.clear();
    }
    emit readFinished(read);
}

bool WaylandClipboard::setText(const QString& text) {
    Served served;
    served.isText = true;
    served.text = text;
    served.utf8 = text.toUtf8();
    if (!serve(std::move(served), wayland::textTypes())) {
        return false;
    }
    known_ = text;
    return true;
}

bool WaylandClipboard::offer(const QList<Part>& parts) {
    QByteArrayList types;
    for (const Part& part : parts) {
        types.append(part.first);
    }
    Served served;
    served.parts = parts;
    return serve(std::move(served), types);
}

bool WaylandClipboard::serve(Served served, const QByteArrayList& types) {
    if (!deviceLive_ || connection_->broken()) {
        return false;
    }
    wl_proxy* source = control().createSource(types);
    sources_.insert(source, std::move(served));
    control().setSelection(source);
    newestSource_ = source;
    connection_->flush();
    return true;
}

void WaylandClipboard::releaseOffers() {
    for (OfferId offer : offers_->takeReleased()) {
        control().destroyOffer(proxyOf(offer));
    }
}

}  // namespace platform
