/*
 * Checks the byte-wise caseless search against Qt's own case-insensitive search on decoded text,
 * which serves as the reference. A needle first goes through `of`, which yields a searcher just
 * when the needle folds to ASCII, and `indexIn` then runs on UTF-8 bytes. The separate ASCII test
 * is tried with a single foreign byte at several places.
 */
#include <gmock/gmock.h>

#include "clip/CaselessAscii.h"

namespace {

using clip::CaselessAscii;

TEST(CaselessAscii, FindsWhatTheDecodedCaseInsensitiveSearchFinds) {
    // Matches at the edges of the blocks compared at once, in both cases, and near misses.
    QByteArray text(200, '.');
    // The replacements keep the length at 200. The first word covers 62 to 66, the second lacks
    // its last letter and so is a near miss for "zebra", and the third ends exactly on the last
    // byte.
    text.replace(62, 5, "ZeBrA");
    text.replace(128, 4, "zebr");
    text.replace(195, 5, "Zebra");
    const char* const needles[] = {"zebra", "ZEBRA", "a",    ".z",     "zebr.",    "a.....",
                                   "q",     "...",   "rA..", "Zebra.", "Zebra...."};
    // These starts cut into the words: 63 drops the first Z, so "zebra" is next found at 195, and
    // 196 leaves just "ebra", where it must not be found.
    for (const qsizetype from : {qsizetype(0), qsizetype(63), qsizetype(130), qsizetype(196)}) {
        const QByteArrayView part = QByteArrayView(text).sliced(from);
        for (const char* n : needles) {
            const QString needle = QString::fromLatin1(n);
            // Both results count from the start of the part, not of the whole text, and the text
            // is ASCII, so byte and character positions agree.
            EXPECT_EQ(CaselessAscii::of(needle)->indexIn(part),
                      QString::fromLatin1(part).indexOf(needle, 0, Qt::CaseInsensitive))
                << n << " from " << from;
        }
    }
}

// The needle is judged after folding, so a character outside ASCII can still qualify. An empty
// needle is turned down as well, and callers must check the result before searching with it.
TEST(CaselessAscii, TakesOnlyNeedlesThatFoldToAscii) {
    EXPECT_TRUE(CaselessAscii::of(QStringLiteral("Sign-off")));
    EXPECT_TRUE(CaselessAscii::of(QStringLiteral("\u212A")));  // Kelvin: k
    EXPECT_FALSE(CaselessAscii::of(QStringLiteral("caf\u00E9")));
    EXPECT_FALSE(CaselessAscii::of(QStringLiteral("\U0001F600")));
    EXPECT_FALSE(CaselessAscii::of(QString()));
    // The folded needle is a plain k, which matches the capital K at index 2.
    EXPECT_EQ(CaselessAscii::of(QStringLiteral("\u212A"))->indexIn("a K"), 2);
}

TEST(CaselessAscii, TellsAsciiFromOtherBytes) {
    QByteArray text(300, 'a');
    EXPECT_TRUE(clip::isAscii(text));
    // One foreign byte at the start, inside or at the very end must be enough. Each round changes
    // a fresh copy, so no byte from an earlier round can cause the answer.
    for (const qsizetype at : {qsizetype(0), qsizetype(70), qsizetype(299)}) {
        QByteArray other = text;
        other[at] = char(0xC3);
        EXPECT_FALSE(clip::isAscii(other)) << at;
    }
}

}  // namespace
