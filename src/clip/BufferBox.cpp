#include "clip/BufferBox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <algorithm>

namespace clip {

BufferBox::BufferBox(int row, QWidget* parent) : QPlainTextEdit(parent), row_(row) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::NoContextMenu);  // the right button starts a drag
    setAcceptDrops(true);
    // Clicks focus the box in mousePressEvent, so a right press (a drag) does not.
    setFocusPolicy(Qt::TabFocus);
    viewport()->setMouseTracking(true);
    setObjectName(QStringLiteral("t%1").arg(row));
    connect(this, &QPlainTextEdit::textChanged, this, [this] { edited_ = true; });
}

qsizetype BufferBox::shownLength(const QString& text) {
    // Both limits count characters (code points); a cut never splits a surrogate pair.
    qsizetype characters = 0;
    qsizetype lineCharacters = 0;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && characters < kShowLimit) {
        if (text[i] == QLatin1Char('\n')) {
            lineCharacters = 0;
        } else if (++lineCharacters > kLineLimit) {
            return i;
        }
        const bool pair = text[i].isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate();
        i += pair ? 2 : 1;
        ++characters;
    }
    return i;
}

void BufferBox::showText(const QString& text) {
    const qsizetype shown = shownLength(text);
    whole_ = shown == text.size();
    setReadOnly(!whole_);
    // A box that shows only part of its buffer looks different, so nobody takes it for all.
    QPalette look = palette();
    look.setColor(QPalette::Base, whole_ ? QColor(Qt::white) : QColor(0xff, 0xf4, 0xc0));
    setPalette(look);
    setToolTip(whole_ ? QString() : QString::fromUtf8(kPartNote));
    setPlainText(whole_ ? text : text.left(shown));
}

QString BufferBox::text() const {
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

bool BufferBox::event(QEvent* event) {
    // The Edit menu's Del deletes the selection even while a box has the focus: leave the key
    // to the menu shortcut instead of taking it for the box.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void BufferBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    emit focusGained(row_);
}

void BufferBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    emit focusLost(row_);
}

void BufferBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // A right press never moves the focus: a drag comes from the box already focused.
        emit rightPressed(row_, int(event->position().y()));
        event->accept();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    QPlainTextEdit::mousePressEvent(event);
}

void BufferBox::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(row_);
    QPlainTextEdit::mouseMoveEvent(event);
}

std::optional<app::DragCarrier> BufferBox::carrierOf(const QDropEvent* event) const {
    auto carrier = app::DragCarrier::fromMime(event->mimeData());
    if (carrier && carrier->source == app::DragCarrier::Source::Outside) {
        // A selection dragged by the text box's own drag support still comes from a row.
        if (const auto* box = qobject_cast<const BufferBox*>(event->source())) {
            carrier->source = app::DragCarrier::Source::BufferRow;
            carrier->row = box->row();
        }
    }
    return carrier;
}

void BufferBox::dragEnterEvent(QDragEnterEvent* event) {
    if (carrierOf(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void BufferBox::dragMoveEvent(QDragMoveEvent* event) {
    if (carrierOf(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void BufferBox::dropEvent(QDropEvent* event) {
    const auto carrier = carrierOf(event);
    if (!carrier) {
        event->ignore();
        return;
    }
    // A drop copies: the source keeps its text.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit carrierDropped(row_, *carrier);
}

}  // namespace clip
