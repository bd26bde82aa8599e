/*
 * Works out which commands could open a file in an editor, without starting them. editorCommands
 * has splitWords break up the first usable environment variable, then asks isTerminalEditor
 * whether to wrap that program in a terminal emulator. xdg-open is added in every case, so the
 * list is never empty.
 */
#include "help/EditorCommand.h"

#include <QFileInfo>

namespace help {

bool isTerminalEditor(const QString& program, const QStringList& arguments) {
    static const QStringList terminalOnly{
        QStringLiteral("vi"),       QStringLiteral("vim"),    QStringLiteral("vim.basic"),
        QStringLiteral("vim.tiny"), QStringLiteral("nvim"),   QStringLiteral("view"),
        QStringLiteral("nvi"),      QStringLiteral("elvis"),  QStringLiteral("vile"),
        QStringLiteral("nano"),     QStringLiteral("rnano"),  QStringLiteral("pico"),
        QStringLiteral("joe"),      QStringLiteral("jed"),    QStringLiteral("jove"),
        QStringLiteral("micro"),    QStringLiteral("ne"),     QStringLiteral("mg"),
        QStringLiteral("zile"),     QStringLiteral("ed"),     QStringLiteral("ex"),
        QStringLiteral("hx"),       QStringLiteral("helix"),  QStringLiteral("kak"),
        QStringLiteral("mcedit"),   QStringLiteral("editor"), QStringLiteral("sensible-editor")};
    // Drops the directory, so /usr/bin/vim matches too. The match is exact and case-sensitive.
    const QString name = QFileInfo(program).fileName();
    if (terminalOnly.contains(name)) {
        return true;
    }
    // Emacs opens a window of its own unless told to stay in the terminal.
    if (name.startsWith(QLatin1String("emacs"))) {
        for (const QString& argument : arguments) {
            if (argument == QLatin1String("-nw") || argument == QLatin1String("-t") ||
                argument == QLatin1String("--tty") ||
                argument == QLatin1String("--no-window-system")) {
                return true;
            }
        }
    }
    return false;
}

QStringList splitWords(const QString& text) {
    QStringList words;
    QString word;
    bool inWord = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Set by the quote itself, so that "" counts as an empty word.
            inWord = true;
            // Quoted text joins the word around it: a"b c"d is one word, ab cd. A quote left open
            // runs to the end of the text.
            for (++i; i < text.size() && text.at(i) != c; ++i) {
                // Inside double quotes a backslash escapes just these four characters and is
                // otherwise kept; inside single quotes it is plain text.
                if (c == QLatin1Char('"') && text.at(i) == QLatin1Char('\\') &&
                    i + 1 < text.size() && QStringLiteral("\"\\$`").contains(text.at(i + 1))) {
                    ++i;
                }
                word += text.at(i);
            }
        } else if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            inWord = true;
            // Takes the next character literally, even a blank or a quote. A backslash at the very
            // end has nothing to escape and is kept by the last branch.
            word += text.at(++i);
        } else if (c.isSpace()) {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            inWord = true;
            word += c;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

QList<Command> editorCommands(const QProcessEnvironment& environment, const QString& path) {
    const QString file = path.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + path : path;
    QList<Command> commands;
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        const QStringList words = splitWords(environment.value(QString::fromLatin1(variable)));
        // An unset or blank variable gives no words, and one that starts with "" gives an empty
        // program name; both pass the turn to the next variable.
        if (words.isEmpty() || words.front().isEmpty()) {
            continue;
        }
        const QString program = words.front();
        const QStringList arguments = words.mid(1);
        if (isTerminalEditor(program, arguments)) {
            // Both terminals are listed, so the caller has a second to try. The editor and its
            // arguments follow -e, which makes them the command the terminal runs.
            for (const char* terminal : {"x-terminal-emulator", "xterm"}) {
                commands.push_back(
                    {QString::fromLatin1(terminal),
                     QStringList{QStringLiteral("-e"), program} + arguments + QStringList{file}});
            }
        } else {
            commands.push_back({program, arguments + QStringList{file}});
        }
        // The first usable variable decides: with VISUAL set to nano, EDITOR is not looked at.
        break;
    }
    commands.push_back({QStringLiteral("xdg-open"), {file}});
    return commands;
}

}  // namespace help
