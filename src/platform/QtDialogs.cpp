#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

#include "platform/FocusReturn.h"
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

}  // namespace platform
