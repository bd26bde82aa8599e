#include "app/CommandLine.h"

#include <gmock/gmock.h>

namespace {

using Action = app::CommandLine::Action;

app::CommandLine parse(std::vector<std::string> args) {
    args.insert(args.begin(), "pastoro");
    return app::parseCommandLine(args);
}

TEST(CommandLine, ReadsTheProgramsOptions) {
    EXPECT_EQ(parse({}).action, Action::Run);
    EXPECT_EQ(parse({"--help"}).action, Action::Help);
    EXPECT_EQ(parse({"--version"}).action, Action::Version);
    EXPECT_EQ(parse({"--home", "/tmp/x"}).home, "/tmp/x");
    EXPECT_EQ(parse({"--home=/tmp/y"}).home, "/tmp/y");
    using Clipboard = app::CommandLine::Clipboard;
    EXPECT_EQ(parse({}).clipboard, Clipboard::Auto);
    EXPECT_EQ(parse({"--clipboard", "wayland"}).clipboard, Clipboard::Wayland);
    EXPECT_EQ(parse({"--clipboard=x11", "--home", "/h"}).clipboard, Clipboard::X11);
    EXPECT_EQ(parse({"--clipboard", "auto"}).clipboard, Clipboard::Auto);
    const auto qt = parse({"-platform", "offscreen"});
    EXPECT_EQ(qt.action, Action::Run);
    EXPECT_THAT(qt.qtArgs, testing::ElementsAre("-platform", "offscreen"));
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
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
        EXPECT_FALSE(cli.error.empty());
    }
}

}  // namespace
