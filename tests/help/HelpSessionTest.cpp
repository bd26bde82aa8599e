/*
 * Runs HelpSession directly, with no window, over a real help file in a fresh temporary directory.
 * Viewer seeds that file and brings the session to its starting view; each test then issues
 * commands and compares the exposed state, the text a command returns or the bytes read back from
 * disk. Topics are written as a title line with a leading dot followed by body lines, all ending
 * in CRLF. Commands that can have something to tell the user return it as text, and an empty text
 * means there is nothing to say.
 */
#include "help/HelpSession.h"

#include <gmock/gmock.h>
#include <QFile>

#include "support/QtPrint.h"
#include "support/TempDir.h"

#include "HelpFixtures.h"

using help::HelpSession;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A viewer session over a fresh program directory holding the given help file.
struct Viewer {
    // The file has to exist before OpenHelpFile runs, so it is written first. The null title then
    // matches no topic, which brings up the topic list, the view the tests start from.
    explicit Viewer(const QByteArray& bytes) {
        dir.write(QStringLiteral("Pastoro.hel"), bytes);
        session.OpenHelpFile();
        session.ShowTopic(QString());
    }
    QByteArray bytes() const { return dir.read(QStringLiteral("Pastoro.hel")); }
    // Declared before the session because the session's initializer calls dir.path(). Destruction
    // runs in reverse, so the directory also outlives the session.
    fake::TempDir dir;
    HelpSession session{dir.path()};
};

}  // namespace

TEST(HelpSession, StartsOnTheSortedTopicListWithNothingShown) {
    Viewer viewer(fixture("sample.hel"));
    const help::ViewerState& state = viewer.session.state();
    EXPECT_TRUE(state.searchVisible);
    EXPECT_FALSE(state.editVisible);
    // The order ignores case: by character code "not a body line" would come after "Printing".
    // Equal titles are not merged, so "Printing" takes rows 3 and 4.
    EXPECT_THAT(state.topicList, ElementsAre("Last", "not a body line", "Notes", "Printing",
                                             "Printing", "saving Buffers"));
    EXPECT_EQ(state.selectedTopic, -1);
    EXPECT_TRUE(state.topic.isEmpty());
    EXPECT_THAT(state.message, IsEmpty());
}

TEST(HelpSession, ShowsTheTopicUnderTheTitleAsAskedFor) {
    Viewer viewer(fixture("sample.hel"));
    viewer.session.hideSearch();
    // The request differs from the stored "Printing" in case and by a trailing space, and still
    // matches. The state keeps the title as it was asked for, space included, not as the file
    // spells it.
    viewer.session.ShowTopic(QStringLiteral("printing "));
    EXPECT_EQ(viewer.session.state().topic, "printing ");
    EXPECT_THAT(viewer.session.state().message,
                ElementsAre("The printer icon prints a buffer.", ""));
    EXPECT_FALSE(viewer.session.state().searchVisible);
}

TEST(HelpSession, ATitleThatMatchesNothingFallsBackToTheListAndKeepsTheOldTitle) {
    // A leading space counts in the comparison, unlike the trailing one that the test above lets
    // through. Blank and empty requests match no topic either.
    for (const char* request : {" Printing", "Missing", "   ", ""}) {
        Viewer viewer(fixture("sample.hel"));
        viewer.session.ShowTopic(QStringLiteral("Notes"));
        viewer.session.hideSearch();
        viewer.session.ShowTopic(QString::fromLatin1(request));
        const help::ViewerState& state = viewer.session.state();
        EXPECT_TRUE(state.searchVisible) << request;
        EXPECT_EQ(state.topicList.size(), 6) << request;
        EXPECT_EQ(state.topic, "Notes") << request;
        EXPECT_THAT(state.message, IsEmpty()) << request;
    }
}

