/*
 * Checks the functions behind the pop-up without opening a window. A snapshot of a history and a
 * filter go in, and rows of buffer number, shown text and full length come out. The snapshot is
 * built once and shared by the search tests, which only read it. The result of one search can
 * narrow the next, and that shortcut is held against a full search. The preview text and the
 * pop-up's place on the screen are checked on their own.
 */
#include <gmock/gmock.h>

#include "clip/ClipHistory.h"
#include "clip/PopupPlacement.h"
#include "clip/PopupRows.h"

namespace {

using clip::PopupRow;

const QString kEllipsis = QString(QChar(0x2026));

/// A huge buffer: more than two of the search's slices of lines, then one line to find.
QString hugeText() {
    // A filler line has 12 characters, so 262,144 of them make exactly 3 * 2^20. The last piece
    // adds 20, and its first line is the only one holding "needle".
    QString text;
    while (text.size() < 3 * (1 << 20)) {
        text += QStringLiteral("filler line\n");
    }
    return text + QStringLiteral("needle here 42\nafter");
}

const clip::PopupSnapshot& history() {
    // Built on the first call and kept. The history itself is gone when the lambda returns, so the
    // snapshot has to stand without it. Buffers not set here are empty and must give no row.
    static const clip::PopupSnapshot snapshot = [] {
        clip::ClipHistory h;
        h.setBuffer(0, QStringLiteral("alpha one\nsecond line"));
        h.setBuffer(1, QStringLiteral("\n \t\n  Beta\ttwo"));
        h.setBuffer(3, hugeText());
        h.setBuffer(4, QStringLiteral("Order 42 shipped"));
        h.setBuffer(5, QString(100, QLatin1Char('y')) + QStringLiteral("Zebra crossing"));
        h.setBuffer(17, QString(70, QLatin1Char('l')));
        return clip::PopupSnapshot::of(h);
    }();
    return snapshot;
}

// A filter and the rows it should give; the label becomes part of the test's name, so it may hold
// no blanks.
struct RowsCase {
    const char* label;
    const char* filter;
    std::vector<PopupRow> rows;
};

class PopupRowsTest : public testing::TestWithParam<RowsCase> {};

TEST_P(PopupRowsTest, ListsTheBuffersThatHoldTheFilter) {
    const auto rows = clip::popupRows(history(), QString::fromUtf8(GetParam().filter));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->rows, GetParam().rows);
}

const qsizetype kHugeLength = hugeText().size();

