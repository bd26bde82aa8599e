#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/QtPlatform.h"

namespace platform {

QtClipboard::QtClipboard() : clipboard_(QGuiApplication::clipboard()) {
    connect(clipboard_, &QClipboard::dataChanged, this, [this] {
        ++changes_;
        emit changed();
    });
}

QString QtClipboard::text() {
    return clipboard_->text(QClipboard::Clipboard);
}

bool QtClipboard::setText(const QString& text) {
    clipboard_->setText(text, QClipboard::Clipboard);
    return true;
}

bool QtClipboard::holdsSecret() {
    const QMimeData* data = clipboard_->mimeData(QClipboard::Clipboard);
    if (data == nullptr) {
        return false;
    }
    static const QString hint = QStringLiteral("x-kde-passwordManagerHint");
    return data->hasFormat(hint) && data->data(hint).trimmed() == "secret";
}

}  // namespace platform
