#include "RemoteControl.h"

#include <cstdio>

#include "app/RemoteProtocol.h"
#include "app/RemoteSocketPath.h"
#include "clip/MainWindow.h"

static_assert(app::remote::kBufferCount == clip::ClipHistory::historyLimit);

QByteArray MainWindowCommands::read(int n) const {
    return window_.historyWithEdits().bytes(n);
}

qsizetype MainWindowCommands::length(int n) const {
    return window_.historyWithEdits().characterCount(n);
}

bool MainWindowCommands::copy(int n) {
    // Brought back to buffer 0 as the tray menu does: no duplicate, no new clip.
    return window_.bringBack(n);
}

void MainWindowCommands::show() {
    // Leaving the minimised state brings the window's usual refresh.
    window_.showNormal();
    window_.raise();
    window_.activateWindow();
}

void MainWindowCommands::popup() {
    window_.showPopup();
}

bool MainWindowCommands::paste(int n) {
    return window_.pasteBuffer(n);
}

void MainWindowCommands::quit() {
    window_.exitProgram();
}

void RemoteControl::listen(const QString& programDir) {
    const QString path = app::remoteSocketPath(programDir, true);
    if (path.isEmpty()) {
        std::fputs(
            "pastoro: no private folder for the command line's socket; commands such as "
            "--read will not reach this copy\n",
            stderr);
    } else if (!server_.listen(path)) {
        std::fprintf(stderr, "pastoro: commands such as --read will not reach this copy: %s: %s\n",
                     path.toLocal8Bit().constData(),
                     server_.errorString().toLocal8Bit().constData());
    }
}

bool RealProcess::anotherCopyRunning(const QString& programDir) {
    if (process_.anotherCopyRunning(programDir)) {
        return true;
    }
    if (onLockTaken) {
        onLockTaken();
    }
    return false;
}
