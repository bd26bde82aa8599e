/*
 * Supplies Qt's accessibility layer with interfaces for the program's own widgets. Once the
 * factory is installed, Qt passes it a class name and an object, and it picks an interface by that
 * name or returns null to leave the object to Qt's other handling. Texts and actions not treated
 * here go on to QAccessibleWidget.
 */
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
    // An empty result sends the caller to the base class, which is how a name set by the form wins
    // over the shown text.
    if (kind != QAccessible::Name || !widget->accessibleName().isEmpty()) {
        return {};
    }
    const auto* label = qobject_cast<QLabel*>(widget);
    return label != nullptr ? label->text() : QString();
}

/// A label in a role of its own, read by the text it shows unless a name was set.
class AccessibleShownText : public QAccessibleWidget {
public:
    AccessibleShownText(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override {
        const QString own = labelText(widget(), kind);
        return own.isEmpty() ? QAccessibleWidget::text(kind) : own;
    }
};

class AccessibleLabelButton : public AccessibleShownText {
public:
    explicit AccessibleLabelButton(QWidget* widget)
        : AccessibleShownText(widget, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        auto* button = qobject_cast<LabelButton*>(widget());
        // A disabled button does not click, and the action goes to the base class like any unknown
        // one.
        if (action == pressAction() && button != nullptr && button->isEnabled()) {
            emit button->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

class AccessibleNamedComboBox : public QAccessibleWidget {
public:
    explicit AccessibleNamedComboBox(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        // The value is the chosen entry, while the name still comes from the base class, so a
        // reader can say both.
        if (kind == QAccessible::Value) {
            return static_cast<QComboBox*>(widget())->currentText();
        }
        return QAccessibleWidget::text(kind);
    }
};

// The names must carry the namespace, as the meta-object reports them. Qt takes ownership of the
// interface returned.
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
        return new AccessibleShownText(widget, QAccessible::AlertMessage);
    }
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    // A static local is initialised once, even with several threads, so repeated calls install
    // nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(&makeInterface);
        return true;
    }();
    (void)installed;
}

void keepFromScreenReaders(QWidget* hidden) {
    // Hidden explicitly, because Qt shows a form's children along with it unless they were hidden
    // this way.
    hidden->hide();
    hidden->setWindowFlag(Qt::Window);
}

}  // namespace platform
