/*
 * Works the real HelpWindow through mouse and key events and checks what its controls show, what
 * the help file holds and what the fake platform recorded. Messages, print jobs, started programs
 * and file picks end up in the fakes, so a test reads them back as data. The window has three
 * layers: the plain viewer, a topic list over it and an edit panel over either. It starts on the
 * topic list, so tests of the plain viewer first press that panel's Cancel. A closed window
 * deletes itself, often only later, so tests flush pending deletes before looking at the guarded
 * pointer.
 */
#include "help/HelpWindow.h"

#include <gmock/gmock.h>
#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "help/HelpControls.h"
#include "help/HelpFixtures.h"
#include "support/FakePlatform.h"
#include "support/ItemTexts.h"
#include "support/QtPrint.h"
#include "support/TempDir.h"

using fake::HelpControls;
using help::HelpWindow;
using support::itemTexts;
using testing::ElementsAre;

namespace {

// Sends the events straight to the widget, so a control that another panel covers can still be
// clicked. The tests have to bring up the right layer themselves.
void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// deleteLater only posts an event, and no event loop runs between the steps of a test. This
// delivers the pending deletes at once, for every object, since no receiver is named.
void processDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A viewer over a program directory holding the given help file, on the fake platform.
struct Viewer {
    explicit Viewer(const QByteArray& bytes) : window(open(bytes)), ui(*window) {}
    // The pointer is null once the window has deleted itself, and deleting null does nothing, so
    // tests may close the window or leave it open.
    ~Viewer() { delete window.data(); }
    HelpWindow* open(const QByteArray& bytes) {
        dir.write(QStringLiteral("Pastoro.hel"), bytes);
        auto* opened = new HelpWindow(fake.platform, dir.path());
        // An empty environment keeps an EDITOR variable of the machine running the tests from
        // deciding which program is started.
        opened->setEnvironment(QProcessEnvironment());
        return opened;
    }
    /// Shows the viewer as the active window, so that it takes keys and access keys.
    void showActive() {
        window->show();
        QApplication::setActiveWindow(window);
    }
    QByteArray bytes() const { return dir.read(QStringLiteral("Pastoro.hel")); }
    QStringList said() const {
        QStringList texts;
        for (const auto& m : fake.dialogs.messages) {
            texts << m.text;
        }
        return texts;
    }

    // The order of these members matters. The initializer of window calls open, which uses dir and
    // fake, and ui looks up its controls in the finished window. The destructor body deletes the
    // window before any of them goes away.
    fake::TempDir dir;
    fake::FakePlatform fake;
    QPointer<HelpWindow> window;
    HelpControls ui;  // the window's
};

}  // namespace

TEST(HelpWindow, OpensCentredOnTheSortedTopicListWithAnEmptyTopic) {
    Viewer v(fixture("sample.hel"));
    HelpWindow& w = *v.window;
    const HelpControls& ui = v.ui;
    ASSERT_TRUE(w.opened());
    EXPECT_EQ(w.objectName(), "hlp");
    EXPECT_EQ(w.windowTitle(), "Pastoro 2.10");
    // A screen reader calls it help, though its title is the program's.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&w)->text(QAccessible::Name), "Pastoro help");
    // Equal minimum and maximum sizes mean the user can't resize the window.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    // The screen is taken as 1600 by 1200, and both halves are rounded down before subtracting. A
    // width of 601 would give 800 - 300 = 500, while halving the difference would give 499.
    EXPECT_EQ(w.pos(), QPoint(1600 / 2 - w.width() / 2, 1200 / 2 - w.height() / 2));
    w.show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(ui.searchimage->isHidden());
    // isHidden reports the panel's own hidden flag. Unlike isVisible it doesn't depend on the
    // window being shown, so it also works for a window that never appears.
    EXPECT_TRUE(ui.inputimage->isHidden());
    EXPECT_EQ(ui.searchimage->title(), "Search Topics");
    EXPECT_EQ(ui.inputimage->title(), "Yea ole programmer edit screen.");
    EXPECT_THAT(itemTexts(ui.List1), ElementsAre("Last", "not a body line", "Notes", "Printing",
                                                 "Printing", "saving Buffers"));
    EXPECT_TRUE(ui.topic->text().isEmpty());
    EXPECT_EQ(ui.message->count(), 0);
    EXPECT_TRUE(v.said().isEmpty());
    // Every picture box shows the help icon.
    const QList<help::IconBox*> icons = w.findChildren<help::IconBox*>();
    EXPECT_EQ(icons.size(), 3);
    for (const help::IconBox* icon : icons) {
        EXPECT_FALSE(icon->pixmap().isNull()) << icon->objectName().toStdString();
    }
}

