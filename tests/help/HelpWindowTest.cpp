#include "help/HelpWindow.h"

#include <gmock/gmock.h>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "help/IconBox.h"
#include "support/FakePlatform.h"
#include "support/QtPrint.h"
#include "support/TempDir.h"

using help::HelpWindow;
using testing::ElementsAre;

namespace {

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(PASTORO_TEST_DATA "/data/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->item(i)->text();
    }
    return items;
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

void processDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A viewer over a program directory holding the given help file, on the fake platform.
struct Viewer {
    explicit Viewer(const QByteArray& bytes) {
        dir.write(QStringLiteral("Pastoro.hel"), bytes);
        window = new HelpWindow(fake.platform, dir.path());
        window->setEnvironment(QProcessEnvironment());
    }
    ~Viewer() { delete window.data(); }
    QByteArray bytes() const { return dir.read(QStringLiteral("Pastoro.hel")); }
    QStringList said() const {
        QStringList texts;
        for (const auto& m : fake.dialogs.messages) {
            texts << m.text;
        }
        return texts;
    }

    fake::TempDir dir;
    fake::FakePlatform fake;
    QPointer<HelpWindow> window;
};

}  // namespace

TEST(HelpWindow, OpensCentredOnTheSortedTopicListWithAnEmptyTopic) {
    Viewer v(fixture("sample.hel"));
    HelpWindow& w = *v.window;
    ASSERT_TRUE(w.opened());
    EXPECT_EQ(w.objectName(), "hlp");
    EXPECT_EQ(w.windowTitle(), "Pastoro 2.10");
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.pos(), QPoint(1600 / 2 - w.width() / 2, 1200 / 2 - w.height() / 2));
    w.show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.searchimage->isHidden());
    EXPECT_TRUE(w.inputimage->isHidden());
    EXPECT_EQ(w.searchimage->title(), "Search Topics");
    EXPECT_EQ(w.inputimage->title(), "Yea ole programmer edit screen.");
    EXPECT_THAT(itemsOf(w.List1), ElementsAre("Last", "not a body line", "Notes", "Printing",
                                              "Printing", "saving Buffers"));
    EXPECT_TRUE(w.topic->text().isEmpty());
    EXPECT_EQ(w.message->count(), 0);
    EXPECT_TRUE(v.said().isEmpty());
}

TEST(HelpWindow, AMissingHelpFileIsCreatedEmptyAndOnlyTheViewerCloses) {
    fake::TempDir dir;
    fake::FakePlatform fake;
    QPointer<HelpWindow> w = new HelpWindow(fake.platform, dir.path());
    EXPECT_FALSE(w->opened());
    ASSERT_EQ(fake.dialogs.messages.size(), 1);
    EXPECT_EQ(fake.dialogs.messages.front().text, "Creating Help file");
    EXPECT_EQ(fake.dialogs.messages.front().title, "Pastoro 2.10");
    EXPECT_TRUE(dir.exists(QStringLiteral("Pastoro.hel")));
    EXPECT_TRUE(dir.read(QStringLiteral("Pastoro.hel")).isEmpty());
    w->show();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->exec(), QDialog::Rejected);
    processDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(fake.process.endedWith.isEmpty());

    // The next opening finds the empty file and lists no topics.
    QPointer<HelpWindow> again = new HelpWindow(fake.platform, dir.path());
    EXPECT_TRUE(again->opened());
    EXPECT_EQ(again->List1->count(), 0);
    EXPECT_EQ(fake.dialogs.messages.size(), 1);
    delete again.data();
}

TEST(HelpWindow, OkWithATitleOfSpacesSaysSoAndKeepsTheEditPanel) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    w.show();
    QTest::mouseDClick(w.Picture2, Qt::LeftButton);
    ASSERT_FALSE(w.inputimage->isHidden());
    EXPECT_TRUE(w.Text1->text().isEmpty());
    EXPECT_TRUE(w.list2->toPlainText().isEmpty());
    QTest::keyClicks(w.Text1, QStringLiteral("   "));
    QTest::mouseMove(w.list2->viewport());  // the pointer over the body box gives it the keys
    EXPECT_EQ(w.focusWidget(), w.list2);
    QTest::keyClicks(w.list2, QStringLiteral("some text"));
    click(w.ault);
    EXPECT_THAT(v.said(), ElementsAre("You must provide a title"));
    EXPECT_FALSE(w.inputimage->isHidden());
    EXPECT_EQ(w.list2->toPlainText(), "some text");
    EXPECT_EQ(v.bytes(), fixture("next.hel"));

    // Esc leaves the edit screen only; the typed text waits for the next visit.
    QTest::keyClick(w.list2, Qt::Key_Escape);
    EXPECT_TRUE(w.inputimage->isHidden());
    EXPECT_TRUE(w.isVisible());
    click(w.Command1);
    QTest::mouseDClick(w.Picture1, Qt::LeftButton);
    EXPECT_FALSE(w.inputimage->isHidden());
    EXPECT_EQ(w.list2->toPlainText(), "some text");
}

