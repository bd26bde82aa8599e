#include "app/DisplayCheck.h"

#include <gmock/gmock.h>

namespace {

TEST(DisplayCheck, RefusesToStartOnlyWhereTheChosenPlatformHasNothingToOpen) {
    struct Case {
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
        const auto missing = app::missingDisplayText(c.qtArgs, c.environment);
        EXPECT_EQ(!missing.has_value(), c.opens)
            << c.environment.qpaPlatform << " " << c.qtArgs.size();
        if (missing) {
            EXPECT_THAT(*missing, testing::HasSubstr("DISPLAY"));
            EXPECT_THAT(*missing, testing::HasSubstr("WAYLAND_DISPLAY"));
            EXPECT_EQ(missing->find('\n'), std::string::npos);
        }
    }
}

}  // namespace