TEST(HelpWindow, LabelsLieOnTheirPanelsOwnShade) {
    Viewer v(fixture("sample.hel"));
    const HelpControls& ui = v.ui;
    v.showActive();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.window));
    const struct {
        QLabel* label;
        QGroupBox* panel;
    } cases[] = {{ui.Label4, ui.searchimage}, {ui.topic, ui.top}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        // grab draws the panel together with its children in the panel's own coordinates. The
        // label's geometry can index the image directly because it is relative to the same panel.
        const QImage panel = c.panel->grab().toImage();
        // The label's right end holds no text; just above it is the panel.
        const QPoint inLabel = c.label->geometry().topRight() + QPoint(-8, 1);
        // The first point is one pixel below the label's top edge, so four pixels up is three
        // above that edge, outside the label. A label painting its own background would differ in
        // colour there.
        const QPoint aboveIt = inLabel - QPoint(0, 4);
        EXPECT_EQ(QColor(panel.pixel(inLabel)), QColor(panel.pixel(aboveIt)));
    }
}

TEST(HelpWindow, AMissingHelpFileIsCreatedEmptyAndOnlyTheViewerCloses) {
    fake::TempDir dir;
    fake::FakePlatform fake;
    // Viewer isn't used here because it writes the help file before it makes the window.
    QPointer<HelpWindow> w = new HelpWindow(fake.platform, dir.path());
    EXPECT_FALSE(w->opened());
    ASSERT_EQ(fake.dialogs.messages.size(), 1);
    EXPECT_EQ(fake.dialogs.messages.front().text, "Creating Help file");
    EXPECT_EQ(fake.dialogs.messages.front().title, "Pastoro 2.10");
    EXPECT_TRUE(dir.exists(QStringLiteral("Pastoro.hel")));
    EXPECT_TRUE(dir.read(QStringLiteral("Pastoro.hel")).isEmpty());
    // A window that did not open must ignore show, and exec must return at once with Rejected; a
    // normal modal loop would block the test. The object still exists for both calls, as its
    // delete is only pending.
    w->show();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->exec(), QDialog::Rejected);
    processDeletes();
    EXPECT_TRUE(w.isNull());
    // Closing the viewer must not end the program, so no exit may have been requested from the
    // platform.
    EXPECT_TRUE(fake.process.endedWith.isEmpty());

    // The next opening finds the empty file and lists no topics.
    QPointer<HelpWindow> again = new HelpWindow(fake.platform, dir.path());
    EXPECT_TRUE(again->opened());
    EXPECT_EQ(HelpControls(*again).List1->count(), 0);
    EXPECT_EQ(fake.dialogs.messages.size(), 1);
    // This window opened normally and is never closed, so nothing else would delete it. The
    // message count of 1 before this shows that finding the file empty is not reported as creating
    // it.
    delete again.data();
}

