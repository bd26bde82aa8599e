/*
 * Feeds lists of words to the argument parser and checks the action, options, request or error
 * that come out, without starting the program. The larger tests are tables run through one loop,
 * and their failure messages name the case. Two exit codes are kept apart throughout: 2 for a
 * command line of the wrong shape, 3 for a value that is no buffer number. The accepted buffers
 * run from 0 to 17.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>

namespace {

using Action = app::CommandLine::Action;

// The program's name goes in front, as in argv, so parse({}) stands for a start without arguments.
app::CommandLine parse(std::vector<std::string> args) {
    args.insert(args.begin(), "pastoro");
    return app::parseCommandLine(args);
}

TEST(CommandLine, ReadsTheProgramsOptions) {
    EXPECT_EQ(parse({}).action, Action::Run);
    EXPECT_EQ(parse({"--help"}).action, Action::Help);
    EXPECT_EQ(parse({"--version"}).action, Action::Version);
    // A value may follow as the next word or after an equals sign, and both forms must give the
    // same result.
    EXPECT_EQ(parse({"--home", "/tmp/x"}).home, "/tmp/x");
    EXPECT_EQ(parse({"--home=/tmp/y"}).home, "/tmp/y");
    using Clipboard = app::CommandLine::Clipboard;
    EXPECT_EQ(parse({}).clipboard, Clipboard::Auto);
    EXPECT_EQ(parse({"--clipboard", "wayland"}).clipboard, Clipboard::Wayland);
    EXPECT_EQ(parse({"--clipboard=x11", "--home", "/h"}).clipboard, Clipboard::X11);
    EXPECT_EQ(parse({"--clipboard", "auto"}).clipboard, Clipboard::Auto);
    EXPECT_EQ(parse({"--home", "/h", "--"}).home, "/h");
    // A lone "--" ends the options, and as nothing follows it, this is an ordinary start.
    EXPECT_EQ(parse({"--"}).action, Action::Run);
    EXPECT_FALSE(parse({}).minimized);
    EXPECT_TRUE(parse({"--minimized", "--home", "/h"}).minimized);
    // A Qt option keeps its value beside it in qtArgs; "offscreen" must not be taken for an extra
    // argument.
    const auto qt = parse({"-platform", "offscreen"});
    EXPECT_EQ(qt.action, Action::Run);
    EXPECT_THAT(qt.qtArgs, testing::ElementsAre("-platform", "offscreen"));
}

TEST(CommandLine, ReadsTheCommandsForTheRunningCopy) {
    using app::remote::Command;
    struct Case {
        std::vector<std::string> args;
        Command command;
        int buffer;
    };
    // Covers both ways to give a number, and --home before and after the command. "02" is read as
    // 2, and a command that takes no number leaves the buffer at 0.
    const Case cases[] = {
        {{"--list"}, Command::List, 0},
        {{"--read", "0"}, Command::Read, 0},
        {{"--read=17"}, Command::Read, 17},
        {{"--home", "/h", "--copy", "02"}, Command::Copy, 2},
        {{"--show", "--home=/h"}, Command::Show, 0},
        {{"--quit"}, Command::Quit, 0},
        {{"--popup"}, Command::Popup, 0},
        {{"--paste", "9"}, Command::Paste, 9},
    };
    for (const Case& c : cases) {
        const auto cli = parse(c.args);
        EXPECT_EQ(cli.action, Action::Remote) << c.args.front();
        EXPECT_EQ(cli.request, (app::remote::Request{c.command, c.buffer})) << c.args.front();
    }
    EXPECT_EQ(parse({"--home", "/h", "--list"}).home, "/h");
    // Help wins even when a command comes first, so nothing is sent to the running copy.
    EXPECT_EQ(parse({"--list", "--help"}).action, Action::Help);
}

TEST(CommandLine, HelpDescribesEachOptionAndCommandOnce) {
    const std::string usage = app::usageText();
    for (const std::string option :
         {"--home DIR", "--clipboard auto|wayland|x11", "--minimized", "--version", "--help", "--",
          "--list", "--read N", "--copy N", "--show", "--quit", "--popup", "--paste N"}) {
        int lines = 0;
        // An entry starts a line with two spaces and ends in a space or a line break. That keeps
        // "--" from matching the start of "--list", and an option named in the middle of a
        // description from being counted.
        for (const char end : {' ', '\n'}) {
            const std::string line = "\n  " + option + end;
            for (std::size_t at = usage.find(line); at != std::string::npos;
                 at = usage.find(line, at + 1)) {
                // The search goes on one character past each hit, so a repeated entry is counted
                // too: 0 means the option is missing from the help, 2 that it is there twice.
                ++lines;
            }
        }
        EXPECT_EQ(lines, 1) << option;
    }
}

TEST(CommandLine, TellsBadUsageFromANumberThatIsNoBuffer) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Code 2 is for a missing or empty number, two commands, or a number where none belongs. Code
    // 3 is for a value that is there but is no buffer: 18 is one too high, "-1" is read as the
    // value and not as an option, and the twenty nines would overflow a 64-bit integer.
    const Case cases[] = {
        {{"--read"}, 2},           {{"--copy="}, 2},
        {{"--list", "--show"}, 2}, {{"--read", "1", "--read", "2"}, 2},
        {{"--list", "3"}, 2},      {{"--read", "18"}, 3},
        {{"--copy", "-1"}, 3},     {{"--read=abc"}, 3},
        {{"--read", "1.5"}, 3},    {{"--read", "99999999999999999999"}, 3},
        {{"--paste"}, 2},          {{"--paste", "18"}, 3},
    };
    for (const Case& c : cases) {
        const auto cli = parse(c.args);
        // The number of words is printed as well, because several cases start with the same
        // option.
        EXPECT_EQ(cli.action, Action::Error) << c.args.front() << " " << c.args.size();
        EXPECT_EQ(cli.errorExitCode, c.exitCode) << c.args.front() << " " << c.args.size();
        EXPECT_FALSE(cli.error.empty());
    }
}

TEST(CommandLine, SaysWhatAnArgumentTooManyIs) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The command is named only when the extra word comes straight after it or its number. With
    // --home or "--" in between, the general sentence is used. After "--" even "--list" is a plain
    // word and starts no command.
    const Case cases[] = {
        {{"--read", "1", "2"}, "--read takes one buffer number; '2' is extra"},
        {{"--paste=4", "5"}, "--paste takes one buffer number; '5' is extra"},
        {{"--list", "3"}, "--list takes no buffer number; '3' is extra"},
        {{"--read", "1", "--home", "/h", "2"},
         "pastoro takes no arguments besides its options; '2' is extra"},
        {{"extra"}, "pastoro takes no arguments besides its options; 'extra' is extra"},
        {{"--", "--list"}, "pastoro takes no arguments besides its options; '--list' is extra"},
        {{"--read", "1", "--", "2"},
         "pastoro takes no arguments besides its options; '2' is extra"},
    };
    for (const Case& c : cases) {
        const auto cli = parse(c.args);
        EXPECT_EQ(cli.action, Action::Error) << c.error;
        EXPECT_EQ(cli.errorExitCode, 2) << c.error;
        EXPECT_EQ(cli.error, c.error);
    }
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    // The refusals have different grounds: an unknown option, a missing or empty value, a stray
    // word, a Qt option without its value, and a clipboard name outside the known three.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--frobnicate"},
                                                                  {"--home"},
                                                                  {"--home="},
                                                                  {"extra"},
                                                                  {"-platform"},
                                                                  {"--clipboard"},
                                                                  {"--clipboard", "gnome"},
                                                                  {"--clipboard="}}) {
        const auto cli = parse(args);
        EXPECT_EQ(cli.action, Action::Error) << args.front();
        EXPECT_EQ(cli.errorExitCode, 2) << args.front();
        EXPECT_FALSE(cli.error.empty());
    }
}

TEST(CommandLine, AnErrorKeepsItsSourceForTheTranslationAndFillsItInOnce) {
    // The extra word looks like a placeholder itself. It must appear in the message as typed;
    // filling the finished text a second time would turn it into "--read".
    const auto cli = parse({"--read", "1", "%1"});
    EXPECT_EQ(cli.errorSource, "%1 takes one buffer number; '%2' is extra");
    EXPECT_EQ(cli.errorArguments, (std::vector<std::string>{"--read", "%1"}));
    EXPECT_EQ(cli.error, "--read takes one buffer number; '%1' is extra");
    // Placeholders may stand in any order, as a translated sentence may need, and a percent sign
    // without a number stays as it is.
    EXPECT_EQ(app::filledIn("%2 before %1, 100%", {"a", "b"}), "b before a, 100%");
}

}  // namespace
