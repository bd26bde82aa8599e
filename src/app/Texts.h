#pragma once

#include <QString>

namespace app {

// What the start says in a message box.
inline const QString kOneCopyText = QStringLiteral("You may only run one copy of ");  // + title
inline const QString kSetupFirstText = QStringLiteral(
    "The setup program must be executed first, and you may not setup into the same directory!");
/// Shown once when the settings can be neither read nor created.
inline const QString kSettingsNotSavedText = QStringLiteral(
    "The settings file can't be read or created in this folder. Pastoro starts with default "
    "settings, and changes to them will not be saved.");
/// The same with why (%1: "permission denied").
inline const QString kSettingsNotSavedBecauseText = QStringLiteral(
    "The settings file can't be read or created in this folder (%1). Pastoro starts with "
    "default settings, and changes to them will not be saved.");

inline QString settingsNotSavedText(const QString& reason) {
    return reason.isEmpty() ? kSettingsNotSavedText : kSettingsNotSavedBecauseText.arg(reason);
}

}  // namespace app
