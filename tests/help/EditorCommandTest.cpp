/*
 * Checks how an environment and a file path become a list of commands that could open the file, in
 * the order to try them. Most of the checking is done by tables whose rows hold an input and the
 * exact result expected. The environments are built by hand, so the variables of the machine that
 * runs the tests play no part. Splitting an editor setting into words is also tested on its own,
 * since the command lists depend on it.
 */
#include "help/EditorCommand.h"

#include <gmock/gmock.h>

#include "support/QtPrint.h"

namespace help {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Command. The brackets show where each argument ends: "edit [-x] [/a b]" has two arguments.
void PrintTo(const Command& command, std::ostream* out) {
    *out << command.program.toStdString();
    for (const QString& argument : command.arguments) {
        *out << " [" << argument.toStdString() << "]";
    }
}
}  // namespace help

using help::Command;
using help::editorCommands;

namespace {

QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> vars) {
    // A default QProcessEnvironment is empty and does not inherit from the running process.
    QProcessEnvironment env;
    for (const auto& [name, value] : vars) {
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    return env;
}

}  // namespace

TEST(EditorCommand, PicksVisualThenEditorThenTheDesktopHandler) {
    const QString path = QStringLiteral("/home/u/Pastoro.hel");
    const Command xdg{"xdg-open", {path}};
    struct Case {
        const char* name;
        QProcessEnvironment env;
        QList<Command> commands;
    };
    // An editor that needs a terminal gives two commands, one for each terminal program, with the
    // editor's own arguments after "-e" and the path last. A VISUAL of blanks counts as unset, so
    // EDITOR decides. The desktop handler closes each list.
    const Case cases[] = {
        {"nothing set", environment({}), {xdg}},
        {"a desktop editor",
         environment({{"VISUAL", "gedit"}, {"EDITOR", "vi"}}),
         {{"gedit", {path}}, xdg}},
        {"with arguments",
         environment({{"VISUAL", "code --wait"}}),
         {{"code", {"--wait", path}}, xdg}},
        {"quoted program",
         environment({{"EDITOR", "'/opt/My Editor/edit' -x"}}),
         {{"/opt/My Editor/edit", {"-x", path}}, xdg}},
        {"blank VISUAL",
         environment({{"VISUAL", "  "}, {"EDITOR", "kate"}}),
         {{"kate", {path}}, xdg}},
        {"a terminal editor",
         environment({{"EDITOR", "vim"}}),
         {{"x-terminal-emulator", {"-e", "vim", path}}, {"xterm", {"-e", "vim", path}}, xdg}},
        {"a terminal editor by path",
         environment({{"VISUAL", "/usr/bin/nano -w"}}),
         {{"x-terminal-emulator", {"-e", "/usr/bin/nano", "-w", path}},
          {"xterm", {"-e", "/usr/bin/nano", "-w", path}},
          xdg}},
        {"emacs in a window", environment({{"EDITOR", "emacs"}}), {{"emacs", {path}}, xdg}},
        {"emacs in the terminal",
         environment({{"EDITOR", "emacs -nw"}}),
         {{"x-terminal-emulator", {"-e", "emacs", "-nw", path}},
          {"xterm", {"-e", "emacs", "-nw", path}},
          xdg}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editorCommands(c.env, path), c.commands) << c.name;
    }
}

TEST(EditorCommand, ThePathIsAlwaysOneArgumentThatCannotReadAsAnOption) {
    const QProcessEnvironment env = environment({{"EDITOR", "vi"}});
    const QString odd = QStringLiteral("/tmp/a b;rm -rf ~ $(x)/Pastoro.hel");
    for (const Command& command : editorCommands(env, odd)) {
        // The path has to arrive whole as the last argument, though it holds blanks, a semicolon
        // and shell syntax.
        EXPECT_EQ(command.arguments.back(), odd) << command.program.toStdString();
    }
    // With no variables set, the last command is the desktop handler. A relative path that starts
    // with a dash gets "./" in front, so the program called cannot take it for an option.
    EXPECT_EQ(editorCommands({}, QStringLiteral("-rf/Pastoro.hel")).back().arguments,
              QStringList{"./-rf/Pastoro.hel"});
}

TEST(EditorCommand, SplitsWordsLikeAShellWithoutExpandingAnything) {
    struct Case {
        const char* text;
        QStringList words;
    };
    const Case cases[] = {
        {"  code   --wait ", {"code", "--wait"}},
        {"a 'b c' \"d \\\"e\" f\\ g", {"a", "b c", "d \"e", "f g"}},
        {"'it''s' \"$HOME\" `x` *", {"its", "$HOME", "`x`", "*"}},
        {"''", {""}},
        {"'unclosed quote", {"unclosed quote"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(help::splitWords(QString::fromLatin1(c.text)), c.words) << c.text;
    }
}
