#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace draw {

/// The border kinds a window can have; DrawFormBevel draws inside borderless and bordered
/// windows only.
enum class BorderKind {
    None,
    FixedSingle,
    Sizable,
    FixedDouble,
    FixedToolWindow,
    SizableToolWindow,
};

/// Rings of one-pixel lines around a control, drawn with a painter on the window that holds
/// it. control is the control's outline in that window's pixels. style is "raised" (white
/// top and left, grey right and bottom) or "sunken" (the reverse), in any letter case; any
/// other text draws black rings. width rings (clamped to 1..8) lie 1..width pixels outside
/// the outline; a width above 2 adds a black ring just outside them.
/// The painter's transform and pen are the same afterwards.
void DrawBevel(QPainter& painter, const QRect& control, const QString& style, int width);

/// Rings inside a window's client area of size client, drawn with a painter on it: width
/// rings (clamped to 1..8), the first one inset pixels (clamped to 0..8) inside the edge.
/// A borderless window first gets a black frame on its outermost pixels, and its rings start
/// inside that frame. Tool windows get nothing.
/// The painter's transform and pen are the same afterwards.
void DrawFormBevel(QPainter& painter, QSize client, BorderKind border, const QString& style,
                   int width, int inset);

}  // namespace draw
