#include "calendar/CalPickWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/WindowHelpers.h"
#include "calendar/AccessKeys.h"
#include "calendar/DateCalculations.h"
#include "calendar/DayNames.h"
#include "calendar/DayNamesDialog.h"
#include "calendar/DayNumber.h"
#include "calendar/MonthGrid.h"
#include "calendar/MonthLayout.h"
#include "calendar/ShortDate.h"
#include "calendar/WeekdayHeading.h"
#include "draw/Bevel.h"
#include "platform/Look.h"
#include "platform/Platform.h"
#include "platform/ReSize.h"
#include "platform/WaitCursor.h"

namespace calendar {

namespace {

const QString kDefaultTitle = QStringLiteral("Calendar Date Selection");
const QString kCancelReply = QStringLiteral("CANCEL");
const QString kSpecialDaysCancel = QStringLiteral("Cancel");
constexpr QRgb kDarkRed = qRgb(128, 0, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// A plain widget that leaves its painting to its owner.
class PaintedArea : public QWidget {
public:
    PaintedArea(QWidget* parent, std::function<void()> paint)
        : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override { paint_(); }

private:
    std::function<void()> paint_;
};

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

CalPickWindow::CalPickWindow(platform::Platform& platform, app::CalendarExchange& exchange,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      platform_(platform),
      exchange_(exchange) {
    setObjectName(QStringLiteral("CalPick"));
    platform_.windowOrder.useDialogFrame(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    menubar = new QMenuBar(this);
    menubar->setObjectName(QStringLiteral("menubar"));
    menuopts = menubar->addMenu(QStringLiteral("&Options"));
    menuopts->setObjectName(QStringLiteral("menuopts"));
    menustay = menuopts->addAction(QStringLiteral("&Stay on top"));
    menustay->setObjectName(QStringLiteral("menustay"));
    menustay->setCheckable(true);

    client = new PaintedArea(this, [this] { paintClient(); });
    client->setObjectName(QStringLiteral("client"));
    platform::setColors(client, platform::fromBgr(platform::kLightGrey), kBlack);
    client->setFont(platform::sansFont(8.25));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menubar);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    resize_ = new platform::ReSize(client, QSize(3525, 5145), platform_.screen);
    client->setFixedSize(resize_->designPixels());

    LblHeader = new QLabel(client);
    LblHeader->setObjectName(QStringLiteral("LblHeader"));
    LblHeader->setAccessibleName(QStringLiteral("Month"));
    LblHeader->setAlignment(Qt::AlignCenter);
    LblHeader->setFont(platform::sansFont(12));
    platform::setColors(LblHeader, platform::fromBgr(platform::kLightGrey), kDarkRed);
    resize_->place(LblHeader, {240, 180, 3015, 300});

    LblDaysOfWeek = new WeekdayHeading(client);
    LblDaysOfWeek->setObjectName(QStringLiteral("LblDaysOfWeek"));
    LblDaysOfWeek->setAccessibleName(QStringLiteral("Days of the week"));
    resize_->place(LblDaysOfWeek, {240, 600, 3015, 195});

    PicCal = new MonthGrid(client);
    PicCal->setObjectName(QStringLiteral("PicCal"));
    PicCal->setAccessibleName(QStringLiteral("Days of the month"));
    // As thick at any resolution as one pixel is at 96 dpi.
    PicCal->setMarkWidth(qRound(platform_.screen.logicalDpi() / 96.0));
    resize_->place(PicCal, {240, 840, 3015, 2055});

    ComboYear = new QComboBox(client);
    ComboYear->setObjectName(QStringLiteral("ComboYear"));
    ComboYear->setAccessibleName(QStringLiteral("Year"));
    ComboYear->setEditable(false);
    platform::setBoxColors(ComboYear);
    resize_->place(ComboYear, {270, 3060, 1245, 300});

    CmdSpecial = button(client, "CmdSpecial", QStringLiteral("&Special Days"));
    resize_->place(CmdSpecial, {1620, 3060, 1635, 315});

    static const char* const kMonthCaptions[12] = {"&Jan", "&Feb", "&Mar", "&Apr", "Ma&y", "J&un",
                                                   "Ju&l", "Au&g", "&Sep", "&Oct", "&Nov", "&Dec"};
    static const int kMonthLefts[6] = {390, 840, 1290, 1740, 2190, 2640};
    for (int i = 0; i < 12; ++i) {
        QPushButton* b = new QPushButton(QString::fromLatin1(kMonthCaptions[i]), client);
        b->setObjectName(QStringLiteral("CmdMonth%1").arg(i));
        b->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
        resize_->place(b, {kMonthLefts[i % 6], i < 6 ? 3480 : 3810, 465, 345});
        connect(b, &QPushButton::clicked, this, [this, i] { CmdMonth_Click(i); });
        CmdMonth[std::size_t(i)] = b;
    }

    CmdLunar = button(client, "CmdLunar", QStringLiteral("Lunar Phases"));
    resize_->place(CmdLunar, {240, 4260, 1455, 375});
    CmdCalculations = button(client, "CmdCalculations", QStringLiteral("Calculations"));
    resize_->place(CmdCalculations, {1680, 4260, 1575, 375});
    CmdToday = button(client, "CmdToday", QStringLiteral("&Today"));
    resize_->place(CmdToday, {240, 4620, 855, 375});
    CmdCancel = button(client, "CmdCancel", QStringLiteral("&Cancel"));
    resize_->place(CmdCancel, {1080, 4620, 855, 375});
    CmdOkay = button(client, "CmdOkay", QStringLiteral("O &K A Y"));
    CmdOkay->setDefault(true);
    resize_->place(CmdOkay, {1920, 4620, 1335, 375});

    connect(PicCal, &MonthGrid::cellClicked, this, &CalPickWindow::PicCal_Click);
    connect(PicCal, &MonthGrid::cellDoubleClicked, this, &CalPickWindow::PicCal_DblClick);
    connect(PicCal, &MonthGrid::stepRequested, this, &CalPickWindow::PicCal_Step);
    connect(ComboYear, &QComboBox::currentIndexChanged, this, &CalPickWindow::ComboYear_Change);
    connect(CmdSpecial, &QPushButton::clicked, this, &CalPickWindow::CmdSpecial_Click);
    connect(CmdLunar, &QPushButton::clicked, this, &CalPickWindow::CmdLunar_Click);
    connect(CmdCalculations, &QPushButton::clicked, this, &CalPickWindow::CmdCalculations_Click);
    connect(CmdToday, &QPushButton::clicked, this, &CalPickWindow::CmdToday_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &CalPickWindow::CmdCancel_Click);
    connect(CmdOkay, &QPushButton::clicked, this, &CalPickWindow::CmdOkay_Click);
    connect(menustay, &QAction::triggered, this, &CalPickWindow::menustay_Click);

    // Opening, in this order.
    adjustSize();
    app::CenterForm(this, platform_.screen);

    std::optional<DayNumber> start = readShortDate(exchange_.calendarStartDate);
    if (!start) {
        const QDate today = platform_.clock.now().date();
        start = MakeDay(today.year(), today.month(), today.day());
        exchange_.calendarStartDate = shortDateText(*start);
    }

    setWindowTitle(exchange_.calendarTitle.isEmpty() ? kDefaultTitle : exchange_.calendarTitle);

    yearBase_ = exchange_.calendarFirstYear != 0 ? exchange_.calendarFirstYear : 1850;
    yearLast_ = exchange_.calendarLastYear != 0 ? exchange_.calendarLastYear : 2050;
    gridPending_ = true;

    const CivilDate date = CivilOf(*start);
    selYear_ = date.year;
    selMonth_ = date.month;
    selDay_ = date.day;

    for (int y = yearBase_; y <= yearLast_; ++y) {
        ComboYear->addItem(QString::number(y));
    }
    selectYearInList();

    CmdMonth_Click(selMonth_ - 1);

    LblDaysOfWeek->setText(QStringLiteral("  S      M    T     W     T     F     S"));
    ShareAccessKeys(this, menubar);
}

CalPickWindow::~CalPickWindow() = default;

void CalPickWindow::selectYearInList() {
    // A year the list does not offer leaves the list without a position (blank).
    const int position = selYear_ - yearBase_;
    ComboYear->setCurrentIndex(position >= 0 && position < ComboYear->count() ? position : -1);
}

void CalPickWindow::ShowMonthHeading() {
    LblHeader->setText(QLocale().standaloneMonthName(selMonth_, QLocale::LongFormat) +
                       QLatin1Char(' ') + QString::number(selYear_));
}

void CalPickWindow::DrawMonth() {
    selDay_ = std::clamp(selDay_, 1, DaysInMonth(selYear_, selMonth_));
    ShowMonthHeading();
    PicCal->setMonth(selYear_, selMonth_, selDay_);
    gridPending_ = false;
}

void CalPickWindow::CmdMonth_Click(int index) {
    selMonth_ = std::clamp(index, 0, 11) + 1;
    DrawMonth();
}

void CalPickWindow::ComboYear_Change(int position) {
    if (gridPending_ || position < 0) {
        return;
    }
    selYear_ = yearBase_ + position;
    DrawMonth();
}

void CalPickWindow::showDate(const CivilDate& date) {
    selYear_ = date.year;
    selMonth_ = date.month;
    selDay_ = date.day;
    selectYearInList();
    // Heading and grid show the month even when the list does not offer its year.
    DrawMonth();
}

void CalPickWindow::CmdToday_Click() {
    const QDate today = platform_.clock.now().date();
    showDate({today.year(), today.month(), today.day()});
}

void CalPickWindow::PicCal_Step(DateStep step) {
    showDate(StepDate({selYear_, selMonth_, selDay_}, step, yearBase_, yearLast_));
}

void CalPickWindow::PicCal_Click(int cell) {
    const int day = DayAtCell(selYear_, selMonth_, cell);
    if (day == 0) {
        return;
    }
    selDay_ = day;
    DrawMonth();
}

void CalPickWindow::PicCal_DblClick(int cell) {
    const int day = DayAtCell(selYear_, selMonth_, cell);
    if (day == 0) {
        return;
    }
    selDay_ = day;
    CmdOkay_Click();
}

void CalPickWindow::CmdOkay_Click() {
    exchange_.calendarReply = shortDateText(MakeDay(selYear_, selMonth_, selDay_));
    QDialog::done(Accepted);
}

void CalPickWindow::CmdCancel_Click() {
    exchange_.calendarReply = kCancelReply;
    QDialog::done(Rejected);
}

void CalPickWindow::reject() {
    CmdCancel_Click();
}

void CalPickWindow::CmdSpecial_Click() {
    std::unique_ptr<SpecDaysDialog> dialog;
    {
        const platform::WaitCursor hourglass;
        exchange_.calendarReply = shortDateText(MakeDay(selYear_, selMonth_, selDay_));
        dialog = std::make_unique<SpecDaysDialog>(platform_, exchange_, this);
    }
    dialog->exec();
    dialog.reset();
    if (exchange_.calendarReply != kSpecialDaysCancel) {
        const int day = LeadingNumber(exchange_.calendarReply.toStdString());
        if (day >= 1 && day <= DaysInMonth(selYear_, selMonth_)) {
            selDay_ = day;
        }
    }
    DrawMonth();
}

void CalPickWindow::CmdCalculations_Click() {
    PanelText panel;
    {
        const platform::WaitCursor hourglass;
        panel = CalculationsPanel(selYear_, selMonth_, selDay_, localMonthNames());
    }
    platform_.dialogs.message(this, QString::fromStdString(panel.title),
                              QString::fromStdString(panel.text),
                              platform::Dialogs::Icon::Exclamation);
}

void CalPickWindow::CmdLunar_Click() {
    PanelText panel;
    {
        const platform::WaitCursor hourglass;
        panel = LunarPanel(selYear_, selMonth_, localStandaloneMonthNames());
    }
    platform_.dialogs.message(this, QString::fromStdString(panel.title),
                              QString::fromStdString(panel.text),
                              platform::Dialogs::Icon::Exclamation);
}

void CalPickWindow::menustay_Click(bool checked) {
    platform_.windowOrder.setTopmost(this, checked);
}

void CalPickWindow::paintClient() {
    QPainter painter(client);
    const QSize size = client->size();
    const auto border = draw::BorderKind::FixedSingle;
    draw::DrawFormBevel(painter, size, border, QStringLiteral("raised"), 2, 0);
    draw::DrawFormBevel(painter, size, border, QStringLiteral("sunken"), 2, 2);
    draw::DrawBevel(painter, LblHeader->geometry(), QStringLiteral("sunken"), 1);
    draw::DrawBevel(painter, ComboYear->geometry(), QStringLiteral("sunken"), 1);
    draw::DrawBevel(painter, PicCal->geometry(), QStringLiteral("sunken"), 2);
}

}  // namespace calendar