TEST(HelpWindow, AfterOkTheNewTopicShowsAndBothPanelsAreGone) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    w.show();
    QTest::mouseDClick(w.Picture1, Qt::LeftButton);  // keeps the boxes' texts
    ASSERT_FALSE(w.inputimage->isHidden());
    EXPECT_EQ(w.Text1->text(), " ");
    w.Text1->setText(QStringLiteral("Saving"));
    w.list2->setPlainText(QStringLiteral("line one\nline two"));
    click(w.ault);
    EXPECT_TRUE(v.said().isEmpty());
    EXPECT_TRUE(w.inputimage->isHidden());
    EXPECT_TRUE(w.searchimage->isHidden());
    EXPECT_EQ(w.topic->text(), "Saving");
    EXPECT_THAT(itemsOf(w.message), ElementsAre("line one", "line two"));
    EXPECT_EQ(v.bytes(), fixture("next.hel") + ".Saving\r\nline one\r\nline two\r\n");
}

TEST(HelpWindow, TopicsAreChosenWithNextSelectAndDoubleClick) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    w.show();
    click(w.Command2);  // the search panel's Cancel: the viewer, with the list filled at start
    EXPECT_TRUE(w.searchimage->isHidden());
    click(w.Command9);
    EXPECT_EQ(w.topic->text(), "a");
    EXPECT_THAT(itemsOf(w.message), ElementsAre("Body of a"));

    click(w.Command1);
    ASSERT_FALSE(w.searchimage->isHidden());
    click(w.Command7);  // both Next buttons share one index
    EXPECT_EQ(w.topic->text(), "b");
    EXPECT_TRUE(w.searchimage->isHidden());

    click(w.Command1);
    QListWidgetItem* c = w.List1->item(2);
    const QPoint at = w.List1->visualItemRect(c).center();
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w.List1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(w.topic->text(), "c");
    EXPECT_TRUE(w.searchimage->isHidden());

    click(w.Command1);
    w.List1->setCurrentRow(0);
    click(w.Select);
    EXPECT_EQ(w.topic->text(), "a");
    click(w.Command1);
    click(w.Select);  // nothing selected: the list again
    EXPECT_FALSE(w.searchimage->isHidden());
}

TEST(HelpWindow, PrintingAThreeLineTopicWritesSixLinesToTheLinePrinter) {
    Viewer v(".Three\r\none\r\ntwo\r\nthree\r\n");
    HelpWindow& w = *v.window;
    w.show();
    w.List1->setCurrentRow(0);
    click(w.Select);
    click(w.Command8);
    ASSERT_EQ(v.fake.printer.lineJobs.size(), 1);
    EXPECT_EQ(v.fake.printer.lineJobs.front().device, "LPT1");
    EXPECT_THAT(v.fake.printer.lineJobs.front().lines,
                ElementsAre("", "  Pastoro 2.10  12-21-1994 Three", "", "one", "two", "three"));

    // A printer that fails or does not answer is not reported.
    for (const auto outcome : {platform::PrintOutcome::Failed, platform::PrintOutcome::NoAnswer}) {
        v.fake.printer.outcome = outcome;
        click(w.Command8);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(v.fake.printer.lineJobs.size(), 3);
    EXPECT_TRUE(v.said().isEmpty());
}

TEST(HelpWindow, EditTwiceStartsTheEditorOnTheFileAndLeavesItAsItWas) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    w.show();
    EXPECT_EQ(w.Command6->text(), "Edit");
    click(w.Command6);
    EXPECT_EQ(w.Command6->text(), "OK Fine");
    ASSERT_EQ(v.fake.process.started.size(), 1);
    const QString path = QFileInfo(v.dir.file(QStringLiteral("Pastoro.hel"))).absoluteFilePath();
    EXPECT_EQ(v.fake.process.started.front().program, "xdg-open");
    EXPECT_THAT(v.fake.process.started.front().arguments, ElementsAre(path));

    click(w.Command6);
    EXPECT_EQ(w.Command6->text(), "Edit");
    EXPECT_EQ(v.fake.process.started.size(), 1);
    EXPECT_EQ(v.bytes(), fixture("next.hel"));
    click(w.Command9);  // read again from the top
    EXPECT_EQ(w.topic->text(), "a");
}

