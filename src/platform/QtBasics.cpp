#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/ProgramDirKey.h"
#include "platform/QtPlatform.h"
#include "platform/WindowFrame.h"

namespace platform {

void QtBeeper::beep() {
    QApplication::beep();
}

bool QtProcess::startedFromTerminal() const {
    return ::isatty(STDIN_FILENO) == 1;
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

namespace {

/// Keeps a window from taking the focus until the window manager has shown it again, then
/// gives it back its own flags, so the user can turn to it as to any window.
class FocusHold final : public QObject {
public:
    FocusHold(QWidget* window, QWindow* handle)
        : QObject(window), handle_(handle), flags_(handle->flags()) {
        handle_->setFlags(flags_ | Qt::WindowDoesNotAcceptFocus);
        handle_->installEventFilter(this);
        // A window manager that never reports the state change does not hold the flags up.
        QTimer::singleShot(kLongestWaitMs, this, &FocusHold::release);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Shown on the screen again: the window manager has handled the map by now, and a
        // moment later any focus it hands out has gone elsewhere.
        if (event->type() == QEvent::Expose && handle_->isExposed()) {
            QTimer::singleShot(kAfterShownMs, this, &FocusHold::release);
        }
        return false;
    }

private:
    static constexpr int kLongestWaitMs = 3000;
    static constexpr int kAfterShownMs = 200;

    void release() {
        if (!released_) {
            released_ = true;
            handle_->setFlags(flags_);
            deleteLater();
        }
    }

    QWindow* handle_;
    Qt::WindowFlags flags_;
    bool released_ = false;
};

}  // namespace

void QtWindowOrder::restoreWithoutFocus(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    // A window manager may give the focus to any window it maps again (openbox does); a
    // window that takes no focus is only shown.
    if (QWindow* handle = window->windowHandle(); handle != nullptr && window->isMinimized()) {
        new FocusHold(window, handle);
    }
    const bool before = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->showNormal();
    window->setAttribute(Qt::WA_ShowWithoutActivating, before);
    QApplication::alert(window);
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
