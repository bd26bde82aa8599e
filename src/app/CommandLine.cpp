#include "app/CommandLine.h"

namespace app {

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    auto fail = [&result](std::string message) {
        result.action = CommandLine::Action::Error;
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            result.action = CommandLine::Action::Help;
        } else if (arg == "--version") {
            if (result.action == CommandLine::Action::Run) {
                result.action = CommandLine::Action::Version;
            }
        } else if (arg == "--home" || arg.rfind("--home=", 0) == 0) {
            if (arg == "--home") {
                if (i + 1 >= args.size() || args[i + 1].empty()) {
                    return fail("--home needs a directory");
                }
                result.home = args[++i];
            } else {
                result.home = arg.substr(7);
                if (result.home.empty()) {
                    return fail("--home needs a directory");
                }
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
    return "Usage: pastoro [--home DIR]\n"
           "Collects every text copied to the clipboard while its window is minimised.\n"
           "\n"
           "  --home DIR   keep settings, help file and saved buffers in DIR\n"
           "               (default: the program's folder, or the per-user data folder\n"
           "               when that is not writable)\n"
           "  --version    print the version and exit\n"
           "  --help       print this text and exit\n";
}

}  // namespace app
