#pragma once

#include <QKeySequence>
#include <QObject>

namespace platform {

/// A key that opens the pop-up history from any program on the desktop.
class GlobalShortcut : public QObject {
    Q_OBJECT
public:
    /// Holds key (one key with its modifiers; empty: none) in place of the key held before,
    /// which is let go first. The fake records the keys.
    virtual void setKey(const QKeySequence& key) = 0;

signals:
    /// The key was pressed in any program.
    void activated();
    /// Another program holds the key: it does nothing here.
    void taken(const QKeySequence& key);
    /// The keyboard's map has no such key: it does nothing here.
    void notOnKeyboard(const QKeySequence& key);
};

/// Where the desktop offers no global key (Wayland without the portal's GlobalShortcuts).
class NoGlobalShortcut final : public GlobalShortcut {
public:
    void setKey(const QKeySequence&) override {}
};

}  // namespace platform
