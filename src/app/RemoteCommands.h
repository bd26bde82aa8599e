#pragma once

#include <QByteArray>
#include <functional>

namespace app {

/// What the command line may ask of the running copy. The server checks the buffer numbers
/// (0 to 17) before it asks.
class RemoteCommands {
public:
    virtual ~RemoteCommands() = default;

    /// Runs `then` once the commands can see the whole history (at once, unless the kept
    /// history is still being read): a request is answered from the buffers as they will be,
    /// never from a history not yet in.
    virtual void whenReady(std::function<void()> then) { then(); }

    /// Buffer n as it is held, in UTF-8 (shared, not copied).
    virtual QByteArray read(int n) const = 0;
    /// Buffer n's length in characters (code points), as its row shows it.
    virtual qsizetype length(int n) const = 0;
    /// Puts buffer n on the clipboard as the row's Copy does; false when the clipboard refused.
    virtual bool copy(int n) = 0;
    /// Restores and raises the main window.
    virtual void show() = 0;
    /// Opens the pop-up history at the pointer.
    virtual void popup() = 0;
    /// Brings buffer n back and pastes it into the program in use, as choosing it in the
    /// pop-up does; false when the clipboard refused it.
    virtual bool paste(int n) = 0;
    /// Ends the program as File Exit does.
    virtual void quit() = 0;
};

}  // namespace app
