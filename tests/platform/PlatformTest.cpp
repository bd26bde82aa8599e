/*
 * Exercises the platform layer with real Qt widgets: scaling of forms, label buttons, drag data,
 * window placement and flags, and the modal boxes of QtDialogs. Where a result depends on the
 * screen, a fake one supplies resolution, origin and text widths, so the expected numbers are
 * fixed. The boxes block their caller, so those tests share one pattern: a zero timer is queued
 * first, then the box is opened, and the timer's function inspects and ends it from inside the
 * box's event loop. Queuing the timer after the call would leave the box waiting.
 */
#include <gmock/gmock.h>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>
#include <vector>

#include "app/DragCarrier.h"
#include "app/WindowHelpers.h"
#include "platform/LabelButton.h"
#include "platform/QtPlatform.h"
#include "platform/ReSize.h"
#include "support/FakePlatform.h"

namespace {

// A twip is 1/1440 inch, so 1440 twips are as many pixels as the screen has dots per inch. At 144
// DPI the form is 144 x 72 and the child's 720, 360, 360, 180 becomes 72, 36, 36, 18.
TEST(ReSize, DesignTwipsFollowTheScreensResolution) {
    for (const double dpi : {96.0, 144.0, 192.0}) {
        fake::ScreenMetrics screen;
        screen.dpi = dpi;
        QWidget form;
        platform::ReSize resize(&form, QSize(1440, 720), screen);
        form.resize(resize.designPixels());
        auto* child = new QWidget(&form);
        resize.place(child, QRect(720, 360, 360, 180));
        EXPECT_EQ(resize.designPixels(), QSize(int(dpi), int(dpi / 2))) << dpi;
        EXPECT_EQ(child->geometry(), QRect(int(dpi / 2), int(dpi / 4), int(dpi / 4), int(dpi / 8)))
            << dpi;
    }
}

TEST(ReSize, ScalesChildrenAndFontsWithTheForm) {
    fake::ScreenMetrics screen;
    QWidget form;
    platform::ReSize resize(&form, QSize(1500, 1500), screen);  // 100 x 100 pixels
    form.resize(100, 100);
    auto* child = new QWidget(&form);
    QFont font = child->font();
    font.setPointSizeF(10);
    child->setFont(font);
    resize.place(child, QRect(150, 300, 750, 150));
    // The form grows by 2 across and 3 down. The child's 10, 20, 50, 10 pixels become 20, 60, 100,
    // 30, each axis by its own factor, while the font takes the smaller one, so 10 points become
    // 20.
    form.resize(200, 300);
    resize.relayout();
    EXPECT_EQ(child->geometry(), QRect(20, 60, 100, 30));
    EXPECT_DOUBLE_EQ(child->font().pointSizeF(), 20.0);  // the smaller factor
}

TEST(LabelButton, ClickDoesNotTakeTheFocus) {
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* label = new platform::LabelButton(QStringLiteral("Copy"), &window);
    label->move(0, 40);
    window.show();
    box->setFocus();
    QSignalSpy clicks(label, &platform::LabelButton::clicked);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    // Compared with the label and not with the box, because focusWidget() is null when the window
    // system has not made the window active.
    EXPECT_NE(QApplication::focusWidget(), label);
}

TEST(DragCarrier, NamesItsSourceAndReadsOutsideTextAsOutside) {
    using Source = app::DragCarrier::Source;
    struct Case {
        app::DragCarrier carrier;
        Source source;
        int row;
    };
    // The row is the second expected value: only a buffer row has one, and the calculator's
    // carrier reads back as -1.
    const Case cases[] = {
        {app::DragCarrier::fromBufferRow(2, QStringLiteral("abc")), Source::BufferRow, 2},
        {app::DragCarrier::fromCalculator(QStringLiteral(" 42")), Source::Calculator, -1},
    };
    for (const Case& c : cases) {
        // toMime() hands over a new object that the caller must delete.
        std::unique_ptr<QMimeData> mime(c.carrier.toMime());
        const auto read = app::DragCarrier::fromMime(mime.get());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->source, c.source);
        EXPECT_EQ(read->row, c.row);
        EXPECT_EQ(read->text, c.carrier.text);
        // The text is also there as ordinary mime text, which is what a drop target that knows
        // nothing of carriers reads.
        EXPECT_EQ(mime->text(), c.carrier.text);
    }
    QMimeData outside;
    outside.setText(QStringLiteral("from elsewhere"));
    // Plain text without the carrier's own data is still accepted, but marked as coming from
    // outside; data with no text at all gives no carrier, as the PNG case shows.
    EXPECT_EQ(app::DragCarrier::fromMime(&outside)->source, Source::Outside);
    QMimeData noText;
    noText.setData(QStringLiteral("image/png"), "x");
    EXPECT_FALSE(app::DragCarrier::fromMime(&noText));
}

