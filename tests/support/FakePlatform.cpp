/*
 * Measures text with Qt's own font metrics, whatever dpi the fake reports.
 */
#include "support/FakePlatform.h"

#include <QFontMetrics>

namespace fake {

int ScreenMetrics::textWidth(const QFont& font, const QString& text) const {
    return QFontMetrics(font).horizontalAdvance(text);
}

}  // namespace fake
