/*
 * Drives the tray icon through the callbacks in Hooks and keeps no history or window state itself.
 * When the menu is about to open, fillMenu asks for a new summary and rebuilds both menu and
 * tooltip from it, while refresh updates the tooltip alone. Menu actions and clicks go back out
 * through the hooks. An empty std::function throws when called, and the constructor already needs
 * summary.
 */
#include "clip/TrayIcon.h"

#include "clip/Texts.h"

#include <QMenu>

namespace clip {

TrayIcon::TrayIcon(Hooks hooks, QObject* parent)
    : QObject(parent), hooks_(std::move(hooks)), menu_(std::make_unique<QMenu>()) {
    menu_->setObjectName(QStringLiteral("traymenu"));
    // The icon does not own the menu. menu_ is declared before icon_, so the icon is destroyed
    // first and never outlives its menu.
    icon_.setContextMenu(menu_.get());
    connect(menu_.get(), &QMenu::aboutToShow, this, &TrayIcon::fillMenu);
    connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::onIconActivated);
    fillMenu();
}

TrayIcon::~TrayIcon() = default;

bool TrayIcon::setShown(bool shown) {
    refresh();
    icon_.setVisible(shown);
    // Hiding succeeds even without a tray.
    return !shown || QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayIcon::isShown() const {
    return icon_.isVisible();
}

void TrayIcon::setIcon(const QIcon& icon) {
    icon_.setIcon(icon);
}

void TrayIcon::refresh() {
    icon_.setToolTip(trayToolTip(hooks_.summary().clipCount, hooks_.folder));
}

QString TrayIcon::toolTip() const {
    return icon_.toolTip();
}

void TrayIcon::fillMenu() {
    // Deletes the old actions and their connections with them.
    menu_->clear();
    QAction* search = menu_->addAction(kTraySearchText);
    search->setObjectName(QStringLiteral("traysearch"));
    connect(search, &QAction::triggered, this, [this] { hooks_.openPopup(); });
    const TraySummary summary = hooks_.summary();
    for (const TraySummary::Entry& entry : summary.entries) {
        // Copied for the lambda, which runs after summary is gone.
        const int buffer = entry.buffer;
        QAction* action = menu_->addAction(entry.caption);
        action->setObjectName(QStringLiteral("traybuffer%1").arg(buffer));
        connect(action, &QAction::triggered, this, [this, buffer] { hooks_.copyBuffer(buffer); });
    }
    menu_->addSeparator();
    QAction* show = menu_->addAction(kTrayShowText);
    show->setObjectName(QStringLiteral("trayshow"));
    connect(show, &QAction::triggered, this, [this] { hooks_.showWindow(); });
    QAction* exit = menu_->addAction(kTrayExitText);
    exit->setObjectName(QStringLiteral("trayexit"));
    connect(exit, &QAction::triggered, this, [this] { hooks_.exitProgram(); });
    icon_.setToolTip(trayToolTip(summary.clipCount, hooks_.folder));
}

void TrayIcon::onIconActivated(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) {
        hooks_.toggleWindow();
    }
}

}  // namespace clip