TEST(WindowHelpers, ListScrollsOverAtMost5000Letters) {
    fake::ScreenMetrics screen;
    QListWidget list;
    const int w = app::listHScrollExtent(&list, 1, screen);
    // The extent is the width of that many letters W in the list's font. The count is capped, so
    // 8000 letters give the same extent as 5000.
    EXPECT_GT(w, 0);
    EXPECT_EQ(app::listHScrollExtent(&list, 20, screen),
              screen.textWidth(list.font(), QString(20, QLatin1Char('W'))));
    EXPECT_EQ(app::listHScrollExtent(&list, 8000, screen),
              app::listHScrollExtent(&list, 5000, screen));
}

TEST(WindowHelpers, CenterFormPlacesTheWindowInTheMiddle) {
    // The usable area need not start at 0,0: a panel above it, or a primary screen to the right
    // of another one.
    const struct {
        QPoint origin;
        // The expected places follow from a usable area of 1600 x 1200 and a window of 400 x 300:
        // (1600 - 400) / 2 = 600 and (1200 - 300) / 2 = 450, to which the origin is added, so 1920
        // gives 2520.
        QPoint expected;
    } cases[] = {{{0, 0}, {600, 450}}, {{0, 30}, {600, 480}}, {{1920, 0}, {2520, 450}}};
    for (const auto& c : cases) {
        fake::ScreenMetrics screen;
        screen.origin = c.origin;
        QWidget window;
        window.resize(400, 300);
        app::CenterForm(&window, screen);
        EXPECT_EQ(window.pos(), c.expected) << c.origin.x() << "," << c.origin.y();
    }
}

