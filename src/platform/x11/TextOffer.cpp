#include "platform/x11/TextOffer.h"

#include <algorithm>

namespace platform::x11 {

namespace {

const QString kPlain = QStringLiteral("text/plain");
const QString kPlainUtf8 = QStringLiteral("text/plain;charset=utf-8");

}  // namespace

// In UTF-8 a character past Latin-1 (U+0100 on) starts with a byte from 0xC4 on; the bytes of
// Latin-1's own characters all lie below it.
TextOffer::TextOffer(const QByteArray& utf8)
    : utf8_(utf8), latin1_(std::none_of(utf8.cbegin(), utf8.cend(), [](char c) {
          return static_cast<unsigned char>(c) >= 0xC4;
      })) {}

QStringList TextOffer::formats() const {
    // Format names Qt maps to the target of the same name.
    QStringList offered{QStringLiteral("UTF8_STRING"), kPlainUtf8};
    if (latin1_) {
        offered.append(QStringLiteral("STRING"));
    }
    return offered;
}

bool TextOffer::hasFormat(const QString& mimeType) const {
    return isText(mimeType);
}

bool TextOffer::isText(const QString& mimeType) {
    return mimeType == kPlain || mimeType == kPlainUtf8;
}

QVariant TextOffer::retrieveData(const QString& mimeType, QMetaType type) const {
    if (!isText(mimeType)) {
        return {};
    }
    if (type.id() == QMetaType::QString) {
        return QString::fromUtf8(utf8_);
    }
    return utf8_;
}

}  // namespace platform::x11
