// The Keep history option in the main window: its menu item and element, the history coming
// back at start with the clipboard's start text taken as a capture, the file going when the
// option goes, and damaged, newer or unusable files told in the message line (its tooltip says
// why).
#include <gmock/gmock.h>
#include <QMenu>
#include <QtTest/QTest>

#include "MainWindowFixture.h"
#include "clip/BufferBox.h"
#include "clip/HistoryFile.h"
#include "clip/HistoryKeeper.h"
#include "clip/Texts.h"

namespace {

using clip::HistoryContents;
using clip::HistoryFile;
using clip::HistoryKeeper;
using testing::IsEmpty;

class KeepHistoryWindowTest : public testing::Test, protected fake::MainWindowFixture {
protected:
    HistoryFile file() const { return HistoryFile(home.path().toStdString()); }
    void keepHistoryInSettings() const { writeSettings({{20, "1"}}); }
    /// Pastoro.his as a run that captured "A", "B", "C" after starting over "S" left it.
    void keptFromLastRun() const {
        HistoryContents kept;
        kept.buffers[0] = "C";
        kept.buffers[1] = "B";
        kept.buffers[2] = "A";
        kept.buffers[3] = "S";
        kept.clipCount = 3;
        ASSERT_TRUE(file().save(kept));
    }
    QStringList buffers(int first, int count) const {
        QStringList texts;
        for (int n = first; n < first + count; ++n) {
            texts << window->history().text(n);
        }
        return texts;
    }
    QStringList historyNames() const {
        return QDir(home.path()).entryList({QStringLiteral("Pastoro.his*")}, QDir::Files);
    }
};

TEST_F(KeepHistoryWindowTest, TheOptionFollowsMinimizeOnStartupAndStartsCheckedOnlyForOne) {
    ASSERT_TRUE(start());
    const QList<QAction*> items =
        window->findChild<QMenu*>(QStringLiteral("menuoptions"))->actions();
    ASSERT_GE(items.indexOf(action("menukeep")), 1);
    EXPECT_EQ(items[items.indexOf(action("menukeep")) - 1], action("menumin"));
    EXPECT_EQ(action("menukeep")->text(), QStringLiteral("&Keep history"));
    EXPECT_TRUE(action("menukeep")->isCheckable());
    EXPECT_FALSE(action("menukeep")->isChecked());  // a file without element 20

    for (const auto& [element, on] :
         {std::pair<QByteArray, bool>{"1", true}, {"0", false}, {" 1", false}, {"", false}}) {
        window.reset();
        state = app::SharedState{};
        writeSettings({{20, element}});
        ASSERT_TRUE(start());
        EXPECT_EQ(action("menukeep")->isChecked(), on) << element.constData();
    }
}

TEST_F(KeepHistoryWindowTest, TogglingStoresElement20AtOnceAndLeavesTheOtherOptionsToExit) {
    ASSERT_TRUE(start());
    action("menuring")->trigger();  // in memory until Exit
    action("menukeep")->trigger();
    EXPECT_EQ(state.settings[20], "1");
    const auto lineOnDisk = [this](int element) {
        return home.read(QStringLiteral("Pastoro.fil")).split('\n').value(element + 1);
    };
    EXPECT_EQ(lineOnDisk(20), "1\r");
    EXPECT_EQ(lineOnDisk(16), "\r");
    // Checking it writes the history at once.
    QTRY_COMPARE(file().load().found, HistoryFile::Found::Intact);

    action("menukeep")->trigger();
    EXPECT_EQ(state.settings[20], "0");
    EXPECT_EQ(lineOnDisk(20), "0\r");
}

TEST_F(KeepHistoryWindowTest, WithTheOptionOffNoHistoryFileIsWrittenOrRead) {
    ASSERT_TRUE(start());
    copyWhileMinimised(QStringLiteral("one"));
    copyWhileMinimised(QStringLiteral("two"));
    window->close();
    EXPECT_THAT(historyNames(), IsEmpty());

    // One there from elsewhere is neither read nor touched.
    keptFromLastRun();
    const QByteArray before = home.read(QStringLiteral("Pastoro.his"));
    window.reset();
    state = app::SharedState{};
    ASSERT_TRUE(start());
    EXPECT_EQ(window->history().text(0), QStringLiteral("two"));
    copyWhileMinimised(QStringLiteral("three"));
    window->close();
    EXPECT_EQ(home.read(QStringLiteral("Pastoro.his")), before);
}

struct StartRead {
    const char* name;
    QString text;
    bool secret;
    QStringList firstFive;
    const char* title;
};

TEST_F(KeepHistoryWindowTest, TheStartTextMovesTheKeptHistoryDownOnlyWhenItIsNew) {
    const StartRead cases[] = {
        {"kept buffer 0 still on the clipboard",
         "C",
         false,
         {"C", "B", "A", "S", ""},
         "Pastoro 2.10"},
        {"a text copied since the last run", "D", false, {"D", "C", "B", "A", "S"}, "Clips:  4"},
        {"a clipboard emptied by the logout", "", false, {"C", "B", "A", "S", ""}, "Pastoro 2.10"},
        {"a secret", "password", true, {"C", "B", "A", "S", ""}, "Pastoro 2.10"},
    };
    for (const StartRead& c : cases) {
        window.reset();
        state = app::SharedState{};
        keepHistoryInSettings();
        keptFromLastRun();
        fakes.clipboard.copyFromOutside(c.text, c.secret);
        ASSERT_TRUE(start());
        EXPECT_EQ(buffers(0, 5), c.firstFive) << c.name;
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(t(0)->text(), c.firstFive[0]) << c.name;
        EXPECT_FALSE(er()->text().contains(QStringLiteral("istory"))) << c.name;

        // The first poll takes nothing new; the next copy counts on from the kept count.
        window->showMinimized();
        tick(1);
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.title)) << c.name;
        fakes.clipboard.copyFromOutside(QStringLiteral("E"));
        EXPECT_EQ(buffers(0, 2), (QStringList{"E", c.firstFive[0]})) << c.name;
        const bool shifted = c.firstFive[0] == QStringLiteral("D");
        EXPECT_EQ(window->windowTitle(),
                  shifted ? QStringLiteral("Clips:  5") : QStringLiteral("Clips:  4"))
            << c.name;
        QTRY_COMPARE(file().load().contents, window->history().contents());
    }
}

