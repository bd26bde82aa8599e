#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

namespace support {

/// An event a screen reader is sent: its type, the control it is about, the child (a table's
/// cell; -1 for the control itself) and that one's name when it was sent.
struct HeardEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    int child;
    QString name;
};

/// Turns Qt's accessibility on while it lives (the offscreen platform keeps it off, so no event
/// is sent there) and keeps every event sent meanwhile, as the platform's screen reader bridge
/// would get it. One at a time; it turns accessibility off again when it goes.
class AccessibleEvents {
public:
    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    const std::vector<HeardEvent>& all() const { return events_; }
    /// The names heard in the events of that type about that control (its cells included).
    QStringList names(QAccessible::Event type, const QObject* control) const;
    /// The events of that type about that control.
    std::vector<HeardEvent> about(QAccessible::Event type, const QObject* control) const;
    void clear() { events_.clear(); }

private:
    static void record(QAccessibleEvent* event);

    std::vector<HeardEvent> events_;
};

}  // namespace support
