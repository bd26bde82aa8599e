#pragma once

#include <QString>
#include <functional>

#include "app/RemoteCommands.h"
#include "app/RemoteServer.h"
#include "platform/QtPlatform.h"

namespace clip {
class MainWindow;
}

/// The command line's requests carried out on the main window.
class MainWindowCommands final : public app::RemoteCommands {
public:
    explicit MainWindowCommands(clip::MainWindow& window) : window_(window) {}

    void whenReady(std::function<void()> then) override;
    QByteArray read(int n) const override;
    qsizetype length(int n) const override;
    bool copy(int n) override;
    void show() override;
    void quit() override;
    void popup() override;
    bool paste(int n) override;

private:
    clip::MainWindow& window_;
};

/// The running copy's socket for the command line, open while this object lives.
class RemoteControl {
public:
    explicit RemoteControl(clip::MainWindow& window) : commands_(window), server_(commands_) {}

    /// Listens for the program directory; says on stderr when that is not possible (the window
    /// works on without the command line). Until startAnswering(), every request is told the
    /// copy is starting.
    void listen(const QString& programDir);
    /// The window has loaded: requests are carried out from now on.
    void startAnswering() { server_.startAnswering(); }

private:
    MainWindowCommands commands_;
    app::RemoteServer server_;
};

/// The real program's process seam, which also says when the one-copy lock became this copy's:
/// the socket listens from then on, before any start-up message, so a command sent while one
/// waits is told the copy is starting, not that none runs. Only the lock's holder may listen:
/// it takes over whatever file is at the socket's name.
class RealProcess final : public platform::Process {
public:
    /// Called once the lock is this copy's (or when no lock can be made at all).
    std::function<void()> onLockTaken;

    bool anotherCopyRunning(const QString& programDir) override;
    bool showOtherCopy(const QString& programDir) override;
    bool startedFromTerminal() const override { return process_.startedFromTerminal(); }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        return process_.startProgram(program, arguments);
    }
    void end(int exitCode) override { process_.end(exitCode); }

private:
    platform::QtProcess process_;
};