TEST(HelpWindow, TheEditorChosenFromTheEnvironmentGetsThePathAsOneArgument) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    QProcessEnvironment env;
    env.insert(QStringLiteral("EDITOR"), QStringLiteral("nano"));
    w.setEnvironment(env);
    v.fake.process.startSucceeds = false;  // no editor can be started at all
    click(w.Command6);
    const QString path = QFileInfo(v.dir.file(QStringLiteral("Pastoro.hel"))).absoluteFilePath();
    QStringList tried;
    for (const auto& start : v.fake.process.started) {
        tried << start.program + " " + start.arguments.join(QLatin1Char('|'));
    }
    EXPECT_THAT(tried, ElementsAre("x-terminal-emulator -e|nano|" + path, "xterm -e|nano|" + path,
                                   "xdg-open " + path));
    EXPECT_THAT(v.said(), ElementsAre("Can't start the text editor"));
    EXPECT_EQ(w.Command6->text(), "Edit");
}

TEST(HelpWindow, ImportAsksThePickerForAnyFileAndShowsTheTitledTopic) {
    struct Case {
        bool cancelled;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        Viewer v(fixture("next.hel"));
        HelpWindow& w = *v.window;
        w.show();
        v.fake.picker.answers.enqueue(
            {QStringLiteral(PASTORO_TEST_DATA "/data/plain.txt"), c.cancelled});
        QTest::mouseDClick(w.Picture1, Qt::LeftButton);
        w.Text1->setText(QStringLiteral("c"));
        click(w.Command5);
        EXPECT_THAT(v.fake.picker.requests, ElementsAre("*.*"));
        EXPECT_TRUE(v.said().isEmpty());
        if (c.cancelled) {
            EXPECT_EQ(v.bytes(), fixture("next.hel"));
            EXPECT_FALSE(w.inputimage->isHidden());
        } else {
            EXPECT_TRUE(w.inputimage->isHidden());
            EXPECT_TRUE(w.searchimage->isHidden());
            EXPECT_EQ(w.topic->text(), "c");
            EXPECT_THAT(itemsOf(w.message), ElementsAre("Body of c", "imported one", "imported two",
                                                        "", "imported four"));
        }
    }
}

TEST(HelpWindow, GoesOnTopAtEveryActivation) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    w.show();
    for (int i = 1; i <= 2; ++i) {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        EXPECT_TRUE(v.fake.windowOrder.isTopmost(&w));
        EXPECT_GE(v.fake.windowOrder.calls, i);
    }
}

TEST(HelpWindow, ExitHelpClosesAndDeletesTheViewerShownEitherWay) {
    {
        Viewer v(fixture("next.hel"));
        v.window->show();
        click(v.window->okdk);
        processDeletes();
        EXPECT_TRUE(v.window.isNull());
    }
    {
        Viewer v(fixture("next.hel"));
        v.window->show();
        click(v.window->Command2);  // the bare viewer: Esc closes it
        QTest::keyClick(v.window, Qt::Key_Escape);
        processDeletes();
        EXPECT_TRUE(v.window.isNull());
    }
    {
        Viewer v(fixture("next.hel"));
        QWidget caller;
        caller.show();
        QPointer<HelpWindow> modal = new HelpWindow(v.fake.platform, v.dir.path(), &caller);
        QTimer::singleShot(0, modal, [modal] {
            EXPECT_TRUE(modal->isModal());
            click(modal->okdk);
        });
        modal->exec();
        EXPECT_TRUE(modal.isNull());
    }
}

TEST(HelpWindow, ReturnPicksTheHighlightedTitleAndNeverPrintsOrAppends) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    w.show();
    QApplication::setActiveWindow(&w);
    w.List1->setFocus();
    w.List1->setCurrentRow(1);
    QTest::keyClick(w.List1, Qt::Key_Return);
    EXPECT_EQ(w.topic->text(), "b");
    EXPECT_TRUE(w.searchimage->isHidden());

    QTest::mouseDClick(w.Picture2, Qt::LeftButton);
    w.Text1->setFocus();
    w.Text1->setText(QStringLiteral("half typed"));
    QTest::keyClick(w.Text1, Qt::Key_Return);
    EXPECT_FALSE(w.inputimage->isHidden());
    EXPECT_TRUE(v.fake.printer.lineJobs.empty());
    EXPECT_EQ(v.bytes(), fixture("next.hel"));
    for (const QPushButton* button : w.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    }
}

