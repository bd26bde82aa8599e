#pragma once

#include <string>
#include <vector>

namespace app {

/// What the command line asks for.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    /// Which clipboard to watch: found out at start, or the user's choice.
    enum class Clipboard { Auto, Wayland, X11 };
    std::string home;                       ///< --home DIR, empty when not given
    Clipboard clipboard = Clipboard::Auto;  ///< --clipboard auto|wayland|x11
    std::string error;                      ///< for Action::Error
    std::vector<std::string> qtArgs;        ///< options meant for Qt (-platform NAME, ...)
};

/// Reads the program's options. Qt's own -platform, -display and -style (each with a value)
/// are passed through; any other unknown option is an error.
CommandLine parseCommandLine(const std::vector<std::string>& args);

/// The --help text.
std::string usageText();

}  // namespace app