TEST(HelpWindow, OkWithATitleOfSpacesSaysSoAndKeepsTheEditPanel) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    const HelpControls& ui = v.ui;
    w.show();
    // Picture2 opens the edit panel with both boxes cleared, while Picture1 opens it and leaves
    // their texts alone. Tests pick one or the other for that reason.
    QTest::mouseDClick(ui.Picture2, Qt::LeftButton);
    ASSERT_FALSE(ui.inputimage->isHidden());
    EXPECT_TRUE(ui.Text1->text().isEmpty());
    EXPECT_TRUE(ui.list2->toPlainText().isEmpty());
    QTest::keyClicks(ui.Text1, QStringLiteral("   "));
    QTest::mouseMove(ui.list2->viewport());  // the pointer over the body box gives it the keys
    EXPECT_EQ(w.focusWidget(), ui.list2);
    QTest::keyClicks(ui.list2, QStringLiteral("some text"));
    click(ui.ault);
    EXPECT_THAT(v.said(), ElementsAre("You must provide a title"));
    EXPECT_FALSE(ui.inputimage->isHidden());
    EXPECT_EQ(ui.list2->toPlainText(), "some text");
    EXPECT_EQ(v.bytes(), fixture("next.hel"));

    // Esc leaves the edit screen only; the typed text waits for the next visit.
    QTest::keyClick(ui.list2, Qt::Key_Escape);
    EXPECT_TRUE(ui.inputimage->isHidden());
    EXPECT_TRUE(w.isVisible());
    // Esc has also left the topic list, so it is brought back first. Picture1 follows because
    // Picture2 would clear the very text this step looks for.
    click(ui.Command1);
    QTest::mouseDClick(ui.Picture1, Qt::LeftButton);
    EXPECT_FALSE(ui.inputimage->isHidden());
    EXPECT_EQ(ui.list2->toPlainText(), "some text");
}

TEST(HelpWindow, AfterOkTheNewTopicShowsAndBothPanelsAreGone) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    const HelpControls& ui = v.ui;
    w.show();
    QTest::mouseDClick(ui.Picture1, Qt::LeftButton);  // keeps the boxes' texts
    ASSERT_FALSE(ui.inputimage->isHidden());
    // A single space is the title box's initial content, visible here because Picture1 does not
    // clear it. It counts as no title.
    EXPECT_EQ(ui.Text1->text(), " ");
    ui.Text1->setText(QStringLiteral("Saving"));
    ui.list2->setPlainText(QStringLiteral("line one\nline two"));
    click(ui.ault);
    EXPECT_TRUE(v.said().isEmpty());
    EXPECT_TRUE(ui.inputimage->isHidden());
    EXPECT_TRUE(ui.searchimage->isHidden());
    EXPECT_EQ(ui.topic->text(), "Saving");
    EXPECT_THAT(itemTexts(ui.message), ElementsAre("line one", "line two"));
    // The title gets its leading dot on the way to the file, and the newline between the two body
    // lines becomes CRLF. The existing bytes stay in front unchanged.
    EXPECT_EQ(v.bytes(), fixture("next.hel") + ".Saving\r\nline one\r\nline two\r\n");
}