TEST(HelpSession, SelectingEitherOfTwoEqualTitlesShowsTheFirstTopic) {
    Viewer viewer(fixture("sample.hel"));
    // Rows 3 and 4 are the two "Printing" entries. Choosing row 4 still shows the first one's
    // body, so the second topic can't be reached by selecting it.
    for (int entry : {3, 4}) {
        viewer.session.selectEntry(entry);
        viewer.session.SelectTopic();
        EXPECT_FALSE(viewer.session.state().searchVisible);
        EXPECT_THAT(viewer.session.state().message,
                    ElementsAre("The printer icon prints a buffer.", ""));
    }
    // Nothing selected: the topic list again.
    viewer.session.ListTopics();
    // ListTopics has dropped the selection of row 4. Had it survived, this call would show the
    // topic and hide the list.
    viewer.session.SelectTopic();
    EXPECT_TRUE(viewer.session.state().searchVisible);
}

TEST(HelpSession, NextStepsThroughTheTopicsInListOrderAndWraps) {
    Viewer viewer(fixture("next.hel"));  // titles b, a, c in the file
    QStringList shown;
    // Four steps over three topics: the last one has to come round to "a" again. The file's own
    // order would have given b, a, c.
    for (int i = 0; i < 4; ++i) {
        viewer.session.NextTopic();
        shown << viewer.session.state().topic + ": " + viewer.session.state().message.join('|');
    }
    EXPECT_THAT(shown, ElementsAre("a: Body of a", "b: Body of b", "c: Body of c", "a: Body of a"));
}

TEST(HelpSession, NextOnAnEmptyListShowsTheListAndKeepsStepping) {
    Viewer viewer("");
    viewer.session.NextTopic();
    EXPECT_TRUE(viewer.session.state().searchVisible);
    // With no entries to step through, the index ends at 0 instead of growing, so it is ready for
    // a list filled later.
    EXPECT_EQ(viewer.session.state().nextTopicIndex, 0);
}

TEST(HelpSession, NextStillWrapsAfterTheListWasRefilledShorter) {
    Viewer viewer(fixture("next.hel"));
    viewer.session.NextTopic();
    viewer.session.NextTopic();  // the index now points at the third entry
    // The file changes on disk and ListTopics reads it again, leaving one entry while the index is
    // still 2. The next step finds 2 out of range and only resets it to 0; the step after that
    // shows entry 0.
    viewer.dir.write(QStringLiteral("Pastoro.hel"), ".only\r\nthe one left\r\n");
    viewer.session.ListTopics();
    viewer.session.NextTopic();  // outside the list: the list stays; the index wraps
    viewer.session.NextTopic();
    EXPECT_EQ(viewer.session.state().topic, "only");
    EXPECT_THAT(viewer.session.state().message, ElementsAre("the one left"));
}

TEST(HelpSession, AppendingShowsTheNewTopicAndHidesBothPanels) {
    Viewer viewer(fixture("next.hel"));
    viewer.session.showEdit();
    EXPECT_TRUE(viewer.session.AppendTopic(QStringLiteral("New"), QString()).isEmpty());
    const help::ViewerState& state = viewer.session.state();
    EXPECT_FALSE(state.searchVisible);
    EXPECT_FALSE(state.editVisible);
    EXPECT_EQ(state.topic, "New");
    // An empty body still counts as one empty line, so the message holds one element and the file
    // gains a bare CRLF after the title line.
    EXPECT_THAT(state.message, ElementsAre(""));
    EXPECT_EQ(viewer.bytes(), fixture("next.hel") + ".New\r\n\r\n");
}

TEST(HelpSession, AFileRewrittenInUtf8ToTakeTheTopicIsSaidAndTheTopicShown) {
    Viewer viewer(fixture("windows-1252.hel"));
    viewer.session.showEdit();
    // These two characters have no Windows-1252 code, so the file can't take the title in its
    // present encoding. The returned text is a notice, not a failure: the topic is stored and
    // shown.
    const QString title = QStringLiteral("\u65E5\u672C");
    EXPECT_EQ(viewer.session.AppendTopic(title, QStringLiteral("body")), help::kNowUtf8Text);
    EXPECT_FALSE(viewer.session.state().editVisible);
    EXPECT_EQ(viewer.session.state().topic, title);
    // A lone Windows-1252 byte above 0x7F left over from the old text would fail this check, so
    // the whole file must have been converted, not just the new topic.
    EXPECT_TRUE(QByteArrayView(viewer.bytes()).isValidUtf8());
}

