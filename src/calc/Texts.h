#pragma once

namespace calc {

// The calculator's own texts (plain C++: the engine uses them too).
inline constexpr const char* kDivideByZeroText = "Can't divide by zero";
inline constexpr const char* kNotePrompt = "Enter Note: ";
inline constexpr const char* kTapeDevicePrompt = "Enter path name or default to printer: ";

}  // namespace calc
