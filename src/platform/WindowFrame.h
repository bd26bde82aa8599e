#pragma once

#include <Qt>

class QWidget;

namespace platform {

/// The flags of a dialog frame: a title bar and a close button, no window menu, minimise or
/// maximise button. The other flags (the window's type, staying on top) are kept.
Qt::WindowFlags dialogFrameFlags(Qt::WindowFlags flags);

/// Puts a dialog frame on the window, now and at every show (QtWindowOrder::useDialogFrame).
void installDialogFrame(QWidget* window);

/// Puts a window's dialog frame back after its native flags were changed, which makes Qt write
/// the window manager hints afresh. A window without a dialog frame is left as it is.
void restoreDialogFrame(QWidget* window);

}  // namespace platform
