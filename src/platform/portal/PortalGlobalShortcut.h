#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include "platform/GlobalShortcut.h"

namespace platform::portal {

/// The pop-up's key through the desktop portal's GlobalShortcuts (KDE Plasma on Wayland): a
/// session holds one shortcut, bound with the key as its preferred trigger; the desktop may
/// ask the user, or give it another key. A new key closes the session and opens another.
/// Where the portal lacks the interface, or never answers, it does nothing.
class PortalGlobalShortcut final : public GlobalShortcut {
    Q_OBJECT
public:
    explicit PortalGlobalShortcut(QDBusConnection bus = QDBusConnection::sessionBus());
    ~PortalGlobalShortcut() override;

    void setKey(const QKeySequence& key) override;

private slots:
    void onActivated(const QDBusMessage& signal);

private:
    enum class Offer { Unknown, Asking, Offered, Absent };

    /// Asks once whether the portal has GlobalShortcuts (its version property).
    void askOffer();
    void openSession();
    void bind();
    void closeSession();

    QDBusConnection bus_;
    Offer offer_ = Offer::Unknown;
    QKeySequence key_;
    /// Counts the keys asked for: a session opened for an earlier one is closed at once.
    quint64 generation_ = 0;
    QString session_;  ///< the open session's handle, or empty
};

}  // namespace platform::portal
