#pragma once

#include <QByteArray>
#include <atomic>
#include <memory>

#include "platform/Clipboard.h"

namespace platform::x11 {

class ClaimRetry;
class ClipReader;

/// The X11 CLIPBOARD: read by a ClipReader on a connection and thread of its own, written
/// through Qt, which serves the program's own copies from the window's event loop without
/// waiting on the program that asks for them.
///
/// For tests only, PASTORO_TEST_SLOW_OWNER_SECONDS and PASTORO_TEST_TRANSFER_CEILING_BYTES
/// lower the bound of one read and its ceiling, so a test need not wait ten minutes or send
/// 512 MiB. They can only lower them.
class X11Clipboard final : public Clipboard {
    Q_OBJECT
public:
    /// Null when the display cannot be reached or lacks XFixes.
    static std::unique_ptr<X11Clipboard> open(const QByteArray& display);
    /// The selection (PRIMARY), read the same way; it is only read, never set. Whatever this
    /// program selected itself reads as no text.
    static std::unique_ptr<X11Clipboard> openSelection(const QByteArray& display);
    /// Whether a mouse button is held anywhere on the display (a selection is being dragged).
    static bool buttonHeld();
    ~X11Clipboard() override;

    void start() override;
    bool setText(const QString& text) override { return setUtf8(text.toUtf8()); }
    bool setUtf8(const QByteArray& utf8) override;
    QString text() const override { return QString::fromUtf8(known_); }

private:
    explicit X11Clipboard(bool primary);
    static std::unique_ptr<X11Clipboard> openFor(const QByteArray& display, bool primary);
    void deliver(const ClipRead& read);
    /// Puts the text (UTF-8) on the clipboard through Qt.
    void offer(const QByteArray& utf8);

    std::unique_ptr<ClipReader> reader_;
    /// Made at the first copy, in the window's thread.
    std::unique_ptr<ClaimRetry> claimRetry_;
    /// As UTF-8, shared with the read that brought it.
    QByteArray known_;
    bool primary_ = false;
};

}  // namespace platform::x11
