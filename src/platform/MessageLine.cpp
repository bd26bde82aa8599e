#include "platform/MessageLine.h"

#include <QAccessible>

#include "platform/AccessibleControls.h"

namespace platform {

MessageLine::MessageLine(QWidget* parent) : FitLabel(parent) {
    installAccessibleControls();
}

void MessageLine::say(const QString& text) {
    setText(text);
    // Said even when the text is the last message's again, which a name change would not be.
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

}  // namespace platform
