#pragma once

#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

#include "clip/TrayMenu.h"

class QMenu;

namespace clip {

/// The icon in the desktop's tray: its tooltip counts the clips, a left click shows or minimises
/// the window, and its menu lists the recent clips to put one back on the clipboard.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    /// What the icon asks of the window.
    struct Hooks {
        std::function<TraySummary()> summary;
        std::function<void(int buffer)> copyBuffer;
        std::function<void()> openPopup;
        std::function<void()> toggleWindow;
        std::function<void()> showWindow;
        std::function<void()> exitProgram;
        /// The program folder whose history this is, named in the tooltip.
        QString folder;
    };

    explicit TrayIcon(Hooks hooks, QObject* parent = nullptr);
    ~TrayIcon() override;

    /// Shows or hides the icon. Returns false when the desktop has no tray to show it in.
    bool setShown(bool shown);
    bool isShown() const;
    void setIcon(const QIcon& icon);
    /// Brings the tooltip up to date with the history.
    void refresh();

    QString toolTip() const;
    /// The menu, filled afresh each time it opens (tests fill it with fillMenu()).
    QMenu* menu() const { return menu_.get(); }
    void fillMenu();
    /// What a click on the icon does.
    void onIconActivated(QSystemTrayIcon::ActivationReason reason);

private:
    Hooks hooks_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon icon_;
};

}  // namespace clip
