// Every window built in each shipped language, with its translation loaded: no caption wider
// than its control at 96 DPI, no English left where a translation belongs, and one access key
// per meaning in each menu and among the buttons that share a panel.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "MainWindowFixture.h"
#include "app/SharedState.h"
#include "calc/Calculator.h"
#include "calendar/CalPickWindow.h"
#include "calendar/DayNamesDialog.h"
#include "clip/PopupWindow.h"
#include "clip/Texts.h"
#include "clip/TrayIcon.h"
#include "help/HelpWindow.h"
#include "help/Texts.h"
#include "picker/PickerDialog.h"
#include "picker/Texts.h"
#include "platform/Translation.h"

namespace {

/// Every window of the program, built on the fake platform at 96 DPI.
struct AllWindows {
    // Widgets enter `tops` in a fixed order: the main window, its popup and the tray menu, which
    // come from `main`, then the windows made here with new. The destructor counts on that order,
    // so a further window borrowed from `main` must go before the first new and raise the start
    // index there.
    AllWindows() {
        main.fakes.screen.dpi = 96.0;
        if (!main.start()) {
            throw std::runtime_error("the main window did not load");
        }
        tops.push_back(main.window.get());
        tops.push_back(&main.window->popup());
        main.window->tray().fillMenu();
        tops.push_back(main.window->tray().menu());
        tops.push_back(new calc::Calculator(main.fakes.platform, accessories));
        tops.push_back(new calendar::CalPickWindow(main.fakes.platform, exchange));
        tops.push_back(new calendar::DayNamesDialog(main.fakes.platform, exchange, nullptr));
        tops.push_back(new help::HelpWindow(main.fakes.platform, main.home.path()));
        tops.push_back(new picker::PickerDialog(main.fakes.platform, pickerExchange));
    }
    ~AllWindows() {
        // Indexes 0 to 2 belong to `main`; the rest were made with new. A QPointer turns null when
        // its widget is destroyed, and deleting null does nothing. This body runs before the
        // members are destroyed, so the windows go while their platform and exchanges still exist.
        for (std::size_t i = 3; i < tops.size(); ++i) {
            delete tops[i].data();
        }
    }

    // Looks a window up by object name, not by its title, which changes with the language. An
    // unknown name throws, since going on would dereference end().
    const QWidget& top(const char* name) const {
        const auto found = std::find_if(tops.begin(), tops.end(), [name](const QWidget* w) {
            return w->objectName() == QLatin1String(name);
        });
        if (found == tops.end()) {
            throw std::runtime_error(std::string("no window ") + name);
        }
        return **found;
    }

    fake::MainWindowFixture main;
    fake::Accessories accessories;
    app::CalendarExchange exchange;
    platform::PickerExchange pickerExchange;
    std::vector<QPointer<QWidget>> tops;
};

QString withoutAccessKey(QString caption) {
    // Drops an & that no other & follows. "&File" becomes "File"; in "A && B" the first & stays
    // and the second goes, which leaves "A & B", as a control draws it.
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption;
}

// Joins the object names from the outermost parent down, so c in b in a gives a/b/c. A text of the
// translated windows finds its English counterpart by this path, so no shown text may be part of
// it.
QString pathOf(const QObject* object) {
    QString path = object->objectName();
    for (const QObject* up = object->parent(); up != nullptr; up = up->parent()) {
        path = up->objectName() + QLatin1Char('/') + path;
    }
    return path;
}

/// A control's caption and the width it has for it, or no caption.
struct Caption {
    QString text;
    const QWidget* control = nullptr;
};

Caption captionOf(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return {button->text(), control};
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // A label that wraps can go on in another line, so the width of one line is no limit for
        // it. The empty text also keeps it out of the English comparison and the access keys.
        return {label->wordWrap() ? QString() : label->text(), control};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        return {group->title(), control};
    }
    return {};
}

