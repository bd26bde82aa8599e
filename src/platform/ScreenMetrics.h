#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QFont;
class QString;
class QWidget;

namespace platform {

/// Screen size, resolution and text measures. Layout sizes are in twips (1440 per inch).
class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;

    /// The screen's logical dots per inch (96 on a standard desktop).
    virtual double logicalDpi() const = 0;

    /// The usable screen area in pixels.
    virtual QSize screenPixels() const = 0;

    /// Where that area starts on the desktop, in pixels: below a top panel, or right of another
    /// screen. The fake returns what the test set.
    virtual QPoint screenOrigin() const = 0;

    /// The usable area, in desktop pixels, of the screen that shows window (for a window not
    /// shown yet, the screen it opens on): that screen less its panels. The real screens answer
    /// through QScreen::availableGeometry; the fake returns what the test set.
    virtual QRect usableArea(const QWidget* window) const = 0;

    /// Width in pixels of a text in a font.
    virtual int textWidth(const QFont& font, const QString& text) const = 0;

    double twipsPerPixel() const { return 1440.0 / logicalDpi(); }
    int toPixels(int twips) const { return qRound(twips / twipsPerPixel()); }
    int toTwips(int pixels) const { return qRound(pixels * twipsPerPixel()); }
    /// A design rectangle in twips as pixels; edges are rounded, so neighbours stay flush.
    QRect toPixels(const QRect& twips) const {
        const int x = toPixels(twips.x());
        const int y = toPixels(twips.y());
        return {x, y, toPixels(twips.x() + twips.width()) - x,
                toPixels(twips.y() + twips.height()) - y};
    }
    QSize screenTwips() const {
        const QSize px = screenPixels();
        return {toTwips(px.width()), toTwips(px.height())};
    }
};

}  // namespace platform
