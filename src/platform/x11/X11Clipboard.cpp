/*
 * Joins two separate paths: reads come from a ClipReader in its own thread, and copies go out
 * through Qt's clipboard. Each finished read is queued from the reader's thread to this object's
 * thread, where deliver() filters it, passes it through keepKnownText() with known_ and emits
 * readFinished. A copy goes through offer(), which puts the text into known_ at once, so text()
 * answers with it before any read comes back. openFor() only builds the reader; nothing is read
 * until start().
 */
#include "platform/x11/X11Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstdlib>

#include "platform/x11/ClaimRetry.h"
#include "platform/x11/TextOffer.h"
#include "platform/x11/X11ClipReader.h"

namespace platform::x11 {

namespace {

/// A positive whole number from the environment, if it is below `limit`; else `limit`.
qint64 loweredByEnvironment(const char* name, qint64 limit) {
    // With a limit of 600, "30" gives 30, while "0", "-5", "abc", "900" and an unset variable all
    // give 600.
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value > 0 && value < limit ? value : limit;
}

ClipReader::Limits readLimits() {
    ClipReader::Limits limits;
    limits.wholeRead = std::chrono::seconds(loweredByEnvironment(
        "PASTORO_TEST_SLOW_OWNER_SECONDS", std::chrono::seconds(kSlowOwnerBound).count()));
    limits.ceiling = loweredByEnvironment("PASTORO_TEST_TRANSFER_CEILING_BYTES", kTransferCeiling);
    return limits;
}

}  // namespace

std::unique_ptr<X11Clipboard> X11Clipboard::open(const QByteArray& display) {
    return openFor(display, false);
}

std::unique_ptr<X11Clipboard> X11Clipboard::openSelection(const QByteArray& display) {
    return openFor(display, true);
}

bool X11Clipboard::buttonHeld() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return false;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The X server answers at once, whatever other programs do.
    xcb_query_pointer_reply_t* pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (pointer == nullptr) {
        return false;
    }
    // The reply's mask also carries modifier keys and the wheel's buttons 4 and 5, so it is cut
    // down to the three real buttons.
    const uint16_t buttons =
        XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    const bool held = (pointer->mask & buttons) != 0;
    std::free(pointer);
    return held;
}

std::unique_ptr<X11Clipboard> X11Clipboard::openFor(const QByteArray& display, bool primary) {
    std::unique_ptr<X11Clipboard> clipboard(new X11Clipboard(primary));
    X11Clipboard* self = clipboard.get();
    ClipReader::Callbacks callbacks;
    // Called in the reader's thread, so the read is copied into the queued call. With self as its
    // context, Qt drops a call still pending when the clipboard is destroyed.
    callbacks.finished = [self](const ClipRead& read) {
        QMetaObject::invokeMethod(
            self, [self, read] { self->deliver(read); }, Qt::QueuedConnection);
    };
    clipboard->reader_ =
        ClipReader::open(display.isEmpty() ? nullptr : display.constData(), std::move(callbacks),
                         readLimits(), primary ? "PRIMARY" : "CLIPBOARD");
    if (!clipboard->reader_) {
        return nullptr;
    }
    return clipboard;
}

X11Clipboard::X11Clipboard(bool primary) : primary_(primary) {
    qRegisterMetaType<platform::ClipRead>();
}

X11Clipboard::~X11Clipboard() {
    reader_.reset();  // the reader's thread ends before the members its callbacks touch
}

void X11Clipboard::start() {
    reader_->start();
}

bool X11Clipboard::setUtf8(const QByteArray& utf8) {
    if (primary_) {
        return false;  // the selection is the user's: only read
    }
    offer(utf8);
    if (!claimRetry_) {
        claimRetry_ = std::make_unique<ClaimRetry>(this);
    }
    if (!claimRetry_->claimed()) {
        // The lambda holds the text by value, since the caller's array may be gone when a retry
        // runs.
        claimRetry_->retry([this, utf8] { offer(utf8); });
    }
    // True says that the text was offered, not that the claim has already succeeded.
    return true;
}

void X11Clipboard::offer(const QByteArray& utf8) {
    // Qt's clipboard takes ownership of the offer, so it is not deleted here, and known_ is filled
    // before it is handed over.
    auto* offer = new TextOffer(utf8);
    known_ = offer->utf8();
    QGuiApplication::clipboard()->setMimeData(offer, QClipboard::Clipboard);
}

void X11Clipboard::deliver(const ClipRead& given) {
    ClipRead read = given;
    if (primary_ && QGuiApplication::clipboard()->ownsSelection()) {
        // Text selected in the program's own boxes is no clip from elsewhere.
        read.kind = ClipRead::Kind::NoText;
        // Changing the kind alone would leave the selected text inside the read that goes on to
        // keepKnownText() and the listeners.
        read.utf8.clear();
    }
    keepKnownText(known_, read);
    emit readFinished(read);
}

}  // namespace platform::x11