TEST(HelpWindow, TopicsAreChosenWithNextSelectAndDoubleClick) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    const HelpControls& ui = v.ui;
    w.show();
    click(ui.Command2);  // the search panel's Cancel: the viewer, with the list filled at start
    EXPECT_TRUE(ui.searchimage->isHidden());
    // Filling the list at start does not move the Next index, so the first press shows entry 0.
    click(ui.Command9);
    EXPECT_EQ(ui.topic->text(), "a");
    // The title is heard as it is shown.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.topic)->text(QAccessible::Name), "a");
    EXPECT_THAT(itemTexts(ui.message), ElementsAre("Body of a"));

    click(ui.Command1);
    ASSERT_FALSE(ui.searchimage->isHidden());
    click(ui.Command7);  // both Next buttons share one index
    EXPECT_EQ(ui.topic->text(), "b");
    EXPECT_TRUE(ui.searchimage->isHidden());

    click(ui.Command1);
    QListWidgetItem* c = ui.List1->item(2);
    // Item rectangles are in viewport coordinates, so the events below go to the viewport and not
    // to the list widget around it.
    const QPoint at = ui.List1->visualItemRect(c).center();
    // A plain click comes first, as in a real double-click, so the list already has the row
    // pressed and current when the double-click event arrives.
    QTest::mouseClick(ui.List1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(ui.List1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(ui.topic->text(), "c");
    EXPECT_TRUE(ui.searchimage->isHidden());

    click(ui.Command1);
    ui.List1->setCurrentRow(0);
    click(ui.Select);
    EXPECT_EQ(ui.topic->text(), "a");
    click(ui.Command1);
    // Reopening the list cleared the choice of row 0. Otherwise Select would show "a" again and
    // hide the panel.
    click(ui.Select);  // nothing selected: the list again
    EXPECT_FALSE(ui.searchimage->isHidden());
}

TEST(HelpWindow, PrintingAThreeLineTopicWritesSixLinesToTheLinePrinter) {
    Viewer v(".Three\r\none\r\ntwo\r\nthree\r\n");
    HelpWindow& w = *v.window;
    const HelpControls& ui = v.ui;
    w.show();
    ui.List1->setCurrentRow(0);
    click(ui.Select);
    click(ui.Command8);
    ASSERT_EQ(v.fake.printer.lineJobs.size(), 1);
    EXPECT_EQ(v.fake.printer.lineJobs.front().device, "LPT1");
    // Three lines come before the body: an empty one, the heading and another empty one. The
    // heading carries this date whatever day the test runs.
    EXPECT_THAT(v.fake.printer.lineJobs.front().lines,
                ElementsAre("", "  Pastoro 2.10  12-21-1994 Three", "", "one", "two", "three"));

    // A printer that fails or does not answer is not reported.
    for (const auto outcome : {platform::PrintOutcome::Failed, platform::PrintOutcome::NoAnswer}) {
        v.fake.printer.outcome = outcome;
        click(ui.Command8);
        // Lets anything the failed job has queued run, so that a late message would be caught by
        // the check below.
        QCoreApplication::processEvents();
    }
    // One successful job and one for each of the two bad outcomes. The window hands over the lines
    // each time and does not stop after a failure.
    EXPECT_EQ(v.fake.printer.lineJobs.size(), 3);
    EXPECT_TRUE(v.said().isEmpty());
}

TEST(HelpWindow, EditTwiceStartsTheEditorOnTheFileAndLeavesItAsItWas) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    const HelpControls& ui = v.ui;
    w.show();
    // The button has two states and its caption tells them apart: the first press starts the
    // editor, the second says the editing is done.
    EXPECT_EQ(ui.Command6->text(), "Edit");
    click(ui.Command6);
    EXPECT_EQ(ui.Command6->text(), "OK Fine");
    ASSERT_EQ(v.fake.process.started.size(), 1);
    // The editor gets an absolute path, so it finds the file whatever directory it starts in. With
    // no EDITOR set, the choice falls to xdg-open.
    const QString path = QFileInfo(v.dir.file(QStringLiteral("Pastoro.hel"))).absoluteFilePath();
    EXPECT_EQ(v.fake.process.started.front().program, "xdg-open");
    EXPECT_THAT(v.fake.process.started.front().arguments, ElementsAre(path));

    click(ui.Command6);
    EXPECT_EQ(ui.Command6->text(), "Edit");
    // The second press only ends the editing state. It starts no other program and writes nothing
    // to the file.
    EXPECT_EQ(v.fake.process.started.size(), 1);
    EXPECT_EQ(v.bytes(), fixture("next.hel"));
    click(ui.Command9);  // read again from the top
    EXPECT_EQ(ui.topic->text(), "a");
}

TEST(HelpWindow, TheEditorChosenFromTheEnvironmentGetsThePathAsOneArgument) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    const HelpControls& ui = v.ui;
    QProcessEnvironment env;
    env.insert(QStringLiteral("EDITOR"), QStringLiteral("nano"));
    w.setEnvironment(env);
    // Each failed start makes the window try its next candidate, and the fake records them all, so
    // one click reveals the whole chain.
    v.fake.process.startSucceeds = false;  // no editor can be started at all
    click(ui.Command6);
    const QString path = QFileInfo(v.dir.file(QStringLiteral("Pastoro.hel"))).absoluteFilePath();
    QStringList tried;
    for (const auto& start : v.fake.process.started) {
        // Joining with a bar keeps the argument boundaries visible: "-e|nano|" and the path are
        // three arguments. A path with spaces therefore stays in one piece.
        tried << start.program + " " + start.arguments.join(QLatin1Char('|'));
    }
    // The chosen editor is tried inside two terminal programs, then xdg-open is tried without it.
    // Only when all three fail is the user told, once, and the caption stays "Edit" because no
    // editing began.
    EXPECT_THAT(tried, ElementsAre("x-terminal-emulator -e|nano|" + path, "xterm -e|nano|" + path,
                                   "xdg-open " + path));
    EXPECT_THAT(v.said(), ElementsAre("Can't start the text editor"));
    EXPECT_EQ(ui.Command6->text(), "Edit");
}

