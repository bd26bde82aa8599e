#include "platform/AccessibleControls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

#include "platform/LabelButton.h"

namespace platform {

namespace {

/// A label's text as a screen reader says it, where the form gave no name of its own.
QString labelText(QWidget* widget, QAccessible::Text kind) {
    if (kind != QAccessible::Name || !widget->accessibleName().isEmpty()) {
        return {};
    }
    const auto* label = qobject_cast<QLabel*>(widget);
    return label != nullptr ? label->text() : QString();
}

class AccessibleLabelButton : public QAccessibleWidget {
public:
    explicit AccessibleLabelButton(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        const QString own = labelText(widget(), kind);
        return own.isEmpty() ? QAccessibleWidget::text(kind) : own;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        auto* button = qobject_cast<LabelButton*>(widget());
        if (action == pressAction() && button != nullptr && button->isEnabled()) {
            emit button->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

class AccessibleMessageLine : public QAccessibleWidget {
public:
    explicit AccessibleMessageLine(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        const QString own = labelText(widget(), kind);
        return own.isEmpty() ? QAccessibleWidget::text(kind) : own;
    }
};

class AccessibleNamedComboBox : public QAccessibleWidget {
public:
    explicit AccessibleNamedComboBox(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return static_cast<QComboBox*>(widget())->currentText();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("platform::LabelButton")) {
        return new AccessibleLabelButton(widget);
    }
    if (className == QLatin1String("platform::NamedComboBox")) {
        return new AccessibleNamedComboBox(widget);
    }
    if (className == QLatin1String("platform::MessageLine")) {
        return new AccessibleMessageLine(widget);
    }
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(&makeInterface);
        return true;
    }();
    (void)installed;
}

void keepFromScreenReaders(QWidget* hidden) {
    hidden->hide();
    hidden->setWindowFlag(Qt::Window);
}

}  // namespace platform
