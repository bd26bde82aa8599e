#include "app/StartUp.h"

#include <QDir>

#include "app/SharedState.h"
#include "app/Texts.h"
#include "platform/Platform.h"

namespace app {

StartOutcome StartUp(platform::Platform& platform, SharedState& state) {
    if (state.initialised) {
        return StartOutcome::Run;
    }
    if (platform.process.anotherCopyRunning(state.programDir)) {
        platform.dialogs.message(nullptr, titleText, kOneCopyText + titleText);
        return StartOutcome::End;
    }

    const SettingsFile file(QDir(state.programDir).absolutePath().toStdString());
    std::error_code why;
    switch (file.LoadSettings(state.settings, &why)) {
        case SettingsFile::LoadResult::Loaded:
        case SettingsFile::LoadResult::Created:
            break;
        case SettingsFile::LoadResult::SetupPending:
            platform.dialogs.message(nullptr, titleText, kSetupFirstText);
            platform.process.startProgram(QString::fromStdString(file.setupProgram().string()), {});
            return StartOutcome::End;
        case SettingsFile::LoadResult::Unavailable:
            state.settingsWritable = false;
            platform.dialogs.message(nullptr, titleText,
                                     settingsNotSavedText(QString::fromStdString(reasonText(why))));
            break;
    }
    state.initialised = true;
    return StartOutcome::Run;
}

}  // namespace app
