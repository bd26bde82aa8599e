/*
 * Checks the texts shown in the tray: the caption of one menu entry, the summary of a whole
 * history and the tool tip. Captions run from a table, each row passed to the same test under
 * buffer number 3. The summary test fills a history and reads back entries and count; the tool tip
 * test passes counts and folders straight in.
 */
#include <gmock/gmock.h>

#include <QDir>

#include "clip/ClipHistory.h"
#include "clip/TrayMenu.h"

namespace {

struct CaptionCase {
    // Becomes the test's name suffix, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* label;
    QString text;
    QString caption;
};

class TrayCaptionTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(TrayCaptionTest, ShowsTheFirstLineCutAtFiftyCharacters) {
    EXPECT_EQ(clip::trayCaption(3, GetParam().text), GetParam().caption);
}

const QString kFifty = QString(50, QLatin1Char('a'));
const QString kEllipsis = QString(QChar(0x2026));
// Lies outside the 16-bit range, so it takes two QChars: 49 letters and two smiles are 51
// characters but 53 units, and the cut must keep the first smile whole.
const QString kSmile = QString::fromUtf8("\U0001F600");

INSTANTIATE_TEST_SUITE_P(
    Table, TrayCaptionTest,
    testing::Values(
        CaptionCase{"Short", QStringLiteral("hello"), QStringLiteral("&3 hello")},
        CaptionCase{"FirstLineOnly", QStringLiteral("one\ntwo"), QStringLiteral("&3 one")},
        CaptionCase{"FirstLineBeforeCrLf", QStringLiteral("one\r\ntwo"), QStringLiteral("&3 one")},
        CaptionCase{"ExactlyFifty", kFifty, QStringLiteral("&3 ") + kFifty},
        CaptionCase{"FiftyThenLineEnd", kFifty + QStringLiteral("\nmore"),
                    QStringLiteral("&3 ") + kFifty},
        CaptionCase{"CutAfterFifty", kFifty + QStringLiteral("b"),
                    QStringLiteral("&3 ") + kFifty + kEllipsis},
        CaptionCase{"CharactersNotUnits", QString(49, QLatin1Char('a')) + kSmile + kSmile,
                    QStringLiteral("&3 ") + QString(49, QLatin1Char('a')) + kSmile + kEllipsis},
        CaptionCase{"AmpersandIsNoAccessKey", QStringLiteral("Tom & Jerry"),
                    QStringLiteral("&3 Tom && Jerry")}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TraySummary, ListsNonEmptyBuffersUpToNineAndCountsAll) {
    clip::ClipHistory history;
    // Buffers 10 and 17 are past the last listed number: five clips are counted, three entries
    // listed.
    for (int n : {0, 2, 9, 10, 17}) {
        history.setBuffer(n, QStringLiteral("text %1").arg(n));
    }
    // Blank lines first: the line shown is the first that holds something.
    history.setBuffer(9, QStringLiteral("\n \t\r\n\n  text 9\nmore"));
    const clip::TraySummary summary = clip::summarizeForTray(history);
    ASSERT_EQ(summary.entries.size(), 3u);
    EXPECT_EQ(summary.entries[0].buffer, 0);
    EXPECT_EQ(summary.entries[1].caption, QStringLiteral("&2 text 2"));
    // The line's own two leading spaces stay after the separating one.
    EXPECT_EQ(summary.entries[2].caption, QStringLiteral("&9   text 9"));
    EXPECT_EQ(summary.clipCount, 5);
}

TEST(TraySummary, TheToolTipCountsClipsAndNamesWhoseTheyAre) {
    const QString home = QDir::homePath();
    EXPECT_EQ(clip::trayToolTip(5, QStringLiteral("/srv/notes/")),
              QStringLiteral("Pastoro: 5 clips\n/srv/notes"));
    EXPECT_EQ(clip::trayToolTip(1, home + QStringLiteral("/.local/share/pastoro")),
              QStringLiteral("Pastoro: 1 clip\n~/.local/share/pastoro"));
    // Shares the home folder's prefix but is a sibling of it, so no tilde.
    EXPECT_EQ(clip::trayToolTip(0, home + QStringLiteral("x")),
              QStringLiteral("Pastoro: 0 clips\n") + home + QStringLiteral("x"));
}

}  // namespace
