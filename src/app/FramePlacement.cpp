/*
 * Waits for a new window's frame, then sizes and centres the window with the frame counted in.
 * placeWhenFramed hangs one FrameWatcher on the window, which listens to its events until the
 * outer and inner sizes differ. It then places the window once and deletes itself; if no frame
 * shows up in time it goes without placing anything.
 */
#include "app/FramePlacement.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "app/WindowHelpers.h"
#include "platform/ScreenMetrics.h"

namespace app {

namespace {

/// How long after the first show a frame may still arrive.
constexpr int kFrameWaitMs = 2000;

// A child of the window, so it dies with it, and findable by type through Q_OBJECT. It keeps a
// reference to `screen`, which must outlive it.
class FrameWatcher final : public QObject {
    Q_OBJECT
public:
    FrameWatcher(QWidget* window, const platform::ScreenMetrics& screen, double fraction)
        : QObject(window), window_(window), screen_(screen), fraction_(fraction) {
        window->installEventFilter(this);
    }

    // Zero means centring only, so such a call leaves a size asked for earlier in force.
    void setFraction(double fraction) {
        if (fraction > 0) {
            fraction_ = fraction;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || done_) {
            return QObject::eventFilter(watched, event);
        }
        const QEvent::Type type = event->type();
        // Show comes again when a window is hidden and reshown; `timing_` keeps the wait counted
        // from the first.
        if (type == QEvent::Show && !timing_) {
            timing_ = true;
            QTimer::singleShot(kFrameWaitMs, this, [this] { finish(); });
        }
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) && framed()) {
            // Later, so the window manager's own placement has settled first.
            done_ = true;
            QTimer::singleShot(0, this, [this] { place(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Without a frame both rectangles have the same size.
    bool framed() const { return window_->frameGeometry().size() != window_->geometry().size(); }

    void place() {
        if (fraction_ > 0) {
            const QSize area = screen_.screenPixels();
            const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
            // resize() sets the inside, so the frame is taken off first: half of 1920x1080 with a
            // frame adding 2x30 gives 958x510.
            window_->resize(int(area.width() * fraction_) - frame.width(),
                            int(area.height() * fraction_) - frame.height());
        }
        // After the resize, since the centre depends on the final size. Events from both steps are
        // ignored because `done_` is already set.
        CenterForm(window_, screen_);
        finish();
    }

    void finish() {
        done_ = true;
        window_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window_;
    const platform::ScreenMetrics& screen_;
    double fraction_;
    bool timing_ = false;
    bool done_ = false;
};

}  // namespace

void placeWhenFramed(QWidget* window, const platform::ScreenMetrics& screen, double fraction) {
    if (window->isVisible()) {
        return;  // already framed and placed by the user or the window manager
    }
    // One watcher a window: a later call only adds the size.
    if (auto* watcher = window->findChild<FrameWatcher*>(QString(), Qt::FindDirectChildrenOnly)) {
        watcher->setFraction(fraction);
        return;
    }
    new FrameWatcher(window, screen, fraction);
}

}  // namespace app

#include "FramePlacement.moc"
