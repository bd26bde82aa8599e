/*
 * Keeps one ranked list of text types for both choosing and offering, and lets a single test,
 * STRING or not, pick the encoding in both directions.
 */
#include "platform/wayland/TextTypes.h"

#include <utility>

#include "platform/Utf8Text.h"

namespace platform::wayland {

bool isLatin1Type(const QByteArray& type) {
    return type == "STRING";
}

const QByteArrayList& textTypes() {
    static const QByteArrayList types = {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain",
                                         "TEXT", "STRING"};
    return types;
}

QByteArray chooseTextType(const QByteArrayList& offered) {
    // Our order decides, not the owner's: an offer of STRING and then text/plain gives text/plain.
    for (const QByteArray& type : textTypes()) {
        if (offered.contains(type)) {
            return type;
        }
    }
    return {};
}

QByteArray decodeText(QByteArray bytes, const QByteArray& type) {
    return isLatin1Type(type) ? utf8FromLatin1(std::move(bytes)) : heldUtf8(std::move(bytes));
}

QByteArray encodeText(const QString& text, const QByteArray& type) {
    return isLatin1Type(type) ? text.toLatin1() : text.toUtf8();
}

bool hintMarksSecret(const QByteArray& hint) {
    // White space around the word is ignored, but case counts: "secret" with a newline matches,
    // "Secret" does not.
    return hint.trimmed() == "secret";
}

}  // namespace platform::wayland
