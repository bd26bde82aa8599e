/*
 * Carries a text between widgets by drag and drop, with a note of where it came from. toMime()
 * packs the text and a private tag, and fromMime() reads them back at the target.
 * CarrierDropFilter sits on a widget, uses taken() to judge each drag the same way while it moves
 * and when it drops, and hands an accepted carrier to the handler.
 */
#include "app/DragCarrier.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace app {

// The caller owns the returned object. The text is set as plain text too, so a target that does
// not know the tag can still use it.
QMimeData* DragCarrier::toMime() const {
    auto* mime = new QMimeData;
    mime->setText(text);
    QByteArray tag;
    switch (source) {
        case Source::BufferRow:
            tag = "row:" + QByteArray::number(row);
            break;
        case Source::Calculator:
            tag = "calculator";
            break;
        case Source::Outside:
            break;
    }
    if (!tag.isEmpty()) {
        mime->setData(QString::fromLatin1(kCarrierMimeType), tag);
    }
    return mime;
}

std::optional<DragCarrier> DragCarrier::fromMime(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasText()) {
        return std::nullopt;
    }
    DragCarrier carrier;
    carrier.text = mime->text();
    const QByteArray tag = mime->data(QString::fromLatin1(kCarrierMimeType));
    if (tag == "calculator") {
        carrier.source = Source::Calculator;
    } else if (tag.startsWith("row:")) {
        bool ok = false;
        const int row = tag.mid(4).toInt(&ok);
        // A tag with a bad number does not spoil the drop: the text is kept, and source and row
        // stay at their defaults.
        if (ok) {
            carrier.source = Source::BufferRow;
            carrier.row = row;
        }
    }
    return carrier;
}

// The target becomes the parent, so the filter is deleted with it.
CarrierDropFilter::CarrierDropFilter(QWidget* target, Handler onDrop, Accept accepts)
    : QObject(target), onDrop_(std::move(onDrop)), accepts_(std::move(accepts)) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

std::optional<DragCarrier> CarrierDropFilter::taken(const QMimeData* mime) const {
    std::optional<DragCarrier> carrier = DragCarrier::fromMime(mime);
    // Without an accepts_ function every carrier is taken.
    if (carrier && accepts_ && !accepts_(*carrier)) {
        carrier.reset();
    }
    return carrier;
}

bool CarrierDropFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Good for both cases, as QDragEnterEvent derives from QDragMoveEvent.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (taken(drag->mimeData())) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            // True keeps the event from the widget, whose own drop handling would otherwise run as
            // well.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::optional<DragCarrier> carrier = taken(drop->mimeData());
            if (!carrier) {
                drop->ignore();
                return true;
            }
            // A drop copies: the source keeps its text.
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            onDrop_(*carrier);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace app
