#include "app/StartUp.h"

#include <QDir>
#include <cstdio>

#include "app/SharedState.h"
#include "app/Texts.h"
#include "platform/Platform.h"

namespace app {

StartOutcome StartUp(platform::Platform& platform, SharedState& state) {
    if (state.initialised) {
        return StartOutcome::Run;
    }
    if (platform.process.anotherCopyRunning(state.programDir)) {
        // The user wanted their window: the running copy brings it up. Started by a launcher
        // or a script, with no one at a terminal, nothing is left waiting for OK then.
        const QString oneCopy = kOneCopyText + titleText;
        if (platform.process.showOtherCopy(state.programDir) &&
            !platform.process.startedFromTerminal()) {
            std::fprintf(stderr, "pastoro: %s\n", oneCopy.toLocal8Bit().constData());
        } else {
            platform.dialogs.message(nullptr, titleText, oneCopy);
        }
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
            platform.dialogs.message(nullptr, titleText, settingsNotSavedText(reasonWords(why)));
            break;
    }
    state.initialised = true;
    return StartOutcome::Run;
}

}  // namespace app
