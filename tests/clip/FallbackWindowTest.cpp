// The main window over a clipboard that falls back to another backend when the first loses
// access (the compositor's clipboard gone, X11's in its place): nothing is captured twice or
// from nothing at the switch, and copies go on being captured from the new one.
#include <gmock/gmock.h>

#include <QSignalSpy>

#include "MainWindowFixture.h"
#include "platform/FallbackClipboard.h"

namespace {

using fake::MainWindowFixture;

/// One way the switch may find the clipboards.
struct SwitchCase {
    const char* name;
    bool lostBeforeStart;
    QString x11Holds;  ///< what the X11 clipboard holds when it takes over
    QString titleAfterSwitch;
    QString buffer0AfterSwitch;

    friend void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }
};

class FallbackWindowTest : public testing::TestWithParam<SwitchCase>, protected MainWindowFixture {
protected:
    ~FallbackWindowTest() override { window.reset(); }

    bool startOnFallback() {
        state.programDir = home.path();
        window = std::make_unique<clip::MainWindow>(platform, state, accessories);
        if (!window->load()) {
            return false;
        }
        window->showAtStart();
        return true;
    }

    std::unique_ptr<platform::FallbackClipboard> makeFallback() {
        auto first = std::make_unique<fake::Clipboard>();
        wayland = first.get();
        return std::make_unique<platform::FallbackClipboard>(std::move(first), [this] {
            auto next = std::make_unique<fake::Clipboard>();
            next->changeSilently(GetParam().x11Holds);
            x11 = next.get();
            return next;
        });
    }

    fake::Clipboard* wayland = nullptr;
    fake::Clipboard* x11 = nullptr;
    std::unique_ptr<platform::FallbackClipboard> fallback = makeFallback();
    platform::Platform platform{fakes.dialogs, *fallback,         fakes.beeper,  fakes.clock,
                                fakes.process, fakes.windowOrder, fakes.screen,  fakes.printer,
                                fakes.picker,  fakes.paster,      fakes.shortcut};
};

TEST_P(FallbackWindowTest, TheSwitchAddsNoClipOfItsOwnAndCopiesAreCapturedAfterIt) {
    const SwitchCase& c = GetParam();
    wayland->copyFromOutside(QStringLiteral("copied"));
    QSignalSpy switched(fallback.get(), &platform::FallbackClipboard::switched);
    if (c.lostBeforeStart) {
        fallback->switchOver();
    }
    ASSERT_TRUE(startOnFallback());
    window->showMinimized();
    fallback->switchOver();
    fallback->switchOver();  // told again: nothing more happens
    ASSERT_NE(x11, nullptr);
    EXPECT_TRUE(x11->started);
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(window->windowTitle(), c.titleAfterSwitch);
    EXPECT_EQ(window->history().text(0), c.buffer0AfterSwitch);

    // The lost clipboard is not heard any more; the new one is, for copies and for Paste.
    const QString title = window->windowTitle();
    wayland->copyFromOutside(QStringLiteral("from the lost one"));
    EXPECT_EQ(window->windowTitle(), title);
    x11->copyFromOutside(QStringLiteral("after the switch"));
    EXPECT_EQ(window->history().text(0), QStringLiteral("after the switch"));
    EXPECT_EQ(fallback->text(), QStringLiteral("after the switch"));
    EXPECT_TRUE(fallback->setText(QStringLiteral("put back")));
    EXPECT_EQ(x11->peek(), QStringLiteral("put back"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FallbackWindowTest,
    testing::Values(
        SwitchCase{"SameTextOnTheOtherClipboard", false, "copied", "Pastoro 2.10", "copied"},
        SwitchCase{"NothingOnTheOtherClipboard", false, "", "Pastoro 2.10", "copied"},
        SwitchCase{"ACopyTheOtherClipboardSawMeanwhile", false, "meanwhile", "Clips:  1",
                   "meanwhile"},
        SwitchCase{"LostBeforeTheWindowStarted", true, "on X11", "Pastoro 2.10", "on X11"}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

}  // namespace
