#pragma once

#include "platform/Beeper.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/GlobalShortcut.h"
#include "platform/Paster.h"
#include "platform/Picker.h"
#include "platform/Printer.h"
#include "platform/Process.h"
#include "platform/ScreenMetrics.h"
#include "platform/WindowOrder.h"

namespace platform {

/// Everything a window reaches outside the program. main() builds the real one over Qt;
/// tests build one from fakes that record what was asked.
struct Platform {
    Dialogs& dialogs;
    Clipboard& clipboard;
    Beeper& beeper;
    Clock& clock;
    Process& process;
    WindowOrder& windowOrder;
    ScreenMetrics& screen;
    Printer& printer;
    Picker& picker;
    Paster& paster;
    GlobalShortcut& shortcut;
};

}  // namespace platform
