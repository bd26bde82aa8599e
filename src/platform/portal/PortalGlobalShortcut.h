#pragma once

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QVariantMap>
#include <chrono>

#include "platform/GlobalShortcut.h"
#include "platform/portal/PortalRequest.h"

namespace platform::portal {

/// How long PortalGlobalShortcut waits for the portal.
struct PortalWaits {
    /// After a portal that did not say in time whether it has the interface, till it is asked
    /// again.
    std::chrono::milliseconds askAgain{std::chrono::seconds(10)};
    /// For the answer to a request (PortalRequest).
    std::chrono::milliseconds request{PortalRequest::kWait};
};

/// The pop-up's key through the desktop portal's GlobalShortcuts (KDE Plasma on Wayland): a
/// session holds one shortcut, bound with the key as its preferred trigger; the desktop may
/// ask the user, or give it another key. A new key closes the session and opens another.
/// Where the portal lacks the interface, or never answers, it does nothing; one still starting
/// (no answer in time) is asked again a while later and at the next key.
class PortalGlobalShortcut final : public GlobalShortcut {
    Q_OBJECT
public:
    explicit PortalGlobalShortcut(QDBusConnection bus = QDBusConnection::sessionBus(),
                                  PortalWaits waits = {});
    ~PortalGlobalShortcut() override;

    void setKey(const QKeySequence& key) override;

private slots:
    void onActivated(const QDBusMessage& signal);

private:
    enum class Offer { Unknown, Asking, Offered, Absent };

    /// Asks whether the portal has GlobalShortcuts (its version property).
    void askOffer();
    void onOfferAnswered(const QDBusError& error, uint version);
    void openSession();
    void bind();
    void closeSession();
    void closeSession(const QString& handle);

    QDBusConnection bus_;
    PortalWaits waits_;
    Offer offer_ = Offer::Unknown;
    bool askedAgain_ = false;  ///< the one ask after a wait is made
    QKeySequence key_;
    /// Counts the keys asked for: a session opened for an earlier one is closed at once.
    quint64 generation_ = 0;
    QString session_;  ///< the open session's handle, or empty
};

}  // namespace platform::portal
