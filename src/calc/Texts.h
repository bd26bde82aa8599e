#pragma once

namespace calc {

// The marker lupdate finds the texts by; the engine, built without Qt, sees the plain strings.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The calculator's own texts (plain C++: the engine uses them too), translated in the window
// in the context "calc".
inline constexpr const char* kDivideByZeroText = QT_TRANSLATE_NOOP("calc", "Can't divide by zero");
inline constexpr const char* kNotePrompt = QT_TRANSLATE_NOOP("calc", "Enter Note: ");
inline constexpr const char* kTapeDevicePrompt =
    QT_TRANSLATE_NOOP("calc", "Enter path name or default to printer: ");

}  // namespace calc
