#include "picker/PickerDialogHost.h"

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
    if (parent != nullptr && parent->window()->windowHandle() != nullptr) {
        dialog_->winId();
        dialog_->windowHandle()->setTransientParent(parent->window()->windowHandle());
    }
    dialog_->exec();
}

}  // namespace picker
