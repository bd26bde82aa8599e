/*
 * Records the accessibility events Qt sends while an AccessibleEvents object lives. The
 * constructor claims the file-wide pointer, installs the handler and then switches accessibility
 * on; the destructor undoes this in reverse. In between, the static handler appends to the live
 * object's list, which the queries filter by type and control.
 */
#include "support/AccessibleEvents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <stdexcept>

namespace support {

namespace {

// Qt's update handler is a plain function without a context argument, so this pointer leads it to
// the live object; null means there is none.
AccessibleEvents* recorder = nullptr;

/// Qt offers no public switch: the platform's accessibility is turned on as a screen reader
/// turns it on through the platform.
void setAccessibilityActive(bool active) {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (platform == nullptr) {
        throw std::runtime_error("this Qt platform has no accessibility");
    }
    platform->setActive(active);
}

}  // namespace

AccessibleEvents::AccessibleEvents() {
    if (recorder != nullptr) {
        throw std::logic_error("one AccessibleEvents at a time");
    }
    recorder = this;
    QAccessible::installUpdateHandler(&AccessibleEvents::record);
    setAccessibilityActive(true);
}

AccessibleEvents::~AccessibleEvents() {
    setAccessibilityActive(false);
    QAccessible::installUpdateHandler(nullptr);
    recorder = nullptr;
}

void AccessibleEvents::record(QAccessibleEvent* event) {
    QAccessibleInterface* face = event->accessibleInterface();
    // The name is read now, as the control may be renamed or gone by the time a test looks.
    recorder->events_.push_back({event->type(), event->object(), event->child(),
                                 face != nullptr ? face->text(QAccessible::Name) : QString()});
}

std::vector<HeardEvent> AccessibleEvents::about(QAccessible::Event type,
                                                const QObject* control) const {
    std::vector<HeardEvent> found;
    for (const HeardEvent& event : events_) {
        // `object` is a QPointer that turns null when its control is destroyed, so events of a
        // deleted control no longer match.
        if (event.type == type && event.object == control) {
            found.push_back(event);
        }
    }
    return found;
}

QStringList AccessibleEvents::names(QAccessible::Event type, const QObject* control) const {
    QStringList heard;
    for (const HeardEvent& event : about(type, control)) {
        heard.push_back(event.name);
    }
    return heard;
}

}  // namespace support
