#pragma once

#include <QObject>
#include <QString>

namespace platform {

/// The system clipboard (X11 CLIPBOARD selection) as text.
class Clipboard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Clipboard() override = default;

    /// The clipboard's text; empty text when it holds no text.
    virtual QString text() = 0;

    /// Puts text on the clipboard. Returns false when the platform refused it.
    virtual bool setText(const QString& text) = 0;

    /// True when the current content is marked secret by a password manager
    /// (MIME part x-kde-passwordManagerHint = "secret").
    virtual bool holdsSecret() = 0;

    /// Number of change notifications seen so far. A poll that finds the same count as
    /// last time knows that the text has not changed and need not read it again.
    virtual quint64 changeCount() const = 0;

signals:
    /// Emitted for every change notification of the platform.
    void changed();
};

}  // namespace platform
