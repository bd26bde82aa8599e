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
    const auto qt = parse({"-platform", "offscreen"});
    EXPECT_EQ(qt.action, Action::Run);
    EXPECT_THAT(qt.qtArgs, testing::ElementsAre("-platform", "offscreen"));
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--frobnicate"}, {"--home"}, {"--home="}, {"extra"}, {"-platform"}}) {
        const auto cli = parse(args);
        EXPECT_EQ(cli.action, Action::Error) << args.front();
        EXPECT_FALSE(cli.error.empty());
    }
}

}  // namespace
