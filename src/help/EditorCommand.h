#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace help {

/// A program and its arguments, started without a shell.
struct Command {
    QString program;
    QStringList arguments;
    friend bool operator==(const Command&, const Command&) = default;
};

/// Splits a command line into words as a POSIX shell would, but without any expansion:
/// blanks separate words, single and double quotes group them, a backslash escapes.
QStringList splitWords(const QString& text);

/// True for editors that need a terminal (vi, nano, emacs -nw, ...), by the program's name
/// and its arguments.
bool isTerminalEditor(const QString& program, const QStringList& arguments);

/// The ways to start the user's text editor on a file, best first: $VISUAL, else $EDITOR,
/// run inside a terminal emulator when it is a terminal editor, and last the desktop's
/// handler for the file (xdg-open). The variables are split into words (splitWords) but never
/// handed to a shell; the path is always one argument of its
/// own, and one that starts with "-" is written "./-..." so it cannot read as an option.
QList<Command> editorCommands(const QProcessEnvironment& environment, const QString& path);

}  // namespace help
