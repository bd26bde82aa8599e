#include "clip/BufferDrag.h"

#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTextCursor>

#include "clip/BufferBox.h"

namespace clip {

namespace {
constexpr int kDragIconPixels = 32;
}

BufferDrag::BufferDrag(QWidget& window, BufferCommands& commands,
                       const BufferCommands::Boxes& boxes, QLineEdit& carrier)
    : window_(window), commands_(commands), boxes_(boxes), Text1(carrier) {}

void BufferDrag::startDrag(int row) {
    // The right press does not move the focus, so the drag comes from the box already focused.
    if (!commands_.RowIsActive(row) || !commands_.HasSelection()) {
        return;
    }
    dragSource_ = row;
    const QString text = BufferCommands::selectedText(*boxes_[std::size_t(row)]);
    Text1.setText(text);

    QPointer<QDrag> drag = new QDrag(&window_);
    drag->setMimeData(app::DragCarrier::fromBufferRow(row, text).toMime());
    drag->setPixmap(window_.windowIcon().pixmap(kDragIconPixels));
    drag->exec(Qt::CopyAction);
    if (drag) {
        drag->deleteLater();
    }
}

void BufferDrag::DropOnBox(int row, const app::DragCarrier& carrier) {
    if (carrier.source == app::DragCarrier::Source::BufferRow && carrier.row == row) {
        commands_.message(kSameBufferText);
        return;
    }
    BufferBox* box = boxes_[std::size_t(row)];
    if (!box->showsWholeText()) {
        commands_.message(kTooLargeToEditText);
        return;
    }
    // Appended without a separator; the source keeps its text.
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    end.insertText(carrier.text);
}

CarrierDropFilter::CarrierDropFilter(QWidget* target, Handler onDrop)
    : QObject(target), onDrop_(std::move(onDrop)) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool CarrierDropFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (app::DragCarrier::fromMime(drag->mimeData())) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const auto carrier = app::DragCarrier::fromMime(drop->mimeData());
            if (!carrier) {
                drop->ignore();
                return true;
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            onDrop_(*carrier);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace clip
