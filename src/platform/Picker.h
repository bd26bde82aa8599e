#pragma once

#include <QString>

class QWidget;

namespace platform {

/// Values a caller exchanges with the file and directory picker.
struct PickerExchange {
    QString pickerPattern;  ///< "?dir" for directory mode, else the file pattern ("" = "*.*")
    QString pickerMessage;  ///< one-time message, shown at the dialog's first show, then emptied
    QString pickedPath;     ///< result: a directory ending in "/" or a file's full path
    bool pickerCancelled = false;
};

/// The modal picker dialog.
class Picker {
public:
    virtual ~Picker() = default;
    /// Shows the picker modally over parent with the request in exchange and returns when it
    /// closes, with the result in exchange. The fake answers from a script.
    virtual void pick(QWidget* parent, PickerExchange& exchange) = 0;
};

}  // namespace platform
