#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace platform {

/// Where the program's translations (pastoro_de.qm, ...) may lie: beside the executable (the
/// build tree) and in the installed share/pastoro/translations.
QStringList translationFolders(const QString& executableDir);

/// Installs the program's translation for `locale` from the first folder that has one, and
/// Qt's own (its dialogs' buttons) where the system has it. Without a translation of its own
/// the program stays English throughout. Returns whether one was loaded.
bool loadTranslation(const QLocale& locale, const QStringList& folders);

/// The translation for the user's locale, from beside this executable or its installed share
/// folder (an application object must exist).
bool loadUsersTranslation();

/// Removes the translations loadTranslation installed: English again.
void unloadTranslation();

/// The language the texts are in: the loaded translation's locale, or English without one.
/// Month and weekday names follow it, so that a window speaks one language.
QLocale shownLocale();

}  // namespace platform