/// Every text of the windows a user reads or hears, by where it is: captions, spoken names and
/// descriptions, window titles, menus.
std::map<QString, QString> textsOf(const AllWindows& windows) {
    std::map<QString, QString> texts;
    for (const QWidget* top : windows.tops) {
        const QList<const QWidget*> widgets = [top] {
            QList<const QWidget*> all{top};
            for (const QWidget* w : top->findChildren<QWidget*>()) {
                all << w;
            }
            return all;
        }();
        for (const QWidget* w : widgets) {
            const QString at = pathOf(w);
            // The month buttons follow the locale (TheCalendarSpeaksTheLanguageOfTheTexts).
            const QString caption = captionOf(w).text;
            // A caption equal to the object name is a placeholder that the window fills later. It
            // is the same in each language and would be taken for English left over.
            if (caption != w->objectName() &&
                !w->objectName().startsWith(QStringLiteral("CmdMonth"))) {
                texts[at + QStringLiteral(" caption")] = caption;
            }
            texts[at + QStringLiteral(" name")] = w->accessibleName();
            texts[at + QStringLiteral(" description")] = w->accessibleDescription();
            texts[at + QStringLiteral(" tooltip")] = w->toolTip();
            if (w->isWindow()) {
                texts[at + QStringLiteral(" title")] = w->windowTitle();
            }
        }
        for (const QAction* action : top->findChildren<QAction*>()) {
            texts[pathOf(action) + QStringLiteral(" action")] = action->text();
        }
    }
    return texts;
}

// Texts that stay as they are in every language: the program's name and version, the
// calculator's keys, and a few words the languages share.
const std::set<QString> kSameEverywhere{
    QStringLiteral("Pastoro 2.10"), QStringLiteral("sq"),       QStringLiteral("sqr"),
    QStringLiteral("abs"),          QStringLiteral("int"),      QStringLiteral("C"),
    QStringLiteral("CE"),           QStringLiteral("X"),        QStringLiteral("OK"),
    QStringLiteral("Plus"),         QStringLiteral("Minus"),    QStringLiteral("Messages"),
    QStringLiteral("Message"),      QStringLiteral("&Options"), QStringLiteral("&Note"),
    QStringLiteral("&Trace"),       QStringLiteral("Clips: "),  QStringLiteral("&Sep"),
    QStringLiteral("&Nov")};

bool hasWords(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

/// The letter a caption underlines, lower case, or none.
QChar accessKey(const QString& caption) {
    // mnemonic() turns "&Options" into Alt+O, key() drops the Alt, and the O becomes o. A caption
    // without a marked letter gives an empty sequence and so a null QChar.
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QChar() : QKeySequence(key[0].key()).toString().at(0).toLower();
}

/// The captions that share one set of access keys: a menu's items; the buttons and labels of one
/// panel with the menu bar's titles of their window. The month buttons take turns by design.
std::vector<QStringList> accessKeyGroups(const AllWindows& windows) {
    std::vector<QStringList> groups;
    for (const QWidget* top : windows.tops) {
        if (const auto* menu = qobject_cast<const QMenu*>(top)) {  // the tray's
            QStringList items;
            for (const QAction* item : menu->actions()) {
                items << item->text();
            }
            groups.push_back(items);
            continue;
        }
        // The titles are collected in full before the panels are visited, because each panel's
        // group gets them all. The items of a menu form their own group, as their keys count while
        // that menu is open.
        QStringList titles;
        for (const QMenuBar* bar : top->findChildren<QMenuBar*>()) {
            for (const QAction* menu : bar->actions()) {
                titles << menu->text();
                QStringList items;
                for (const QAction* item : menu->menu()->actions()) {
                    items << item->text();
                }
                groups.push_back(items);
            }
        }
        // Grouped by direct parent: two buttons in different frames may use the same letter, two
        // in one frame may not.
        std::map<const QObject*, QStringList> panels;
        for (const QWidget* w : top->findChildren<QWidget*>()) {
            const bool keyed = qobject_cast<const QAbstractButton*>(w) != nullptr ||
                               qobject_cast<const QLabel*>(w) != nullptr;
            if (keyed && !w->objectName().startsWith(QStringLiteral("CmdMonth"))) {
                panels[w->parent()] << captionOf(w).text;
            }
        }
        // Alt with a letter reaches the menu bar from any panel, so a button may not take the
        // letter of a menu title although the two have different parents.
        for (auto& [panel, captions] : panels) {
            groups.push_back(captions + titles);
        }
    }
    return groups;
}

void expectCaptionsFit(const AllWindows& windows) {
    for (const QWidget* top : windows.tops) {
        for (const QWidget* w : top->findChildren<QWidget*>()) {
            const Caption caption = captionOf(w);
            if (!hasWords(caption.text) || caption.text == w->objectName()) {
                continue;  // none, or a placeholder the window fills
            }
            const QString shown = withoutAccessKey(caption.text);
            // Each caption is measured in its control's own font, without the & that is not drawn,
            // against contentsRect(), which leaves out the widget's margins. A caption exactly as
            // wide as that still passes.
            EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(shown), w->contentsRect().width())
                << pathOf(w).toStdString() << ": " << shown.toStdString();
        }
    }
}

