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
};

}  // namespace app