TEST_F(KeepHistoryWindowTest, TheWindowShowsFirstAndReadsMeanwhileAreTakenAfterTheHistoryInOrder) {
    keepHistoryInSettings();
    keptFromLastRun();
    fakes.clipboard.copyFromOutside(QStringLiteral("D"));
    ASSERT_TRUE(start(true, false));
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(window->readingHistory());
    EXPECT_EQ(buffers(0, 2), (QStringList{"", ""}));

    // Copies and a command while the history is read: none may shift an empty history or be
    // overwritten by the kept one.
    window->showMinimized();
    fakes.clipboard.copyFromOutside(QStringLiteral("E"));
    fakes.clipboard.copyFromOutside(QStringLiteral("F"));
    action("menukeep")->trigger();  // unchecked: the kept file goes, after the history is in
    EXPECT_EQ(buffers(0, 2), (QStringList{"", ""}));
    EXPECT_THAT(historyNames(), testing::ElementsAre("Pastoro.his"));

    waitForKeptHistory();
    EXPECT_EQ(buffers(0, 7), (QStringList{"F", "E", "D", "C", "B", "A", "S"}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  6"));
    EXPECT_THAT(historyNames(), IsEmpty());
}

TEST_F(KeepHistoryWindowTest, ExitWritesTheLastCapturesAndEditsAndTheNextStartHasThem) {
    keepHistoryInSettings();
    fakes.clipboard.copyFromOutside(QStringLiteral("start"));
    ASSERT_TRUE(start());
    for (const char* text : {"one", "two", "three"}) {
        copyWhileMinimised(QString::fromLatin1(text));
    }
    window->showNormal();
    t(1)->setPlainText(QStringLiteral("two, edited"));
    window->close();
    EXPECT_EQ(file().load().contents.buffers[1], QStringLiteral("two, edited"));

    window.reset();
    state = app::SharedState{};
    ASSERT_TRUE(start());
    EXPECT_EQ(buffers(0, 5), (QStringList{"three", "two, edited", "one", "start", ""}));
    EXPECT_EQ(t(1)->text(), QStringLiteral("two, edited"));
    EXPECT_EQ(window->history().clipCount(), 3);
}

TEST_F(KeepHistoryWindowTest, UncheckingDeletesTheFileAndEveryCopyAtOnce) {
    keepHistoryInSettings();
    keptFromLastRun();
    home.write(QStringLiteral("Pastoro.his.bad"), "damaged once");
    home.write(QStringLiteral("Pastoro.his.saving-Xy12Zw"), "a killed save");
    ASSERT_TRUE(start());
    copyWhileMinimised(QStringLiteral("D"));

    action("menukeep")->trigger();
    EXPECT_THAT(historyNames(), IsEmpty());
    copyWhileMinimised(QStringLiteral("E"));
    QTest::qWait(1200);
    window->close();
    EXPECT_THAT(historyNames(), IsEmpty());
    EXPECT_THAT(fakes.dialogs.messages, IsEmpty());
}

TEST_F(KeepHistoryWindowTest, ADamagedFileGivesWhatCanBeReadSaysSoAndIsSetAside) {
    keepHistoryInSettings();
    keptFromLastRun();
    QByteArray damaged = home.read(QStringLiteral("Pastoro.his"));
    damaged.chop(14 * 12 + 13 + 1);  // into buffer 2's checksum: buffers 0 and 1 are whole
    home.write(QStringLiteral("Pastoro.his"), damaged);
    home.write(QStringLiteral("Pastoro.his.bad"), "an earlier damage");
    fakes.clipboard.copyFromOutside(QStringLiteral("C"));
    ASSERT_TRUE(start());

    EXPECT_EQ(buffers(0, 3), (QStringList{"C", "B", ""}));
    EXPECT_EQ(er()->text(), clip::kHistoryDamagedText);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(home.read(QStringLiteral("Pastoro.his.bad")), "an earlier damage");
    EXPECT_EQ(home.read(QStringLiteral("Pastoro.his.bad.2")), damaged);
    QTRY_COMPARE(file().load().found, HistoryFile::Found::Intact);
    EXPECT_EQ(file().load().contents, window->history().contents());
}

TEST_F(KeepHistoryWindowTest, ANewerVersionsFileIsLeftUntouchedAndSaidOnce) {
    keepHistoryInSettings();
    const QByteArray newer = QByteArray("Pastoro history\n") + QByteArray("\x09\0\0\0", 4) + "...";
    home.write(QStringLiteral("Pastoro.his"), newer);
    fakes.clipboard.copyFromOutside(QStringLiteral("start"));
    ASSERT_TRUE(start());
    EXPECT_EQ(er()->text(), clip::kHistoryNewerText);
    EXPECT_EQ(window->history().text(0), QStringLiteral("start"));
    copyWhileMinimised(QStringLiteral("one"));
    QTest::qWait(50);
    window->close();
    EXPECT_EQ(home.read(QStringLiteral("Pastoro.his")), newer);
    EXPECT_THAT(historyNames(), testing::ElementsAre("Pastoro.his"));
}

// The line says it can't, and its tooltip why; a later message has no such tooltip.
TEST_F(KeepHistoryWindowTest, AFileThatCantBeKeptSaysWhyInTheMessagesTooltip) {
    keepHistoryInSettings();
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Pastoro.his")));
    ASSERT_TRUE(start());
    EXPECT_EQ(er()->text(), QStringLiteral("History can't be kept here"));
    EXPECT_EQ(er()->toolTip(), QStringLiteral("History can't be kept here: not a regular file"));
    window->ShowMessage(clip::kNothingToPasteText);
    EXPECT_EQ(er()->toolTip(), QString());
}

}  // namespace
