#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

namespace platform::wayland {

/// The MIME types text is read and offered as, most wanted first.
const QByteArrayList& textTypes();

/// The MIME type in which a password manager marks its content as secret.
inline constexpr char kSecretHintType[] = "x-kde-passwordManagerHint";

/// The most wanted text type among `offered`; empty when none is offered.
QByteArray chooseTextType(const QByteArrayList& offered);

/// Whether text of `type` is Latin-1 (STRING, as on X11) rather than UTF-8.
bool isLatin1Type(const QByteArray& type);

/// The text that `bytes` received as `type` stand for, as UTF-8 for a buffer (see heldUtf8):
/// Latin-1 for STRING, else UTF-8.
QByteArray decodeText(QByteArray bytes, const QByteArray& type);

/// The bytes that serve `text` as `type`, the inverse of decodeText.
QByteArray encodeText(const QString& text, const QByteArray& type);

/// Whether the content of a secret hint marks the clipboard as secret.
bool hintMarksSecret(const QByteArray& hint);

}  // namespace platform::wayland
