/*
 * Drives the special days dialog through its real controls and checks its list, answers, position
 * and painting. One exchange string carries data both ways: it holds the shown date when the
 * dialog is built and the dialog's answer once it closes. Each test therefore starts with open(),
 * which fills in the date, builds and shows the dialog and runs the event loop, and then acts on
 * the controls. A fake platform supplies the screen geometry, so positions do not depend on the
 * machine.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>

#include "CalendarControls.h"
#include "app/WindowHelpers.h"
#include "calendar/DayNamesDialog.h"
#include "support/FakePlatform.h"
#include "support/QtPrint.h"

namespace calendar {
namespace {

using namespace controls;

class DayNamesDialogTest : public testing::Test {
protected:
    // The default locale is shared by the whole process, so it is set before each test; the dates
    // here are written month first.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The date has to be in the exchange before the constructor runs. A second call builds the new
    // dialog before the old one is destroyed, and references from the earlier call are then
    // dangling.
    DayNamesDialog& open(const QString& shownDate, QWidget* calendar = nullptr) {
        exchange.calendarReply = shownDate;
        dialog = std::make_unique<DayNamesDialog>(fake.platform, exchange, calendar);
        dialog->show();
        QCoreApplication::processEvents();  // lets the list lay out its items
        return *dialog;
    }

    QStringList entries() const {
        QStringList texts;
        for (int i = 0; i < List1(*dialog)->count(); ++i) {
            texts << List1(*dialog)->item(i)->text();
        }
        return texts;
    }

    // Reads the selection and not the current row, as a list can have one without the other. The
    // result is -1 when nothing is selected.
    int highlighted() const {
        const auto selected = List1(*dialog)->selectedItems();
        return selected.isEmpty() ? -1 : List1(*dialog)->row(selected.front());
    }

    fake::FakePlatform fake;
    app::CalendarExchange exchange;
    QWidget calendar;  // the window that opens the dialog, where a test needs one
    // Declared last and so destroyed first, while the platform, the exchange and the calendar
    // widget it was built with still exist.
    std::unique_ptr<DayNamesDialog> dialog;
};

TEST_F(DayNamesDialogTest, ListsTheMonthsSpecialDaysSortedWithTheSelectedDayHighlighted) {
    struct Case {
        QString shown;
        QStringList entries;
        int highlighted;
    };
    const QStringList december = {"21\tFirst Day of Winter", "25\t* Christmas Day"};
    const QStringList april = {"  1\tApril Fool's Day", "  1\tGood Friday", "  3\t* Easter Sunday",
                               "  3\tDaylight Saving Time Begins", "29\tArbor Day"};
    // When two entries share the selected day, the later one is highlighted: 3 April has rows 2
    // and 3 and gets 3. A day without an entry highlights nothing.
    const Case cases[] = {
        {"12/21/1994", december, 0}, {"12/25/1994", december, 1}, {"12/1/1994", december, -1},
        {"4/3/1994", april, 3},      {"4/1/1994", april, 1},      {"4/15/1994", april, -1},
        {"8/10/1994", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        open(c.shown);
        EXPECT_EQ(entries(), c.entries);
        EXPECT_EQ(highlighted(), c.highlighted);
    }
}

// Three characters are enough for the day: a one-digit day is two blanks and the digit, and a
// two-digit day is followed by the tab. The exchange still holds the date when the dialog opens,
// so each expected reply also proves that it was overwritten.
TEST_F(DayNamesDialogTest, AnswersTheFirstThreeCharactersOfTheChosenEntryOrCancel) {
    struct Case {
        const char* name;
        QString shown;
        int choose;  // -1: leave the list as it opened
        std::function<void(DayNamesDialog&)> act;
        QString reply;
    };
    const auto ok = [](DayNamesDialog& d) { CmdOkay(d)->click(); };
    const auto cancel = [](DayNamesDialog& d) { CmdCancel(d)->click(); };
    const auto enter = [](DayNamesDialog& d) { QTest::keyClick(&d, Qt::Key_Return); };
    const auto escape = [](DayNamesDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); };
    // Needs a current row, since the click position comes from currentItem(). Item rectangles are
    // in viewport coordinates, so the events go to the viewport and not to the list.
    const auto doubleClick = [](DayNamesDialog& d) {
        QListWidget* list = List1(d);
        const QRect item = list->visualItemRect(list->currentItem());
        // A double-click is a click followed by the double-click event.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    };
    // OK with nothing highlighted answers the same as Cancel. The last two cases choose a row
    // first, to show that Cancel and Esc drop the choice.
    const Case cases[] = {
        {"4 July", "7/1/1994", 0, ok, "  4"},
        {"4 July by double-click", "7/1/1994", 0, doubleClick, "  4"},
        {"Christmas", "12/1/1994", 1, ok, "25\t"},
        {"highlighted on opening", "12/21/1994", -1, enter, "21\t"},
        {"nothing highlighted", "12/1/1994", -1, ok, "Cancel"},
        {"empty list OK", "8/1/1994", -1, ok, "Cancel"},
        {"empty list Cancel", "8/1/1994", -1, cancel, "Cancel"},
        {"Cancel", "12/21/1994", 1, cancel, "Cancel"},
        {"Esc", "12/21/1994", 1, escape, "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayNamesDialog& d = open(c.shown);
        if (c.choose >= 0) {
            List1(d)->setCurrentRow(c.choose);
        }
        d.activateWindow();
        c.act(d);
        EXPECT_EQ(exchange.calendarReply, c.reply);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST_F(DayNamesDialogTest, OpensFramelessAtTheTopLeftWithItsLabels) {
    DayNamesDialog& d = open("12/21/1994");
    EXPECT_EQ(d.objectName(), "SpecDays");
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.pos(), QPoint(0, 0));
    EXPECT_EQ(d.size(), QSize(206, 208));  // 3090 x 3120 twips at 15 twips a pixel
    EXPECT_EQ(Label(d, 1)->text(), "Special Days");
    EXPECT_EQ(Label(d, 2)->text(), "Day");
    EXPECT_EQ(Label(d, 3)->text(), "Event");
    // The ampersand marks the shortcut letter, here K, and is part of the text that the button
    // returns.
    EXPECT_EQ(CmdOkay(d)->text(), "O &K A Y");
    EXPECT_EQ(CmdCancel(d)->text(), "&Cancel");
    EXPECT_EQ(Label(d, 1)->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(Label(d, 3)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

TEST_F(DayNamesDialogTest, OpensAtTheTopLeftOfTheUsableAreaOfTheCalendarsScreen) {
    // A top panel of 32 pixels on the first screen; the calendar on a second screen whose
    // panel is 24 pixels high.
    fake.screen.origin = {0, 32};
    fake.screen.pixels = {1600, 1168};
    // The fake looks up a screen area by widget pointer, so only a dialog opened from this widget
    // gets the second screen.
    fake.screen.areaOf[&calendar] = QRect(1600, 24, 1920, 1056);
    struct Case {
        const char* name;
        QWidget* parent;
        QPoint at;
    };
    const Case cases[] = {{"from the calendar", &calendar, {1600, 24}},
                          {"alone", nullptr, {0, 32}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayNamesDialog& d = open("12/21/1994", c.parent);
        EXPECT_EQ(d.pos(), c.at);
        // Closes this dialog before the next is built, which open() alone would not do.
        dialog.reset();
    }
}

TEST_F(DayNamesDialogTest, NoRowLooksChosenUntilOneIsAndDownChoosesTheFirst) {
    DayNamesDialog& d = open("12/1/1994");  // no special day on the 1st
    d.activateWindow();
    // Qt reports a focus widget only for an active window, so the focus check has to wait for
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_EQ(QApplication::focusWidget(), List1(d));
    EXPECT_EQ(List1(d)->currentRow(), -1);
    EXPECT_EQ(highlighted(), -1);
    // The first row looks like the empty space below the entries.
    const QImage image =
        List1(d)->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect first = List1(d)->visualItemRect(List1(d)->item(0));
    // Samples the row near its left edge, at mid-height and on its bottom line, where a selection
    // fill or a focus frame would show as something other than white.
    EXPECT_EQ(image.pixel(first.left() + 1, first.center().y()), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(first.left() + 1, first.bottom()), qRgb(255, 255, 255));

    // With no current row, Down has to land on row 0, the entry for the 21st. Return then goes to
    // the list and not to the dialog, and must still close it with that answer.
    QTest::keyClick(List1(d), Qt::Key_Down);
    EXPECT_EQ(highlighted(), 0);
    QTest::keyClick(List1(d), Qt::Key_Return);
    EXPECT_EQ(exchange.calendarReply, "21\t");
}

TEST_F(DayNamesDialogTest, ListScrollsSidewaysOverTwentyLetters) {
    // Entries narrower than the list, and none at all: the scroll width is the letters'.
    for (const char* shown : {"12/21/1994", "8/1/1994"}) {
        SCOPED_TRACE(shown);
        DayNamesDialog& d = open(shown);
        const int extent = app::listHScrollExtent(List1(d), 20, fake.screen);
        // A scroll bar's maximum is the content width less the visible width.
        const int wanted = extent - List1(d)->viewport()->width();
        // Without a positive difference there would be nothing to scroll, and the checks below
        // would mean nothing.
        ASSERT_GT(wanted, 0);
        EXPECT_EQ(List1(d)->horizontalScrollBar()->maximum(), wanted);
        EXPECT_TRUE(List1(d)->horizontalScrollBar()->isVisible());
        // One more entry and a new layout pass must not bring back a width taken from the items.
        List1(d)->addItem("  2\tanother");
        d.resize(d.width(), d.height());
        QCoreApplication::processEvents();
        EXPECT_EQ(List1(d)->horizontalScrollBar()->maximum(), wanted);
    }
}

TEST_F(DayNamesDialogTest, PaintsSunkenBevelsAroundTheHeadingAndTheList) {
    DayNamesDialog& d = open("12/21/1994");
    const QImage image = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb white = qRgb(255, 255, 255);
    // The bevel lies one pixel outside each control, so it is read from the dialog's own image.
    // QRect's right() and bottom() are the last pixels inside, hence the + 1. The left corners are
    // grey and the right corners white, which makes the control look sunken.
    for (QWidget* control : {static_cast<QWidget*>(Label(d, 1)), static_cast<QWidget*>(List1(d))}) {
        const QRect r = control->geometry();
        EXPECT_EQ(image.pixel(r.topLeft() - QPoint(1, 1)), grey);
        EXPECT_EQ(image.pixel(r.left() - 1, r.bottom() + 1), grey);
        EXPECT_EQ(image.pixel(r.bottomRight() + QPoint(1, 1)), white);
        EXPECT_EQ(image.pixel(r.right() + 1, r.top() - 1), white);
    }
}

}  // namespace
}  // namespace calendar
