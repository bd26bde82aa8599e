#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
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

#include "calendar/CalPickWindow.h"
#include "calendar/MonthGrid.h"
#include "calendar/MonthLayout.h"
#include "calendar/DayNamesDialog.h"
#include "support/FakePlatform.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace calendar {
namespace {

const QRgb kDarkRed = qRgb(128, 0, 0);
const QRgb kDarkBlue = qRgb(0, 0, 128);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGrey = qRgb(128, 128, 128);

class CalPickTest : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { delete window.data(); }

    CalPickWindow& open() {
        window = new CalPickWindow(fake.platform, exchange);
        window->show();
        return *window;
    }

    QImage grid() const {
        return window->PicCal->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Cells whose four grid lines are all dark red.
    std::set<int> markedCells() const {
        const QImage image = grid();
        std::set<int> marked;
        for (int cell = 1; cell <= 42; ++cell) {
            const QRect r = window->PicCal->cellOutline(cell);
            const QPoint mids[] = {{r.center().x(), r.top()},
                                   {r.center().x(), r.bottom()},
                                   {r.left(), r.center().y()},
                                   {r.right(), r.center().y()}};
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
        const QRect inside = window->PicCal->cellOutline(cell).adjusted(1, 1, -1, -1);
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

    void clickCell(int cell) {
        QTest::mouseClick(window->PicCal, Qt::LeftButton, {},
                          window->PicCal->cellOutline(cell).center());
    }

    void chooseYear(int y) { window->ComboYear->setCurrentText(QString::number(y)); }

    // Runs action while the special days dialog is open.
    void whileSpecialDaysOpen(std::function<void(SpecDaysDialog&)> action) {
        QTimer::singleShot(0, window, [this, action] {
            auto* dialog = window->findChild<SpecDaysDialog*>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isModal());
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the arrow is back
            action(*dialog);
        });
        window->CmdSpecial->click();
    }

    static bool closed(QPointer<CalPickWindow>& w) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }

    fake::FakePlatform fake;
    app::CalendarExchange exchange;
    QPointer<CalPickWindow> window;
};

TEST_F(CalPickTest, OpensOnTodayWithTheDefaults) {
    exchange.calendarFirstYear = 0;
    exchange.calendarLastYear = 0;
    CalPickWindow& w = open();
    EXPECT_EQ(w.objectName(), "CalPick");
    EXPECT_EQ(w.windowTitle(), "Calendar Date Selection");
    ASSERT_EQ(w.ComboYear->count(), 201);
    EXPECT_EQ(w.ComboYear->itemText(0), "1850");
    EXPECT_EQ(w.ComboYear->itemText(200), "2050");
    EXPECT_EQ(w.ComboYear->currentText(), "1994");
    EXPECT_EQ(w.LblHeader->text(), "December 1994");
    EXPECT_EQ(w.LblDaysOfWeek->text(), "  S      M    T     W     T     F     S");
    EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, 12, 21)});
    // The start date is kept for the next opening.
    EXPECT_EQ(exchange.calendarStartDate, "12/21/1994");
    EXPECT_FALSE(w.menustay->isChecked());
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
        exchange = {};
        exchange.calendarStartDate = c.start;
        exchange.calendarTitle = c.title;
        exchange.calendarFirstYear = c.first;
        exchange.calendarLastYear = c.last;
        CalPickWindow& w = open();
        EXPECT_EQ(w.windowTitle(), c.caption);
        EXPECT_EQ(w.LblHeader->text(), c.heading);
        EXPECT_EQ(w.ComboYear->currentText(), c.year);
        EXPECT_EQ(w.ComboYear->itemText(0), c.firstItem);
        EXPECT_EQ(w.ComboYear->count(), c.years);
        EXPECT_EQ(w.selDay(), c.day);
        delete window.data();
    }
}

TEST_F(CalPickTest, MonthButtonKeepsTheDayInsideTheMonth) {
    CalPickWindow& w = open();
    w.CmdMonth[0]->click();
    clickCell(CellOfDay(1994, 1, 31));
    ASSERT_EQ(w.selDay(), 31);
    w.CmdMonth[1]->click();
    EXPECT_EQ(w.CmdMonth[1]->text(), "&Feb");
    EXPECT_EQ(w.LblHeader->text(), "February 1994");
    EXPECT_EQ(w.selDay(), 28);
    EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, 2, 28)});

    w.CmdMonth[0]->click();
    clickCell(CellOfDay(1994, 1, 31));
    chooseYear(1996);
    w.CmdMonth[1]->click();
    EXPECT_EQ(w.selDay(), 29);
    EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1996, 2, 29)});
}

