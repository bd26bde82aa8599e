#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <chrono>
#include <functional>

namespace platform::portal {

/// The desktop portal's bus name and object.
inline constexpr const char* kService = "org.freedesktop.portal.Desktop";
inline constexpr const char* kObject = "/org/freedesktop/portal/desktop";

/// One call of a portal method that answers through a Request object: the call names the
/// object, whose Response signal brings the outcome later (after the user agreed, perhaps).
/// A portal that answers neither the call nor the request within the wait counts as a refusal;
/// a grant that comes after it is handed to the late handler, which undoes what it made.
class PortalRequest final : public QObject {
    Q_OBJECT
public:
    /// Results of a request the portal granted; nothing for a refusal, an error or no answer.
    using Done = std::function<void(const std::optional<QVariantMap>& results)>;
    /// Results of a grant that came after the wait.
    using Late = std::function<void(const QVariantMap& results)>;

    /// How long a call and then its request may go unanswered.
    static constexpr std::chrono::milliseconds kWait{std::chrono::seconds(60)};

    /// Calls interface.method(arguments..., options) on the portal, options given a handle
    /// token; done runs once, from the event loop, and late at most once after it, unless
    /// context goes first.
    static void call(const QDBusConnection& bus, const QString& interface, const QString& method,
                     QVariantList arguments, QVariantMap options, QObject* context, Done done,
                     Late late = {}, std::chrono::milliseconds wait = kWait);

private slots:
    void onResponse(uint response, const QVariantMap& results);

private:
    PortalRequest(const QDBusConnection& bus, QObject* context, Done done, Late late,
                  std::chrono::milliseconds wait);
    /// Listens for the Response of the request object at path (and no longer at the one
    /// before).
    void listen(const QString& path);
    /// The portal's answer (nothing: refused): to done, or to late after the wait.
    void answer(const std::optional<QVariantMap>& results);
    void waitedInVain();
    /// Stops listening; the request goes from the event loop.
    void end();

    QDBusConnection bus_;
    Done done_;
    Late late_;
    QString path_;
    QTimer wait_;
    bool waited_ = false;  ///< done has run
};

}  // namespace platform::portal
