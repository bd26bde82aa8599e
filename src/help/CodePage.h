#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace help {

/// Bytes in Windows-1252, the code page old help files were written in: Latin-1 but for
/// 0x80..0x9F, where it has printable characters; the five bytes it leaves undefined read as
/// the C1 controls of the same numbers, so every byte reads as one character.
QString fromWindows1252(const QByteArray& bytes);

/// The text in Windows-1252; nullopt when it holds a character the code page lacks.
std::optional<QByteArray> toWindows1252(const QString& text);

}  // namespace help
