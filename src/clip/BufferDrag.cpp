/*
 * Turns a right press into a copy drag of the focused box's selection, and appends dropped text to
 * the box it lands on. The carrier takes the source row along, which is how dropOnBox() recognises
 * a drop on the box the drag came from.
 */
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
    const QString text = boxes_[std::size_t(row)]->selectedText();
    Text1.setText(text);

    // exec() runs an event loop of its own, in which the drag object may be deleted; the QPointer
    // then reads null and the cleanup is skipped.
    QPointer<QDrag> drag = new QDrag(&window_);
    drag->setMimeData(app::DragCarrier::fromBufferRow(row, text).toMime());
    drag->setPixmap(window_.windowIcon().pixmap(kDragIconPixels));
    drag->exec(Qt::CopyAction);
    if (drag) {
        drag->deleteLater();
    }
}

void BufferDrag::dropOnBox(int row, const app::DragCarrier& carrier) {
    // The row is compared only for carriers that come from a buffer row.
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
    // A box holding "abc" that takes "de" ends as "abcde".
    end.insertText(carrier.text);
}

}  // namespace clip
