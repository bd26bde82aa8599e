/*
 * Lays out a form's children by scaling recorded design values to the form's current size. place()
 * stores a child's rectangle and font, and a resize of the form reaches eventFilter(), which has
 * relayout() go over the entries. Both end in apply(), which starts from the design values and not
 * from the child's present state, so rounding and font scaling do not build up over many resizes.
 */
#include "platform/ReSize.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <iterator>

#include "platform/ScreenMetrics.h"

namespace platform {

ReSize::ReSize(QWidget* form, QSize designTwips, const ScreenMetrics& screen)
    : QObject(form), form_(form), extentTwips_(designTwips), screen_(screen) {
    form_->installEventFilter(this);
}

QSize ReSize::designPixels() const {
    return {screen_.toPixels(extentTwips_.width()), screen_.toPixels(extentTwips_.height())};
}

void ReSize::place(QWidget* child, const QRect& twips) {
    auto entry = std::find_if(entries_.begin(), entries_.end(),
                              [child](const Entry& e) { return e.child == child; });
    if (entry == entries_.end()) {
        // The font must be taken before apply() first changes it; taken again later, it would
        // already be scaled and would be scaled twice.
        entries_.push_back({child, twips, child->font()});
        entry = std::prev(entries_.end());
    } else {
        entry->twips = twips;  // moved again: the font it was designed with stays
    }
    const QSize design = designPixels();
    const double fx = form_->width() > 0 ? double(form_->width()) / design.width() : 1.0;
    const double fy = form_->height() > 0 ? double(form_->height()) / design.height() : 1.0;
    apply(*entry, fx, fy);
}

void ReSize::apply(const Entry& entry, double fx, double fy) const {
    // The QPointer turns null when the child is deleted, but its entry stays in the list.
    if (!entry.child) {
        return;
    }
    const double px = 1.0 / screen_.twipsPerPixel();
    const QRect& r = entry.twips;
    // A form that takes in every control also cuts one reaching past its left or top edge
    // there, where the form would hide that part anyway.
    const int left = qRound((fitInside_ ? std::max(0, r.x()) : r.x()) * px * fx);
    const int top = qRound((fitInside_ ? std::max(0, r.y()) : r.y()) * px * fy);
    // Edges are rounded, not widths, so neighbours meet. At 96 dpi (15 twips per pixel) and factor
    // 1, children at 0 and 100 twips, each 100 wide, span pixels 0 to 7 and 7 to 13.
    const int right = qRound((r.x() + r.width()) * px * fx);
    const int bottom = qRound((r.y() + r.height()) * px * fy);
    entry.child->setGeometry(left, top, std::max(1, right - left), std::max(1, bottom - top));

    // Text grows with the controls, but never past what the smaller factor allows.
    const double scale = std::clamp(std::min(fx, fy), 0.6, 3.0);
    // With factors 2.0 and 1.5, a 10-point font becomes 15 points. Below a factor of 0.6 it stays
    // at 6 points while the control goes on shrinking.
    QFont font = entry.designFont;
    // A font sized in pixels reports a point size of -1 and keeps its size.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    }
    entry.child->setFont(font);
}

void ReSize::takeInEveryControl() {
    fitInside_ = true;
    for (const Entry& entry : entries_) {
        const QRect& r = entry.twips;
        // A control at 2900 twips, 200 wide, grows a 3000-twip form to 3100. The extent never
        // shrinks, and controls placed later do not grow it.
        extentTwips_ = extentTwips_.expandedTo(QSize(r.x() + r.width(), r.y() + r.height()));
    }
    relayout();
}

void ReSize::relayout() {
    const QSize design = designPixels();
    // An empty design size would make the divisions below divide by zero.
    if (design.isEmpty()) {
        return;
    }
    const double fx = double(form_->width()) / design.width();
    const double fy = double(form_->height()) / design.height();
    for (const Entry& entry : entries_) {
        apply(entry, fx, fy);
    }
}

bool ReSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_ && event->type() == QEvent::Resize) {
        relayout();
    }
    // The event is passed on, so the form still handles its own resize.
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
