#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include "platform/QtPlatform.h"

namespace platform {

namespace {

bool markedSecret(const QMimeData& data) {
    static const QString hint = QStringLiteral("x-kde-passwordManagerHint");
    return data.hasFormat(hint) && data.data(hint).trimmed() == "secret";
}

}  // namespace

QtClipboard::QtClipboard() : clipboard_(QGuiApplication::clipboard()) {}

void QtClipboard::start() {
    connect(clipboard_, &QClipboard::dataChanged, this,
            [this] { follow(scheduler_.notify(ClipReadScheduler::Notice::ContentChanged)); });
    follow(scheduler_.readPresent());
}

bool QtClipboard::setText(const QString& text) {
    clipboard_->setText(text, QClipboard::Clipboard);
    known_ = text.toUtf8();
    return true;
}

void QtClipboard::follow(const ClipReadScheduler::Step& step) {
    // A read asked for already cannot be stopped: readFor() skips one no longer wanted.
    if (step.deliverGone) {
        emit readFinished(step.goneResult());
    }
    if (step.startRead) {
        // Later, so that a burst of notifications already queued is counted first.
        QTimer::singleShot(0, this, [this, change = step.change] { readFor(change); });
    }
}

void QtClipboard::readFor(quint64 change) {
    if (!scheduler_.wanted(change)) {
        return;
    }
    ClipRead read{change, ClipRead::Kind::NoText, {}};
    if (const QMimeData* data = clipboard_->mimeData(QClipboard::Clipboard)) {
        if (markedSecret(*data)) {
            read.kind = ClipRead::Kind::Secret;
        } else if (data->hasText()) {
            // Qt decodes the clipboard itself; the text is encoded once to be held.
            read.utf8 = data->text().toUtf8();
            read.kind = read.utf8.isEmpty() ? ClipRead::Kind::NoText : ClipRead::Kind::Text;
        }
    }
    if (scheduler_.finish(change)) {
        keepKnownText(known_, read);
        emit readFinished(read);
    }
}

}  // namespace platform
