#pragma once

namespace calc {

#include "platform/TranslateMarker.h"

// The calculator's own texts (plain C++: the engine uses them too), translated in the window
// in the context "calc".
inline constexpr const char* kDivideByZeroText = QT_TRANSLATE_NOOP("calc", "Can't divide by zero");
inline constexpr const char* kNotePrompt = QT_TRANSLATE_NOOP("calc", "Enter Note: ");
inline constexpr const char* kTapeDevicePrompt =
    QT_TRANSLATE_NOOP("calc", "Enter path name or default to printer: ");

}  // namespace calc