TEST(HelpSession, AppendingWithoutATitleSaysSoAndKeepsTheEditPanel) {
    Viewer viewer(fixture("next.hel"));
    viewer.session.showEdit();
    // A title of spaces counts as no title. The refusal comes before anything is written, and the
    // panel stays open so that the body isn't lost.
    EXPECT_EQ(viewer.session.AppendTopic(QStringLiteral("  "), QStringLiteral("body")),
              "You must provide a title");
    EXPECT_TRUE(viewer.session.state().editVisible);
    EXPECT_EQ(viewer.bytes(), fixture("next.hel"));
}

TEST(HelpSession, ImportAppendsThePickedFileOrNothingWhenCancelled) {
    const QString plain = QStringLiteral(PASTORO_TEST_DATA "/data/plain.txt");
    struct Case {
        // An empty optional means the picker was cancelled, which is different from picking a path
        // that can't be read.
        std::optional<QString> picked;
        const char* editTitle;
        bool grows;
        bool searchVisible;
    };
    const Case cases[] = {
        {plain, "c", true, false},          // shows the topic named in the edit panel
        {plain, " ", true, true},           // no title there: the topic list
        {std::nullopt, "c", false, false},  // cancelled: nothing changes
    };
    for (const Case& c : cases) {
        Viewer viewer(fixture("next.hel"));
        viewer.session.showEdit();
        viewer.session.hideSearch();
        // Counts the calls to the picker callback: one import must ask the user exactly once, also
        // when cancelled.
        int asked = 0;
        const QString said = viewer.session.ImportHelpText(
            [&] {
                ++asked;
                return c.picked;
            },
            QString::fromLatin1(c.editTitle));
        EXPECT_TRUE(said.isEmpty());
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(viewer.bytes().size() > fixture("next.hel").size(), c.grows);
        EXPECT_EQ(viewer.session.state().searchVisible, c.searchVisible);
        // The imported lines carry no title of their own, so they join the last topic in the file.
        // That is "c", whose own body line stays first.
        if (c.grows && !c.searchVisible) {
            EXPECT_THAT(
                viewer.session.state().message,
                ElementsAre("Body of c", "imported one", "imported two", "", "imported four"));
        }
    }
}

TEST(HelpSession, ImportReportsAFileThatCannotBeRead) {
    Viewer viewer(fixture("next.hel"));
    // The path lies in the temporary directory but was never written, so opening it fails after
    // the user has picked it.
    const QString said = viewer.session.ImportHelpText(
        [&] { return std::optional<QString>(viewer.dir.file(QStringLiteral("gone.txt"))); },
        QStringLiteral("c"));
    EXPECT_EQ(said, "Can't read the file to import");
    EXPECT_EQ(viewer.bytes(), fixture("next.hel"));
}

TEST(HelpSession, PrintsAnEmptyLineTheHeadingAnEmptyLineAndTheTopic) {
    Viewer viewer(".Three\r\none\r\ntwo\r\nthree\r\n");
    viewer.session.ShowTopic(QStringLiteral("Three"));
    // The date is passed in, which keeps the heading independent of the day the test runs. It
    // prints month first.
    EXPECT_THAT(viewer.session.printLines(QDate(1994, 12, 21)),
                ElementsAre("", "  Pastoro 2.10  12-21-1994 Three", "", "one", "two", "three"));
}

TEST(HelpSession, ListsShowHugeTopicsCutShort) {
    const QString more(QChar(0x2026));
    struct Case {
        const char* name;
        QStringList lines;
        QStringList shown;
    };
    const Case cases[] = {
        {"short lines as they are", {"a", "", " b "}, {"a", "", " b "}},
        {"a long line is cut", {"abcdefgh", "ok"}, {"abcd" + more, "ok"}},
        {"too many characters", {"abcd", "abcd", "abcd", "x"}, {"abcd", "abcd", more}},
        {"too many lines", {"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4", more}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(help::shownLines(c.lines, 4, 8, 4), c.shown) << c.name;
    }
    // The full lines still print.
    Viewer viewer(".Big\r\n" + QByteArray(30000, 'x') + "\r\n");
    viewer.session.ShowTopic(QStringLiteral("Big"));
    // Index 3 is the first body line, after the empty line, the heading and the second empty line.
    EXPECT_EQ(viewer.session.printLines(QDate(1994, 12, 21)).at(3).size(), 30000);
}