TEST(HelpWindow, EscapeClosesWhatIsOnTop) {
    enum class Top { Search, EditOverSearch, EditOverViewer, Viewer };
    struct Case {
        Top top;
        bool closes;
    };
    for (const Case c : {Case{Top::Search, false}, Case{Top::EditOverSearch, false},
                         Case{Top::EditOverViewer, false}, Case{Top::Viewer, true}}) {
        Viewer v(fixture("next.hel"));
        HelpWindow& w = *v.window;
        w.show();
        QApplication::setActiveWindow(&w);
        if (c.top == Top::EditOverViewer || c.top == Top::Viewer) {
            click(w.Command2);
        }
        if (c.top == Top::EditOverSearch) {
            QTest::mouseDClick(w.Picture1, Qt::LeftButton);
        }
        if (c.top == Top::EditOverViewer) {
            QTest::mouseDClick(w.Picture2, Qt::LeftButton);
            w.Text1->setText(QStringLiteral("kept"));
        }
        QWidget* keys = w.focusWidget() != nullptr ? w.focusWidget() : &w;
        QTest::keyClick(keys, Qt::Key_Escape);
        processDeletes();
        ASSERT_EQ(v.window.isNull(), c.closes) << int(c.top);
        if (!c.closes) {
            // Each panel's Cancel: the search panel leaves the viewer, the edit panel both.
            EXPECT_TRUE(w.searchimage->isHidden()) << int(c.top);
            EXPECT_TRUE(w.inputimage->isHidden()) << int(c.top);
            EXPECT_EQ(w.Text1->text(), c.top == Top::EditOverViewer ? "kept" : " ");
        }
    }
}

TEST(HelpWindow, ReturnPressesTheFocusedButton) {
    struct Case {
        const char* button;
        bool onSearchPanel;
        std::function<bool(const Viewer&)> pressed;
    };
    const Case cases[] = {
        {"Command8", false, [](const Viewer& v) { return v.fake.printer.lineJobs.size() == 1; }},
        {"Command9", false, [](const Viewer& v) { return v.window->topic->text() == "a"; }},
        {"Command1", false, [](const Viewer& v) { return !v.window->searchimage->isHidden(); }},
        {"okdk", false, [](const Viewer& v) { return v.window.isNull(); }},
        {"Command7", true, [](const Viewer& v) { return v.window->topic->text() == "a"; }},
        {"Select", true, [](const Viewer& v) { return v.window->topic->text() == "b"; }},
        {"Command2", true, [](const Viewer& v) { return v.window->searchimage->isHidden(); }},
    };
    for (const Case& c : cases) {
        Viewer v(fixture("next.hel"));
        HelpWindow& w = *v.window;
        w.show();
        QApplication::setActiveWindow(&w);
        if (!c.onSearchPanel) {
            click(w.Command2);
        } else {
            w.List1->setCurrentRow(1);
        }
        auto* button = w.findChild<QPushButton*>(QString::fromLatin1(c.button));
        button->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), button) << c.button;
        QTest::keyClick(button, Qt::Key_Return);
        processDeletes();
        EXPECT_TRUE(c.pressed(v)) << c.button;
    }
}

TEST(HelpWindow, NoRowLooksChosenUntilOneIsAndDownChoosesTheFirst) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_EQ(w.focusWidget(), w.List1);
    EXPECT_EQ(w.List1->currentRow(), -1);
    QTest::keyClick(w.List1, Qt::Key_Down);
    EXPECT_EQ(w.List1->currentRow(), 0);
    EXPECT_THAT(w.List1->selectedItems(), testing::SizeIs(1));
    QTest::keyClick(w.List1, Qt::Key_Return);
    EXPECT_EQ(w.topic->text(), "a");

    // The topic's text, reached with Tab, is a list of its own.
    v.window->message->addItems({QStringLiteral("second line")});
    w.message->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(w.focusWidget(), w.message);
    EXPECT_EQ(w.message->currentRow(), -1);
    QTest::keyClick(w.message, Qt::Key_Down);
    EXPECT_EQ(w.message->currentRow(), 0);
    EXPECT_TRUE(w.message->item(0)->isSelected());
}

TEST(HelpWindow, OnlyTheUncoveredLayerAnswersAccessKeysAndTheKeyboard) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    w.show();
    QApplication::setActiveWindow(&w);
    const auto live = [](const QPushButton* key) { return !key->shortcut().isEmpty(); };
    // The topic list: its own "&Next" and "&Cancel" only; the keys move in the list.
    EXPECT_EQ(w.focusWidget(), w.List1);
    EXPECT_TRUE(live(w.Command7) && live(w.Command2) && live(w.Select));
    EXPECT_FALSE(live(w.Command9) || live(w.Command8) || live(w.Command1) || live(w.okdk));

    click(w.Command7);  // the viewer
    EXPECT_TRUE(live(w.Command9) && live(w.Command8) && live(w.Command1) && live(w.okdk));
    EXPECT_EQ(w.Command9->shortcut(), QKeySequence(Qt::ALT | Qt::Key_N));

    click(w.Command1);  // topic list, then the edit panel over it
    QTest::mouseDClick(w.Picture1, Qt::LeftButton);
    EXPECT_EQ(w.focusWidget(), w.Text1);
    EXPECT_FALSE(live(w.Command2) || live(w.Command7) || live(w.Command9));
    EXPECT_TRUE(live(w.Command3) && live(w.ault));
}
