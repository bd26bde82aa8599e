#pragma once

#include <QObject>
#include <functional>

#include "app/DragCarrier.h"
#include "clip/BufferCommands.h"

class QLineEdit;

namespace clip {

/// Drags between the buffer boxes: a right press in the focused box drags its selection; a drop
/// on a box appends the dragged text.
class BufferDrag {
public:
    /// carrier: the window's hidden field that holds the dragged text while a drag runs.
    BufferDrag(QWidget& window, BufferCommands& commands, const BufferCommands::Boxes& boxes,
               QLineEdit& carrier);

    /// A right press in a box: drags the selection of the focused box when it is that box.
    void startDrag(int row);
    /// Something dropped on a box: appends it, unless it came from that very box.
    void dropOnBox(int row, const app::DragCarrier& carrier);

    int dragSource() const { return dragSource_; }

private:
    QWidget& window_;
    BufferCommands& commands_;
    BufferCommands::Boxes boxes_;
    QLineEdit& Text1;
    int dragSource_ = 0;
};

}  // namespace clip