TEST(HelpWindow, ImportAsksThePickerForAnyFileAndShowsTheTitledTopic) {
    struct Case {
        bool cancelled;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        Viewer v(fixture("next.hel"));
        HelpWindow& w = *v.window;
        const HelpControls& ui = v.ui;
        w.show();
        // The answer is queued before the click that asks for it. A path is supplied even in the
        // cancelled case, so the flag alone must stop the import.
        v.fake.picker.answers.enqueue(
            {QStringLiteral(PASTORO_TEST_DATA "/data/plain.txt"), c.cancelled});
        QTest::mouseDClick(ui.Picture1, Qt::LeftButton);
        // This title chooses which topic to show after the import; it is not written to the file.
        // The imported lines end up under "c" because that is the file's last topic.
        ui.Text1->setText(QStringLiteral("c"));
        click(ui.Command5);
        EXPECT_THAT(v.fake.picker.requests, ElementsAre("*.*"));
        EXPECT_TRUE(v.said().isEmpty());
        if (c.cancelled) {
            EXPECT_EQ(v.bytes(), fixture("next.hel"));
            EXPECT_FALSE(ui.inputimage->isHidden());
        } else {
            EXPECT_TRUE(ui.inputimage->isHidden());
            EXPECT_TRUE(ui.searchimage->isHidden());
            EXPECT_EQ(ui.topic->text(), "c");
            EXPECT_THAT(itemTexts(ui.message), ElementsAre("Body of c", "imported one",
                                                           "imported two", "", "imported four"));
        }
    }
}

TEST(HelpWindow, GoesOnTopAtEveryActivation) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    w.show();
    for (int i = 1; i <= 2; ++i) {
        // The activation is sent by hand, since a real one depends on the window system running
        // the test.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        EXPECT_TRUE(v.fake.windowOrder.isTopmost(&w));
        // At least, not exactly, i calls: showing the window may bring activations of its own.
        EXPECT_GE(v.fake.windowOrder.calls, i);
    }
}

TEST(HelpWindow, ExitHelpClosesAndDeletesTheViewerShownEitherWay) {
    {
        Viewer v(fixture("next.hel"));
        v.window->show();
        click(v.ui.okdk);
        processDeletes();
        EXPECT_TRUE(v.window.isNull());
    }
    {
        Viewer v(fixture("next.hel"));
        v.window->show();
        click(v.ui.Command2);  // the bare viewer: Esc closes it
        // With both panels gone, the key goes to the window itself, and Esc closes it instead of a
        // panel.
        QTest::keyClick(v.window, Qt::Key_Escape);
        processDeletes();
        EXPECT_TRUE(v.window.isNull());
    }
    {
        Viewer v(fixture("next.hel"));
        QWidget caller;
        caller.show();
        QPointer<HelpWindow> modal = new HelpWindow(v.fake.platform, v.dir.path(), &caller);
        // exec blocks until the window closes, so the press is queued beforehand and runs inside
        // exec's own event loop. Naming the window as context drops the call if the window is
        // already gone.
        QTimer::singleShot(0, modal, [modal] {
            EXPECT_TRUE(modal->isModal());
            click(HelpControls(*modal).okdk);
        });
        modal->exec();
        // No flush of pending deletes is needed here: the window is gone by the time exec returns,
        // so callers must not use it afterwards.
        EXPECT_TRUE(modal.isNull());
    }
}

