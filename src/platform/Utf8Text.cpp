/*
 * Brings incoming bytes into valid UTF-8 and cuts or decodes that UTF-8 for display. heldUtf8 and
 * utf8FromLatin1 make the held form; the other functions take views of it and copy nothing until
 * textOfUtf8 decodes. The two that cut at a byte position rely on valid input, where a
 * continuation byte is enough to tell the inside of a character.
 */
#include "platform/Utf8Text.h"

#include <QStringDecoder>
#include <QUtf8StringView>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

/// Shrinking a block in place costs nothing, and a kept text may stay for a long time. A
/// shared block is left alone: squeezing it would copy it.
QByteArray withoutSpareRoom(QByteArray bytes) {
    if (bytes.isDetached()) {
        bytes.squeeze();
    }
    return bytes;
}

}  // namespace

QByteArray heldUtf8(QByteArray bytes) {
    if (!QUtf8StringView(bytes).isValidUtf8()) {
        return QString::fromUtf8(bytes).toUtf8();
    }
    static constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");
    // Needed only for valid input: QString::fromUtf8 above drops an initial mark itself.
    if (bytes.startsWith(kByteOrderMark)) {
        bytes.remove(0, kByteOrderMark.size());
    }
    return withoutSpareRoom(std::move(bytes));
}

QByteArray utf8FromLatin1(QByteArray latin1) {
    const auto high = std::count_if(latin1.cbegin(), latin1.cend(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (high == 0) {
        return withoutSpareRoom(std::move(latin1));
    }
    // Each high byte becomes two, so the size is exact and the loop fills all of the uninitialised
    // block: 0xE9 gives 0xC3 0xA9.
    QByteArray utf8(latin1.size() + high, Qt::Uninitialized);
    char* out = utf8.data();
    for (const char c : std::as_const(latin1)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            *out++ = c;
        } else {
            *out++ = char(0xC0 | (byte >> 6));
            *out++ = char(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

QString textOfUtf8(QByteArrayView utf8) {
    // Stateless, so a sequence cut off at the end is decoded as an error at once and not held back
    // for a next call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    return decoder(utf8);
}

QByteArrayView fromFirstNonBlankLine(QByteArrayView utf8) {
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\n') {
            lineStart = i + 1;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            // Cut at the line's start, not at the character found, so indentation stays: a
            // newline, two spaces and "ab" give the two spaces and "ab".
            return utf8.sliced(lineStart);
        }
    }
    return utf8;
}

qsizetype characterBoundaryFrom(QByteArrayView utf8, qsizetype at) {
    at = std::clamp(at, qsizetype(0), utf8.size());
    while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) {
        ++at;
    }
    return at;
}

QString beginningOfUtf8(QByteArrayView utf8, qsizetype bytes) {
    if (bytes >= utf8.size()) {
        return textOfUtf8(utf8);
    }
    qsizetype end = std::max(bytes, qsizetype(0));
    // utf8[end] is the first byte left out. For "aé" (3 bytes) and a limit of 2 it is a
    // continuation byte, so end goes back to 1 and only "a" is decoded.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
        --end;
    }
    return textOfUtf8(utf8.first(end));
}

}  // namespace platform
