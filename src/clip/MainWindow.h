#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>

#include "clip/BufferFinder.h"
#include "clip/ClipHistory.h"
#include "clip/ClipWatcher.h"
#include "clip/SelectionSettle.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;

namespace app {
class Accessories;
struct OptionElement;
struct SharedState;
}  // namespace app
namespace platform {
class Clipboard;
class FitLabel;
class LabelButton;
class ReSize;
struct Platform;
}  // namespace platform

namespace clip {

class BufferBox;
class BufferCommands;
class BufferDrag;
class HistoryKeeper;
class SaveOpenPrint;
class TrayIcon;

/// The main window "pastoro": three rows that view the clip buffers, the menus and options,
/// the status and message lines, and the clipboard watcher's timers.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kRows = 3;

    MainWindow(platform::Platform& platform, app::SharedState& state,
               app::Accessories& accessories);
    ~MainWindow() override;

    /// The load sequence: title, StartUp, options, size and place, poll timer, buffer 0 from the
    /// clipboard, icon timer, stay on top. False when the program must end instead (another
    /// copy, a pending setup). Show the window afterwards with showAtStart().
    bool load();
    /// Shows the window, minimised when Minimize on startup is checked.
    void showAtStart();

    /// The message line: beep, red text, blanked after 5 seconds.
    void ShowMessage(const QString& text);
    /// The message line without the beep, for a word about the program itself; the tooltip
    /// may say more.
    void showNotice(const QString& text, const QString& detail = QString());

    /// Shows buffers first..first+2, writing edited boxes back first.
    void ShowBuffers(int first);

    /// Whether the watcher captures now: while minimised, and in a session that asks for it
    /// also while no window of the program is active.
    bool countsAsMinimised() const;

    /// The timer ticks (tests call them directly).
    void pollTick();
    void iconTick();
    /// The message line's timer: blanks the message.
    void messageTick();
    /// Blanks a message still showing (a new command starts).
    void clearMessage();
    /// Timer3: ends the short full selection after a click on a buffer number.
    void flashTick();

    /// Takes the clipboard's new text into the history.
    void CaptureClip();
    /// The X11 selection (PRIMARY) as a second source while Capture selection is checked, and
    /// whether a mouse button is held now. Without one the option does nothing.
    void setSelectionSource(platform::Clipboard* selection, std::function<bool()> buttonHeld);
    /// A background read of the selection ended.
    void onSelectionRead(const platform::ClipRead& read);
    /// A background read of the clipboard ended.
    void onClipboardRead(const platform::ClipRead& read);

    ClipHistory& history() { return history_; }
    int viewStart() const { return viewStart_; }
    bool bufferChanged() const { return bufferChanged_; }
    BufferBox* box(int row) const { return t[std::size_t(row)]; }
    /// The number shown beside a row.
    int shownBuffer(int row) const;

    /// Edit Find: asks for a text and searches the buffers from buffer 0.
    void findText();
    /// Edit Find next: searches on from the buffer after the current match.
    void findNext();
    /// Whether a search is still running (tests wait for it).
    bool findRunning() const { return finder_->running(); }

    /// The tray icon (shown while Show in tray is checked and the desktop has a tray).
    TrayIcon& tray() const { return *tray_; }
    /// The tray menu's line for a buffer: puts that buffer on the clipboard.
    void copyBufferFromTray(int n);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRows(QWidget* form);
    void buildOtherControls(QWidget* form);
    void buildMenus();
    void buildTimers();
    void connectCommands();
    QAction* addOption(QMenu* menu, const char* name, const QString& caption,
                       const app::OptionElement& option);
    void setStatus(const QString& text);
    void applyStayOnTop();
    void refreshAfterShow();
    void updateRowNames(int row, int buffer);
    /// The row's length follows what its box holds while the user edits it.
    void updateLengthOfBox(int row);
    /// Marks a row whose box shows only the beginning of its buffer.
    void markPartRow(int row, bool part, qint64 length);
    void writeBackEdits();
    /// Buffer 0 starts as the clipboard's content, once its first read arrives.
    void takeStartContent(const platform::ClipRead& read);
    /// The clipboard's owner quit: the clipboard keeps buffer 0 as if it had kept its data.
    void offerAfterOwnerQuit();
    /// Keep history was toggled.
    void keepHistory(bool on);
    /// Puts a new text into buffer 0, the history shifting down.
    /// Takes a text into the history (by value: a shared copy that a shift cannot change).
    void captureText(QByteArray text);
    /// Capture selection was toggled: the selection is watched from its first check on.
    void applySelection();
    /// Shows or hides the tray icon as Show in tray says.
    void applyTray();
    /// A left click on the tray icon: shows a minimised window, minimises an open one.
    void toggleFromTray();
    /// Shows a search's result: the buffer in the top box, the match selected.
    void showFound(const std::optional<BufferFinder::Found>& found);

    platform::Platform& platform_;
    app::SharedState& state_;
    app::Accessories& accessories_;
    platform::ReSize* resize_ = nullptr;

    ClipHistory history_;
    ClipWatcher watcher_;
    bool startContentTaken_ = false;
    std::unique_ptr<HistoryKeeper> keeper_;
    bool historyRestored_ = false;
    std::unique_ptr<BufferCommands> commands_;
    std::unique_ptr<BufferDrag> drag_;
    std::unique_ptr<SaveOpenPrint> files_;
    std::unique_ptr<BufferFinder> finder_;
    std::unique_ptr<TrayIcon> tray_;
    bool noTrayTold_ = false;
    platform::Clipboard* selection_ = nullptr;
    std::function<bool()> buttonHeld_;
    bool selectionStarted_ = false;
    SelectionSettle selectionSettle_;
    int viewStart_ = 0;
    bool bufferChanged_ = false;
    int iconToggle_ = 0;
    bool wasMinimized_ = false;

public:
    // Controls, named as the window's design names them.
    std::array<QLabel*, kRows> Label2{};
    std::array<platform::LabelButton*, kRows> c{}, cut{}, cop{}, paste{}, s{}, Label1{}, del{};
    std::array<platform::FitLabel*, kRows> info{};
    std::array<BufferBox*, kRows> t{};
    std::array<QFrame*, kRows> Shape1{};
    QScrollBar* VScroll1 = nullptr;
    platform::LabelButton* Image1 = nullptr;
    QLabel* where = nullptr;
    platform::FitLabel* er = nullptr;  // the message line: a long file name shrinks to fit
    QLineEdit* Text1 = nullptr;
    QTimer Timer1, Timer2, Timer3, Timer4;

    QAction *menuopen = nullptr, *menuexit = nullptr;
    QAction *menucut = nullptr, *menucopy = nullptr, *menupaste = nullptr, *menudelete = nullptr,
            *menuall = nullptr, *menufind = nullptr, *menufindnext = nullptr;
    QAction *menuring = nullptr, *menuann = nullptr, *menumin = nullptr, *menukeep = nullptr,
            *menutray = nullptr, *menusel = nullptr, *menucald = nullptr, *menucalc = nullptr,
            *menustay = nullptr;
    QAction* menuindex = nullptr;
};

}  // namespace clip
