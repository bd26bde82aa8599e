#include "clip/BufferBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>

#include "clip/Texts.h"
#include "platform/Look.h"
#include "platform/Utf8Text.h"

namespace clip {

BufferBox::BufferBox(int row, QWidget* parent) : QPlainTextEdit(parent), row_(row) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::NoContextMenu);  // the right button starts a drag
    // Drops go to the viewport, which takes the program's carriers and other programs' text.
    new app::CarrierDropFilter(viewport(), [this](const app::DragCarrier& carrier) {
        emit carrierDropped(row_, carrier);
    });
    // Clicks focus the box in mousePressEvent, so a right press (a drag) does not.
    setFocusPolicy(Qt::TabFocus);
    viewport()->setMouseTracking(true);
    setObjectName(QStringLiteral("t%1").arg(row));
    // Tab moves on to the next box and then to the scroll bar; it types no tab character.
    setTabChangesFocus(true);
    // A click on the box's own scroll bars focuses the box, as a click in its text does.
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { edited_ = edited_ || !filling_; });
    showSelection(false);
}

void BufferBox::showSelection(bool shown) {
    selectionShown_ = shown;
    QPalette look = palette();
    const QPalette standard = QApplication::palette(this);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        look.setColor(
            group, QPalette::Highlight,
            shown ? standard.color(group, QPalette::Highlight) : look.color(group, QPalette::Base));
        look.setColor(group, QPalette::HighlightedText,
                      shown ? standard.color(group, QPalette::HighlightedText)
                            : look.color(group, QPalette::Text));
    }
    setPalette(look);
}

bool BufferBox::keepsFocusThrough(Qt::FocusReason reason) {
    // Another window or a menu in front (also the menu bar, opened from the keyboard): the box
    // still has the focus of its own window, and gets it back when the menu closes.
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

bool BufferBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == horizontalScrollBar() || watched == verticalScrollBar())) {
        setFocus(Qt::MouseFocusReason);
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

qsizetype BufferBox::shownLength(QByteArrayView utf8) {
    // Both limits count characters (code points); a cut never splits a character's bytes.
    const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    qsizetype characters = 0;
    qsizetype lineCharacters = 0;
    const qsizetype size = utf8.size();
    qsizetype i = 0;
    while (i < size && characters < kShowLimit) {
        if (utf8[i] == '\n') {
            lineCharacters = 0;
        } else if (++lineCharacters > kLineLimit) {
            return i;
        }
        ++i;
        while (i < size && continues(utf8[i])) {
            ++i;
        }
        ++characters;
    }
    return i;
}

void BufferBox::showText(const QByteArray& utf8) {
    const qsizetype shown = shownLength(utf8);
    whole_ = shown == utf8.size();
    wholeOfPart_ = whole_ ? QByteArray() : utf8;
    setReadOnly(!whole_);
    // A box that shows only part of its buffer looks different, so nobody takes it for all.
    QPalette look = palette();
    look.setColor(QPalette::Base,
                  whole_ ? QColor(Qt::white) : QColor(platform::fromBgr(platform::kPartYellow)));
    setPalette(look);
    showSelection(selectionShown_);  // a hidden selection takes the new background
    setToolTip(whole_ ? QString() : kPartNote);
    setPlainText(platform::textOfUtf8(QByteArrayView(utf8).first(shown)));
}

QString BufferBox::text() const {
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QString BufferBox::selectedText() const {
    const QTextCursor cursor = textCursor();
    if (!whole_ && cursor.selectionStart() == 0 &&
        cursor.selectionEnd() >= document()->characterCount() - 1) {
        return platform::textOfUtf8(wholeOfPart_);
    }
    // The editor marks line breaks in a selection as paragraph separators.
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QMimeData* BufferBox::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(selectedText());
    return data;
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
    showSelection(true);
    emit focusGained(row_);
}

void BufferBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (keepsFocusThrough(event->reason())) {
        return;
    }
    // Only the focused box shows its selection; the selection itself is kept.
    showSelection(false);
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
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier)) {
        // The left button only selects: a press inside the selection starts a new one there
        // instead of dragging it (drags between buffers are the right button's).
        const QTextCursor selection = textCursor();
        const int at = cursorForPosition(event->position().toPoint()).position();
        if (selection.hasSelection() && at >= selection.selectionStart() &&
            at < selection.selectionEnd()) {
            QTextCursor cursor = selection;
            cursor.setPosition(at);
            setTextCursor(cursor);
        }
    }
    QPlainTextEdit::mousePressEvent(event);
}

void BufferBox::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(row_);
    QPlainTextEdit::mouseMoveEvent(event);
}

}  // namespace clip
