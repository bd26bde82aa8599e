/*
 * Feeds a table of Qt arguments and environment values to missingDisplay() and checks whether the
 * start is allowed and, where it is refused, how the message is worded.
 */
#include "app/DisplayCheck.h"

#include <gmock/gmock.h>

namespace {

TEST(DisplayCheck, RefusesToStartOnlyWhereTheChosenPlatformHasNothingToOpen) {
    struct Case {
        // These outrank the environment: with "-platform xcb" given, an environment that says
        // offscreen still expects a refusal.
        std::vector<std::string> qtArgs;
        app::DisplayEnvironment environment;
        bool opens;
    };
    const Case cases[] = {
        {{}, {"", ":0", ""}, true},
        {{}, {"", "", "wayland-1"}, true},
        {{}, {"", "", ""}, false},
        {{"-platform", "offscreen"}, {"", "", ""}, true},
        {{}, {"offscreen", "", ""}, true},
        {{}, {"minimal:enable_fonts", "", ""}, true},
        {{}, {"xcb", "", "wayland-1"}, false},
        {{}, {"wayland;xcb", ":0", ""}, true},
        {{}, {"wayland", ":0", ""}, false},
        {{"-platform", "xcb", "-display", ":1"}, {"", "", ""}, true},
        {{"-platform", "xcb"}, {"offscreen", "", ""}, false},
    };
    for (const Case& c : cases) {
        const auto missing = app::missingDisplay(c.qtArgs, c.environment);
        // An empty result means the program may start, so a case that opens expects no value.
        EXPECT_EQ(!missing.has_value(), c.opens)
            << c.environment.qpaPlatform << " " << c.qtArgs.size();
        if (missing) {
            const std::string text = missing->text;
            EXPECT_THAT(text, testing::HasSubstr("WAYLAND_DISPLAY"));
            // The text must stay on one line, whichever platform was refused.
            EXPECT_EQ(text.find('\n'), std::string::npos);
            // The platform is named where one was chosen.
            EXPECT_EQ(text.find("%1") != std::string::npos, !missing->platform.empty());
        }
    }
}

}  // namespace
