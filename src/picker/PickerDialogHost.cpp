#include "picker/PickerDialogHost.h"

#include <QApplication>
#include <QWindow>

#include "picker/PickerDialog.h"

namespace picker {

PickerDialogHost::PickerDialogHost(platform::Platform& platform) : platform_(platform) {}

PickerDialogHost::~PickerDialogHost() = default;

void PickerDialogHost::pick(QWidget* parent, platform::PickerExchange& exchange) {
    if (!dialog_) {
        dialog_ = std::make_unique<PickerDialog>(platform_, exchange);
        dialog_->setWindowModality(Qt::ApplicationModal);
    } else if (dialog_->isVisible()) {
        exchange.pickerCancelled = true;  // already open for another caller
        return;
    } else {
        dialog_->useExchange(exchange);
    }
    // One dialog serves every caller, so it has no Qt parent; the window manager still keeps
    // it above the caller's window.
    QWidget* over = parent != nullptr ? parent->window() : QApplication::activeWindow();
    dialog_->winId();
    dialog_->windowHandle()->setTransientParent(over != nullptr ? over->windowHandle() : nullptr);
    dialog_->exec();
}

}  // namespace picker