TEST(HelpWindow, ReturnPicksTheHighlightedTitleAndNeverPrintsOrAppends) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    const HelpControls& ui = v.ui;
    v.showActive();
    ui.List1->setFocus();
    // Row 1 is "b", so a Return that acted as Next would show "a" and fail the check.
    ui.List1->setCurrentRow(1);
    QTest::keyClick(ui.List1, Qt::Key_Return);
    EXPECT_EQ(ui.topic->text(), "b");
    EXPECT_TRUE(ui.searchimage->isHidden());

    QTest::mouseDClick(ui.Picture2, Qt::LeftButton);
    ui.Text1->setFocus();
    ui.Text1->setText(QStringLiteral("half typed"));
    // In a Qt dialog, Return in a line edit goes on to the default button. If OK or Print were
    // that button, a half typed topic would be saved or a page printed.
    QTest::keyClick(ui.Text1, Qt::Key_Return);
    EXPECT_FALSE(ui.inputimage->isHidden());
    EXPECT_TRUE(v.fake.printer.lineJobs.empty());
    EXPECT_EQ(v.bytes(), fixture("next.hel"));
    // Guards the rule for every button, including ones added later: none may be the dialog's
    // default.
    for (const QPushButton* button : w.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    }
}

TEST(HelpWindow, EscapeClosesWhatIsOnTop) {
    // Names the layer that Esc meets first. The edit panel appears twice because it can lie over
    // the topic list or over the plain viewer.
    enum class Top { Search, EditOverSearch, EditOverViewer, Viewer };
    struct Case {
        Top top;
        bool closes;
    };
    for (const Case c : {Case{Top::Search, false}, Case{Top::EditOverSearch, false},
                         Case{Top::EditOverViewer, false}, Case{Top::Viewer, true}}) {
        Viewer v(fixture("next.hel"));
        HelpWindow& w = *v.window;
        const HelpControls& ui = v.ui;
        v.showActive();
        if (c.top == Top::EditOverViewer || c.top == Top::Viewer) {
            click(ui.Command2);
        }
        if (c.top == Top::EditOverSearch) {
            QTest::mouseDClick(ui.Picture1, Qt::LeftButton);
        }
        if (c.top == Top::EditOverViewer) {
            QTest::mouseDClick(ui.Picture2, Qt::LeftButton);
            ui.Text1->setText(QStringLiteral("kept"));
        }
        // The plain viewer may have no focused control, and then the key goes to the window.
        QWidget* keys = w.focusWidget() != nullptr ? w.focusWidget() : &w;
        QTest::keyClick(keys, Qt::Key_Escape);
        processDeletes();
        // This has to stop the test on a mismatch: if the window closed unexpectedly, the controls
        // read below would already be deleted.
        ASSERT_EQ(v.window.isNull(), c.closes) << int(c.top);
        if (!c.closes) {
            // Each panel's Cancel: the search panel leaves the viewer, the edit panel both.
            EXPECT_TRUE(ui.searchimage->isHidden()) << int(c.top);
            EXPECT_TRUE(ui.inputimage->isHidden()) << int(c.top);
            // The edit panel's Esc discards nothing. In the case that typed "kept" the text is
            // still there; the others show the box's initial space.
            EXPECT_EQ(ui.Text1->text(), c.top == Top::EditOverViewer ? "kept" : " ");
        }
    }
}