TEST_F(CalPickTest, GridShowsEveryDayOfTheMonthInItsCell) {
    CalPickWindow& w = open();
    struct Case {
        int y, m, firstCell, lastCell;
    };
    const Case cases[] = {
        {1994, 10, 7, 37},  // starts on a Saturday, reaches row 6
        {1998, 2, 1, 28},   // fills rows 1 to 4 exactly
        {1994, 12, 5, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m);
        chooseYear(c.y);
        w.CmdMonth[std::size_t(c.m - 1)]->click();
        for (int cell = 1; cell <= 42; ++cell) {
            const bool hasDay = cell >= c.firstCell && cell <= c.lastCell;
            EXPECT_EQ(!inkIn(cell).empty(), hasDay) << "cell " << cell;
        }
    }
}

TEST_F(CalPickTest, SundaysAreDarkRedAndOtherDaysDarkBlue) {
    open();  // December 1994: the 4th is a Sunday
    for (int day = 1; day <= 31; ++day) {
        const int cell = CellOfDay(1994, 12, day);
        const QRgb ink = CellColumn(cell) == 1 ? kDarkRed : kDarkBlue;
        EXPECT_EQ(inkIn(cell), std::set<QRgb>{ink}) << "day " << day;
    }
    EXPECT_EQ(CellColumn(CellOfDay(1994, 12, 4)), 1);
}

TEST_F(CalPickTest, ClicksSelectDaysAndIgnoreEmptyCells) {
    CalPickWindow& w = open();
    w.CmdMonth[9]->click();  // October 1994: the 1st in cell 7, the 31st in cell 37
    struct Case {
        int cell, day;
    };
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
    w.PicCal->repaint();
    w.repaint();
    w.hide();
    w.show();
    EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, 12, 9)});
}

TEST_F(CalPickTest, DoubleClickOnADayRepliesItAndCloses) {
    CalPickWindow& w = open();
    const QPoint day2 = w.PicCal->cellOutline(CellOfDay(1994, 12, 2)).center();
    QTest::mouseClick(w.PicCal, Qt::LeftButton, {}, day2);
    QTest::mouseDClick(w.PicCal, Qt::LeftButton, {}, day2);
    EXPECT_EQ(exchange.calendarReply, "12/2/1994");
    EXPECT_TRUE(closed(window));
}

TEST_F(CalPickTest, DoubleClickOnAnEmptyCellDoesNothing) {
    CalPickWindow& w = open();
    QTest::mouseClick(w.PicCal, Qt::LeftButton, {}, w.PicCal->cellOutline(1).center());
    QTest::mouseDClick(w.PicCal, Qt::LeftButton, {}, w.PicCal->cellOutline(1).center());
    EXPECT_TRUE(exchange.calendarReply.isEmpty());
    EXPECT_FALSE(closed(window));
    EXPECT_EQ(w.selDay(), 21);
}

TEST_F(CalPickTest, OkAndCancelReplyAndClose) {
    struct Case {
        const char* name;
        std::function<void(CalPickWindow&)> act;
        QString reply;
    };
    const Case cases[] = {
        {"OK", [](CalPickWindow& w) { w.CmdOkay->click(); }, "7/1/1994"},
        {"Enter", [](CalPickWindow& w) { QTest::keyClick(&w, Qt::Key_Return); }, "7/1/1994"},
        {"Cancel", [](CalPickWindow& w) { w.CmdCancel->click(); }, "CANCEL"},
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
        EXPECT_TRUE(closed(window));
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
        chooseYear(c.year);
        w.CmdMonth[std::size_t(c.month - 1)]->click();
        clickCell(CellOfDay(c.year, c.month, c.day));
        ASSERT_EQ(w.selDay(), c.day);
        w.CmdToday->click();
        EXPECT_EQ(w.LblHeader->text(), "December 1994");
        EXPECT_EQ(w.ComboYear->currentText(), "1994");
        EXPECT_EQ(w.selDay(), 21);
        EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, 12, 21)});
    }
}

TEST_F(CalPickTest, TodayOutsideTheYearListShowsTodaysMonth) {
    exchange.calendarStartDate = "6/15/1985";
    exchange.calendarFirstYear = 1980;
    exchange.calendarLastYear = 1990;
    CalPickWindow& w = open();
    ASSERT_EQ(w.ComboYear->currentText(), "1985");
    w.CmdToday->click();
    EXPECT_EQ(w.LblHeader->text(), "December 1994");
    EXPECT_EQ(w.PicCal->year(), 1994);
    EXPECT_EQ(w.PicCal->month(), 12);
    EXPECT_EQ(w.ComboYear->currentIndex(), -1);
    EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, 12, 21)});
    chooseYear(1982);  // the list still works
    EXPECT_EQ(w.LblHeader->text(), "December 1982");
}