TEST(QtWindowOrder, TopBandDoesNotHideTheWindow) {
    QWidget window;
    window.show();
    platform::QtWindowOrder order;
    order.setTopmost(&window, true);
    // Qt hides a widget when its window flags are changed through setWindowFlags(), so staying
    // visible has to be checked after each switch.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    // The widget's flags and those of its native window are stored separately; the second are what
    // the window system is given, so both are checked.
    EXPECT_TRUE(window.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    order.setTopmost(&window, false);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

TEST(QtWindowOrder, ADialogFrameHasTitleAndCloseOnlyAlsoOnTopAndShownAgain) {
    QDialog dialog(nullptr, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    platform::QtWindowOrder order;
    // Applied before the first show(), while the dialog still carries the system menu and min/max
    // hints it was built with.
    order.useDialogFrame(&dialog);
    dialog.show();
    // Reads the native window's flags afresh at each call. It needs the dialog to have been shown
    // once, since windowHandle() is null before that. Both wanted hints must be set and neither of
    // the unwanted ones.
    const auto titleAndCloseOnly = [&dialog] {
        const Qt::WindowFlags flags = dialog.windowHandle()->flags();
        return flags.testFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &&
               !(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
    };
    EXPECT_TRUE(titleAndCloseOnly());
    order.setTopmost(&dialog, true);
    EXPECT_TRUE(titleAndCloseOnly());
    EXPECT_TRUE(dialog.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    // Hiding and showing again must not bring back the default frame or lose the topmost flag.
    dialog.hide();
    dialog.show();
    EXPECT_TRUE(titleAndCloseOnly());
    EXPECT_TRUE(dialog.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

}  // namespace

namespace {

TEST(QtDialogs, BoxesAskedForWithoutATitleCarryTheProgramsTitle) {
    platform::QtDialogs real(QStringLiteral("Pastoro 2.10"));
    // Calling through the interface means that arguments left out, such as the icon, take the
    // defaults declared there.
    platform::Dialogs& dialogs = real;
    QStringList titles;
    // Each call deals with one box, so it is repeated before every dialog. The title is read
    // before close(), while the box is still the active modal widget.
    const auto answerNextBox = [&titles] {
        QTimer::singleShot(0, [&titles] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                titles << box->windowTitle();
                box->close();
            }
        });
    };
    answerNextBox();
    dialogs.message(nullptr, QString(), QStringLiteral("text"));
    answerNextBox();
    dialogs.input(nullptr, QStringLiteral("Name: "), QString(), QString());
    answerNextBox();
    dialogs.message(nullptr, QStringLiteral("Calendar"), QStringLiteral("text"));
    EXPECT_THAT(titles,
                testing::ElementsAre(QStringLiteral("Pastoro 2.10"), QStringLiteral("Pastoro 2.10"),
                                     QStringLiteral("Calendar")));
}

}  // namespace

namespace {

TEST(QtDialogs, BoxesHaveADialogFrameWideEnoughForTheirTitle) {
    platform::QtDialogs real(QStringLiteral("Pastoro 2.10"));
    platform::Dialogs& dialogs = real;
    // The title is far longer than the texts "OK?" and "Name: ", so a box sized by its contents
    // alone would be too narrow for it.
    const QString title = QStringLiteral("Pastoro 2.10 Drag n drop Calculator, a long title");
    struct Seen {
        int width = 0;
        Qt::WindowFlags flags;
    };
    std::vector<Seen> seen;
    const auto measureNextBox = [&seen] {
        QTimer::singleShot(0, [&seen] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                seen.push_back({box->width(), box->windowHandle()->flags()});
                box->close();
            }
        });
    };
    measureNextBox();
    dialogs.message(nullptr, title, QStringLiteral("OK?"));
    measureNextBox();
    dialogs.message(nullptr, title, QStringLiteral("OK?"), platform::Dialogs::Icon::Exclamation);
    measureNextBox();
    dialogs.input(nullptr, QStringLiteral("Name: "), title, QString());
    ASSERT_EQ(seen.size(), 3U);
    for (const Seen& box : seen) {
        // The pointer difference prints the index of the failing box: 0 and 1 are messages, 2 is
        // the input box.
        EXPECT_GE(box.width, platform::QtDialogs::titleRoom(title)) << &box - seen.data();
        EXPECT_TRUE(box.flags.testFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
        EXPECT_FALSE(box.flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
    }
}

}  // namespace

namespace {

/// The key box: what it shows first, a key typed (a second one replaces it), None, Cancel; keys
/// the pop-up may not have.
TEST(QtDialogs, KeyBoxTakesOneKeyNoneOrCancel) {
    platform::QtDialogs real(QStringLiteral("Pastoro 2.10"));
    platform::Dialogs& dialogs = real;
    const QKeySequence ctrlAltV(Qt::CTRL | Qt::ALT | Qt::Key_V);
    // The key the box displayed before the test typed anything, refreshed each time a box is
    // answered.
    QString shown;
    const auto answer = [&shown](std::function<void(QDialog&, QKeySequenceEdit&)> act) {
        // act is copied into the timer's function because the parameter is gone by the time the
        // box is open.
        QTimer::singleShot(0, [&shown, act] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* edit = box->findChild<QKeySequenceEdit*>(QStringLiteral("keyEdit"));
            shown = edit->keySequence().toString();
            act(*box, *edit);
        });
    };
    const auto press = [](const char* text, QDialog& box) {
        for (QPushButton* button : box.findChildren<QPushButton*>()) {
            // The text must match exactly, including the mnemonic's ampersand as in "&None". If no
            // button matches, nothing is clicked and the box stays open.
            if (button->text() == QLatin1String(text)) {
                button->click();
            }
        }
    };
    answer([&press](QDialog& box, QKeySequenceEdit& edit) {
        QTest::keyClick(&edit, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
        press("OK", box);
    });
    EXPECT_EQ(dialogs.key(nullptr, QStringLiteral("Key:"), QString(), ctrlAltV)->toString(),
              QStringLiteral("Ctrl+Alt+K"));
    EXPECT_EQ(shown, QStringLiteral("Ctrl+Alt+V"));
    answer([&press](QDialog& box, QKeySequenceEdit&) {
        // None empties the key but does not close the box, so OK must follow. The result is then
        // an empty sequence, which differs from the nullopt of a cancelled box.
        press("&None", box);
        press("OK", box);
    });
    EXPECT_EQ(dialogs.key(nullptr, QStringLiteral("Key:"), QString(), ctrlAltV), QKeySequence());
    // The typed key is thrown away on reject(): the result is nullopt, and not Ctrl+K or the key
    // shown first.
    answer([](QDialog& box, QKeySequenceEdit& edit) {
        QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
        box.reject();
    });
    EXPECT_EQ(dialogs.key(nullptr, QStringLiteral("Key:"), QString(), ctrlAltV), std::nullopt);

    // A key without Ctrl, Alt or Meta is not recorded; bare Return is OK, bare Escape Cancel.
    answer([](QDialog&, QKeySequenceEdit& edit) {
        // Neither K nor Shift+K replaces the key shown at the start, so Return hands back
        // Ctrl+Alt+V unchanged.
        QTest::keyClick(&edit, Qt::Key_K);
        QTest::keyClick(&edit, Qt::Key_K, Qt::ShiftModifier);
        QTest::keyClick(&edit, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.key(nullptr, QStringLiteral("Key:"), QString(), ctrlAltV), ctrlAltV);
    answer([](QDialog&, QKeySequenceEdit& edit) {
        // A function key is the exception to the modifier rule: F7 is recorded on its own.
        QTest::keyClick(&edit, Qt::Key_F7);
        QTest::keyClick(&edit, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.key(nullptr, QStringLiteral("Key:"), QString(), ctrlAltV),
              QKeySequence(Qt::Key_F7));
    answer([](QDialog&, QKeySequenceEdit& edit) {
        // Ctrl+K is recorded first, so this shows that Escape cancels even after a change and is
        // not itself taken as the key.
        QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_Escape);
    });
    EXPECT_EQ(dialogs.key(nullptr, QStringLiteral("Key:"), QString(), ctrlAltV), std::nullopt);
}

}  // namespace
