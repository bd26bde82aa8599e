#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

namespace wayland_test {

/// The event loop the pipes and timers of the Wayland backend run on.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "wayland_clipboard_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

/// Runs the event loop until `done` holds or `ms` pass; returns whether `done` held.
inline bool runUntil(const std::function<bool()>& done, int ms = 5000) {
    ensureApplication();
    QTimer wake;  // so a condition that another thread changes is seen
    wake.start(5);
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return done();
}

/// Runs the event loop for `ms`.
inline void runFor(int ms) {
    runUntil([] { return false; }, ms);
}

}  // namespace wayland_test
