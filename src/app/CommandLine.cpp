/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, stopping at the
 * first error. parseCommandLine() tries each argument against the commands, then the options;
 * helpers that take a value move the shared index past it, so the loop goes on behind what was
 * used. Errors travel as a Wrong, an English source with its arguments, and are kept both filled
 * in and in parts, so that they can be translated later. A command for the running copy becomes
 * the action only if neither help nor the version was asked for.
 */
#include "app/CommandLine.h"

#include "platform/TranslateMarker.h"

namespace app {

namespace {

/// Reads the value of an option given as "--name VALUE" or "--name=VALUE" at args[i], moving
/// i past it; `missing` tells that no value came. False when args[i] is another option.
bool optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                 std::string& value, bool& missing) {
    // This stays bound to the option's name when i moves on to its value.
    const std::string& arg = args[i];
    if (arg == name) {
        // An empty value counts as missing, and then i stays where it is. The next argument is
        // taken as the value even if it looks like an option: in "--home --minimized" the
        // directory is "--minimized".
        missing = i + 1 >= args.size() || args[i + 1].empty();
        value = missing ? std::string() : args[++i];
        return true;
    }
    // Matching the name with its "=" keeps an option that merely begins with the same letters from
    // being taken for this one.
    if (arg.rfind(name + "=", 0) == 0) {
        value = arg.substr(name.size() + 1);
        missing = value.empty();
        return true;
    }
    return false;
}

struct CommandOption {
    const char* name;
    remote::Command command;
};
constexpr CommandOption kCommandOptions[] = {
    {"--list", remote::Command::List},   {"--read", remote::Command::Read},
    {"--copy", remote::Command::Copy},   {"--show", remote::Command::Show},
    {"--quit", remote::Command::Quit},   {"--popup", remote::Command::Popup},
    {"--paste", remote::Command::Paste},
};

/// The command an argument names ("--read 3", "--read=3", "--list"), or null.
const CommandOption* commandOptionOf(const std::string& arg) {
    for (const CommandOption& option : kCommandOptions) {
        const std::string name = option.name;
        // The "=" form is known only for commands that take a buffer, so "--list=3" is not found
        // here and ends as an unknown option.
        if (arg == name || (remote::takesBuffer(option.command) && arg.rfind(name + "=", 0) == 0)) {
            return &option;
        }
    }
    return nullptr;
}

const std::string kLastBuffer = std::to_string(remote::kBufferCount - 1);

/// The buffer number N as written, or -1 when it is none (not decimal digits, or too large).
int bufferNumber(const std::string& text) {
    // The digit test keeps out the signs and leading blanks that std::stoi would accept, and two
    // characters at most cannot overflow it. So "07" gives 7, while "007", "+3" and "-1" give -1.
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    const int n = std::stoi(text);
    return n < remote::kBufferCount ? n : -1;
}

std::optional<CommandLine::Clipboard> clipboardNamed(const std::string& name) {
    if (name == "auto") {
        return CommandLine::Clipboard::Auto;
    }
    if (name == "wayland") {
        return CommandLine::Clipboard::Wayland;
    }
    if (name == "x11") {
        return CommandLine::Clipboard::X11;
    }
    return std::nullopt;
}

/// What is wrong: a message's source and its arguments.
struct Wrong {
    const char* source;
    std::vector<std::string> arguments;
};

/// Takes a command at args[i] into the request, with its buffer number where it needs one
/// (moving i past it). What is wrong, if anything; a bad number also sets exit code 3.
std::optional<Wrong> readCommand(const std::vector<std::string>& args, std::size_t& i,
                                 const CommandOption& option, CommandLine& result) {
    // Set before the number is read, so on an error the request is only half filled; the caller
    // then fails and the action becomes Error, not Remote.
    result.request.command = option.command;
    if (!remote::takesBuffer(option.command)) {
        return std::nullopt;
    }
    bool missing = false;
    std::string value;
    // The result needs no test: commandOptionOf() has already matched this argument in one of the
    // two forms optionValue() reads.
    optionValue(args, i, option.name, value, missing);
    if (missing) {
        return Wrong{QT_TRANSLATE_NOOP("CommandLine", "%1 needs a buffer number (0 to %2)"),
                     {option.name, kLastBuffer}};
    }
    result.request.buffer = bufferNumber(value);
    // A missing number leaves the exit code at 2, bad usage; only a value that was given and
    // refused makes it 3. "--read --list" is such a case, since "--list" is taken as the number.
    if (result.request.buffer < 0) {
        result.errorExitCode = 3;
        return Wrong{QT_TRANSLATE_NOOP("CommandLine", "'%1' is not a buffer number (0 to %2)"),
                     {value, kLastBuffer}};
    }
    return std::nullopt;
}

/// What is wrong with an argument that is no option: the program takes none, but one right
/// after a command was most likely meant for it.
Wrong extraArgument(const std::string& arg, const CommandOption* commandBefore) {
    if (commandBefore == nullptr) {
        return {QT_TRANSLATE_NOOP("CommandLine",
                                  "pastoro takes no arguments besides its options; '%1' is extra"),
                {arg}};
    }
    // Each message is marked as a whole sentence rather than put together from pieces, so that
    // each can be translated on its own.
    return {remote::takesBuffer(commandBefore->command)
                ? QT_TRANSLATE_NOOP("CommandLine", "%1 takes one buffer number; '%2' is extra")
                : QT_TRANSLATE_NOOP("CommandLine", "%1 takes no buffer number; '%2' is extra"),
            {commandBefore->name, arg}};
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    // Fills in the error and returns a copy of the result, for the caller to return at once. The
    // exit code is left alone, so the 3 set by readCommand() survives.
    auto fail = [&result](Wrong wrong) {
        result.action = CommandLine::Action::Error;
        // Must come before the arguments are moved away below.
        result.error = filledIn(wrong.source, wrong.arguments);
        result.errorSource = wrong.source;
        result.errorArguments = std::move(wrong.arguments);
        return result;
    };
    bool missing = false;
    std::string value;
    std::optional<remote::Command> command;
    const CommandOption* lastCommand = nullptr;
    // Index of the last argument the command used, its number included. In "--read 3 4" it is 2,
    // so the "4" at index 3 comes right after the command and gets the message about one buffer
    // number.
    std::size_t lastCommandEnd = 0;
    bool optionsEnded = false;
    // args[0] is the program's own name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The test for an empty argument guards front(), which must not be called on an empty
        // string. After "--" whatever follows is extra, even if it starts with a dash.
        if (optionsEnded || (!arg.empty() && arg.front() != '-')) {
            const bool rightAfterCommand = lastCommand != nullptr && lastCommandEnd == i - 1;
            return fail(extraArgument(arg, rightAfterCommand ? lastCommand : nullptr));
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (const CommandOption* commandOption = commandOptionOf(arg)) {
            // The same command given twice is refused as well.
            if (command) {
                return fail({QT_TRANSLATE_NOOP("CommandLine", "give one command at a time"), {}});
            }
            command = commandOption->command;
            lastCommand = commandOption;
            if (std::optional<Wrong> wrong = readCommand(args, i, *commandOption, result)) {
                return fail(std::move(*wrong));
            }
            lastCommandEnd = i;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a later mistake still turns the action into Error.
            result.action = CommandLine::Action::Help;
        } else if (arg == "--minimized") {
            result.minimized = true;
        } else if (arg == "--version") {
            // Help wins over the version in either order: it is not replaced here, while --help
            // replaces whatever action is set.
            if (result.action == CommandLine::Action::Run) {
                result.action = CommandLine::Action::Version;
            }
        } else if (optionValue(args, i, "--home", value, missing)) {
            if (missing) {
                return fail({QT_TRANSLATE_NOOP("CommandLine", "--home needs a directory"), {}});
            }
            result.home = value;
        } else if (optionValue(args, i, "--clipboard", value, missing)) {
            // A missing value needs no test of its own: it arrives as an empty text, which names
            // no clipboard and gets the same message.
            const std::optional<CommandLine::Clipboard> choice = clipboardNamed(value);
            if (!choice) {
                return fail(
                    {QT_TRANSLATE_NOOP("CommandLine", "--clipboard takes auto, wayland or x11"),
                     {}});
            }
            result.clipboard = *choice;
        } else if (arg == "-platform" || arg == "-display" || arg == "-style") {
            // Only a value that is absent is an error; whatever comes next is passed on unread.
            if (i + 1 >= args.size()) {
                return fail({QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value"), {arg}});
            }
            // Name and value go in as a pair, which qtOption() in the display check relies on when
            // it steps by two.
            result.qtArgs.push_back(arg);
            result.qtArgs.push_back(args[++i]);
        } else {
            return fail({QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"), {arg}});
        }
    }
    // With --help or --version the command is still checked but not sent.
    if (command && result.action == CommandLine::Action::Run) {
        result.action = CommandLine::Action::Remote;
    }
    return result;
}

// The literal is also the key its translations are found by, so a changed word here needs the same
// change there.
std::string usageText() {
    return QT_TRANSLATE_NOOP(
        "CommandLine",
        "Usage: pastoro [--home DIR] [--clipboard auto|wayland|x11] [--minimized]\n"
        "       pastoro [--home DIR] --list | --read N | --copy N | --show | --quit |\n"
        "                            --popup | --paste N\n"
        "Collects every text copied to the clipboard while its window is minimised.\n"
        "\n"
        "  --home DIR   keep settings, help file and saved buffers in DIR\n"
        "               (default: the program's folder, or the per-user data folder\n"
        "               when that is not writable)\n"
        "  --clipboard auto|wayland|x11\n"
        "               which clipboard to watch: on a Wayland desktop that offers it,\n"
        "               the compositor's own (auto picks it), else the X11 one\n"
        "  --minimized  start with the window minimised (as the autostart entry does)\n"
        "  --version    print the version and exit\n"
        "  --help       print this text and exit\n"
        "  --           end of the options\n"
        "\n"
        "Commands for the copy already running for the program directory:\n"
        "  --list       print each buffer 0 to 17: number, tab, length in characters, tab,\n"
        "               its first line (at most 60 characters)\n"
        "  --read N     print buffer N exactly as it is held\n"
        "  --copy N     put buffer N on the clipboard\n"
        "  --show       restore and raise the main window\n"
        "  --quit       save the settings and end, as File Exit does\n"
        "  --popup      open the pop-up history at the pointer (bind it to a key)\n"
        "  --paste N    move buffer N to 0, put it on the clipboard and paste it into\n"
        "               the program in use\n"
        "Exit codes: 0 done; 1 no copy is running for the directory (or it could not do\n"
        "it, or the output could not be written); 2 bad usage; 3 N is not a buffer\n"
        "number; 4 the copy is still starting (a start-up message of its waits for an\n"
        "answer).\n");
}

std::string filledIn(std::string source, const std::vector<std::string>& arguments) {
    // One pass, so that an argument's own "%1" stays as it is.
    std::string filled;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // A mark is % and a single digit from 1 to 9 that has an argument; anything else is copied
        // as it stands, such as "%3" with two arguments. "%1 takes no buffer number; '%2' is
        // extra" with --list and 3 gives "--list takes no buffer number; '3' is extra".
        const bool mark = source[i] == '%' && i + 1 < source.size() && source[i + 1] >= '1' &&
                          source[i + 1] <= '9' &&
                          std::size_t(source[i + 1] - '1') < arguments.size();
        if (mark) {
            // Moves i onto the digit, so that it is not copied as well.
            filled += arguments[std::size_t(source[++i] - '1')];
        } else {
            filled += source[i];
        }
    }
    return filled;
}

}  // namespace app
