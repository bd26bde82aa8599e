/*
 * Fits a window's rectangle into a screen area.
 */
#include "clip/PopupPlacement.h"

#include <algorithm>

namespace clip {

QRect popupPlace(QPoint pointer, QSize size, const QRect& usable) {
    const QSize fitted = size.boundedTo(usable.size());
    // right() is the last column inside, hence the + 1: a width of 100 in 0..999 stops at 900.
    const int x = std::clamp(pointer.x(), usable.left(), usable.right() + 1 - fitted.width());
    const int y = std::clamp(pointer.y(), usable.top(), usable.bottom() + 1 - fitted.height());
    return {QPoint(x, y), fitted};
}

}  // namespace clip
