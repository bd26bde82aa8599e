#include "platform/FocusReturn.h"

namespace platform {

FocusReturn::FocusReturn(QWidget* from)
    : window_(from != nullptr ? from->window() : nullptr),
      control_(window_ != nullptr ? window_->focusWidget() : nullptr) {}

FocusReturn::~FocusReturn() {
    // A window closed meanwhile, or never shown, has no focus to get back.
    if (window_ == nullptr || !window_->isVisible()) {
        return;
    }
    if (control_ != nullptr && control_->window() == window_ && control_->isEnabled()) {
        control_->setFocus(Qt::ActiveWindowFocusReason);
    }
    window_->activateWindow();
}

}  // namespace platform
