// On a dark desktop every window keeps the program's light colours, and so do its menu bar,
// its menus and the message and input boxes it opens.
#include <gmock/gmock.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "calc/Calculator.h"
#include "calendar/CalPickWindow.h"
#include "clip/MainWindowFixture.h"
#include "help/HelpWindow.h"
#include "picker/PickerDialog.h"
#include "platform/Look.h"
#include "platform/QtPlatform.h"
#include "support/FakeAccessories.h"

// Readable failure output for colours.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QColor& colour, std::ostream* os) {
    *os << colour.name().toStdString();
}
QT_END_NAMESPACE

namespace {

// A QPalette keeps separate brushes for each of these groups, so a role set for Active alone would
// leave the other two open to the desktop.
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

TEST(ProgramPalette, IsLightAndLeavesNoColourToTheDesktop) {
    const QPalette palette = platform::programPalette();
    EXPECT_EQ(palette.color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(palette.color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(palette.color(QPalette::Text), QColor(Qt::black));
    for (const auto group : kGroups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            // NoRole lies inside the range below NColorRoles but stands for no colour, so it is
            // skipped.
            if (role != QPalette::NoRole) {
                EXPECT_TRUE(palette.isBrushSet(group, QPalette::ColorRole(role)))
                    << "group " << group << ", role " << role;
            }
        }
    }
}

/// What a dark desktop theme hands the program, including palettes of its own for menu bars
/// and menus.
class DarkDesktop : public testing::Test {
protected:
    void SetUp() override {
        // The application palette is shared by the whole process, so it is kept here for
        // TearDown() to restore.
        saved_ = QApplication::palette();
        const QColor text(252, 252, 252);
        // The arguments are, in order: window text, button, light, dark, mid, text, bright text,
        // base and window.
        const QPalette dark(text, QColor(49, 54, 59), QColor(70, 77, 84), QColor(20, 22, 24),
                            QColor(40, 44, 48), text, Qt::white, QColor(35, 38, 41),
                            QColor(49, 54, 59));
        QApplication::setPalette(dark);
        // A palette set for a class outranks the general one, and setting the general one drops
        // the class palettes. These two calls therefore follow the one above, and
        // useProgramPalette() comes last, when there is a full dark theme to replace.
        QApplication::setPalette(dark, "QMenuBar");
        QApplication::setPalette(dark, "QMenu");
        platform::useProgramPalette();
    }
    // Set without a class name, so the palettes for QMenuBar and QMenu are dropped as well.
    void TearDown() override { QApplication::setPalette(saved_); }

    /// A window's face and what is drawn on it: its own light colour, the program's text.
    static void expectFace(const QPalette& seen, const QColor& face) {
        const QPalette program = platform::programPalette();
        EXPECT_EQ(seen.color(QPalette::Window), face);
        // The limit separates light from dark: the dark theme's window colour 49, 54, 59 has a
        // lightness of 54, the program's grey 0xC0C0C0 one of 192.
        EXPECT_GT(face.lightness(), 180);
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Highlight,
                                QPalette::HighlightedText}) {
            EXPECT_EQ(seen.color(role), program.color(role)) << "role " << role;
        }
    }

    /// Menus and boxes: the program's palette in every role (check marks are Text on Base).
    static void expectProgramPalette(const QPalette& seen) {
        const QPalette program = platform::programPalette();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role != QPalette::NoRole) {
                EXPECT_EQ(seen.color(QPalette::ColorRole(role)),
                          program.color(QPalette::ColorRole(role)))
                    << "role " << role;
            }
        }
    }

    /// Runs `open` (which shows a modal box) and returns the box's palette.
    static std::optional<QPalette> paletteOfModal(const std::function<void()>& open) {
        // Stays empty if no modal box is up when the timer fires; the callers assert that it has a
        // value.
        std::optional<QPalette> seen;
        // Queued before open(), because open() blocks in the box's own event loop. The timer fires
        // inside that loop, reads the palette and closes the box; without the close, open() would
        // not return.
        QTimer::singleShot(0, [&seen] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                seen = box->palette();
                box->close();
            }
        });
        open();
        return seen;
    }

    /// The window, its menu bar, its menus and the message and input boxes it opens.
    static void expectLightWindow(QWidget* window) {
        window->show();
        // A failed ASSERT leaves only this helper, so the calling test goes on to its next window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The face is read from the window itself, so a window may have a light colour other than
        // the palette's grey; its menu bars must then show the same one.
        const QColor face = window->palette().color(QPalette::Window);
        expectFace(window->palette(), face);
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            expectFace(bar->palette(), face);
        }
        // The menus are checked without being opened. Unlike the menu bar, they take the program's
        // palette and not the window's face.
        for (const QMenu* menu : window->findChildren<QMenu*>()) {
            SCOPED_TRACE(menu->title().toStdString());
            expectProgramPalette(menu->palette());
        }
        platform::QtDialogs dialogs(QStringLiteral("Pastoro 2.10"));
        const std::optional<QPalette> message = paletteOfModal([&] {
            dialogs.message(window, {}, QStringLiteral("text"),
                            platform::Dialogs::Icon::Exclamation);
        });
        ASSERT_TRUE(message.has_value());
        expectProgramPalette(*message);
        const std::optional<QPalette> input =
            paletteOfModal([&] { dialogs.input(window, QStringLiteral("Prompt: "), {}, {}); });
        ASSERT_TRUE(input.has_value());
        expectProgramPalette(*input);
    }

private:
    QPalette saved_;
};

TEST_F(DarkDesktop, EveryWindowWithItsMenusAndBoxesKeepsTheProgramsColours) {
    fake::MainWindowFixture main;
    ASSERT_TRUE(main.start());
    {
        SCOPED_TRACE("main window");
        expectLightWindow(main.window.get());
    }

    // The functions in the table below capture these by reference, so they are declared outside
    // the loop and outlive each window made from them.
    fake::FakePlatform fakes;
    app::CalendarExchange calendarExchange;
    fake::Accessories accessories;
    fake::TempDir helpDir;
    helpDir.write(QStringLiteral("Pastoro.hel"), ".Topic\r\ntext\r\n");
    platform::PickerExchange pickerExchange;
    pickerExchange.pickerPattern = QStringLiteral("*.*");
    // Functions instead of finished windows: each window is built, shown and destroyed in its own
    // turn of the loop, after SCOPED_TRACE has named it.
    const struct {
        const char* name;
        std::function<QWidget*()> make;
    } windows[] = {
        {"calendar", [&] { return new calendar::CalPickWindow(fakes.platform, calendarExchange); }},
        {"calculator", [&] { return new calc::Calculator(fakes.platform, accessories); }},
        {"help viewer", [&] { return new help::HelpWindow(fakes.platform, helpDir.path()); }},
        {"picker", [&] { return new picker::PickerDialog(fakes.platform, pickerExchange); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        const std::unique_ptr<QWidget> window(w.make());
        expectLightWindow(window.get());
    }
}

}  // namespace
