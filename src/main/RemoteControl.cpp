/*
 * Joins the command line to a running copy, from both ends. In the copy that gets the lock,
 * anotherCopyRunning() fires onLockTaken, which main() has tied to RemoteControl::listen(), and
 * requests then reach the window through MainWindowCommands. From the other end, showOtherCopy()
 * sends Show to the socket of the copy already running.
 */
#include "RemoteControl.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <cstdio>

#include "app/RemoteCall.h"
#include "app/RemoteProtocol.h"
#include "app/RemoteSocketPath.h"
#include "clip/MainWindow.h"

// Remote buffer numbers index the history directly, so changing one limit alone must stop the
// build.
static_assert(app::remote::kBufferCount == clip::ClipHistory::historyLimit);

void MainWindowCommands::whenReady(std::function<void()> then) {
    // In turn with the clipboard reads held meanwhile, so nothing is answered out of order.
    window_.whenHistoryIn(std::move(then));
}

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
        std::fprintf(stderr, "pastoro: %s\n",
                     qPrintable(QCoreApplication::translate(
                         "RemoteControl",
                         "no private folder for the command line's socket; commands such as "
                         "--read will not reach this copy")));
    } else if (!server_.listen(path)) {
        // Both values go into one arg() call, so a "%2" inside the path is not taken for a
        // placeholder.
        std::fprintf(stderr, "pastoro: %s\n",
                     qPrintable(QCoreApplication::translate(
                                    "RemoteControl",
                                    "commands such as --read will not reach this copy: %1: %2")
                                    .arg(path, server_.errorString())));
    }
}

bool RealProcess::showOtherCopy(const QString& programDir) {
    const QString path = app::remoteSocketPath(programDir, false);
    if (path.isEmpty()) {
        return false;
    }
    // Short bounds: a copy that does not answer at once is left to the one-copy message.
    const app::RemoteCall::Bounds bounds{std::chrono::milliseconds(1000),
                                         std::chrono::milliseconds(1000)};
    // Bytes the call hands over are accepted and dropped; only its ending counts.
    app::RemoteCall call([](QByteArrayView) { return true; }, bounds);
    QEventLoop loop;
    bool shown = false;
    // Every ending quits the loop, but only Done sets the result, so a refusal or timeout returns
    // false.
    QObject::connect(&call, &app::RemoteCall::finished, &loop,
                     [&loop, &shown](const app::RemoteCallOutcome& outcome) {
                         shown = outcome.ending == app::RemoteCallOutcome::Ending::Done;
                         loop.quit();
                     });
    call.start(path, {app::remote::Command::Show, 0});
    loop.exec();
    return shown;
}

bool RealProcess::anotherCopyRunning(const QString& programDir) {
    // Returning before the hook keeps a copy without the lock from listening on the holder's
    // socket name.
    if (process_.anotherCopyRunning(programDir)) {
        return true;
    }
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (onLockTaken) {
        onLockTaken();
    }
    return false;
}
