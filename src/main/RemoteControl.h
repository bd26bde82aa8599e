#pragma once

#include <QString>

#include "app/RemoteCommands.h"
#include "app/RemoteServer.h"

namespace clip {
class MainWindow;
}
namespace platform {
class Clipboard;
}

/// The command line's requests carried out on the main window and the clipboard.
class MainWindowCommands final : public app::RemoteCommands {
public:
    MainWindowCommands(clip::MainWindow& window, platform::Clipboard& clipboard)
        : window_(window), clipboard_(clipboard) {}

    QByteArray read(int n) const override;
    qsizetype length(int n) const override;
    bool copy(int n) override;
    void show() override;
    void quit() override;

private:
    clip::MainWindow& window_;
    platform::Clipboard& clipboard_;
};

/// The running copy's socket for the command line, open while this object lives.
class RemoteControl {
public:
    RemoteControl(clip::MainWindow& window, platform::Clipboard& clipboard)
        : commands_(window, clipboard), server_(commands_) {}

    /// Listens for the program directory; says on stderr when that is not possible (the window
    /// works on without the command line).
    void listen(const QString& programDir);

private:
    MainWindowCommands commands_;
    app::RemoteServer server_;
};
