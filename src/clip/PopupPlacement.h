#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace clip {

/// Where the pop-up goes: its top left corner at the pointer, moved left and up as far as it
/// must to stay inside the usable area of the pointer's screen, and no larger than that area.
QRect popupPlace(QPoint pointer, QSize size, const QRect& usable);

}  // namespace clip
