/*
 * Carries out the edit commands on whichever box holds the window's focus. The row functions
 * either move the focus to their box first or refuse through RowIsActive(), then hand over to the
 * same operations the Edit menu uses. The checks report their own failure, so a caller simply
 * returns.
 */
#include "clip/BufferCommands.h"

#include <QTextCursor>
#include <QTimer>

#include "clip/BufferBox.h"
#include "platform/Clipboard.h"

namespace clip {

BufferCommands::BufferCommands(QWidget& window, const Boxes& boxes, platform::Clipboard& clipboard,
                               QTimer& flashTimer, ShowMessage showMessage)
    : window_(window),
      boxes_(boxes),
      clipboard_(clipboard),
      flashTimer_(flashTimer),
      showMessage_(std::move(showMessage)) {}

BufferBox* BufferCommands::focusedBox() const {
    // The window's focus widget stays put while a menu or a dialog is open.
    const QWidget* focused = window_.focusWidget();
    if (focused == nullptr) {
        return nullptr;
    }
    for (BufferBox* box : boxes_) {
        // Focus on a child widget of the box counts as focus on the box.
        if (focused == box || box->isAncestorOf(focused)) {
            return box;
        }
    }
    return nullptr;
}

bool BufferCommands::RowIsActive(int row) const {
    // The row indexes the array unchecked, so it must be 0 to 2. With no box focused the
    // comparison is against null and fails as well.
    if (focusedBox() != boxes_[std::size_t(row)]) {
        showMessage_(kNotActiveText);
        return false;
    }
    return true;
}

bool BufferCommands::HasSelection() const {
    const BufferBox* box = focusedBox();
    if (box == nullptr || !box->textCursor().hasSelection()) {
        showMessage_(kNoSelectionText);
        return false;
    }
    return true;
}

// Read-only mode stops typing, but edits made through a QTextCursor go past it. Each command that
// changes a box therefore has to ask here first, or a partly shown buffer could be altered.
bool BufferCommands::isEditable(const BufferBox& box) const {
    if (!box.showsWholeText()) {
        showMessage_(kTooLargeToEditText);
        return false;
    }
    return true;
}

void BufferCommands::CopySelection() {
    if (!HasSelection()) {
        return;
    }
    // A clipboard that refuses the text ends the command without a message.
    clipboard_.setText(focusedBox()->selectedText());
}

void BufferCommands::CutSelection() {
    if (!HasSelection()) {
        return;
    }
    BufferBox* box = focusedBox();
    // Asked before the clipboard is written, so a refused cut leaves the clipboard as it was.
    if (!isEditable(*box)) {
        return;
    }
    // The text leaves the box only once the clipboard holds it.
    if (!clipboard_.setText(box->selectedText())) {
        return;
    }
    // textCursor() returns a copy, but the removal works on the document both share.
    box->textCursor().removeSelectedText();
}

void BufferCommands::DeleteSelection() {
    BufferBox* box = focusedBox();
    // Tested here rather than with HasSelection(), which would show a different message.
    if (box == nullptr || !box->textCursor().hasSelection()) {
        showMessage_(kNothingToDeleteText);
        return;
    }
    if (!isEditable(*box)) {
        return;
    }
    box->textCursor().removeSelectedText();
}

void BufferCommands::PasteClipboard() {
    // The clipboard comes before the focus: an empty one is reported even when no box is focused,
    // while a missing focus ends the command silently.
    if (clipboard_.text().isEmpty()) {
        showMessage_(kNothingToPasteText);
        return;
    }
    BufferBox* box = focusedBox();
    if (box == nullptr || !isEditable(*box)) {
        return;
    }
    // Read again: the insertion takes what the clipboard holds now.
    QTextCursor cursor = box->textCursor();
    // Replaces the selection if there is one, otherwise inserts at the caret.
    cursor.insertText(clipboard_.text());
    box->setTextCursor(cursor);
}

void BufferCommands::SelectAll() {
    if (BufferBox* box = focusedBox()) {
        box->selectAll();
    }
}

void BufferCommands::focusRow(int row) {
    boxes_[std::size_t(row)]->setFocus(Qt::OtherFocusReason);
    SelectAll();
    // Starting a timer that already runs restarts its interval, so a second click prolongs the
    // flash.
    flashTimer_.start();
}

void BufferCommands::endFlash() {
    if (BufferBox* box = focusedBox()) {
        QTextCursor cursor = box->textCursor();
        // Moving without keeping the anchor drops the selection and puts the caret at the start.
        cursor.setPosition(0);
        box->setTextCursor(cursor);
    }
    flashTimer_.stop();
}

// Like focusRow() but without the timer, so the selection stays.
void BufferCommands::selectRow(int row) {
    boxes_[std::size_t(row)]->setFocus(Qt::OtherFocusReason);
    SelectAll();
}

void BufferCommands::copyRow(int row) {
    if (RowIsActive(row)) {
        CopySelection();
    }
}

void BufferCommands::cutRow(int row) {
    if (RowIsActive(row)) {
        CutSelection();
    }
}

void BufferCommands::pasteRow(int row) {
    if (RowIsActive(row)) {
        PasteClipboard();
    }
}

void BufferCommands::deleteRow(int row) {
    if (RowIsActive(row)) {
        DeleteSelection();
    }
}

}  // namespace clip
