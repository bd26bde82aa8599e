#pragma once

#include "platform/FitLabel.h"

namespace platform {

/// A window's message line: a label that a screen reader knows as an alert and says each new
/// message of, even one that repeats the last.
class MessageLine : public FitLabel {
    Q_OBJECT
public:
    explicit MessageLine(QWidget* parent = nullptr);

    /// Shows the text and has it said.
    void say(const QString& text);
};

}  // namespace platform
