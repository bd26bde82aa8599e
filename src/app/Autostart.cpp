/*
 * Writes and removes the desktop entry that starts the program with the session. autostartEntry()
 * builds the text and passes the program and its arguments through execArgument() for quoting.
 * Writing and removing both take their path from autostartEntryPath(), so they meet at the same
 * file while the environment stays the same. Both report a failure as text, and an empty text
 * means done.
 */
#include "app/Autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace app {

namespace {

/// One argument of an Exec line: quoted when it holds a blank or a reserved character, with the
/// characters a quoted argument escapes; a % doubled. Then escaped once more, as every string
/// value of an entry is.
QString execArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument must be quoted, as "", or it would vanish from the line.
    bool quote = argument.isEmpty();
    QString quoted;
    for (const QChar c : argument) {
        quote = quote || reserved.contains(c);
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
        if (c == u'%') {
            quoted += u'%';
        }
    }
    if (quote) {
        quoted = u'"' + quoted + u'"';
    }
    // Doubles the backslashes added above too, so it comes last: a$b is quoted as "a\$b" and
    // written as "a\\$b".
    return quoted.replace(u'\\', QStringLiteral("\\\\"));
}

}  // namespace

QString autostartEntryPath() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME counts as unset, as the XDG base directory rules want.
    if (config.isEmpty() || !QDir::isAbsolutePath(config)) {
        config = QDir::homePath() + QStringLiteral("/.config");
    }
    return config + QStringLiteral("/autostart/io.github.pastoro.Pastoro.desktop");
}

QByteArray autostartEntry(const QString& program, const QStringList& arguments) {
    QString exec = execArgument(program);
    for (const QString& argument : arguments) {
        exec += u' ' + execArgument(argument);
    }
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Pastoro\n"
               "Comment=Keeps every text you copy while its window is minimised\n"
               "Exec=%1\n"
               "Icon=pastoro\n"
               "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n")
        .arg(exec)
        .toUtf8();
}

QString writeAutostartEntry(const QByteArray& text) {
    const QString path = autostartEntryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return QCoreApplication::translate("Autostart", "cannot make the folder %1")
            .arg(QFileInfo(path).absolutePath());
    }
    // The old entry is replaced only by commit(), so a failed write leaves it whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    }
    return {};
}

QString removeAutostartEntry() {
    QFile file(autostartEntryPath());
    // An entry that is not there counts as removed.
    if (file.exists() && !file.remove()) {
        return QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
    }
    return {};
}

}  // namespace app
