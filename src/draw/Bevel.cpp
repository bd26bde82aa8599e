/*
 * Draws bevels as nested one-pixel rings, outside a control or inside a window's client area. Both
 * entry points hold a PixelUnits while they draw, get their colour pair from edgesOf and pass one
 * rectangle per ring to ring, which makes four lineTo calls of it. A ring of width w covers w + 1
 * columns, which is why the callers' sizes carry an odd pixel.
 */
#include "draw/Bevel.h"

#include <QColor>
#include <QPainter>
#include <algorithm>

namespace draw {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kDarkGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);

struct Edges {
    QColor light;  // top and left
    QColor dark;   // right and bottom
};

Edges edgesOf(const QString& style) {
    const QString s = style.toLower();
    if (s == QLatin1String("raised")) {
        return {kWhite, kDarkGrey};
    }
    if (s == QLatin1String("sunken")) {
        return {kDarkGrey, kWhite};
    }
    return {kBlack, kBlack};
}

// A one-pixel line from a to b that colours every pixel up to, but not including, b.
// Bevels only need horizontal and vertical lines.
void lineTo(QPainter& painter, QPoint a, QPoint b, const QColor& colour) {
    if (a.y() == b.y()) {
        if (b.x() == a.x()) {
            return;
        }
        // Backwards lines are turned round, because the rectangle needs its smaller corner first,
        // and b is still left out: from x = 5 to x = 2 this fills 3 to 5.
        const int from = b.x() > a.x() ? a.x() : b.x() + 1;
        const int to = b.x() > a.x() ? b.x() - 1 : a.x();
        painter.fillRect(QRect(QPoint(from, a.y()), QPoint(to, a.y())), colour);
    } else if (a.x() == b.x()) {
        const int from = b.y() > a.y() ? a.y() : b.y() + 1;
        const int to = b.y() > a.y() ? b.y() - 1 : a.y();
        painter.fillRect(QRect(QPoint(a.x(), from), QPoint(a.x(), to)), colour);
    }
}

// Four lines: top and left in the light colour, right and bottom in the dark one, so the
// ring covers columns x..x+w and rows y..y+h.
void ring(QPainter& painter, int x, int y, int w, int h, const Edges& edges) {
    // Going round clockwise, each line starts on the corner the one before left out, so no corner
    // is drawn twice. The top right corner comes out dark and the bottom left one light.
    lineTo(painter, {x, y}, {x + w, y}, edges.light);
    lineTo(painter, {x + w, y}, {x + w, y + h}, edges.dark);
    lineTo(painter, {x + w, y + h}, {x, y + h}, edges.dark);
    lineTo(painter, {x, y + h}, {x, y}, edges.light);
}

// Draws in device pixels with a one-pixel pen, and hands the painter back as it came.
class PixelUnits {
public:
    explicit PixelUnits(QPainter& painter) : painter_(painter) {
        painter_.save();
        // A scale or shift set by the caller would otherwise move or thicken the lines.
        painter_.resetTransform();
        painter_.setRenderHint(QPainter::Antialiasing, false);
        QPen pen = painter_.pen();
        pen.setWidth(1);
        painter_.setPen(pen);
    }
    ~PixelUnits() { painter_.restore(); }
    PixelUnits(const PixelUnits&) = delete;
    PixelUnits& operator=(const PixelUnits&) = delete;

private:
    QPainter& painter_;
};

}  // namespace

void DrawBevel(QPainter& painter, const QRect& control, const QString& style, int width) {
    // Needs a name: an unnamed temporary would restore the painter at the end of this statement,
    // before anything is drawn.
    const PixelUnits pixels(painter);
    width = std::clamp(width, 1, 8);
    const Edges edges = edgesOf(style);
    const int l = control.left();
    const int t = control.top();
    const int w = control.width();
    const int h = control.height();
    for (int i = 1; i <= width; ++i) {
        // Ring i lies i pixels outside on all sides. A control over columns 10 to 29 (w = 20) gets
        // its first ring at x = 9 with width 21, so columns 9 to 30.
        ring(painter, l - i, t - i, w + 2 * i - 1, h + 2 * i - 1, edges);
    }
    if (width > 2) {
        const int k = width + 1;
        ring(painter, l - k, t - k, w + 2 * k - 1, h + 2 * k - 1, {kBlack, kBlack});
    }
}

void DrawFormBevel(QPainter& painter, QSize client, BorderKind border, const QString& style,
                   int width, int inset) {
    const PixelUnits pixels(painter);
    width = std::clamp(width, 1, 8);
    inset = std::clamp(inset, 0, 8);
    const Edges edges = edgesOf(style);
    const int cw = client.width();
    const int ch = client.height();
    switch (border) {
        case BorderKind::None:
            lineTo(painter, {0, 0}, {cw, 0}, kBlack);
            lineTo(painter, {0, 0}, {0, ch}, kBlack);
            lineTo(painter, {cw - 1, 0}, {cw - 1, ch + 1}, kBlack);
            lineTo(painter, {0, ch - 1}, {cw, ch - 1}, kBlack);
            for (int i = 1; i <= width; ++i) {
                const int k = i + inset;
                // Starts at k = 1 at the earliest, leaving the frame visible: with cw = 100 and
                // inset 0 the first ring covers columns 1 to 98.
                ring(painter, k, k, cw - 2 * k - 1, ch - 2 * k - 1, edges);
            }
            break;
        case BorderKind::FixedSingle:
        case BorderKind::Sizable:
        case BorderKind::FixedDouble:
            for (int i = 1; i <= width; ++i) {
                const int k = i + inset;
                // There is no frame here, so rings start one pixel further out: with cw = 100 and
                // inset 0 the first covers columns 0 to 99.
                ring(painter, k - 1, k - 1, cw - 2 * k + 1, ch - 2 * k + 1, edges);
            }
            break;
        case BorderKind::FixedToolWindow:
        case BorderKind::SizableToolWindow:
            break;
    }
}

}  // namespace draw
