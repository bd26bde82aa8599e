#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/FocusReturn.h"
#include "platform/PopupKey.h"
#include "platform/QtPlatform.h"
#include "platform/WindowFrame.h"

namespace platform {

int QtDialogs::titleRoom(const QString& title) {
    // The window manager draws the title in a face of its own, usually bold, beside its icon
    // and close button: measured in the program's bold face, with the buttons' room added.
    QFont face = QApplication::font();
    face.setBold(true);
    const QFontMetrics metrics(face);
    return metrics.horizontalAdvance(title) + kTitleButtons * metrics.height();
}

namespace {

/// A message box sizes itself to its text alone and keeps to it: a row as wide as the title
/// widens it.
void widenForTitle(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(
            new QSpacerItem(QtDialogs::titleRoom(box.windowTitle()), 0, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
}

/// An input box makes its layout only when shown, and then keeps to it: its prompt, which
/// spans the box, is made as wide as the title instead.
void widenForTitle(QInputDialog& box) {
    if (auto* prompt = box.findChild<QLabel*>()) {
        const QStyle* style = box.style();
        const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin) +
                            style->pixelMetric(QStyle::PM_LayoutRightMargin);
        prompt->setMinimumWidth(QtDialogs::titleRoom(box.windowTitle()) - margins);
    }
}

/// One key, not a sequence of them: a key typed after another replaces it.
QKeySequence lastKey(const QKeySequence& keys) {
    return keys.isEmpty() ? keys : QKeySequence(keys[keys.count() - 1]);
}

/// Lets the key box's edit record only a key the pop-up may have (isUsablePopupKey): bare Escape
/// and Return are the box's Cancel and OK, any other key without Ctrl, Alt or Meta is ignored.
class UsableKeysOnly final : public QObject {
public:
    explicit UsableKeysOnly(QDialog& box) : QObject(&box), box_(box) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const QKeyCombination pressed = static_cast<QKeyEvent*>(event)->keyCombination();
        // A modifier pressed alone is held back too: the edit would clear the key it shows.
        if (isUsablePopupKey(pressed)) {
            return false;
        }
        if (pressed.key() == Qt::Key_Escape) {
            box_.reject();
        } else if (pressed.key() == Qt::Key_Return || pressed.key() == Qt::Key_Enter) {
            box_.accept();
        }
        return true;
    }

private:
    QDialog& box_;
};

}  // namespace

void QtDialogs::message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    titled(title), text, QMessageBox::Ok, parent);
    installDialogFrame(&box);
    widenForTitle(box);
    const FocusReturn back(parent);
    box.exec();
}

QString QtDialogs::input(QWidget* parent, const QString& prompt, const QString& title,
                         const QString& defaultAnswer) {
    QInputDialog box(parent);
    box.setWindowTitle(titled(title));
    box.setLabelText(prompt);
    box.setTextValue(defaultAnswer);
    widenForTitle(box);
    installDialogFrame(&box);
    const FocusReturn back(parent);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

std::optional<QKeySequence> QtDialogs::key(QWidget* parent, const QString& prompt,
                                           const QString& title, const QKeySequence& current) {
    QDialog box(parent);
    box.setWindowTitle(titled(title));
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(prompt, &box);
    label->setMinimumWidth(titleRoom(box.windowTitle()));
    auto* edit = new QKeySequenceEdit(current, &box);
    edit->setObjectName(QStringLiteral("keyEdit"));
    label->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    QPushButton* none = buttons->addButton(QCoreApplication::translate("QtDialogs", "&None"),
                                           QDialogButtonBox::ResetRole);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    QObject::connect(none, &QPushButton::clicked, edit, &QKeySequenceEdit::clear);
    // The edit takes every usable key: once one is recorded, OK has the focus.
    edit->installEventFilter(new UsableKeysOnly(box));
    QObject::connect(edit, &QKeySequenceEdit::editingFinished, &box, [edit, buttons] {
        edit->setKeySequence(lastKey(edit->keySequence()));
        buttons->button(QDialogButtonBox::Ok)->setFocus();
    });
    installDialogFrame(&box);
    const FocusReturn back(parent);
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return lastKey(edit->keySequence());
}

}  // namespace platform
