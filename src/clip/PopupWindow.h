#pragma once

#include <QByteArray>
#include <QFrame>
#include <QPoint>
#include <functional>
#include <memory>
#include <vector>

#include "clip/PopupRows.h"

class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

namespace platform {
class ScreenMetrics;
}  // namespace platform

namespace clip {

class PopupSearch;

/// The pop-up history: a frameless list at the pointer, above other windows, that takes the
/// keyboard without restoring the main window. Typing filters the buffers (searched whole, off
/// the window's thread); the arrows, Page Up, Page Down, Home and End move; Return or a double
/// click chooses; Escape or a click elsewhere closes; while the filter is empty a digit
/// chooses that buffer at once.
class PopupWindow : public QFrame {
    Q_OBJECT
public:
    struct Hooks {
        /// The history as it is now, edits waiting in the boxes included.
        std::function<PopupSnapshot()> snapshot;
        /// A buffer was chosen (the pop-up has closed by then).
        std::function<void(int buffer)> choose;
    };

    PopupWindow(const platform::ScreenMetrics& screen, Hooks hooks);
    ~PopupWindow() override;

    /// Opens with an empty filter at the pointer, inside the usable area of its screen.
    void openAt(QPoint pointer);
    /// The history changed while open: the rows follow.
    void historyChanged();
    /// Whether a filter's search is still running (tests wait for it).
    bool searching() const;
    /// The buffers listed, in order.
    std::vector<int> listedBuffers() const;
    /// The buffer of the selected row; -1 when none.
    int selectedBuffer() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showRows(const std::vector<PopupRow>& rows);
    void showPreview();
    /// A key in the filter: true when the pop-up took it.
    bool takeKey(const QKeyEvent& key);
    void choose(int buffer);

    const platform::ScreenMetrics& screen_;
    Hooks hooks_;
    QLineEdit* filter_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPlainTextEdit* preview_ = nullptr;
    PopupSnapshot shown_;  ///< the texts the rows were made from
    /// Return came while the filter was still searched: the first row of its result is chosen.
    bool chooseOnRows_ = false;
    std::unique_ptr<PopupSearch> search_;
};

}  // namespace clip
