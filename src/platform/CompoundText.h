#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace platform {

/// COMPOUND_TEXT, the X11 text type built on ISO 2022, as UTF-8, for what owners that offer
/// nothing else put in it: ISO 8859-1 (the initial state: ASCII on the left, the right half of
/// Latin-1 on the right) and UTF-8 segments (ESC % G ... ESC % @), as Xlib writes them.
/// Each character of any other character set designated becomes U+FFFD; other escape and
/// direction sequences and C1 controls are dropped. Invalid UTF-8 inside a segment is kept as
/// it came (heldUtf8 mends it).
QByteArray utf8FromCompoundText(QByteArrayView compound);

}  // namespace platform
