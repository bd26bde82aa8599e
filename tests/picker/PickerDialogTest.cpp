/*
 * Drives the file and directory picker with simulated clicks and keys on a fake platform and
 * checks what it hands back. A test puts its request into the shared exchange through open(),
 * which builds the dialog on a temporary directory, then works the controls and reads the picked
 * path and the cancel flag from the same exchange. open() must run before a control is used,
 * because it sets the `picker` pointer that the accessors need. The exchange, the beep counter and
 * the directory outlive each dialog, so cases in a loop reset what they compare.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "app/SharedValues.h"
#include "picker/PickerControls.h"
#include "picker/PickerDialog.h"
#include "support/FakePlatform.h"
#include "support/ItemTexts.h"
#include "support/TempDir.h"

namespace {

using picker::PickerDialog;
using support::itemTexts;

class PickerDialogTest : public ::testing::Test, protected picker_test::PickerControls {
protected:
    void SetUp() override {
        dir.write(QStringLiteral("a.txt"), "a");
        dir.write(QStringLiteral("b.md"), "b");
        // A name without a dot: "*.*" must list it too, although a literal reading of the pattern
        // would not.
        dir.write(QStringLiteral("README"), "r");
        // Appears in none of the expected lists, so a picker that showed hidden files would fail
        // the pattern cases.
        dir.write(QStringLiteral(".hidden"), "h");
        QDir(dir.path()).mkdir(QStringLiteral("alpha"));
        QDir(dir.path()).mkdir(QStringLiteral("beta"));
        fakeDir.write(QStringLiteral("x"), "x");
    }

    // A dialog shown in the test directory for a request.
    PickerDialog& open(const QString& request) {
        exchange.pickerPattern = request;
        // Each call replaces the dialog, so controls and history start afresh, while the exchange
        // keeps its values. Pointers to controls of the former dialog are dangling after this.
        dialog = std::make_unique<PickerDialog>(fake.platform, exchange);
        picker = dialog.get();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a reference.
        EXPECT_TRUE(dialog->setDirPath(dir.path()));
        dialog->show();
        return *dialog;
    }

    // The entry of the directory tree with that name, if it is listed.
    QTreeWidgetItem* dirEntry(const QString& name) const {
        // The recursive flag is needed because subdirectories sit below the entries of their
        // parents, not at the top level. The null result is itself checked by tests that expect a
        // directory not to be listed.
        const auto found = Dir1()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    fake::FakePlatform fake;
    fake::TempDir dir;
    fake::TempDir fakeDir;
    platform::PickerExchange exchange;
    // Declared last and so destroyed first, while the platform and the exchange it was built with
    // still exist.
    std::unique_ptr<PickerDialog> dialog;
};

TEST_F(PickerDialogTest, FileModeListsTheFilesOfThePattern) {
    struct Case {
        const char* request;
        const char* patText;
        QStringList files;
    };
    // An empty request becomes "*.*", and that is also written back to the exchange. "*.TXT;*.md"
    // holds two patterns split at the semicolon and finds a.txt, so case does not count in
    // matching, yet the box shows the pattern as it was given.
    const Case cases[] = {
        {"", "*.*", {"a.txt", "b.md", "README"}},
        {"*.*", "*.*", {"a.txt", "b.md", "README"}},
        {"*.txt", "*.txt", {"a.txt"}},
        {"*.TXT;*.md", "*.TXT;*.md", {"a.txt", "b.md"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        PickerDialog& d = open(QString::fromUtf8(c.request));
        EXPECT_EQ(pat()->text(), QString::fromUtf8(c.patText));
        EXPECT_EQ(exchange.pickerPattern, QString::fromUtf8(c.patText));
        EXPECT_EQ(itemTexts(File1()), c.files);
        EXPECT_EQ(Label2()->text(), QStringLiteral("Files:"));
        EXPECT_FALSE(d.dirMode());
        EXPECT_TRUE(pat()->isEnabled());
        EXPECT_TRUE(File1()->isEnabled());
        EXPECT_FALSE(mdir()->isEnabled());
        EXPECT_FALSE(Combo1()->isEnabled());
        EXPECT_TRUE(fake.windowOrder.isTopmost(&d));
        EXPECT_EQ(d.windowTitle(), app::titleText);
    }
}

TEST_F(PickerDialogTest, TypedPatternRefiltersAtOnce) {
    open(QStringLiteral("*.*"));
    pat()->selectAll();
    // The first key replaces the selected text and the others extend it. No Return follows, so the
    // list has to be filtered by the change of text alone.
    QTest::keyClicks(pat(), QStringLiteral("*.md"));
    EXPECT_EQ(itemTexts(File1()), QStringList{"b.md"});
}

TEST_F(PickerDialogTest, ChosenFileIsReturnedWithItsDirectory) {
    PickerDialog& d = open(QStringLiteral("*.*"));
    exchange.pickedPath = QStringLiteral("/before");

    // No row is current yet, so Ok has nothing to return: it beeps, stays open and leaves the old
    // path alone. The count of 1 at the end shows that the second, successful Ok adds no beep.
    QTest::mouseClick(Cmd_Disp(), Qt::LeftButton);
    EXPECT_EQ(fake.beeper.beeps, 1) << "Ok without a file beeps";
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(exchange.pickedPath, QStringLiteral("/before"));

    File1()->setCurrentRow(0);
    QTest::mouseClick(Cmd_Disp(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(exchange.pickerCancelled);
    EXPECT_EQ(exchange.pickedPath, dir.file(QStringLiteral("a.txt")));
    EXPECT_EQ(fake.beeper.beeps, 1);
}

TEST_F(PickerDialogTest, DoubleClickOnFileChoosesIt) {
    PickerDialog& d = open(QStringLiteral("*.md"));
    QListWidgetItem* item = File1()->item(0);
    const QPoint at = File1()->visualItemRect(item).center();
    // A real double click begins with a single one, so both are sent. They go to the viewport,
    // which is the widget that receives the mouse in a list and to which visualItemRect() refers.
    QTest::mouseClick(File1()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(File1()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(exchange.pickedPath, dir.file(QStringLiteral("b.md")));
}

TEST_F(PickerDialogTest, DirectoryModeReturnsThePathWithOneSlash) {
    // A slash is added only where none ends the path: "/a" and "/a/" would both give "/a/", and
    // the root stays "/" and does not become "//".
    const std::pair<QString, QString> cases[] = {
        {dir.path(), dir.path() + u'/'},
        {dir.path() + u'/', dir.path() + u'/'},
        {QStringLiteral("/"), QStringLiteral("/")},
    };
    for (const auto& [where, expected] : cases) {
        SCOPED_TRACE(where.toStdString());
        PickerDialog& d = open(QStringLiteral("?dir"));
        EXPECT_TRUE(d.dirMode());
        EXPECT_EQ(Label2()->text(), QStringLiteral("Enter directory path:"));
        EXPECT_EQ(pat()->text(), QStringLiteral("*.*"));
        EXPECT_FALSE(pat()->isEnabled());
        EXPECT_FALSE(File1()->isEnabled());
        EXPECT_TRUE(mdir()->isEnabled());
        EXPECT_TRUE(Combo1()->isEnabled());
        // Unlike in file mode, the pattern shown in the box is not written back: the box says
        // "*.*" while the exchange keeps "?dir".
        EXPECT_EQ(exchange.pickerPattern, QStringLiteral("?dir"));

        ASSERT_TRUE(d.setDirPath(where));
        QTest::mouseClick(Cmd_Disp(), Qt::LeftButton);
        EXPECT_EQ(exchange.pickedPath, expected);
        EXPECT_FALSE(exchange.pickerCancelled);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(itemTexts(Combo1()), QStringList{expected});
        EXPECT_EQ(fake.beeper.beeps, 0);
    }
}

TEST_F(PickerDialogTest, SameDirectoryChosenTwiceIsTwiceInHistory) {
    PickerDialog& d = open(QStringLiteral("?dir"));
    QTest::mouseClick(Cmd_Disp(), Qt::LeftButton);
    d.show();
    QTest::mouseClick(Cmd_Disp(), Qt::LeftButton);
    d.show();
    ASSERT_TRUE(d.setDirPath(dir.file(QStringLiteral("beta"))));
    QTest::mouseClick(Cmd_Disp(), Qt::LeftButton);
    const QString top = dir.path() + u'/';
    // The history keeps equal entries and lists the oldest first. It lasts because the same dialog
    // is hidden and shown again, not rebuilt by open().
    EXPECT_EQ(itemTexts(Combo1()), (QStringList{top, top, top + "beta/"}));

    // Choosing from the history returns that entry at once.
    d.show();
    exchange.pickedPath.clear();
    // The signal is emitted by hand because setCurrentIndex() does not emit activated(), which
    // stands for a choice by the user. Index 1 is the second of the two equal entries.
    emit Combo1()->activated(1);
    EXPECT_EQ(exchange.pickedPath, top);
    EXPECT_FALSE(exchange.pickerCancelled);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(PickerDialogTest, MkDirJoinsTheNameWithOneSlash) {
    struct Case {
        QString answer;
        QString pickedPath;  // after MkDir
        QString dirPath;     // current directory after MkDir
        bool created;
    };
    const QString top = dir.path();
    // A leading slash does not make the name absolute: "/lead" ends up below the current
    // directory. With "missing/child" the picked path is set although nothing can be made, while
    // the current directory stays. For "alpha", `created` is false because SetUp() already made
    // it, yet it is opened like a new one.
    const Case cases[] = {
        {"new", top + "/new", top + "/new", true},
        {"/lead", top + "/lead", top + "/lead", true},
        {"with blank", top + "/with blank", top + "/with blank", true},
        {"", "/before/", top, false},                           // no name: nothing happens
        {"missing/child", top + "/missing/child", top, false},  // cannot be made: lists stay
        {"alpha", top + "/alpha", top + "/alpha", false},       // exists already: opened
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        PickerDialog& d = open(QStringLiteral("?dir"));
        const QStringList filesBefore = itemTexts(File1());
        exchange.pickedPath = QStringLiteral("/before/");
        // The answer must wait in the queue before the click, since the question is asked and
        // answered while the click is handled. Clearing the old questions lets each case expect
        // exactly one.
        fake.dialogs.answers.enqueue(c.answer);
        fake.dialogs.questions.clear();

        QTest::mouseClick(mdir(), Qt::LeftButton);
        ASSERT_EQ(fake.dialogs.questions.size(), 1);
        EXPECT_EQ(fake.dialogs.questions[0].prompt, QStringLiteral("Enter Directory Name: "));
        EXPECT_EQ(fake.dialogs.questions[0].title, app::titleText);
        EXPECT_EQ(fake.dialogs.questions[0].defaultAnswer, QString());
        EXPECT_EQ(exchange.pickedPath, c.pickedPath);
        EXPECT_EQ(d.dirPath(), c.dirPath);
        if (c.created) {
            EXPECT_TRUE(QFileInfo(c.dirPath).isDir());
            EXPECT_EQ(Dir1()->currentItem()->text(0), QFileInfo(c.dirPath).fileName());
        }
        if (c.dirPath == top) {
            EXPECT_EQ(itemTexts(File1()), filesBefore);
            EXPECT_EQ(Dir1()->currentItem()->text(0), QFileInfo(top).fileName());
        }
        EXPECT_TRUE(d.isVisible());

        // The new directory is ready to be confirmed.
        QTest::mouseClick(Cmd_Disp(), Qt::LeftButton);
        // MkDir sets the path without a final slash; Ok replaces it with the current directory
        // plus one. After "missing/child" that is the top directory again, not the path that could
        // not be made.
        EXPECT_EQ(exchange.pickedPath, c.dirPath + u'/');
        QDir(top + "/new").removeRecursively();
    }
}

TEST_F(PickerDialogTest, CancelKeepsThePickedPath) {
    // Three ways out that must have the same effect: the flag is set, the path is kept and nothing
    // enters the history.
    const std::pair<const char*, std::function<void(PickerDialog&)>> ways[] = {
        {"button", [this](PickerDialog&) { QTest::mouseClick(cncl(), Qt::LeftButton); }},
        {"Escape", [](PickerDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"window manager", [](PickerDialog& d) { d.close(); }},
    };
    for (const auto& [way, cancel] : ways) {
        SCOPED_TRACE(way);
        PickerDialog& d = open(QStringLiteral("?dir"));
        exchange.pickedPath = QStringLiteral("/before/");
        cancel(d);
        EXPECT_TRUE(exchange.pickerCancelled);
        EXPECT_EQ(exchange.pickedPath, QStringLiteral("/before/"));
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Combo1()->count(), 0);

        // ... or the path that MkDir set last.
        d.show();
        // Showing the dialog again clears the flag, so the check after the second cancel cannot
        // pass on the value left by the first.
        EXPECT_FALSE(exchange.pickerCancelled);
        fake.dialogs.answers.enqueue(QStringLiteral("made"));
        QTest::mouseClick(mdir(), Qt::LeftButton);
        cancel(d);
        EXPECT_TRUE(exchange.pickerCancelled);
        EXPECT_EQ(exchange.pickedPath, dir.file(QStringLiteral("made")));
        // Removed so that the next way out starts from the same directory contents and MkDir makes
        // the directory anew.
        QDir(dir.file(QStringLiteral("made"))).removeRecursively();
    }
}

TEST_F(PickerDialogTest, ClickedDirectoryOpensAtOnceHighlightedOneWithOk) {
    PickerDialog& d = open(QStringLiteral("*.*"));
    // Written after the dialog was opened; the file is found because alpha is read when it is
    // clicked.
    dir.write(QStringLiteral("alpha/inside.txt"), "i");
    QTreeWidgetItem* alpha = dirEntry(QStringLiteral("alpha"));
    ASSERT_NE(alpha, nullptr);
    // The click goes to a point inside the viewport, so the entry has to be scrolled into view
    // first.
    Dir1()->scrollToItem(alpha);
    QTest::mouseClick(Dir1()->viewport(), Qt::LeftButton, {},
                      Dir1()->visualItemRect(alpha).center());
    EXPECT_EQ(d.dirPath(), dir.file(QStringLiteral("alpha")));
    EXPECT_EQ(itemTexts(File1()), QStringList{"inside.txt"});
    EXPECT_EQ(dirEntry(QStringLiteral("beta")), nullptr) << "only the path and subdirectories";

    // A parent highlighted with the keys opens with Ok, and the dialog stays.
    Dir1()->setFocus();
    // The Up key moves the highlight from alpha to its parent without opening it. Ok then opens
    // the highlighted directory instead of beeping for want of a file, as it does when the
    // highlight is on the current one.
    QTest::keyClick(Dir1(), Qt::Key_Up);
    QTest::mouseClick(Cmd_Disp(), Qt::LeftButton);
    EXPECT_EQ(d.dirPath(), dir.path());
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(dirEntry(QStringLiteral("beta")), nullptr);
    EXPECT_EQ(fake.beeper.beeps, 0);
}

TEST_F(PickerDialogTest, DirectoryRemovedWhileHiddenFallsBackToItsParent) {
    PickerDialog& d = open(QStringLiteral("?dir"));
    ASSERT_TRUE(d.setDirPath(dir.file(QStringLiteral("alpha"))));
    QTest::mouseClick(cncl(), Qt::LeftButton);
    ASSERT_TRUE(QDir(dir.file(QStringLiteral("alpha"))).removeRecursively());

    // The directory vanished while the dialog was hidden, so show() has to check it again: from
    // alpha it goes up to the test directory, and Ok returns that one.
    d.show();
    EXPECT_EQ(d.dirPath(), dir.path());
    EXPECT_EQ(dirEntry(QStringLiteral("alpha")), nullptr);
    QTest::mouseClick(Cmd_Disp(), Qt::LeftButton);
    EXPECT_EQ(exchange.pickedPath, dir.path() + u'/');
}

TEST_F(PickerDialogTest, DriveThatIsNotReadySnapsBack) {
    PickerDialog& d = open(QStringLiteral("*.*"));
    ASSERT_GT(Drive1()->count(), 0);
    EXPECT_EQ(Drive1()->itemData(0).toString(), QStringLiteral("/")) << "root first";
    const int before = Drive1()->currentIndex();
    ASSERT_GE(before, 0);

    // The item's data holds the path of the drive, as with "/" for the first entry, so a path that
    // does not exist acts as a drive that is not ready. Added at the end, it leaves the index in
    // `before` valid.
    Drive1()->addItem(QStringLiteral("gone"), QStringLiteral("/no/such/volume"));
    Drive1()->setCurrentIndex(Drive1()->count() - 1);
    EXPECT_EQ(Drive1()->currentIndex(), before);
    EXPECT_EQ(d.dirPath(), dir.path());
}

TEST_F(PickerDialogTest, ActivationAppliesTheRequestAgain) {
    PickerDialog& d = open(QStringLiteral("*.txt"));
    // The box now differs from the request and the flag is stale. Activation must restore both
    // from the exchange: "*.txt" wins over the text in the box. sendEvent() delivers at once, so
    // the checks can follow directly.
    pat()->setText(QStringLiteral("*.md"));
    exchange.pickerCancelled = true;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&d, &activate);
    EXPECT_EQ(pat()->text(), QStringLiteral("*.txt"));
    EXPECT_EQ(itemTexts(File1()), QStringList{"a.txt"});
    EXPECT_FALSE(exchange.pickerCancelled);
}

TEST_F(PickerDialogTest, ControlsSitAtTheirDesignPlaces) {
    // Set before open(), because the dialog is built for the resolution it finds. An inch has 1440
    // twips, and 1440 / 144 = 10, so `pat` at x = 90 pixels stands at 900 twips.
    fake.screen.dpi = 144;  // 10 twips per pixel
    PickerDialog& d = open(QStringLiteral("*.*"));
    EXPECT_EQ(d.size(), QSize(323, 479));
    const std::pair<const char*, QRect> places[] = {
        {"pat", {90, 18, 206, 29}},     {"Drive1", {12, 48, 278, 32}},
        {"Label10", {12, 84, 110, 26}}, {"Dir1", {12, 108, 290, 138}},
        {"Label2", {12, 252, 230, 26}}, {"File1", {12, 282, 290, 101}},
        {"Label3", {6, 306, 302, 80}},  {"cncl", {12, 390, 74, 38}},
        {"mdir", {114, 396, 80, 32}},   {"Cmd_Disp", {216, 390, 86, 38}},
        {"Combo1", {18, 438, 290, 30}},
    };
    for (const auto& [name, rect] : places) {
        EXPECT_EQ(support::control<QWidget>(d, name)->geometry(), rect) << name;
    }
}

}  // namespace
namespace {

TEST_F(PickerDialogTest, DownAndUpSelectInTheListsAndReturnActsOnTheSelection) {
    struct Case {
        std::vector<Qt::Key> keys;  // in the file list, taken by Tab
        const char* picked;
    };
    // With no current row, Down and Up both land on the first file. Three times Down goes through
    // a.txt and b.md to README, and Up then returns to b.md.
    const Case cases[] = {
        {{Qt::Key_Down}, "a.txt"},
        {{Qt::Key_Up}, "a.txt"},
        {{Qt::Key_Down, Qt::Key_Down}, "b.md"},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, "b.md"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        PickerDialog& d = open(QStringLiteral("*.*"));
        // The list needs an active window to hold the focus. The Tab reason matters too: the focus
        // must arrive as from the keyboard and still select no row.
        QApplication::setActiveWindow(&d);
        File1()->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(File1()->selectedItems().isEmpty());
        EXPECT_EQ(File1()->currentRow(), -1) << "no row looks chosen before one is";
        for (const Qt::Key key : c.keys) {
            QTest::keyClick(File1(), key);
        }
        ASSERT_EQ(File1()->selectedItems().size(), 1);
        EXPECT_EQ(File1()->selectedItems().front()->text(), QString::fromUtf8(c.picked));
        QTest::keyClick(File1(), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(exchange.pickedPath, dir.file(QString::fromUtf8(c.picked)));
    }
    EXPECT_EQ(fake.beeper.beeps, 0);

    // In the directory list Down highlights a subdirectory and Return opens it.
    PickerDialog& d = open(QStringLiteral("*.*"));
    QApplication::setActiveWindow(&d);
    Dir1()->setFocus(Qt::TabFocusReason);
    // The highlight starts on the current directory, so one Down reaches alpha, its first
    // subdirectory. Return opens it and, unlike Return on a file, leaves the dialog open.
    QTest::keyClick(Dir1(), Qt::Key_Down);
    EXPECT_TRUE(Dir1()->currentItem()->isSelected());
    QTest::keyClick(Dir1(), Qt::Key_Return);
    EXPECT_EQ(d.dirPath(), dir.file(QStringLiteral("alpha")));
    EXPECT_TRUE(d.isVisible());
}

}  // namespace
