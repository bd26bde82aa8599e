#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

#include "platform/ProgramDirKey.h"
#include "platform/QtPlatform.h"
#include "platform/WindowFrame.h"

namespace platform {

void QtBeeper::beep() {
    QApplication::beep();
}

bool QtProcess::anotherCopyRunning(const QString& programDir) {
    // One lock per user and program directory; QLockFile takes over a lock whose owner died.
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) {
        base = QDir::tempPath();
    }
    const QString path = QStringLiteral("%1/pastoro-%2-%3.lock")
                             .arg(base)
                             .arg(getuid())
                             .arg(programDirKey(programDir));
    // QLockFile makes its lock a plain file, so a link at that name is no copy's lock: it is
    // taken over like a dead copy's. Removing it removes only the link, and the new lock is
    // made with O_EXCL, which never follows one, so nothing is written where it pointed.
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode) &&
        ::unlink(name.constData()) != 0) {
        return false;  // a link that cannot be removed: as when no lock can be made
    }
    lock_ = std::make_unique<QLockFile>(path);
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        return false;
    }
    if (lock_->error() == QLockFile::LockFailedError) {
        return true;
    }
    // No lock could be made at all (unwritable runtime folder): do not block the user.
    return false;
}

bool QtProcess::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

void QtProcess::end(int exitCode) {
    QCoreApplication::exit(exitCode);
}

void QtWindowOrder::setTopmost(QWidget* window, bool topmost) {
    if (window == nullptr) {
        return;
    }
    // The native window's flags may differ from the widget's (a dialog frame without a window
    // menu): change only the band of the flags it has.
    QWindow* handle = window->windowHandle();
    const Qt::WindowFlags before = handle != nullptr ? handle->flags() : window->windowFlags();
    Qt::WindowFlags flags = before;
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    if (flags == before) {
        return;
    }
    // Change the native window's flags directly: QWidget::setWindowFlags would hide it.
    window->overrideWindowFlags(flags);
    if (handle != nullptr) {
        handle->setFlags(flags);
        restoreDialogFrame(window);
    }
}

void QtWindowOrder::useDialogFrame(QWidget* window) {
    installDialogFrame(window);
}

double QtScreenMetrics::logicalDpi() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->logicalDotsPerInch() > 0 ? screen->logicalDotsPerInch()
                                                                 : 96.0;
}

QSize QtScreenMetrics::screenPixels() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().size() : QSize(1024, 768);
}

QPoint QtScreenMetrics::screenOrigin() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().topLeft() : QPoint();
}

QRect QtScreenMetrics::usableArea(const QWidget* window) const {
    const QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(screenOrigin(), screenPixels());
}

int QtScreenMetrics::textWidth(const QFont& font, const QString& text) const {
    return QFontMetrics(font).horizontalAdvance(text);
}

}  // namespace platform
