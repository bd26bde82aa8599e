#pragma once

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

#include "clip/BufferFinder.h"
#include "clip/Capture.h"
#include "clip/ClipHistory.h"
#include "clip/HeldUntilHistory.h"

namespace app {
class Accessories;
struct SharedState;
}  // namespace app
namespace platform {
class Clipboard;
struct Platform;
}  // namespace platform

namespace clip {

class BufferCommands;
class BufferDrag;
class HistoryKeeper;
class MainForm;
class PopupWindow;
class SaveOpenPrint;
class TrayIcon;

/// The main window "pastoro": three rows that view the clip buffers, the menus and options,
/// the status and message lines, and the clipboard watcher's timers.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(platform::Platform& platform, app::SharedState& state,
               app::Accessories& accessories);
    ~MainWindow() override;

    /// The load sequence: title, StartUp, options, size and place, poll timer, buffer 0 from the
    /// clipboard, icon timer, stay on top. False when the program must end instead (another
    /// copy, a pending setup). Show the window afterwards with showAtStart().
    bool load();
    /// Shows the window, minimised when Minimize on startup is checked.
    void showAtStart();
    /// File Exit (also closing the window, the tray's Exit, --quit): saves the settings and
    /// the kept history, then ends the program.
    void exitProgram();

    /// The message line: beep, red text, blanked after 5 seconds.
    void ShowMessage(const QString& text);
    /// The message line without the beep, for a word about the program itself; the tooltip
    /// may say more.
    void showNotice(const QString& text, const QString& detail = QString());

    /// Shows buffers first..first+2, writing edited boxes back first.
    void ShowBuffers(int first);

    /// The X11 selection (PRIMARY) as a second source while Capture selection is checked, and
    /// whether a mouse button is held now. Without one the option does nothing.
    void setSelectionSource(platform::Clipboard* selection, std::function<bool()> buttonHeld);

    ClipHistory& history() { return history_; }
    /// The history with the edits waiting in the boxes written back first: what every command
    /// that reads a buffer goes by, so none of them sees an older text than the box shows.
    const ClipHistory& historyWithEdits();
    int viewStart() const { return viewStart_; }
    bool bufferChanged() const { return bufferChanged_; }
    /// The number shown beside a row.
    int shownBuffer(int row) const;
    /// Whether a search is still running (tests wait for it).
    bool findRunning() const { return finder_->running(); }
    /// The kept history is still being read: reads and commands wait for it.
    bool readingHistory() const { return untilHistory_.holding(); }
    /// Runs `work` now, or in its turn once the kept history is in.
    void whenHistoryIn(std::function<void()> work) { untilHistory_.run(std::move(work)); }

    /// Brings buffer n back: it moves to buffer 0 (the buffers above its place move down one,
    /// no new clip is counted) and goes on the clipboard. Returns false when the clipboard
    /// refused it.
    bool bringBack(int n);

    /// The tray icon (shown while Show in tray is checked and the desktop has a tray).
    TrayIcon& tray() const { return *tray_; }

    /// Opens the pop-up history at the pointer, leaving the main window as it is; a buffer
    /// chosen there is brought back and, while Paste after choosing is checked, pasted into
    /// the program that had the focus.
    void showPopup();
    PopupWindow& popup() const { return *popup_; }
    /// Brings buffer n back and pastes it as a choice in the pop-up would, without the pop-up
    /// (a key bound to `pastoro --paste N`). False when the clipboard refused it.
    bool pasteBuffer(int n);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Runs a command with the message line cleared first.
    template <class Run>
    auto command(Run run);
    void makeHelpers();
    void connectRowCommands();
    void connectRowBoxes();
    void connectStatusTexts();
    void connectMenuCommands();
    void connectPrinter();
    void bindOptions();
    void connectTimers();

    void onTTextChanged(int row);
    void onMenukeepTriggered(bool on);
    void onMenuindexTriggered();
    /// The kept history is in (restored: with content): held reads and commands run now.
    void historyIn(bool restored);
    /// Timer1: the clipboard poll.
    void onTimer1Timeout();
    /// Timer2: the icon blink after a capture.
    void onTimer2Timeout();
    /// Timer3: ends the short full selection after a click on a buffer number.
    void onTimer3Timeout();
    /// Timer4: blanks the message.
    void onTimer4Timeout();

    /// Whether the watcher captures now: while minimised, and in a session that asks for it
    /// also while no window of the program is active.
    bool countsAsMinimised() const;
    /// Blanks a message still showing (a new command starts).
    void clearMessage();
    void setStatus(const QString& text);
    void applyStayOnTop();
    /// Writes the settings file, saying so when it cannot be written.
    void saveSettings();
    void refreshAfterShow();
    void updateRowNames(int row, int buffer);
    /// The row's length follows what its box holds while the user edits it.
    void updateLengthOfBox(int row);
    /// Marks a row whose box shows only the beginning of its buffer.
    void markPartRow(int row, bool part, qint64 length);
    void writeBackEdits();
    /// A background read of the clipboard ended.
    void onClipboardRead(const platform::ClipRead& read);
    /// A background read of the selection ended.
    void onSelectionRead(const platform::ClipRead& read);
    /// Puts a new text into buffer 0, the history shifting down (by value: a shared copy that
    /// a shift cannot change).
    void CaptureClip(QByteArray text);
    /// Capture selection was toggled: the selection is watched from its first check on.
    void applySelection();
    /// Shows or hides the tray icon as Show in tray says.
    void applyTray();
    /// Writes or removes the desktop's autostart entry as Start with the desktop says; the
    /// check goes back when that fails.
    void applyStartWithDesktop(bool on);
    /// A left click on the tray icon: shows a minimised window, minimises an open one.
    void toggleFromTray();
    /// Options, Pop-up key...: asks for the pop-up's global key and holds it at once.
    void onMenupopupkeyTriggered();
    /// Holds the pop-up's global key the settings name, in place of the one held before.
    void applyPopupKey();
    /// Why the pop-up's key does nothing: text with the key for %1, told once for each key.
    void tellOfShortcut(const QKeySequence& key, const QString& text);
    /// A buffer chosen in the pop-up; false when the clipboard refused it.
    bool chooseFromPopup(int n);
    /// Notes where a chosen buffer is to be pasted: the program in use, not this window.
    void rememberPasteTarget();
    /// Edit Find: asks for a text and searches the buffers from buffer 0.
    void findText();
    /// Edit Find next: searches on from the buffer after the current match.
    void findNext();
    /// Shows a search's result: the buffer in the top box, the match selected.
    void showFound(const std::optional<BufferFinder::Found>& found);

    platform::Platform& platform_;
    app::SharedState& state_;
    app::Accessories& accessories_;
    std::unique_ptr<MainForm> ui_;

    ClipHistory history_;
    Capture capture_{history_, [this](QByteArray text) { CaptureClip(std::move(text)); }};
    std::unique_ptr<HistoryKeeper> keeper_;
    HeldUntilHistory untilHistory_;
    std::unique_ptr<BufferCommands> commands_;
    std::unique_ptr<BufferDrag> drag_;
    std::unique_ptr<SaveOpenPrint> files_;
    std::unique_ptr<BufferFinder> finder_;
    std::unique_ptr<TrayIcon> tray_;
    std::unique_ptr<PopupWindow> popup_;
    bool pasteOnChoice_ = false;  ///< the pop-up was opened over another program
    bool noTrayTold_ = false;
    QList<QKeySequence> shortcutsTold_;  ///< global keys found taken or missing, each told once
    platform::Clipboard* selection_ = nullptr;
    std::function<bool()> buttonHeld_;
    bool selectionStarted_ = false;
    int viewStart_ = 0;
    bool bufferChanged_ = false;
    int iconToggle_ = 0;
    bool wasMinimized_ = false;
    /// Started minimised: a window manager that maps the window normal anyway (openbox) is
    /// answered by minimising it again, once, in the first second, before a user restores it.
    bool minimizedStartPending_ = false;
};

}  // namespace clip
