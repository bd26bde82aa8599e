#pragma once

#include <memory>

#include "platform/Picker.h"

namespace platform {
struct Platform;
}

namespace picker {

class PickerDialog;

/// The real picker: one dialog for the whole run, created at the first request and only
/// hidden afterwards. pick() shows it modally and returns when it hides.
class PickerDialogHost final : public platform::Picker {
public:
    /// Only keeps the reference: the platform is first used at the first pick, so main() may
    /// build the host before the Platform that refers to it.
    explicit PickerDialogHost(platform::Platform& platform);
    ~PickerDialogHost() override;

    void pick(QWidget* parent, platform::PickerExchange& exchange) override;

    /// The dialog, or nullptr before the first pick.
    PickerDialog* dialog() const { return dialog_.get(); }

private:
    platform::Platform& platform_;
    std::unique_ptr<PickerDialog> dialog_;
};

}  // namespace picker
