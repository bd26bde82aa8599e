#pragma once

#include <QObject>
#include <QString>

#include "platform/ClipRead.h"
#include "platform/Utf8Text.h"

namespace platform {

/// The system clipboard as text. Reading never makes the caller wait on another program: each
/// change notification starts a read in the background, and its result arrives later through
/// readFinished(), tagged with the change it belongs to. Results that a newer change overtook
/// are dropped, and a burst of notifications costs at most two reads (see ClipReadScheduler).
/// The fake in tests finishes each read at once.
class Clipboard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Clipboard() override = default;

    /// Starts watching and reads the content present now; its result arrives like any other.
    virtual void start() = 0;

    /// Puts text on the clipboard. Returns false when the platform refused it. The change this
    /// causes is announced and read back like any other.
    virtual bool setText(const QString& text) = 0;
    /// setText() for a text held as UTF-8 (a buffer's bytes). A backend that offers UTF-8 takes
    /// the bytes as they are: a large text is not decoded and encoded again on its way.
    virtual bool setUtf8(const QByteArray& utf8) { return setText(textOfUtf8(utf8)); }

    /// The newest text known, without waiting: the last text read, or the one set here since.
    /// Empty when the clipboard holds no text or a secret. Paste inserts this.
    virtual QString text() const = 0;

signals:
    /// A read ended and its result is still the newest.
    void readFinished(const platform::ClipRead& read);
};

}  // namespace platform