void expectOneMeaningPerKey(const AllWindows& windows) {
    for (const QStringList& group : accessKeyGroups(windows)) {
        std::map<QChar, QString> owners;
        for (const QString& caption : group) {
            const QChar key = accessKey(caption);
            if (key.isNull()) {
                continue;
            }
            // emplace() keeps the first caption of a key and reports false for a later one: after
            // "&Save", "&Sort" finds s taken, and `owner` supplies "&Save" for the message. Two
            // equal captions in one group clash as well.
            const auto [owner, fresh] = owners.emplace(key, caption);
            EXPECT_TRUE(fresh) << caption.toStdString() << " and " << owner->second.toStdString();
        }
    }
}

/// A language the program is shown in: "" for English, the source language (no translation,
/// whatever the locale: here a German one), or a shipped translation.
class TranslatedWindowsTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The English texts come from temporary windows that are gone by the end of this
        // statement, before a translation is loaded. The windows under test are built after
        // loading, at the end of SetUp(), so that they get their texts in the new language. With
        // the order changed, a language would be compared with itself.
        english = textsOf(AllWindows());
        if (translated()) {
            // A failure here leaves SetUp() with `windows` still null. googletest then skips the
            // test body but still runs TearDown(), where resetting an empty pointer does nothing.
            ASSERT_TRUE(platform::loadTranslation(language(), {QStringLiteral(PASTORO_QM_DIR)}));
        } else {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        }
        windows = std::make_unique<AllWindows>();
    }
    void TearDown() override {
        // The windows go first, so none of them is alive while the translation and the default
        // locale are put back for the next test.
        windows.reset();
        platform::unloadTranslation();
        QLocale::setDefault(QLocale::c());
    }

    bool translated() const { return *GetParam() != '\0'; }
    // The C locale names months and days in English. That makes it the expected language when no
    // translation is loaded, even under the German default locale that SetUp() sets.
    QLocale language() const {
        return translated() ? QLocale(QString::fromLatin1(GetParam())) : QLocale::c();
    }

    std::map<QString, QString> english;
    std::unique_ptr<AllWindows> windows;
};

TEST_P(TranslatedWindowsTest, EveryCaptionFitsItsControl) {
    expectCaptionsFit(*windows);
}

/// What a control shows at other times than at the start, in the control's font and width.
struct LaterCaption {
    const char* window;
    const char* control;
    QString text;
};