TEST(HelpWindow, ReturnPressesTheFocusedButton) {
    struct Case {
        const char* button;
        bool onSearchPanel;
        // Runs after the key press and says whether the button did its work. The check for okdk
        // may look only at the window pointer, since the controls are deleted by then.
        std::function<bool(const Viewer&)> pressed;
    };
    const Case cases[] = {
        {"Command8", false, [](const Viewer& v) { return v.fake.printer.lineJobs.size() == 1; }},
        {"Command9", false, [](const Viewer& v) { return v.ui.topic->text() == "a"; }},
        {"Command1", false, [](const Viewer& v) { return !v.ui.searchimage->isHidden(); }},
        {"okdk", false, [](const Viewer& v) { return v.window.isNull(); }},
        {"Command7", true, [](const Viewer& v) { return v.ui.topic->text() == "a"; }},
        {"Select", true, [](const Viewer& v) { return v.ui.topic->text() == "b"; }},
        {"Command2", true, [](const Viewer& v) { return v.ui.searchimage->isHidden(); }},
    };
    for (const Case& c : cases) {
        Viewer v(fixture("next.hel"));
        HelpWindow& w = *v.window;
        const HelpControls& ui = v.ui;
        v.showActive();
        if (!c.onSearchPanel) {
            click(ui.Command2);
        } else {
            // Row 1 tells the two panel buttons apart: Select shows the chosen "b", while Next
            // ignores the choice and shows "a" from its own index.
            ui.List1->setCurrentRow(1);
        }
        auto* button = support::control<QPushButton>(w, QString::fromLatin1(c.button));
        button->setFocus();
        // QApplication reports a focus widget only for the active window, which is why this test
        // uses showActive.
        ASSERT_EQ(QApplication::focusWidget(), button) << c.button;
        QTest::keyClick(button, Qt::Key_Return);
        processDeletes();
        EXPECT_TRUE(c.pressed(v)) << c.button;
    }
}

TEST(HelpWindow, NoRowLooksChosenUntilOneIsAndDownChoosesTheFirst) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    const HelpControls& ui = v.ui;
    v.showActive();
    ASSERT_EQ(w.focusWidget(), ui.List1);
    // The list has the focus but no current row. Down must therefore land on row 0; if row 0 were
    // silently current already, it would move on to row 1.
    EXPECT_EQ(ui.List1->currentRow(), -1);
    QTest::keyClick(ui.List1, Qt::Key_Down);
    EXPECT_EQ(ui.List1->currentRow(), 0);
    EXPECT_THAT(ui.List1->selectedItems(), testing::SizeIs(1));
    QTest::keyClick(ui.List1, Qt::Key_Return);
    EXPECT_EQ(ui.topic->text(), "a");

    // The topic's text, reached with Tab, is a list of its own.
    ui.message->addItems({QStringLiteral("second line")});
    ui.message->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(w.focusWidget(), ui.message);
    EXPECT_EQ(ui.message->currentRow(), -1);
    QTest::keyClick(ui.message, Qt::Key_Down);
    EXPECT_EQ(ui.message->currentRow(), 0);
    EXPECT_TRUE(ui.message->item(0)->isSelected());
}

TEST(HelpWindow, OnlyTheUncoveredLayerAnswersAccessKeysAndTheKeyboard) {
    Viewer v(fixture("next.hel"));
    HelpWindow& w = *v.window;
    const HelpControls& ui = v.ui;
    v.showActive();
    // A button's access key is live while its shortcut is set. The topic list and the viewer both
    // have a Next button on Alt+N, and Qt doesn't press either of two buttons sharing a live
    // shortcut, so the covered layer's shortcuts must be cleared.
    const auto live = [](const QPushButton* key) { return !key->shortcut().isEmpty(); };
    // The topic list: its own "&Next" and "&Cancel" only; the keys move in the list.
    EXPECT_EQ(w.focusWidget(), ui.List1);
    EXPECT_TRUE(live(ui.Command7) && live(ui.Command2) && live(ui.Select));
    EXPECT_FALSE(live(ui.Command9) || live(ui.Command8) || live(ui.Command1) || live(ui.okdk));

    click(ui.Command7);  // the viewer
    EXPECT_TRUE(live(ui.Command9) && live(ui.Command8) && live(ui.Command1) && live(ui.okdk));
    // Checks the exact key, since a shortcut cleared while the button was covered has to come back
    // as it was.
    EXPECT_EQ(ui.Command9->shortcut(), QKeySequence(Qt::ALT | Qt::Key_N));

    click(ui.Command1);  // topic list, then the edit panel over it
    QTest::mouseDClick(ui.Picture1, Qt::LeftButton);
    EXPECT_EQ(w.focusWidget(), ui.Text1);
    // The edit panel silences both layers below it, the topic list and the viewer, and takes the
    // keyboard into its title box.
    EXPECT_FALSE(live(ui.Command2) || live(ui.Command7) || live(ui.Command9));
    EXPECT_TRUE(live(ui.Command3) && live(ui.ault));
}
