#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace platform {

class ScreenMetrics;

/// Keeps the children of a form at their design rectangles (in twips), scaled in proportion
/// with the form's size. Fonts scale with the smaller of the two factors so text stays inside
/// its control.
class ReSize : public QObject {
public:
    ReSize(QWidget* form, QSize designTwips, const ScreenMetrics& screen);

    /// Records the child's design rectangle in twips and places it at the current scale.
    /// Placing a child again gives it a new design rectangle and keeps its design font.
    void place(QWidget* child, const QRect& twips);

    /// The form's design size in pixels at the screen's resolution, grown where a control
    /// reaches past it.
    QSize designPixels() const;

    /// Grows the design size to take in every control placed so far, for designs whose controls
    /// reach a little past their form, so none is cut off at the right or bottom edge.
    void takeInEveryControl();

    /// Lays every recorded child out again for the form's current size.
    void relayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> child;
        QRect twips;
        QFont designFont;
    };
    void apply(const Entry& entry, double fx, double fy) const;

    QWidget* form_;
    QSize extentTwips_;
    bool fitInside_ = false;
    const ScreenMetrics& screen_;
    std::vector<Entry> entries_;
};

}  // namespace platform
