#pragma once

#include <QString>

#include "app/SettingsFile.h"
#include "app/SharedValues.h"
#include "platform/Picker.h"

namespace app {

/// Values that live for the whole run and that every window may read.
struct SharedState {
    QString programDir;  ///< settings, help file and saved buffers live here
    SettingsList settings = SettingsList(kSettingsCount);
    bool initialised = false;      ///< StartUp has run its one-time block
    bool settingsWritable = true;  ///< false when the settings file can't be written
    platform::PickerExchange picker;
    CalendarExchange calendar;
    bool mainStaysOnTop = false;  ///< the main window's Stay on top is checked
    /// Captures go on while no window of the program is active (Wayland sessions, where a
    /// window may never become minimised).
    bool captureWhileInactive = false;
    QString givenHome;            ///< --home as given, made absolute; empty when none was
    bool startMinimized = false;  ///< --minimized: the desktop's autostart started this copy
};

}  // namespace app
