#pragma once

#include <QKeySequence>
#include <QString>
#include <optional>

class QWidget;

namespace platform {

/// Modal message and input boxes.
class Dialogs {
public:
    enum class Icon { None, Exclamation };

    virtual ~Dialogs() = default;

    /// Shows a modal message box with an OK button and returns when it is closed.
    /// The fake records title, text and icon and returns at once.
    virtual void message(QWidget* parent, const QString& title, const QString& text,
                         Icon icon = Icon::None) = 0;

    /// Asks for one line of text. Returns the answer; Cancel returns empty text.
    /// The fake records the prompt and default and pops the next scripted answer
    /// (empty text when the script is exhausted).
    virtual QString input(QWidget* parent, const QString& prompt, const QString& title,
                          const QString& defaultAnswer) = 0;

    /// Asks for one key with its modifiers, showing current first. Returns the key chosen
    /// (empty: none), or nothing for Cancel.
    /// The fake records the prompt and current key and pops the next scripted answer
    /// (Cancel when the script is exhausted).
    virtual std::optional<QKeySequence> key(QWidget* parent, const QString& prompt,
                                            const QString& title, const QKeySequence& current) = 0;
};

}  // namespace platform
