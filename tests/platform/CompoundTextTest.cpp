// COMPOUND_TEXT as owners that offer nothing else write it, and what cannot be decoded.
#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/CompoundText.h"

namespace {

struct Case {
    const char* name;
    QByteArray compound;
    QByteArray utf8;
};

class CompoundText : public testing::TestWithParam<Case> {};

TEST_P(CompoundText, DecodesToUtf8) {
    EXPECT_EQ(platform::utf8FromCompoundText(GetParam().compound), GetParam().utf8);
}

const QByteArray kReplacement("\xEF\xBF\xBD");

INSTANTIATE_TEST_SUITE_P(
    Cases, CompoundText,
    testing::Values(
        Case{"Ascii", "plain text\twith tab\n", "plain text\twith tab\n"},
        // Latin-1 on the right without any escape: the initial state.
        Case{"Latin1ByDefault",
             "Gr\xFC\xDF"
             "e",
             "Gr\xC3\xBC\xC3\x9F"
             "e"},
        Case{"Latin1Designated", "\x1B(B\x1B-Aa\xE9", "a\xC3\xA9"},
        Case{"Utf8Segment", "snow \x1B%G\xE2\x98\x83\x1B%@ and \xE9",
             "snow \xE2\x98\x83 and \xC3\xA9"},
        Case{"Utf8SegmentToTheEnd", "\x1B%G\xE2\x82\xAC", "\xE2\x82\xAC"},
        // ISO 8859-7 on the right: each character unknown, then Latin-1 again.
        Case{"OtherRightHalf", "\x1B-F\xE1\xE2\x1B-A\xE1",
             kReplacement + kReplacement + "\xC3\xA1"},
        // JIS X 0208 on the left: two bytes a character; ASCII again after ESC ( B.
        Case{"TwoByteSet", "\x1B$(B\x30\x21\x30\x22\x1B(Bok", kReplacement + kReplacement + "ok"},
        // A counted segment in a named encoding: skipped whole, whatever bytes it holds.
        Case{"ExtendedSegment", QByteArray("a\x1B%/1\x80\x85iso\x02z", 12) + "b",
             "a" + kReplacement + "b"},
        Case{"DirectionAndC1Dropped",
             "\x9B"
             "2]ab\x9B]\x85"
             "c",
             "abc"},
        Case{"CutShortEscape", "ab\x1B$(", "ab"},
        Case{"CutShortExtendedSegment", "ab\x1B%/1\x80", "ab"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
