#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

/// Clipboard bytes sent as UTF-8 in the form buffers hold them: valid UTF-8 is kept as it is
/// (shared, never copied) after an initial byte order mark is dropped; anything invalid is
/// decoded once as QString::fromUtf8 does (each bad sequence becomes U+FFFD) and encoded
/// back, so a text that passes through a buffer again stays the same. Room the transfer
/// reserved beyond the text is given back.
QByteArray heldUtf8(QByteArray bytes);

/// Latin-1 bytes (the X11 STRING type) as UTF-8; pure ASCII is kept without a copy.
QByteArray utf8FromLatin1(QByteArray latin1);

/// Held UTF-8 decoded exactly, for a view: unlike QString::fromUtf8, a byte order mark at the
/// start stays part of the text, so toUtf8() gives back the same bytes.
QString textOfUtf8(QByteArrayView utf8);

/// The text from its first line that holds more than blanks (spaces, tabs, CR, LF) on: a
/// preview shows that line, so a clip that starts with blank lines does not look empty. The
/// whole text when all of it is blank.
QByteArrayView fromFirstNonBlankLine(QByteArrayView utf8);

/// The first character boundary at or after `at` in UTF-8 (the end at most).
qsizetype characterBoundaryFrom(QByteArrayView utf8, qsizetype at);

/// Up to `bytes` bytes from the start of held UTF-8, decoded, cut back to a whole character:
/// for a view that shows only the beginning of a text that may be huge.
QString beginningOfUtf8(QByteArrayView utf8, qsizetype bytes);

}  // namespace platform
