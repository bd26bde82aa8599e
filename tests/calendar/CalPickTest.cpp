/*
 * Drives the calendar window with real Qt clicks, keys and focus changes and checks its state, its
 * painted pixels, its accessibility events and its reply. The fixture owns a fake platform, whose
 * today is 21 December 1994, and an exchange record that carries the caller's date, title and
 * years in and the reply out. A test fills the exchange and the fake screen first, then calls
 * open() or openActive(), acts through the control finders and reads the results. A window that
 * replies closes and deletes itself later, so the fixture follows it with a guarded pointer, and
 * loops that open several windows get rid of each one before the next.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <set>
#include <vector>

#include "CalendarControls.h"
#include "calendar/CalPickWindow.h"
#include "calendar/DayNamesDialog.h"
#include "calendar/MonthGrid.h"
#include "calendar/MonthLayout.h"
#include "support/Accessible.h"
#include "support/AccessibleEvents.h"
#include "support/FakePlatform.h"
#include "support/QtPrint.h"

namespace calendar {
namespace {

using namespace controls;

// qRgb sets full alpha, as QImage::pixel does for the RGB32 images used below, so the colours
// compare with a plain ==.
const QRgb kDarkRed = qRgb(128, 0, 0);
const QRgb kDarkBlue = qRgb(0, 0, 128);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGrey = qRgb(128, 128, 128);

// The helpers read the calendar from its picture rather than from its state, so a test notices
// when the selection is right but the painting is not.
class CalPickTest : public testing::Test {
protected:
    // heading() and the weekday check take their names from the default locale; fixing it keeps
    // them equal to the English texts on any machine.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Deletes the window while the fake platform and the exchange it was built with still exist.
    // The pointer is null after a window has deleted itself, and deleting null does nothing.
    void TearDown() override { delete window.data(); }

    // Overwrites the pointer without deleting an earlier window. A loop has to close or delete its
    // window before it calls this again, or the old one stays on the screen and leaks.
    CalPickWindow& open() {
        window = new CalPickWindow(fake.platform, exchange);
        window->show();
        return *window;
    }

    // Opens the window with the keyboard focus in it, as a user finds it.
    CalPickWindow& openActive() {
        CalPickWindow& w = open();
        w.activateWindow();
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. Without an active window QApplication reports no focus widget, and
        // focus checks would fail.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    // Gives an empty name when nothing has the focus, so a comparison fails with a readable text
    // instead of a crash.
    static QString focusName() {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }

    // From now on the special days dialog is cancelled as soon as it is open; counts openings.
    void cancelSpecialDaysWhenOpen() {
        // The timer repeats and looks the dialog up at each tick, so one call serves all windows a
        // test opens. A second call would connect the handler twice and could count an opening
        // twice.
        specialDaysCloser.setInterval(5);
        QObject::connect(&specialDaysCloser, &QTimer::timeout, [this] {
            // A tick can come between two windows, when the pointer is null.
            auto* dialog = window ? window->findChild<DayNamesDialog*>() : nullptr;
            // A dialog that is still being built or is already hidden is left alone, so one
            // opening counts once.
            if (dialog != nullptr && dialog->isVisible()) {
                ++specialDaysOpenings;
                CmdCancel(*dialog)->click();
            }
        });
        specialDaysCloser.start();
    }

    // Renders the grid widget itself, so other windows on the screen can't cover it. The fixed
    // format makes the pixel values comparable with the colour constants.
    QImage grid() const {
        return PicCal(*window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Cells whose four grid lines are all dark red.
    std::set<int> markedCells() const {
        const QImage image = grid();
        std::set<int> marked;
        for (int cell = 1; cell <= 42; ++cell) {
            // QRect's right() and bottom() are the last pixels inside the rectangle, so the four
            // points lie on the outline and not beside it.
            const QRect r = PicCal(*window)->cellOutline(cell);
            const QPoint mids[] = {{r.center().x(), r.top()},
                                   {r.center().x(), r.bottom()},
                                   {r.left(), r.center().y()},
                                   {r.right(), r.center().y()}};
            // All four sides have to match: a cell that merely borders on the marked one may show
            // one red side, but not four.
            bool all = true;
            for (QPoint p : mids) {
                all = all && image.pixel(p) == kDarkRed;
            }
            if (all) {
                marked.insert(cell);
            }
        }
        return marked;
    }

    // Colours of the pixels inside a cell, its grid lines left out.
    std::set<QRgb> inkIn(int cell) const {
        const QImage image = grid();
        // Takes one pixel off each side, which is enough for a mark one pixel wide. A thicker mark
        // would be counted as ink of the cell.
        const QRect inside = PicCal(*window)->cellOutline(cell).adjusted(1, 1, -1, -1);
        std::set<QRgb> colours;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (image.pixel(x, y) != kWhite) {
                    colours.insert(image.pixel(x, y));
                }
            }
        }
        return colours;
    }

    // Aims at the middle of the cell in the grid's own coordinates. Cells without a day have an
    // outline too, so the same helper tests clicks on empty cells.
    void clickCell(int cell) {
        QTest::mouseClick(PicCal(*window), Qt::LeftButton, {},
                          PicCal(*window)->cellOutline(cell).center());
    }

    // A combo box that can't be edited ignores a text that matches no entry, so the year has to be
    // in the list the window was opened with.
    void chooseYear(int y) { ComboYear(*window)->setCurrentText(QString::number(y)); }

    // Runs action while the special days dialog is open.
    void whileSpecialDaysOpen(std::function<void(DayNamesDialog&)> action) {
        // Queued before the click below, because that click returns after the dialog has closed.
        // The timer fires inside the dialog's own event loop. The action has to close the dialog,
        // or the click never comes back. With the window as context, the call is dropped if the
        // window goes first.
        QTimer::singleShot(0, window, [this, action] {
            auto* dialog = window->findChild<DayNamesDialog*>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isModal());
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the arrow is back
            action(*dialog);
        });
        CmdSpecial(*window)->click();
    }

    // A closed window is deleted by a posted event that would otherwise wait for the event loop.
    // Sending those events now makes the answer immediate: the guarded pointer is null if the
    // window had closed. After a true result, references to the window are dangling.
    static bool closed(QPointer<CalPickWindow>& w) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }

    fake::FakePlatform fake;
    // Shared with the window: it reads the start date, title and years from here and writes its
    // reply and the kept start date back.
    app::CalendarExchange exchange;
    // Becomes null by itself when the window is deleted, whether by the test or by the window's
    // own closing.
    QPointer<CalPickWindow> window;
    QTimer specialDaysCloser;
    int specialDaysOpenings = 0;
};

// Access keys press their buttons after a short visible press (QAbstractButton::animateClick);
// a closed dialog hands the activation back, as the window manager does.
void settle(QWidget& window) {
    // Long enough for the animated press, about a tenth of a second in Qt, and for the dialog
    // closer, which ticks every 5 ms, to answer a dialog the press opened.
    QTest::qWait(250);
    if (!window.isActiveWindow()) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
}

// Horizontal centres of the runs of pixel columns in area that hold anything but the colour
// of its top left pixel: one run per letter of a line of text.
std::vector<double> inkRunCentres(const QImage& image, const QRect& area) {
    // The top left pixel has to be background; if a letter covered it, ink and ground would change
    // places.
    const QRgb ground = image.pixel(area.topLeft());
    const auto inkAt = [&](int x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (image.pixel(x, y) != ground) {
                return true;
            }
        }
        return false;
    };
    std::vector<double> centres;
    int runStart = -1;
    // Goes one column past the right edge. That extra column counts as empty, so a run that
    // touches the edge is closed too.
    for (int x = area.left(); x <= area.right() + 1; ++x) {
        // The bounds test comes first and keeps inkAt from reading a pixel outside the area.
        const bool ink = x <= area.right() && inkAt(x);
        if (ink && runStart < 0) {
            runStart = x;
        } else if (!ink && runStart >= 0) {
            // runStart is the first column of the run and x the first one after it. Ink in columns
            // 10 to 13 gives (10 + 14) / 2 = 12, the middle of the run measured between pixel
            // edges.
            centres.push_back((runStart + x) / 2.0);
            runStart = -1;
        }
    }
    return centres;
}

// Builds the expected heading, such as "January 1995", from the month name in the locale that
// SetUp fixed.
QString heading(int y, int m) {
    return QLocale().standaloneMonthName(m) + " " + QString::number(y);
}

TEST_F(CalPickTest, OpensOnTodayWithTheDefaults) {
    // Zero for both years makes the window fall back to its own range, 1850 to 2050.
    exchange.calendarFirstYear = 0;
    exchange.calendarLastYear = 0;
    CalPickWindow& w = open();
    EXPECT_EQ(w.objectName(), "CalPick");
    EXPECT_EQ(w.windowTitle(), "Calendar Date Selection");
    // Both ends count: 2050 - 1850 + 1 = 201 entries, with indexes 0 to 200.
    ASSERT_EQ(ComboYear(w)->count(), 201);
    EXPECT_EQ(ComboYear(w)->itemText(0), "1850");
    EXPECT_EQ(ComboYear(w)->itemText(200), "2050");
    EXPECT_EQ(ComboYear(w)->currentText(), "1994");
    EXPECT_EQ(LblHeader(w)->text(), "December 1994");
    EXPECT_EQ(LblDaysOfWeek(w)->text(), "  S      M    T     W     T     F     S");
    // The 1st is a Thursday and sits in cell 5, so the 21st is in cell 25. Comparing whole sets
    // also proves that no other cell is marked.
    EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, 12, 21)});
    // The start date is kept for the next opening.
    EXPECT_EQ(exchange.calendarStartDate, "12/21/1994");
    EXPECT_FALSE(menustay(w)->isChecked());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.isModal());
    // centred on the fake's 1600 x 1200 screen
    EXPECT_EQ(w.pos(), QPoint(800 - w.width() / 2, 600 - w.height() / 2));
}

TEST_F(CalPickTest, OpensOnTheCallersDateTitleAndYears) {
    struct Case {
        QString start;
        QString title;
        int first, last;
        QString heading, caption, year, firstItem;
        int day, years;
    };
    // The start date is accepted in US and in ISO form, and a text that is no date gives today.
    // The entry count includes both end years: 1980 to 2000 makes 21.
    const Case cases[] = {
        {"7/4/1990", "Pick a day", 1980, 2000, "July 1990", "Pick a day", "1990", "1980", 4, 21},
        {"1990-07-04", "", 1850, 2050, "July 1990", "Calendar Date Selection", "1990", "1850", 4,
         201},
        {"no date", "", 1850, 2050, "December 1994", "Calendar Date Selection", "1994", "1850", 21,
         201},
        // a start year the list does not offer: the list shows no year
        {"3/9/1700", "", 1850, 2050, "March 1700", "Calendar Date Selection", "", "1850", 9, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toStdString());
        // An opening writes its start date back into the exchange, so each case begins with an
        // empty one to keep the previous case out.
        exchange = {};
        exchange.calendarStartDate = c.start;
        exchange.calendarTitle = c.title;
        exchange.calendarFirstYear = c.first;
        exchange.calendarLastYear = c.last;
        CalPickWindow& w = open();
        EXPECT_EQ(w.windowTitle(), c.caption);
        EXPECT_EQ(LblHeader(w)->text(), c.heading);
        EXPECT_EQ(ComboYear(w)->currentText(), c.year);
        EXPECT_EQ(ComboYear(w)->itemText(0), c.firstItem);
        EXPECT_EQ(ComboYear(w)->count(), c.years);
        EXPECT_EQ(w.selDay(), c.day);
        delete window.data();
    }
}

TEST_F(CalPickTest, MonthButtonKeepsTheDayInsideTheMonth) {
    CalPickWindow& w = open();
    // The month buttons are numbered from 0, so 0 is January and 1 is February.
    CmdMonth(w, 0)->click();
    clickCell(CellOfDay(1994, 1, 31));
    ASSERT_EQ(w.selDay(), 31);
    CmdMonth(w, 1)->click();
    EXPECT_EQ(CmdMonth(w, 1)->text(), "&Feb");
    EXPECT_EQ(LblHeader(w)->text(), "February 1994");
    EXPECT_EQ(w.selDay(), 28);
    EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, 2, 28)});

    CmdMonth(w, 0)->click();
    // The day was cut to 28 before, so the 31st has to be picked again. Without this click,
    // February 1996 would show 28 and prove nothing about leap years.
    clickCell(CellOfDay(1994, 1, 31));
    // The year changes while January is shown, where day 31 fits. The step to February then cuts
    // it to 29, as 1996 is a leap year.
    chooseYear(1996);
    CmdMonth(w, 1)->click();
    EXPECT_EQ(w.selDay(), 29);
    EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1996, 2, 29)});
}

TEST_F(CalPickTest, GridShowsEveryDayOfTheMonthInItsCell) {
    CalPickWindow& w = open();
    struct Case {
        int y, m, firstCell, lastCell;
    };
    // A day's cell is the cell of the 1st plus the day minus 1: October 1994 ends in 7 + 31 - 1 =
    // 37, February 1998 in 1 + 28 - 1 = 28.
    const Case cases[] = {
        {1994, 10, 7, 37},  // starts on a Saturday, reaches row 6
        {1998, 2, 1, 28},   // fills rows 1 to 4 exactly
        {1994, 12, 5, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m);
        chooseYear(c.y);
        CmdMonth(w, c.m - 1)->click();
        for (int cell = 1; cell <= 42; ++cell) {
            const bool hasDay = cell >= c.firstCell && cell <= c.lastCell;
            // Checks both directions: a missing number and a number painted into an empty cell
            // each fail.
            EXPECT_EQ(!inkIn(cell).empty(), hasDay) << "cell " << cell;
        }
    }
}

TEST_F(CalPickTest, SundaysAreDarkRedAndOtherDaysDarkBlue) {
    open();  // December 1994: the 4th is a Sunday
    for (int day = 1; day <= 31; ++day) {
        const int cell = CellOfDay(1994, 12, day);
        const QRgb ink = CellColumn(cell) == 1 ? kDarkRed : kDarkBlue;
        // The set must hold exactly one colour, so blended edge shades from smoothed text would
        // fail as well. The selected 21st passes too, because its mark lies on the outline that
        // inkIn leaves out.
        EXPECT_EQ(inkIn(cell), std::set<QRgb>{ink}) << "day " << day;
    }
    // Ties the helper to the real calendar: the 1st is in cell 5, so the 4th is in cell 8, the
    // first column of row 2. Otherwise the loop would only compare the painting with the helper.
    EXPECT_EQ(CellColumn(CellOfDay(1994, 12, 4)), 1);
}

TEST_F(CalPickTest, ClicksSelectDaysAndIgnoreEmptyCells) {
    CalPickWindow& w = open();
    CmdMonth(w, 9)->click();  // October 1994: the 1st in cell 7, the 31st in cell 37
    struct Case {
        int cell, day;
    };
    // The cases build on each other. Cells 6, 38 and 42 are empty and leave the 21st selected;
    // cell 1 is empty too but comes after cell 37, so it leaves the 31st. Cell 20 holds day 20 - 7
    // + 1 = 14.
    const Case cases[] = {{6, 21}, {38, 21}, {42, 21}, {7, 1}, {37, 31}, {1, 31}, {20, 14}};
    for (const Case& c : cases) {
        clickCell(c.cell);
        EXPECT_EQ(w.selDay(), c.day) << "cell " << c.cell;
        EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, 10, c.day)}) << "cell " << c.cell;
    }
}

TEST_F(CalPickTest, MarkStaysOnTheSelectedDayThroughRepaints) {
    CalPickWindow& w = open();
    clickCell(CellOfDay(1994, 12, 9));
    // Paints at once, where update() would wait for the event loop. Together with hiding and
    // showing, this would lose a mark that was drawn just once, at the click.
    PicCal(w)->repaint();
    w.repaint();
    w.hide();
    w.show();
    EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, 12, 9)});
}

TEST_F(CalPickTest, DoubleClickOnADayRepliesItAndCloses) {
    CalPickWindow& w = open();
    const QPoint day2 = PicCal(w)->cellOutline(CellOfDay(1994, 12, 2)).center();
    // A user's double click begins with a single click that selects the day. It must not move or
    // close anything in a way that makes the double click miss.
    QTest::mouseClick(PicCal(w), Qt::LeftButton, {}, day2);
    QTest::mouseDClick(PicCal(w), Qt::LeftButton, {}, day2);
    EXPECT_EQ(exchange.calendarReply, "12/2/1994");
    // From here on w refers to a deleted window; the reply has to be read from the exchange.
    EXPECT_TRUE(closed(window));
}

TEST_F(CalPickTest, DoubleClickOnAnEmptyCellDoesNothing) {
    CalPickWindow& w = open();
    // Cell 1 is empty in December 1994, whose 1st is in cell 5.
    QTest::mouseClick(PicCal(w), Qt::LeftButton, {}, PicCal(w)->cellOutline(1).center());
    QTest::mouseDClick(PicCal(w), Qt::LeftButton, {}, PicCal(w)->cellOutline(1).center());
    EXPECT_TRUE(exchange.calendarReply.isEmpty());
    EXPECT_FALSE(closed(window));
    // Still valid to read, because closed() has just shown that the window is alive; neither click
    // moved the selection.
    EXPECT_EQ(w.selDay(), 21);
}

// What a screen reader hears: the heading as shown, after every change; names a person says.
TEST_F(CalPickTest, ScreenReadersHearTheShownMonthAndPlainNames) {
    CalPickWindow& w = open();
    const auto name = [](QWidget* control) {
        return support::accessible(control)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(LblHeader(w)), "December 1994");
    EXPECT_EQ(support::accessible(LblHeader(w))->text(QAccessible::Description), "Month");
    CmdMonth(w, 1)->click();
    EXPECT_EQ(name(LblHeader(w)), LblHeader(w)->text());
    EXPECT_EQ(name(LblHeader(w)), "February 1994");
    // The names come without the & that marks an access key on a button, as in "&Feb". The combo
    // box's drop-down list is a widget of its own and needs its own name.
    const struct {
        QWidget* control;
        QAccessible::Role role;
        QString name;
    } kControls[] = {
        {CmdOkay(w), QAccessible::Button, "OK"},
        {ComboYear(w), QAccessible::ComboBox, "Year"},
        {ComboYear(w)->view(), QAccessible::List, "Year"},
        {CmdMonth(w, 0), QAccessible::Button, "Jan"},
    };
    for (const auto& c : kControls) {
        EXPECT_EQ(support::accessible(c.control)->role(), c.role) << c.name.toStdString();
        EXPECT_EQ(name(c.control), c.name);
    }
}

// The days read as a table: weekday columns, week rows, the selected day selected.
TEST_F(CalPickTest, ScreenReadersReadTheDaysAsATable) {
    CalPickWindow& w = open();  // December 1994, the 1st a Thursday
    QAccessibleInterface* grid = support::accessible(PicCal(w));
    ASSERT_EQ(grid->role(), QAccessible::Table);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);
    // Qt numbers weekdays from Monday as 1, so 7 is Sunday, the first column of the grid.
    EXPECT_EQ(table->columnDescription(0), QLocale().standaloneDayName(7));
    // Rows and columns count from 0 and grid cells from 1: the cell is row * 7 + column + 1. Row
    // 4, column 6 is cell 35, which holds 35 - 5 + 1 = 31.
    const auto day = [table](int row, int column) {
        return table->cellAt(row, column)->text(QAccessible::Name);
    };
    EXPECT_EQ(day(0, 3), "");  // Wednesday before the 1st
    EXPECT_EQ(day(0, 4), "1");
    EXPECT_EQ(day(4, 6), "31");
    EXPECT_EQ(day(5, 0), "");
    QAccessibleTableCellInterface* first = table->cellAt(0, 4)->tableCellInterface();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rowIndex(), 0);
    EXPECT_EQ(first->columnIndex(), 4);
    EXPECT_EQ(first->table(), grid);
    // Must hold before the list's first element is used below.
    ASSERT_EQ(table->selectedCellCount(), 1);
    EXPECT_TRUE(table->selectedCells()[0]->state().selected);
    const QString selected = table->selectedCells()[0]->text(QAccessible::Name);
    EXPECT_EQ(selected, QString::number(PicCal(w)->selectedDay()));
    // Another month: the cells read its days.
    CmdMonth(w, 1)->click();  // February 1994 begins on a Tuesday
    // The table interface fetched before the month change is used again, so its cells have to
    // follow the grid. The 1st is in cell 3, hence column 2, and the 28th in cell 30, hence row 4,
    // column 1.
    EXPECT_EQ(day(0, 2), "1");
    EXPECT_EQ(day(4, 1), "28");
}

// What a screen reader is told as the keys move the selection: the new day's cell is selected
// and takes the focus, and a new month's heading is said.
TEST_F(CalPickTest, ScreenReadersFollowTheSelectedDay) {
    const struct {
        Qt::Key key;
        int day;
        QString heading;  // said when the month changes
    } steps[] = {
        {Qt::Key_Right, 22, {}},           {Qt::Key_Down, 29, {}},
        {Qt::Key_Down, 5, "January 1995"}, {Qt::Key_PageUp, 5, "December 1994"},
        {Qt::Key_Up, 28, "November 1994"},
    };
    exchange.calendarStartDate = "12/21/1994";
    CalPickWindow& w = openActive();
    MonthGrid* grid = PicCal(w);
    grid->setFocus();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.day);
        // A fresh recorder for each step, made after the focus was set, hears nothing but the
        // events of one key press.
        support::AccessibleEvents events;
        QTest::keyClick(grid, s.key);
        const QString day = QString::number(s.day);
        EXPECT_EQ(events.names(QAccessible::Selection, grid), QStringList{day});
        const std::vector<support::HeardEvent> focus = events.about(QAccessible::Focus, grid);
        ASSERT_EQ(focus.size(), 1U);
        EXPECT_EQ(focus[0].name, day);
        // Children of the grid count from 0 and cells from 1, so the event's child is the cell
        // number minus 1.
        EXPECT_EQ(focus[0].child, CellOfDay(grid->year(), grid->month(), s.day) - 1);
        // A step inside the month must not announce the heading again; the empty list stands for
        // that silence.
        EXPECT_EQ(events.names(QAccessible::NameChanged, LblHeader(w)),
                  s.heading.isEmpty() ? QStringList{} : QStringList{s.heading});
    }
    // A click selects without moving a screen reader's focus away from where it was.
    QTest::keyClick(grid, Qt::Key_Tab);
    support::AccessibleEvents clicked;
    // click() presses the button without giving it the focus. From 28 November it leads to 28
    // December, so a selection is announced, but no focus event may follow as the grid has lost
    // the focus.
    CmdMonth(w, 11)->click();
    EXPECT_EQ(clicked.names(QAccessible::Selection, grid), QStringList{"28"});
    EXPECT_TRUE(clicked.about(QAccessible::Focus, grid).empty());
    EXPECT_EQ(clicked.names(QAccessible::NameChanged, LblHeader(w)), QStringList{"December 1994"});
}

// Tabbing into the grid puts a screen reader on the selected day, read with its date and its
// special days.
TEST_F(CalPickTest, ScreenReadersReachTheSelectedDayWithItsDate) {
    exchange.calendarStartDate = "12/25/1994";
    CalPickWindow& w = openActive();
    support::AccessibleEvents events;
    PicCal(w)->setFocus(Qt::TabFocusReason);
    // Delivers events still waiting in the queue, so the recorder has them before its last entry
    // is read.
    QCoreApplication::processEvents();
    ASSERT_FALSE(events.all().empty());
    // The last event decides where a screen reader ends up; earlier ones, such as focus on the
    // whole grid, are allowed.
    const support::HeardEvent& last = events.all().back();
    EXPECT_EQ(last.type, QAccessible::Focus);
    EXPECT_EQ(last.object, PicCal(w));
    EXPECT_EQ(last.name, "25");
    // Follows the event's child number back to a cell, the way a screen reader does, instead of
    // computing the cell here.
    QAccessibleInterface* cell = support::accessible(PicCal(w))->child(last.child);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_EQ(cell->text(QAccessible::Description), "Sunday, 25 December 1994, * Christmas Day");
    // Child 0 is cell 1, which has no day in December 1994, so it has no date to read.
    EXPECT_EQ(support::accessible(PicCal(w))->child(0)->text(QAccessible::Description), "");
}

TEST_F(CalPickTest, OkAndCancelReplyAndClose) {
    struct Case {
        const char* name;
        std::function<void(CalPickWindow&)> act;
        QString reply;
    };
    // Each way out of the window is an action of its own. Closing by the title bar counts as
    // Cancel.
    const Case cases[] = {
        {"OK", [](CalPickWindow& w) { CmdOkay(w)->click(); }, "7/1/1994"},
        {"Enter", [](CalPickWindow& w) { QTest::keyClick(&w, Qt::Key_Return); }, "7/1/1994"},
        {"Cancel", [](CalPickWindow& w) { CmdCancel(w)->click(); }, "CANCEL"},
        {"Esc", [](CalPickWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }, "CANCEL"},
        {"closed", [](CalPickWindow& w) { w.close(); }, "CANCEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchange.calendarStartDate = "7/1/1994";
        CalPickWindow& w = open();
        w.activateWindow();
        c.act(w);
        EXPECT_EQ(exchange.calendarReply, c.reply);
        // Deletes the window before the next case opens one. The action itself could still use its
        // reference, since the deletion waits until this call.
        EXPECT_TRUE(closed(window));
        // Leaving the window, with either answer, keeps the start date for the next opening.
        EXPECT_EQ(exchange.calendarStartDate, "7/1/1994");
    }
}

TEST_F(CalPickTest, TodayReturnsToTheCurrentDate) {
    CalPickWindow& w = open();
    struct Case {
        int year, month, day;
    };
    // another day of the month, another month, another year
    const Case cases[] = {{1994, 12, 3}, {1994, 5, 17}, {2001, 2, 1}};
    for (const Case& c : cases) {
        // The year and month come first, because the cell of a day depends on the month that is
        // shown. Today brings each case back to December 1994, so the next one starts from a known
        // date.
        chooseYear(c.year);
        CmdMonth(w, c.month - 1)->click();
        clickCell(CellOfDay(c.year, c.month, c.day));
        // Proves that the selection really moved away; otherwise a Today button that does nothing
        // could pass.
        ASSERT_EQ(w.selDay(), c.day);
        CmdToday(w)->click();
        EXPECT_EQ(LblHeader(w)->text(), "December 1994");
        EXPECT_EQ(ComboYear(w)->currentText(), "1994");
        EXPECT_EQ(w.selDay(), 21);
        EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, 12, 21)});
    }
}

TEST_F(CalPickTest, TodayOutsideTheYearListShowsTodaysMonth) {
    exchange.calendarStartDate = "6/15/1985";
    exchange.calendarFirstYear = 1980;
    exchange.calendarLastYear = 1990;
    CalPickWindow& w = open();
    ASSERT_EQ(ComboYear(w)->currentText(), "1985");
    CmdToday(w)->click();
    EXPECT_EQ(LblHeader(w)->text(), "December 1994");
    // The grid holds the year itself, as the combo box can't show 1994 in a list that ends at
    // 1990.
    EXPECT_EQ(PicCal(w)->year(), 1994);
    EXPECT_EQ(PicCal(w)->month(), 12);
    // -1 is the combo box's index for no entry.
    EXPECT_EQ(ComboYear(w)->currentIndex(), -1);
    EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, 12, 21)});
    // Picking a year from that empty state keeps the month, so the heading is December 1982.
    chooseYear(1982);  // the list still works
    EXPECT_EQ(LblHeader(w)->text(), "December 1982");
}

TEST_F(CalPickTest, PanelsShowTheSelectedDateWithTheExclamationIcon) {
    CalPickWindow& w = open();
    CmdCalculations(w)->click();
    CmdLunar(w)->click();
    // Both panels go to the fake's message list in the order of the clicks; the count is checked
    // before the entries are indexed.
    ASSERT_EQ(fake.dialogs.messages.size(), 2);
    const auto& calculations = fake.dialogs.messages[0];
    EXPECT_EQ(calculations.title, "December 21, 1994");
    EXPECT_EQ(calculations.text,
              "Day of the year:           355\n"
              "Days left in year:           10\n"
              "Days until Christmas:      4");
    EXPECT_EQ(calculations.icon, platform::Dialogs::Icon::Exclamation);
    const auto& lunar = fake.dialogs.messages[1];
    EXPECT_EQ(lunar.title, "Lunar Phases");
    // Compares just the beginning, up to the new moon on the 2nd.
    EXPECT_TRUE(lunar.text.startsWith("December 1994\n\nNew Moon:       2\n"))
        << lunar.text.toStdString();
    EXPECT_EQ(lunar.icon, platform::Dialogs::Icon::Exclamation);
    // An override cursor set for either panel has to be taken off again, or the whole application
    // would keep it.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CalPickTest, StayOnTopTogglesTheWindowBand) {
    CalPickWindow& w = open();
    EXPECT_EQ(menuopts(w)->title(), "&Options");
    EXPECT_EQ(menustay(w)->text(), "&Stay on top");
    menustay(w)->trigger();
    EXPECT_TRUE(menustay(w)->isChecked());
    // Asks the fake platform, which records the order, so the result does not depend on a window
    // manager.
    EXPECT_TRUE(fake.windowOrder.isTopmost(&w));
    menustay(w)->trigger();
    EXPECT_FALSE(menustay(w)->isChecked());
    EXPECT_FALSE(fake.windowOrder.isTopmost(&w));
}

TEST_F(CalPickTest, SpecialDaysAnswerSelectsTheDay) {
    CalPickWindow& w = open();
    struct Case {
        int month;
        QString shown;  // the date handed to the dialog
        QString entry;  // empty: Cancel
        int day;
    };
    // The cases form a chain. The answer 4 in July makes the second case hand over 12/4/1994, and
    // its answer 25 makes the third hand over 12/25/1994, which Cancel leaves as it is.
    const Case cases[] = {
        {7, "7/21/1994", "  4\t* Independence Day", 4},
        {12, "12/4/1994", "25\t* Christmas Day", 25},
        {12, "12/25/1994", "", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        CmdMonth(w, c.month - 1)->click();
        QString shown;
        whileSpecialDaysOpen([&](DayNamesDialog& dialog) {
            // The reply field also carries the date to the dialog. It is read before any button is
            // pressed, as an answer may replace it.
            shown = exchange.calendarReply;
            if (c.entry.isEmpty()) {
                CmdCancel(dialog)->click();
                return;
            }
            // An exact match includes the leading blanks and the tab, so an entry has to be
            // written here just as the list shows it.
            const auto items = List1(dialog)->findItems(c.entry, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            List1(dialog)->setCurrentItem(items.front());
            CmdOkay(dialog)->click();
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(w.selDay(), c.day);
        EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, c.month, c.day)});
        // The dialog has to be gone by now. A leftover child could be found in the next case
        // instead of the new dialog.
        EXPECT_EQ(w.findChild<DayNamesDialog*>(), nullptr);
    }
}

TEST_F(CalPickTest, PaintsBevelsAroundTheClientAreaAndControls) {
    CalPickWindow& w = open();
    const QImage image = client(w)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The last column is width - 1; a pixel read at the width itself would lie outside the image.
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    struct Case {
        QPoint at;
        QRgb colour;
    };
    const QRect grid = PicCal(w)->geometry();
    const QRect header = LblHeader(w)->geometry();
    // Light falls from the top left. The client area has two white lines outside two grey ones
    // there, and the reverse at the bottom right. Grid and heading are sunk: grey above and left,
    // white below and right. bottomRight() is still inside a control, so + 1 is the first pixel
    // outside it.
    const Case cases[] = {
        {{0, 0}, kWhite},
        {{1, 1}, kWhite},
        {{2, 2}, kGrey},
        {{3, 3}, kGrey},
        {{right, bottom}, kGrey},
        {{right - 2, bottom - 2}, kWhite},
        {grid.topLeft() - QPoint(1, 1), kGrey},
        {grid.topLeft() - QPoint(2, 2), kGrey},
        {grid.bottomRight() + QPoint(2, 2), kWhite},
        {header.topLeft() - QPoint(1, 1), kGrey},
        {header.bottomRight() + QPoint(1, 1), kWhite},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(image.pixel(c.at), c.colour) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(CalPickTest, ControlsSitAtTheirPlaces) {
    CalPickWindow& w = open();
    // 15 twips per pixel at 96 dpi
    struct Case {
        QWidget* control;
        QRect pixels;
    };
    // Positions are relative to the control's parent. The client area starts below the menu bar,
    // so its top is the menu bar's height, which depends on the style and is asked for, not
    // written down.
    const Case cases[] = {
        {LblHeader(w), {16, 12, 201, 20}},   {PicCal(w), {16, 56, 201, 137}},
        {ComboYear(w), {18, 204, 83, 20}},   {CmdSpecial(w), {108, 204, 109, 21}},
        {CmdMonth(w, 0), {26, 232, 31, 23}}, {CmdMonth(w, 11), {176, 254, 31, 23}},
        {CmdOkay(w), {128, 308, 89, 25}},    {client(w), {0, menubar(w)->height(), 235, 343}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->geometry(), c.pixels) << c.control->objectName().toStdString();
    }
    EXPECT_EQ(CmdMonth(w, 4)->text(), "Ma&y");
    // The number in the name counts from 0 like the index, so CmdMonth4 is May. Other tests find
    // and name the buttons this way.
    EXPECT_EQ(CmdMonth(w, 4)->objectName(), "CmdMonth4");
    // A click focuses a month button, but Tab passes over all that have this policy, which keeps
    // the tab order short.
    EXPECT_EQ(CmdMonth(w, 4)->focusPolicy(), Qt::ClickFocus);
}

TEST_F(CalPickTest, WeekdayLettersStandOverTheirColumns) {
    for (const double dpi : {96.0, 144.0, 192.0}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        // Set before the window is opened, so that its layout is made for this resolution.
        fake.screen.dpi = dpi;
        CalPickWindow& w = open();
        // The text stays for readers of the label.
        EXPECT_EQ(LblDaysOfWeek(w)->text(), "  S      M    T     W     T     F     S");
        const QImage image = client(w)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::vector<double> letterCentres =
            inkRunCentres(image, LblDaysOfWeek(w)->geometry());
        // Seven runs mean that each letter was found once. Letters that touch or break apart would
        // shift the pairing with the columns or index past the end.
        ASSERT_EQ(letterCentres.size(), 7u);
        for (int column = 1; column <= 7; ++column) {
            // Cells 1 to 7 are the top row, so a column number serves as a cell number here.
            const QRect cell = PicCal(w)->cellOutline(column);
            // Cell outlines are relative to the grid, so its x is added to reach the picture's
            // coordinates. The + 1 measures to the right edge of the last pixel, as inkRunCentres
            // does: 0 to 28 has its centre at 14.5.
            const double columnCentre = PicCal(w)->x() + (cell.left() + cell.right() + 1) / 2.0;
            EXPECT_NEAR(letterCentres[std::size_t(column - 1)], columnCentre, 1.5)
                << "column " << column;
        }
        delete window.data();
    }
}

TEST_F(CalPickTest, SelectionMarkGrowsWithTheResolution) {
    // Qt scaling the window by a device pixel ratio leaves the logical dpi at 96: the mark
    // still has as many device pixels as the screen has dots per 96 of an inch.
    struct Case {
        double dpi;
        double deviceScale;
        int width;  // device pixels
    };
    // The width is dpi times scale divided by 96: 96 * 2 / 96 = 2 and 144 * 2 / 96 = 3 device
    // pixels.
    for (const Case c : {Case{96, 1, 1}, Case{192, 1, 2}, Case{96, 2, 2}, Case{144, 2, 3}}) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi scaled by " << c.deviceScale);
        fake.screen.dpi = c.dpi;
        CalPickWindow& w = open();
        MonthGrid* grid = PicCal(w);
        // The image is sized in device pixels and told its ratio, so the grid paints in logical
        // units as it would on a scaled screen.
        QImage image(grid->size() * c.deviceScale, QImage::Format_RGB32);
        image.setDevicePixelRatio(c.deviceScale);
        image.fill(Qt::white);
        grid->render(&image);
        const QRect r = grid->cellOutline(CellOfDay(1994, 12, 21));
        // The outline is in logical pixels and image.pixel() takes device pixels, so each
        // coordinate is multiplied by the scale.
        const auto device = [&c](int logical) { return int(logical * c.deviceScale); };
        const QPoint top(device(r.center().x()), device(r.top()));
        const QPoint left(device(r.left()), device(r.center().y()));
        // Steps inward from the outline, one device pixel at a time; each ring of the mark has to
        // be red at the top and at the left.
        for (int ring = 0; ring < c.width; ++ring) {
            EXPECT_EQ(image.pixel(top + QPoint(0, ring)), kDarkRed) << "ring " << ring;
            EXPECT_EQ(image.pixel(left + QPoint(ring, 0)), kDarkRed) << "ring " << ring;
        }
        // Inside the mark the cell is white again, and the cells around it keep their look.
        EXPECT_EQ(image.pixel(top + QPoint(0, c.width)), kWhite);
        EXPECT_EQ(image.pixel(left + QPoint(c.width, 0)), kWhite);
        EXPECT_EQ(image.pixel(top - QPoint(0, 2)), kWhite);
        EXPECT_EQ(image.pixel(left - QPoint(2, 0)), kWhite);
        // markedCells() uses outline coordinates directly as pixels of its own picture, so it is
        // asked just in the cases without scaling.
        if (c.deviceScale == 1) {
            EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, 12, 21)});
        }
        delete window.data();
    }
    // 96 * 1.5 / 96 is 1.5, which has to become 2 whole pixels.
    EXPECT_EQ(MarkPixels(96, 1.5), 2);  // 144 dpi as Qt scales it
    EXPECT_EQ(MarkPixels(72, 1), 1);    // never thinner than a pixel
}

TEST_F(CalPickTest, ArrowAndPageKeysMoveTheSelectionLikeAClick) {
    struct Case {
        QString start;
        Qt::Key key;
        int y, m, d;
    };
    // Arrows move by 1 or 7 days and cross months: 28 December + 7 - 31 is 4 January. The page
    // keys keep the day, cut to the new month's length. A move past the first or last year changes
    // nothing, not even the day.
    const Case cases[] = {
        {"12/21/1994", Qt::Key_Left, 1994, 12, 20},
        {"12/21/1994", Qt::Key_Right, 1994, 12, 22},
        {"12/21/1994", Qt::Key_Up, 1994, 12, 14},
        {"12/21/1994", Qt::Key_Down, 1994, 12, 28},
        {"12/31/1994", Qt::Key_Right, 1995, 1, 1},
        {"12/28/1994", Qt::Key_Down, 1995, 1, 4},
        {"12/1/1994", Qt::Key_Left, 1994, 11, 30},
        {"12/21/1994", Qt::Key_PageDown, 1995, 1, 21},
        {"3/31/1994", Qt::Key_PageUp, 1994, 2, 28},
        {"1/1/1850", Qt::Key_Left, 1850, 1, 1},  // the year list's ends
        {"12/31/2050", Qt::Key_Right, 2050, 12, 31},
        {"12/10/2050", Qt::Key_PageDown, 2050, 12, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.start + " " + QKeySequence(c.key).toString()).toStdString());
        exchange.calendarStartDate = c.start;
        CalPickWindow& w = openActive();
        // The grid has the focus on opening.
        ASSERT_EQ(focusName(), "PicCal");
        QTest::keyClick(PicCal(w), c.key);
        EXPECT_EQ(w.selYear(), c.y);
        EXPECT_EQ(w.selMonth(), c.m);
        EXPECT_EQ(w.selDay(), c.d);
        EXPECT_EQ(LblHeader(w)->text(), heading(c.y, c.m));
        // The year list has to follow a key that crosses into another year.
        EXPECT_EQ(ComboYear(w)->currentText(), QString::number(c.y));
        EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(c.y, c.m, c.d)});
        // If the focus left the grid after a move, the next arrow key would go to another control.
        EXPECT_EQ(focusName(), "PicCal");
        delete window.data();
    }
}

TEST_F(CalPickTest, GridTakesTheFocusInTheTabOrder) {
    CalPickWindow& w = openActive();
    CmdCancel(w)->setFocus();
    // Each key is sent to the control that should have the focus at that moment. Shift+Tab at the
    // end shows that the order also works backwards.
    QTest::keyClick(CmdCancel(w), Qt::Key_Tab);
    EXPECT_EQ(focusName(), "CmdOkay");
    QTest::keyClick(CmdOkay(w), Qt::Key_Tab);
    EXPECT_EQ(focusName(), "PicCal");
    QTest::keyClick(PicCal(w), Qt::Key_Tab);
    EXPECT_EQ(focusName(), "ComboYear");
    QTest::keyClick(ComboYear(w), Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "PicCal");
}

TEST_F(CalPickTest, ReturnPressesTheFocusedButtonElseChoosesTheDay) {
    struct Case {
        QString focus;  // the control with the focus when the key comes
        Qt::Key key;
        QString reply;  // empty: the window stays open
        int month, messages, specialDays;
        // Left empty in most rows; an empty std::function tests as false, which the loop uses to
        // skip it.
        std::function<void(CalPickWindow&)> before = nullptr;
    };
    const auto clickMarch = [](CalPickWindow& w) {
        // A simulated mouse press gives the button the focus, which click() would not do. The case
        // needs a month button that had the focus and lost it.
        QTest::mouseClick(CmdMonth(w, 2), Qt::LeftButton);
    };
    // Every case starts at 21 July 1994. CmdMonth1 is February, hence month 2, and Today gives
    // month 12. The two counts say whether a message panel or the special days dialog was opened,
    // so a key that also presses a second button is noticed.
    const Case cases[] = {
        {"CmdMonth1", Qt::Key_Return, "", 2, 0, 0},
        {"CmdToday", Qt::Key_Return, "", 12, 0, 0},
        {"CmdSpecial", Qt::Key_Return, "", 7, 0, 1},
        {"CmdLunar", Qt::Key_Return, "", 7, 1, 0},
        {"CmdCalculations", Qt::Key_Enter, "", 7, 1, 0},
        {"CmdCancel", Qt::Key_Return, "CANCEL", 7, 0, 0},
        {"CmdOkay", Qt::Key_Return, "7/21/1994", 7, 0, 0},
        // no button has the focus: OK, Cancel
        {"PicCal", Qt::Key_Return, "7/21/1994", 7, 0, 0},
        {"PicCal", Qt::Key_Escape, "CANCEL", 7, 0, 0},
        {"ComboYear", Qt::Key_Return, "7/21/1994", 7, 0, 0},
        // a month button that had the focus leaves OK the default again
        {"PicCal", Qt::Key_Return, "3/21/1994", 3, 0, 0, clickMarch},
    };
    // Started once, before the loop: Return on Special Days would otherwise wait for an answer to
    // the dialog.
    cancelSpecialDaysWhenOpen();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.focus + " " + QKeySequence(c.key).toString()).toStdString());
        // The reply, the messages and the count of openings are cleared, so a result left by the
        // previous case can't pass for this one.
        exchange = {};
        exchange.calendarStartDate = "7/21/1994";
        fake.dialogs.messages.clear();
        specialDaysOpenings = 0;
        CalPickWindow& w = openActive();
        if (c.before) {
            c.before(w);
        }
        auto* focus = w.findChild<QWidget*>(c.focus);
        ASSERT_NE(focus, nullptr);
        focus->setFocus();
        QTest::keyClick(focus, c.key);
        if (c.reply.isEmpty()) {
            // ASSERT, because the checks below still use the window.
            ASSERT_FALSE(closed(window));
            EXPECT_EQ(w.selMonth(), c.month);
            EXPECT_EQ(fake.dialogs.messages.size(), c.messages);
            EXPECT_EQ(specialDaysOpenings, c.specialDays);
            // A window that stayed open is deleted here; in the other branch closed() has already
            // done it.
            delete window.data();
        } else {
            EXPECT_EQ(exchange.calendarReply, c.reply);
            EXPECT_TRUE(closed(window));
        }
    }
}

TEST_F(CalPickTest, AccessKeysDoOneThingEach) {
    // Alt+O: the Options menu and October; Alt+S: Special Days and September.
    exchange.calendarStartDate = "7/21/1994";
    CalPickWindow& w = openActive();
    cancelSpecialDaysWhenOpen();
    struct Press {
        const char* what;
        Qt::Key key;
        bool menuOpen;
        int specialDays, month;
        QString focus;
    };
    // The presses go on from one state, so counts and months add up. Alt+S moves to the next
    // control with that key, which is why Special Days and September take turns. An empty focus
    // name means that it is not checked.
    const Press presses[] = {
        {"the menu wins over October", Qt::Key_O, true, 0, 7, ""},
        {"first in the tab order: Special Days", Qt::Key_S, false, 1, 7, "CmdSpecial"},
        {"a second press: September", Qt::Key_S, false, 1, 9, "CmdMonth8"},
        {"and round again", Qt::Key_S, false, 2, 9, "CmdSpecial"},
        {"the menu again", Qt::Key_O, true, 2, 9, ""},
        {"a key of its own", Qt::Key_J, false, 2, 1, ""},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        QTest::keyClick(&w, p.key, Qt::AltModifier);
        // The button's action comes after the animated press, so the results can't be read right
        // after the key.
        settle(w);
        EXPECT_EQ(menuopts(w)->isVisible(), p.menuOpen);
        EXPECT_EQ(specialDaysOpenings, p.specialDays);
        EXPECT_EQ(w.selMonth(), p.month);
        if (!p.focus.isEmpty()) {
            EXPECT_EQ(focusName(), p.focus);
        }
        if (menuopts(w)->isVisible()) {
            // The first Escape closes the menu and the second takes the keyboard away from the
            // menu bar. Otherwise the next access key could go to the menu bar instead of the
            // window.
            QTest::keyClick(menuopts(w), Qt::Key_Escape);
            QTest::keyClick(menubar(w), Qt::Key_Escape);
            settle(w);
            EXPECT_FALSE(menuopts(w)->isVisible());
        }
    }
    // "Stay on top" has S as its key too; it must not be switched by an Alt+S meant for the
    // buttons.
    EXPECT_EQ(menustay(w)->isChecked(), false);
}

// Leaves pictures of the open calendar and its special days dialog in the build folder, to
// look at (also three times enlarged).
void savePicture(QWidget& widget, const QString& name) {
    const QDir folder(QCoreApplication::applicationDirPath());
    const QImage image = widget.grab().toImage();
    EXPECT_TRUE(image.save(folder.filePath(name + ".png")));
    // The default scaling repeats pixels without smoothing, so single lines stay sharp and can be
    // counted in the enlarged picture.
    EXPECT_TRUE(image.scaled(image.size() * 3).save(folder.filePath(name + "-x3.png")));
}

TEST_F(CalPickTest, Screenshot) {
    CalPickWindow& w = open();
    // Lets waiting layout and paint events finish before the picture is taken.
    QCoreApplication::processEvents();
    savePicture(w, "calpick");
    CmdMonth(w, 3)->click();
    // Queued before the click, as in whileSpecialDaysOpen. Cancel at its end closes the dialog,
    // which lets the click below return and the test finish.
    QTimer::singleShot(0, window, [this] {
        auto* dialog = window->findChild<DayNamesDialog*>();
        ASSERT_NE(dialog, nullptr);
        QCoreApplication::processEvents();
        savePicture(*dialog, "specdays");
        CmdCancel(*dialog)->click();
    });
    CmdSpecial(w)->click();
}

}  // namespace
}  // namespace calendar