TEST_F(CalPickTest, PanelsShowTheSelectedDateWithTheExclamationIcon) {
    CalPickWindow& w = open();
    w.CmdCalculations->click();
    w.CmdLunar->click();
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
    EXPECT_TRUE(lunar.text.startsWith("December 1994\n\nNew Moon:       2\n"))
        << lunar.text.toStdString();
    EXPECT_EQ(lunar.icon, platform::Dialogs::Icon::Exclamation);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CalPickTest, StayOnTopTogglesTheWindowBand) {
    CalPickWindow& w = open();
    EXPECT_EQ(w.menuopts->title(), "&Options");
    EXPECT_EQ(w.menustay->text(), "&Stay on top");
    w.menustay->trigger();
    EXPECT_TRUE(w.menustay->isChecked());
    EXPECT_TRUE(fake.windowOrder.isTopmost(&w));
    w.menustay->trigger();
    EXPECT_FALSE(w.menustay->isChecked());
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
    const Case cases[] = {
        {7, "7/21/1994", "  4\t* Independence Day", 4},
        {12, "12/4/1994", "25\t* Christmas Day", 25},
        {12, "12/25/1994", "", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        w.CmdMonth[std::size_t(c.month - 1)]->click();
        QString shown;
        whileSpecialDaysOpen([&](SpecDaysDialog& dialog) {
            shown = exchange.calendarReply;
            if (c.entry.isEmpty()) {
                dialog.CmdCancel->click();
                return;
            }
            const auto items = dialog.List1->findItems(c.entry, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            dialog.List1->setCurrentItem(items.front());
            dialog.CmdOkay->click();
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(w.selDay(), c.day);
        EXPECT_EQ(markedCells(), std::set<int>{CellOfDay(1994, c.month, c.day)});
        EXPECT_EQ(w.findChild<SpecDaysDialog*>(), nullptr);
    }
}

TEST_F(CalPickTest, PaintsBevelsAroundTheClientAreaAndControls) {
    CalPickWindow& w = open();
    const QImage image = w.client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    struct Case {
        QPoint at;
        QRgb colour;
    };
    const QRect grid = w.PicCal->geometry();
    const QRect header = w.LblHeader->geometry();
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
    const Case cases[] = {
        {w.LblHeader, {16, 12, 201, 20}},   {w.PicCal, {16, 56, 201, 137}},
        {w.ComboYear, {18, 204, 83, 20}},   {w.CmdSpecial, {108, 204, 109, 21}},
        {w.CmdMonth[0], {26, 232, 31, 23}}, {w.CmdMonth[11], {176, 254, 31, 23}},
        {w.CmdOkay, {128, 308, 89, 25}},    {w.client, {0, w.menubar->height(), 235, 343}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->geometry(), c.pixels) << c.control->objectName().toStdString();
    }
    EXPECT_EQ(w.CmdMonth[4]->text(), "Ma&y");
    EXPECT_EQ(w.CmdMonth[4]->objectName(), "CmdMonth4");
    EXPECT_EQ(w.CmdMonth[4]->focusPolicy(), Qt::ClickFocus);
}

// Leaves pictures of the open calendar and its special days dialog in the build folder, to
// look at (also three times enlarged).
void savePicture(QWidget& widget, const QString& name) {
    const QDir folder(QCoreApplication::applicationDirPath());
    const QImage image = widget.grab().toImage();
    EXPECT_TRUE(image.save(folder.filePath(name + ".png")));
    EXPECT_TRUE(image.scaled(image.size() * 3).save(folder.filePath(name + "-x3.png")));
}

TEST_F(CalPickTest, Screenshot) {
    CalPickWindow& w = open();
    QCoreApplication::processEvents();
    savePicture(w, "calpick");
    w.CmdMonth[3]->click();
    QTimer::singleShot(0, window, [this] {
        auto* dialog = window->findChild<SpecDaysDialog*>();
        ASSERT_NE(dialog, nullptr);
        QCoreApplication::processEvents();
        savePicture(*dialog, "specdays");
        dialog->CmdCancel->click();
    });
    w.CmdSpecial->click();
}

}  // namespace
}  // namespace calendar
