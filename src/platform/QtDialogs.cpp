#include <QInputDialog>
#include <QMessageBox>

#include "platform/QtPlatform.h"

namespace platform {

void QtDialogs::message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    titled(title), text, QMessageBox::Ok, parent);
    box.exec();
}

QString QtDialogs::input(QWidget* parent, const QString& prompt, const QString& title,
                         const QString& defaultAnswer) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent, titled(title), prompt, QLineEdit::Normal, defaultAnswer, &ok);
    return ok ? answer : QString();
}

}  // namespace platform
