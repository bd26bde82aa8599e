#pragma once

#include <QString>

#include "platform/Text.h"

namespace picker {

// The picker's own texts.
inline constexpr platform::Text kDirectoryNamePrompt{
    "picker", QT_TRANSLATE_NOOP("picker", "Enter Directory Name: ")};
inline constexpr platform::Text kDirectoryPathLabel{
    "picker", QT_TRANSLATE_NOOP("picker", "Enter directory path:")};
// A plain string in the form's translation context: the form's table uses it.
inline constexpr char kFilesLabel[] = QT_TRANSLATE_NOOP("PickerForm", "Files:");

}  // namespace picker
