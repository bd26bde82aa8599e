#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

namespace support {

/// Makes the one QCoreApplication of a test program that needs an event loop but no GUI.
inline void ensureCoreApplication() {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        static QCoreApplication app(argc, argv);
    }
}

/// Runs the event loop until `done` holds or `ms` pass; returns whether `done` held.
inline bool runUntil(const std::function<bool()>& done, int ms = 5000) {
    ensureCoreApplication();
    QTimer wake;  // so a condition that another thread changes is seen
    wake.start(5);
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return done();
}

}  // namespace support
