/*
 * Answers which types a content has and which bytes belong to each, from a text or from a list of
 * parts; the flag set in ofText() picks the branch in both queries.
 */
#include "platform/wayland/ServedContent.h"

#include "platform/wayland/TextTypes.h"

namespace platform::wayland {

ServedContent ServedContent::ofText(const QString& text) {
    ServedContent content;
    content.isText_ = true;
    content.text_ = text;
    content.utf8_ = text.toUtf8();
    return content;
}

ServedContent ServedContent::ofParts(QList<Part> parts) {
    ServedContent content;
    content.parts_ = std::move(parts);
    return content;
}

QByteArrayList ServedContent::types() const {
    if (isText_) {
        return textTypes();
    }
    QByteArrayList types;
    for (const Part& part : parts_) {
        types.append(part.first);
    }
    return types;
}

std::optional<QByteArray> ServedContent::bytesFor(const QByteArray& type) const {
    if (isText_) {
        if (!textTypes().contains(type)) {
            return std::nullopt;
        }
        // One UTF-8 copy serves every type but the Latin-1 one.
        return isLatin1Type(type) ? encodeText(text_, type) : utf8_;
    }
    // The first match wins: if two parts share a type, types() lists it twice but the bytes of the
    // second are not served.
    for (const Part& part : parts_) {
        if (part.first == type) {
            return part.second;
        }
    }
    return std::nullopt;
}

}  // namespace platform::wayland
