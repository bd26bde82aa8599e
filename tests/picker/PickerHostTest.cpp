/*
 * Opens the picker through the platform's picker, the way a window would, and checks that the host
 * keeps one dialog whose directory and history last from call to call. Since that call blocks
 * while the dialog is open, pick() queues the test's steps on a timer beforehand, and they run in
 * the dialog's own event loop. Each call has its own PickerExchange, which carries the request in
 * and the result out.
 */
#include <gtest/gtest.h>
#include <QTest>
#include <QTimer>
#include <exception>
#include <functional>

#include "picker/PickerControls.h"
#include "picker/PickerDialog.h"
#include "picker/PickerDialogHost.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace {

using picker::PickerDialog;

// Wired the way main() wires the real one: the host is built before the Platform that
// hands it to the windows.
struct Wiring {
    fake::FakePlatform fakes;
    // `platform` is declared after the host and is not constructed yet at this point, so the
    // host's constructor may bind a reference to it but must not use it.
    picker::PickerDialogHost host{platform};
    platform::Platform platform{fakes.dialogs, fakes.clipboard,   fakes.beeper,  fakes.clock,
                                fakes.process, fakes.windowOrder, fakes.screen,  fakes.printer,
                                host,          fakes.paster,      fakes.shortcut};
};

class PickerHostTest : public ::testing::Test, protected picker_test::PickerControls {
protected:
    // Shows the picker modally through the seam; `inside` runs while it is open.
    void pick(platform::PickerExchange& exchange, std::function<void(PickerDialog&)> inside) {
        bool ran = false;
        // A zero timer fires once an event loop runs, here the one of the modal dialog. If the
        // call returned without running one, `ran` would stay false and the last check would fail.
        QTimer::singleShot(0, [&] {
            ran = true;
            PickerDialog* d = wiring.host.dialog();
            ASSERT_NE(d, nullptr);
            picker = d;
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(d->isModal());
            try {
                inside(*d);
            } catch (const std::exception& missing) {  // a control not found must not escape
                ADD_FAILURE() << missing.what();       // the dialog's event loop
            }
            // A failed ASSERT in `inside` leaves just that function, perhaps before its click on a
            // button. Without reject() the modal call would then never return.
            if (d->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                d->reject();
            }
        });
        wiring.platform.picker.pick(nullptr, exchange);
        EXPECT_TRUE(ran);
    }

    Wiring wiring;
    fake::TempDir dir;
};

TEST_F(PickerHostTest, OneDialogKeepsItsStateAndShowsTheMessageOnce) {
    dir.write(QStringLiteral("notes.txt"), "n");
    EXPECT_EQ(wiring.host.dialog(), nullptr) << "created at first use";

    platform::PickerExchange first;
    first.pickerPattern = QStringLiteral("?dir");
    first.pickerMessage = QStringLiteral("Where shall it go?");
    PickerDialog* created = nullptr;
    pick(first, [&](PickerDialog& d) {
        created = &d;
        EXPECT_TRUE(Label3()->isVisible());
        EXPECT_EQ(Label3()->text(), QStringLiteral("Where shall it go?"));
        ASSERT_TRUE(d.setDirPath(dir.path()));
        QTest::mouseClick(Cmd_Disp(), Qt::LeftButton);
    });
    EXPECT_TRUE(first.pickerMessage.isEmpty());
    EXPECT_FALSE(first.pickerCancelled);
    EXPECT_EQ(first.pickedPath, dir.path() + u'/');

    platform::PickerExchange second;
    second.pickerPattern = QStringLiteral("?dir");
    second.pickerMessage = QStringLiteral("Not shown");
    second.pickedPath = QStringLiteral("/kept/");
    pick(second, [&](PickerDialog& d) {
        // The same address proves that the dialog was reused. The single history entry comes from
        // the first call, and the new message stays hidden because one was already shown.
        EXPECT_EQ(&d, created);
        EXPECT_FALSE(Label3()->isVisible());
        EXPECT_EQ(d.dirPath(), dir.path());
        EXPECT_EQ(Combo1()->count(), 1);
        QTest::mouseClick(cncl(), Qt::LeftButton);
    });
    EXPECT_TRUE(second.pickerCancelled);
    EXPECT_EQ(second.pickedPath, QStringLiteral("/kept/"));

    platform::PickerExchange third;  // file mode with an empty pattern
    pick(third, [&](PickerDialog& d) {
        EXPECT_EQ(d.dirPath(), dir.path());
        EXPECT_FALSE(Combo1()->isEnabled());
        ASSERT_EQ(File1()->count(), 1);
        File1()->setCurrentRow(0);
        QTest::mouseClick(Cmd_Disp(), Qt::LeftButton);
    });
    EXPECT_EQ(third.pickerPattern, QStringLiteral("*.*"));
    EXPECT_FALSE(third.pickerCancelled);
    EXPECT_EQ(third.pickedPath, dir.file(QStringLiteral("notes.txt")));
}

}  // namespace