TEST_P(TranslatedWindowsTest, WhatControlsShowLaterFitsThem) {
    // The list is built inside the running test, after SetUp() has loaded the translation. A table
    // filled at program start would be too early for the translate() calls below.
    const std::vector<LaterCaption> later = [] {
        std::vector<LaterCaption> texts;
        for (const QString& message : clip::messageLineTexts()) {
            texts.push_back({"pastoro", "er", message});
        }
        // Texts with a variable part get a sample value, so the check covers the whole line and
        // not just its fixed words.
        texts.push_back({"pastoro", "er", clip::kWrittenToText + QStringLiteral("pastoro.17")});
        for (const QString& aboutKey :
             {clip::kShortcutTakenText.str(), clip::kShortcutNotOnKeyboardText.str()}) {
            texts.push_back({"pastoro", "er", aboutKey.arg(QStringLiteral("Ctrl+Alt+V"))});
        }
        for (const QString& status :
             {clip::kNoTrayText.str(), clip::kPrinterStatus.str(),
              clip::kFoundInBufferStatus.arg(17), clip::kBufferStatus + QStringLiteral("17")}) {
            texts.push_back({"pastoro", "where", status});
        }
        // These fields hold source words, which are translated here. The context "clip" must match
        // the one in the translation: translate() returns the source text when it finds nothing,
        // and the English width would be checked instead.
        for (const char* words :
             {clip::kFocusWords.status, clip::kCutWords.status, clip::kCopyWords.status,
              clip::kPasteWords.status, clip::kSelectAllWords.status, clip::kSaveWords.status}) {
            texts.push_back({"pastoro", "where",
                             QCoreApplication::translate("clip", words) + QStringLiteral("17")});
        }
        texts.push_back({"pastoro", "Label20", clip::kPartRowLabel});
        texts.push_back(
            {"hlp", "Command6", QCoreApplication::translate("HelpForm", help::kEditDoneCaption)});
        texts.push_back({"modlg", "Label2", picker::kDirectoryPathLabel});
        return texts;
    }();
    for (const LaterCaption& shown : later) {
        const auto* control = support::control<QWidget>(windows->top(shown.window),
                                                        QString::fromLatin1(shown.control));
        EXPECT_LE(QFontMetrics(control->font()).horizontalAdvance(withoutAccessKey(shown.text)),
                  control->contentsRect().width())
            << shown.control << ": " << shown.text.toStdString();
    }
}

TEST_P(TranslatedWindowsTest, EachAccessKeyHasOneMeaning) {
    expectOneMeaningPerKey(*windows);
}

TEST_P(TranslatedWindowsTest, NoEnglishIsLeft) {
    if (!translated()) {
        GTEST_SKIP() << "English is the source";
    }
    for (const auto& [at, text] : textsOf(*windows)) {
        // Compared are texts that have letters, are not on the list of shared words and have an
        // English text at the same place; the last condition also keeps at() from throwing.
        // "&Options" passes by the list, while an unlisted caption that equals its English one
        // fails.
        if (hasWords(text) && !kSameEverywhere.count(text) && english.count(at)) {
            EXPECT_NE(text, english.at(at)) << at.toStdString();
        }
    }
}

TEST_P(TranslatedWindowsTest, TheCalendarSpeaksTheLanguageOfTheTexts) {
    const QWidget& calendar = windows->top("CalPick");
    const QLocale shown = language();
    const QString heading = support::control<QLabel>(calendar, QStringLiteral("LblHeader"))->text();
    EXPECT_TRUE(heading.startsWith(shown.standaloneMonthName(QDate::currentDate().month())))
        << heading.toStdString();
    for (int m = 1; m <= 12; ++m) {
        // The month buttons share one object name and are told apart by an index from 0, so month
        // 1 is at index 0 and month 12 at index 11.
        const auto* button =
            support::control<QAbstractButton>(calendar, QStringLiteral("CmdMonth"), m - 1);
        EXPECT_EQ(withoutAccessKey(button->text()),
                  shown.standaloneMonthName(m, QLocale::ShortFormat));
    }
    const QString weekdays =
        support::control<QLabel>(calendar, QStringLiteral("LblDaysOfWeek"))->text().simplified();
    // Qt counts the days from Monday as 1, so 7 is Sunday: the row must begin with Sunday in each
    // tested language, also where the locale's week begins on Monday.
    EXPECT_TRUE(weekdays.startsWith(shown.standaloneDayName(7, QLocale::NarrowFormat)))
        << weekdays.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsTest, testing::Values("", "de", "fr"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // googletest does not accept an empty name for a test instance, so
                             // the empty parameter appears as "en".
                             return *info.param == '\0' ? std::string("en")
                                                        : std::string(info.param);
                         });

}  // namespace
