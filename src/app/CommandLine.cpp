#include "app/CommandLine.h"

namespace app {

namespace {

/// Reads the value of an option given as "--name VALUE" or "--name=VALUE" at args[i], moving
/// i past it; `missing` tells that no value came. False when args[i] is another option.
bool optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                 std::string& value, bool& missing) {
    const std::string& arg = args[i];
    if (arg == name) {
        missing = i + 1 >= args.size() || args[i + 1].empty();
        value = missing ? std::string() : args[++i];
        return true;
    }
    if (arg.rfind(name + "=", 0) == 0) {
        value = arg.substr(name.size() + 1);
        missing = value.empty();
        return true;
    }
    return false;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    auto fail = [&result](std::string message) {
        result.action = CommandLine::Action::Error;
        result.error = std::move(message);
        return result;
    };
    bool missing = false;
    std::string value;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            result.action = CommandLine::Action::Help;
        } else if (arg == "--version") {
            if (result.action == CommandLine::Action::Run) {
                result.action = CommandLine::Action::Version;
            }
        } else if (optionValue(args, i, "--home", value, missing)) {
            if (missing) {
                return fail("--home needs a directory");
            }
            result.home = value;
        } else if (optionValue(args, i, "--clipboard", value, missing)) {
            if (value == "auto") {
                result.clipboard = CommandLine::Clipboard::Auto;
            } else if (value == "wayland") {
                result.clipboard = CommandLine::Clipboard::Wayland;
            } else if (value == "x11") {
                result.clipboard = CommandLine::Clipboard::X11;
            } else {
                return fail("--clipboard takes auto, wayland or x11");
            }
        } else if (arg == "-platform" || arg == "-display" || arg == "-style") {
            if (i + 1 >= args.size()) {
                return fail(arg + " needs a value");
            }
            result.qtArgs.push_back(arg);
            result.qtArgs.push_back(args[++i]);
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    return result;
}

std::string usageText() {
    return "Usage: pastoro [--home DIR] [--clipboard auto|wayland|x11]\n"
           "Collects every text copied to the clipboard while its window is minimised.\n"
           "\n"
           "  --home DIR   keep settings, help file and saved buffers in DIR\n"
           "               (default: the program's folder, or the per-user data folder\n"
           "               when that is not writable)\n"
           "  --clipboard auto|wayland|x11\n"
           "               which clipboard to watch: on a Wayland desktop that offers it,\n"
           "               the compositor's own (auto picks it), else the X11 one\n"
           "  --list       list the running copy's buffers\n"
           "  --read N     print buffer N of the running copy\n"
           "  --copy N     put buffer N of the running copy on the clipboard\n"
           "  --show       restore and raise the running copy's window\n"
           "  --quit       end the running copy, saving its settings\n"
           "  --version    print the version and exit\n"
           "  --help       print this text and exit\n";
}

}  // namespace app
