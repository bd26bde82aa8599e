#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

/// Hands the keyboard back to a window after a modal box of it closes: to the window itself,
/// and in it to the control that had the focus. Without it the window manager may give the
/// focus to any other window of the program (openbox picks the last normal one).
///     const platform::FocusReturn back(this);
///     box.exec();
class FocusReturn {
public:
    explicit FocusReturn(QWidget* from);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
};

}  // namespace platform
