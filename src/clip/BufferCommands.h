#pragma once

#include <QString>
#include <array>
#include <functional>

#include "clip/Texts.h"

class QTimer;
class QWidget;

namespace platform {
class Clipboard;
}

namespace clip {

class BufferBox;

/// The edit commands on the three buffer boxes: the focus checks, the five edit operations of
/// the Edit menu and the row buttons. "Focused" means the control that holds the window's
/// keyboard focus (the box last clicked or tabbed to, or the scroll bar).
class BufferCommands {
public:
    using Boxes = std::array<BufferBox*, 3>;
    using ShowMessage = std::function<void(const QString&)>;

    /// window: the main window, whose focus widget is the focused control; flashTimer ends the
    /// short full selection after a click on a buffer number.
    BufferCommands(QWidget& window, const Boxes& boxes, platform::Clipboard& clipboard,
                   QTimer& flashTimer, ShowMessage showMessage);

    /// The box that holds the focus, or null when the focus is elsewhere.
    BufferBox* focusedBox() const;
    /// Shows a message through the message line.
    void message(const QString& text) const { showMessage_(text); }

    // Checks: each one shows its message when it fails.
    bool RowIsActive(int row) const;
    bool HasSelection() const;

    // Edit operations on the focused box (the Edit menu).
    void CopySelection();
    void CutSelection();
    void DeleteSelection();
    void PasteClipboard();
    void SelectAll();

    // Row buttons.
    void focusRow(int row);  ///< the buffer number: focus, select all, flash
    void endFlash();         ///< the flash timer fired
    void selectRow(int row);
    void copyRow(int row);
    void cutRow(int row);
    void pasteRow(int row);
    void deleteRow(int row);

private:
    /// Refuses (with a message) changes to a box that shows only part of its buffer.
    bool isEditable(const BufferBox& box) const;

    QWidget& window_;
    Boxes boxes_;
    platform::Clipboard& clipboard_;
    QTimer& flashTimer_;
    ShowMessage showMessage_;
};

}  // namespace clip