// Lengths count the whole buffer, not the shown line: buffer 0 is 9 + 1 + 11 = 21. Buffer 1 skips
// its blank lines, keeps the leading blanks and shows its tab as one blank. A line over 60
// characters is cut there and gets an ellipsis. In buffer 5 the match stands at position 100, so
// the shown text starts 12 characters before it, at 88, behind an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Table, PopupRowsTest,
    testing::Values(
        RowsCase{"NoFilterFirstNonBlankLines",
                 "",
                 {{0, QStringLiteral("alpha one"), 21},
                  {1, QStringLiteral("  Beta two"), 14},
                  {3, QStringLiteral("filler line"), kHugeLength},
                  {4, QStringLiteral("Order 42 shipped"), 16},
                  {5, QString(60, QLatin1Char('y')) + kEllipsis, 114},
                  {17, QString(60, QLatin1Char('l')) + kEllipsis, 70}}},
        RowsCase{"MatchFurtherInShowsItsLine", "SECOND", {{0, QStringLiteral("second line"), 21}}},
        RowsCase{
            "DeepInAHugeBuffer", "NEEDLE", {{3, QStringLiteral("needle here 42"), kHugeLength}}},
        RowsCase{"DigitsAreText",
                 "42",
                 {{3, QStringLiteral("needle here 42"), kHugeLength},
                  {4, QStringLiteral("Order 42 shipped"), 16}}},
        RowsCase{"FarIntoALongLine",
                 "zebra",
                 {{5, kEllipsis + QString(12, QLatin1Char('y')) + QStringLiteral("Zebra crossing"),
                   114}}},
        RowsCase{"NoMatch", "walrus", {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PopupRows, ALetterTypedOnSearchesOnlyWhereTheTextBeforeWasFound) {
    struct Case {
        const char* earlier;
        const char* filter;
        bool narrowed;
    };
    // Narrowing is allowed when the new filter begins with the earlier one, in either case, as
    // "zeb" does for "ZEBRA c". A shorter or different filter could match buffers the earlier
    // search left out, and an empty one has found no places to start from.
    for (const Case& c :
         {Case{"n", "needle", true}, Case{"4", "42", true}, Case{"zeb", "ZEBRA c", true},
          Case{"LI", "line", true}, Case{"e", "e", true}, Case{"ne", "n", false},
          Case{"a", "b", false}, Case{"", "alpha", false}}) {
        const auto earlier = clip::popupRows(history(), QString::fromLatin1(c.earlier));
        const QString filter = QString::fromLatin1(c.filter);
        const auto starts = clip::narrowedStarts(QString::fromLatin1(c.earlier), *earlier, filter);
        ASSERT_EQ(starts.has_value(), c.narrowed) << c.filter;
        if (starts) {
            // The narrowed search must agree with the full one in rows and in matches, since those
            // matches can serve the next narrowing.
            const auto narrowed = clip::popupRows(history(), filter, nullptr, &*starts);
            const auto whole = clip::popupRows(history(), filter);
            EXPECT_EQ(narrowed->rows, whole->rows) << c.earlier << " → " << c.filter;
            EXPECT_EQ(narrowed->matches, whole->matches) << c.earlier << " → " << c.filter;
        }
    }
    // Buffers that did not hold the text before are not searched at all.
    const auto earlier = clip::popupRows(history(), QStringLiteral("zebra"));
    const auto starts =
        clip::narrowedStarts(QStringLiteral("zebra"), *earlier, QStringLiteral("zebra crossing"));
    ASSERT_TRUE(starts);
    for (int n = 0; n < clip::kBufferCount; ++n) {
        // Only buffer 5 holds "zebra", so it alone has a place to start from.
        EXPECT_EQ((*starts)[std::size_t(n)].has_value(), n == 5) << n;
    }
}

TEST(PopupRows, ACancelledSearchGivesNoRows) {
    const std::atomic<bool> cancelled{true};
    // No value at all, unlike a search that ran and found nothing, which gives an empty list.
    EXPECT_EQ(clip::popupRows(history(), QStringLiteral("line"), &cancelled), std::nullopt);
}

TEST(PopupRows, ThePreviewShowsTheFirstLinesOnly) {
    QByteArray text;
    for (int k = 0; k < 20; ++k) {
        text += "line\t" + QByteArray::number(k) + '\n';
    }
    const QString preview = clip::popupPreview(text);
    // Twelve lines, 0 to 11, have eleven line ends between them; the last line carries none.
    EXPECT_EQ(preview.count(QLatin1Char('\n')), clip::kPopupPreviewLines - 1);
    EXPECT_TRUE(preview.startsWith(QStringLiteral("line 0\nline 1\n")));
    EXPECT_TRUE(preview.endsWith(QStringLiteral("line 11")));
    // A single line of 16 MiB is not bounded by the line count, so a second limit of 16,384
    // characters applies.
    EXPECT_EQ(clip::popupPreview(QByteArray(1 << 24, 'x')).size(), 16 * 1024);
}

TEST(PopupPlacement, StaysInsideTheUsableAreaOfThePointersScreen) {
    struct Case {
        QPoint pointer;
        QRect place;
    };
    // A second screen right of the first, its top 30 pixels a panel.
    const QRect usable(1920, 30, 1280, 994);
    const QSize size(400, 300);
    for (const Case& c : {
             Case{{2000, 100}, {2000, 100, 400, 300}},   // room enough
             Case{{3150, 100}, {2800, 100, 400, 300}},   // at the right edge
             Case{{2000, 1000}, {2000, 724, 400, 300}},  // at the bottom
             Case{{3199, 1023}, {2800, 724, 400, 300}},  // in the corner
             Case{{1930, 5}, {1930, 30, 400, 300}},      // over the panel
         }) {
        EXPECT_EQ(clip::popupPlace(c.pointer, size, usable), c.place) << c.pointer.x();
    }
    // A pop-up larger than the area is shrunk to it, as moving it alone could not make it fit.
    EXPECT_EQ(clip::popupPlace({0, 0}, {900, 900}, {0, 0, 800, 600}), QRect(0, 0, 800, 600));
}

}  // namespace
