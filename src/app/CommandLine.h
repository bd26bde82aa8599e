#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/RemoteProtocol.h"

namespace app {

/// What the command line asks for.
struct CommandLine {
    /// Remote: ask the running copy (`request`) instead of starting.
    enum class Action { Run, Help, Version, Remote, Error };
    Action action = Action::Run;
    /// Which clipboard to watch: found out at start, or the user's choice.
    enum class Clipboard { Auto, Wayland, X11 };
    std::string home;                       ///< --home DIR, empty when not given
    bool minimized = false;                 ///< --minimized
    Clipboard clipboard = Clipboard::Auto;  ///< --clipboard auto|wayland|x11
    remote::Request request;                ///< for Action::Remote
    std::string error;                      ///< for Action::Error, in English
    /// The error's English source with %1, %2 for its arguments, translated in the context
    /// "CommandLine" where it is shown.
    std::string errorSource;
    std::vector<std::string> errorArguments;
    int errorExitCode = 2;            ///< for Action::Error: 2 bad usage, 3 no such buffer
    std::vector<std::string> qtArgs;  ///< options meant for Qt (-platform NAME, ...)
};

/// Reads the program's options. Qt's own -platform, -display and -style (each with a value)
/// are passed through; any other unknown option is an error. At most one command for the
/// running copy (--list, --read N, --copy N, --show, --quit) may be given.
CommandLine parseCommandLine(const std::vector<std::string>& args);

/// The --help text, in English (translated in the context "CommandLine" where it is shown).
std::string usageText();

/// A message's source with %1, %2, ... replaced by the arguments, in order.
std::string filledIn(std::string source, const std::vector<std::string>& arguments);

}  // namespace app
