/*
 * Finds and installs the program's translator and, when there is one, Qt's own. One static record
 * keeps both translators and the locale of the texts. loadTranslation empties that record through
 * unloadTranslation before it searches, so a failed load leaves English and the C locale, and
 * shownLocale only reads what the last load left.
 */
#include "platform/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace platform {

namespace {

struct Loaded {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    QLocale locale = QLocale::c();
};

Loaded& loaded() {
    static Loaded translations;
    return translations;
}

}  // namespace

QStringList translationFolders(const QString& executableDir) {
    const QDir exe(executableDir);
    return {exe.filePath(QStringLiteral("translations")),
            QDir::cleanPath(exe.filePath(QStringLiteral("../share/pastoro/translations")))};
}

bool loadTranslation(const QLocale& locale, const QStringList& folders) {
    unloadTranslation();
    auto own = std::make_unique<QTranslator>();
    bool found = false;
    for (const QString& folder : folders) {
        // For a locale de_AT this tries the file for de_AT and then the one for de, so a folder
        // with only the general language still matches.
        if (own->load(locale, QStringLiteral("pastoro"), QStringLiteral("_"), folder)) {
            found = true;
            break;
        }
    }
    if (!found) {
        return false;
    }
    Loaded& translations = loaded();
    // The application keeps only this pointer and does not own the translator; moving the
    // unique_ptr below leaves the object where it is.
    QCoreApplication::installTranslator(own.get());
    // Month and weekday names in the translation's language, also where only LANGUAGE asked
    // for it.
    const QLocale language(own->language());
    // The user's territory is kept where the language agrees: de_AT with a file for de stays
    // de_AT, while en_US with a German file becomes de.
    translations.locale = language.language() == locale.language() ? locale : language;
    translations.own = std::move(own);
    // Qt's own texts (the buttons of its dialogs) are optional: qt6-translations-l10n.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        translations.qt = std::move(qt);
    }
    return true;
}

void unloadTranslation() {
    Loaded& translations = loaded();
    // Removed before it is deleted, as the application still holds the pointer.
    for (std::unique_ptr<QTranslator>* translator : {&translations.qt, &translations.own}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    translations.locale = QLocale::c();
}

bool loadUsersTranslation() {
    return loadTranslation(QLocale::system(),
                           translationFolders(QCoreApplication::applicationDirPath()));
}

QLocale shownLocale() {
    return loaded().locale;
}

}  // namespace platform
