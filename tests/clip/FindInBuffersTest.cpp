/*
 * Tests the search through a snapshot of all buffers, apart from any window. It goes from a start
 * buffer to the last one, wraps to the beginning and ends back at the start, and reports buffer,
 * byte offset and byte length in the UTF-8 text. Feeding a match through `findStartAfter` gives
 * the place for the next search. A last step, turning text offsets into box positions, is checked
 * on its own.
 */
#include <gmock/gmock.h>

#include "clip/FindInBuffers.h"

namespace {

using clip::FindMatch;
using clip::FindSnapshot;

// 1,048,576 bytes. It places the texts of buffer 6 around a boundary, so it has to agree with the
// slice length of the search for those cases to test it.
constexpr qsizetype kSlice = qsizetype(1) << 20;

/// A fixed history: some buffers empty, one spanning several of the search's slices.
FindSnapshot history() {
    // Buffers not set below stay empty and must be passed over. In buffer 6 "seam" begins at
    // kSlice - 2, "tail" at 3 * kSlice + 2 and its "alpha" five bytes later.
    FindSnapshot snapshot;
    auto& b = snapshot.texts;
    b[0] = (QStringLiteral("alpha one")).toUtf8();
    b[1] = (QStringLiteral("Beta two")).toUtf8();
    b[3] = (QStringLiteral("gamma ALPHA")).toUtf8();
    // Ä takes two bytes, so "mit" begins at byte 7, not at character 6.
    b[4] = (QStringLiteral("Ärger mit dem Straßenbau")).toUtf8();
    // "seam" straddles the first slice boundary; "tail" lies in the third slice.
    b[6] = (QString(kSlice - 2, QLatin1Char('x')) + QStringLiteral("seam") +
            QString(kSlice * 2, QLatin1Char('y')) + QStringLiteral("tail alpha"))
               .toUtf8();
    b[9] = (QStringLiteral("line\r\nTAIL")).toUtf8();
    b[17] = (QStringLiteral("last alpha")).toUtf8();
    return snapshot;
}

struct FindCase {
    const char* label;
    const char* needle;
    int first;
    std::optional<FindMatch> expected;
};

class FindInBuffersTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindInBuffersTest, FindsTheFirstMatchInSearchOrder) {
    // Built once and shared by the cases, since buffer 6 alone takes over three megabytes. It is
    // const, so no case can affect another.
    static const FindSnapshot snapshot = history();
    const FindCase& c = GetParam();
    const QString needle = QString::fromUtf8(c.needle);
    EXPECT_EQ(clip::findInBuffers(snapshot, needle, c.first), c.expected);
    // The optional arguments may change how the search runs but not which match it returns.
    EXPECT_EQ(clip::findInBuffers(snapshot, needle, c.first, nullptr, 1), c.expected);
}

// Starting at buffer 2, "beta" is reached after 17 and 0, in buffer 1. The length is that of the
// matched text, not of the needle: the long s takes two bytes, yet the match on "seam" is 4 long.
INSTANTIATE_TEST_SUITE_P(
    Table, FindInBuffersTest,
    testing::Values(
        FindCase{"FirstMatchFromBufferZero", "alpha", 0, FindMatch{0, 0, 5}},
        FindCase{"NextMatchIgnoresCase", "alpha", 1, FindMatch{3, 6, 5}},
        FindCase{"LaterSliceOfAHugeBuffer", "alpha", 4, FindMatch{6, kSlice * 3 + 2 + 5, 5}},
        FindCase{"LastBuffer", "alpha", 7, FindMatch{17, 5, 5}},
        FindCase{"WrapsToTheBeginning", "beta", 2, FindMatch{1, 0, 4}},
        FindCase{"WrapsOnceBackToTheStart", "two", 1, FindMatch{1, 5, 3}},
        FindCase{"AcrossASliceBoundary", "SEAM", 5, FindMatch{6, kSlice - 2, 4}},
        FindCase{"HugeBufferBeforeALaterSmallOne", "tail", 5, FindMatch{6, kSlice * 3 + 2, 4}},
        FindCase{"CaseOfNonAscii", "ärger MIT", 0, FindMatch{4, 0, 10}},  // bytes: Ä takes two
        FindCase{"AsciiInNonAsciiText", "MIT dem str", 0, FindMatch{4, 7, 11}},
        FindCase{"LongSFoldsToS", "\u017Feam", 5, FindMatch{6, kSlice - 2, 4}},
        FindCase{"NoMatch", "zebra", 0, std::nullopt}, FindCase{"EmptyText", "", 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FindInBuffers, FindNextTakesLaterMatchesInTheSameBufferFirstAndWraps) {
    FindSnapshot snapshot;
    snapshot.texts[2] = "two lines\nsecond line";
    snapshot.texts[5] = "line five";
    snapshot.texts[17] = "a line, another line";
    // Buffer 2 has its second "line" at 17: nine characters, a line break, then "second ". The
    // last entry repeats the first, which shows the wrap.
    const FindMatch expected[] = {{2, 4, 4},  {2, 17, 4},  {5, 0, 4},
                                  {17, 2, 4}, {17, 16, 4}, {2, 4, 4}};
    std::optional<FindMatch> current;
    for (const FindMatch& want : expected) {
        // With no match yet, the search starts at the beginning; after that, each result sets the
        // start of the next search.
        current =
            clip::findInBuffers(snapshot, QStringLiteral("LINE"), clip::findStartAfter(current));
        EXPECT_EQ(current, want);
    }
    // A buffer's only match is found again once the search has gone round.
    snapshot = FindSnapshot();
    snapshot.texts[3] = "one match";
    // Offset 9 is the end of "one match", so nothing is left there and the match at 4 is reached
    // just by going all the way round.
    EXPECT_EQ(clip::findInBuffers(snapshot, QStringLiteral("match"), {3, 9}), (FindMatch{3, 4, 5}));
}

TEST(FindInBuffers, ACancelledSearchFindsNothing) {
    const std::atomic<bool> cancelled{true};
    // The flag is set before the search begins, and "alpha" stands at the very start of buffer 0,
    // so finding nothing can come just from the cancelling.
    EXPECT_EQ(clip::findInBuffers(history(), QStringLiteral("alpha"), 0, &cancelled), std::nullopt);
}

// The box holds CR LF as one break, so positions after it are one less than in the text: "d" is at
// index 7 but at box position 6. A lone CR or LF shifts nothing.
TEST(FindInBuffers, BoxPositionsCountCrLfAsOneBreak) {
    const QString text = QStringLiteral("a\r\nb\rc\nd");
    EXPECT_EQ(clip::documentPosition(text, 0), 0);
    EXPECT_EQ(clip::documentPosition(text, 3), 2);  // "b" after CR LF
    EXPECT_EQ(clip::documentPosition(text, 5), 4);  // "c" after a lone CR
    EXPECT_EQ(clip::documentPosition(text, 7), 6);  // "d" after LF
}

}  // namespace
