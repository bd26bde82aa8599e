/*
 * Drives the clip history and the watcher that decides whether a clipboard text is new. The
 * history tests fill buffers, capture texts and follow how they move down, how the clip count
 * restarts and how stamps and character counts travel with them. The watcher tests follow the
 * round of a capture: a read is taken, compared with buffer 0, and if it differs its bytes are
 * captured into the history. That comparison is the state the two share, so a capture or an edit
 * of buffer 0 changes the watcher's next answer.
 */
#include "clip/ClipHistory.h"

#include <gmock/gmock.h>

#include "clip/ClipWatcher.h"
#include "clip/TextCount.h"
#include "platform/Utf8Text.h"

namespace {

using clip::ClipHistory;

// The stamp ends in a line break, so it stands as a line of its own above the text it is put
// before.
QString stamp() {
    return QStringLiteral("12-21-1994 14:05:09\n");
}

// Setting a buffer is not counted as a clip, so the count is 1 after the capture. The false result
// means that the count did not restart.
TEST(ClipHistory, FirstCaptureMovesTheStartTextToBufferOne) {
    ClipHistory history;
    history.setBuffer(0, QStringLiteral("start"));
    EXPECT_FALSE(history.CaptureClip(QByteArray("abc"), QString()));
    EXPECT_EQ(history.text(0), QStringLiteral("abc"));
    EXPECT_EQ(history.text(1), QStringLiteral("start"));
    EXPECT_EQ(history.text(2), QString());
    EXPECT_EQ(history.clipCount(), 1);
}

// The stamp given along with "new" goes to "old", the text being pushed out of buffer 0. The
// second capture passes no stamp, so "new" moves to buffer 1 bare, and "old" carries its stamp on
// to buffer 2.
TEST(ClipHistory, AnnotationStampsTheTextThatLeftBufferZero) {
    ClipHistory history;
    history.setBuffer(0, QStringLiteral("old"));
    history.CaptureClip(QByteArray("new"), stamp());
    history.CaptureClip(QByteArray("newer"), QString());
    EXPECT_EQ(history.text(0), QStringLiteral("newer"));
    EXPECT_EQ(history.text(1), QStringLiteral("new"));
    EXPECT_EQ(history.text(2), QStringLiteral("12-21-1994 14:05:09\nold"));
}

// The count limits how far a capture pushes texts down. Sixteen captures bring it to 16; the next
// still moves everything, reports the restart by returning true and leaves the count at 0.
TEST(ClipHistory, SeventeenthCaptureRestartsAndTheNextOverwritesBufferOne) {
    ClipHistory history;
    history.setBuffer(0, QStringLiteral("c0"));
    for (int i = 1; i <= 16; ++i) {
        EXPECT_FALSE(history.CaptureClip(QStringLiteral("c%1").arg(i).toUtf8(), QString())) << i;
    }
    EXPECT_TRUE(history.CaptureClip(QByteArray("c17"), QString()));
    EXPECT_EQ(history.clipCount(), 0);
    // The 18 buffers now hold c17 down to c0: buffer 0 has 17 - 0, buffer 17 has 17 - 17.
    for (int n = 0; n < ClipHistory::historyLimit; ++n) {
        EXPECT_EQ(history.text(n), QStringLiteral("c%1").arg(17 - n)) << n;
    }

    // From a count of 0 just buffer 0 moves, into buffer 1, whose c16 is lost. Buffers 2 to 17
    // keep their texts.
    history.CaptureClip(QByteArray("c18"), stamp());
    EXPECT_EQ(history.clipCount(), 1);
    EXPECT_EQ(history.text(0), QStringLiteral("c18"));
    EXPECT_EQ(history.text(1), stamp() + QStringLiteral("c17"));
    EXPECT_EQ(history.text(2), QStringLiteral("c15"));  // c16 was replaced, older ones stay
    EXPECT_EQ(history.text(17), QStringLiteral("c0"));
}

TEST(ClipHistory, ABufferBroughtBackMovesToTheTopAndNothingElseChanges) {
    struct Case {
        int from;
        QStringList order;  // buffers 0 to 5, then 16 and 17
    };
    const QStringList b{"b0", "b1", "b2", "b3", "b4", "b5", "b16", "b17"};
    // From 5, buffers 0 to 4 each move down one place and 6 onwards stay. From 17 all the others
    // move, so the last two places show b15 and b16. From 0 the order stays as it was.
    for (const Case& c : {
             Case{0, b},
             Case{5, {"b5", "b0", "b1", "b2", "b3", "b4", "b16", "b17"}},
             Case{17, {"b17", "b0", "b1", "b2", "b3", "b4", "b15", "b16"}},
         }) {
        ClipHistory history;
        for (int n = 0; n < ClipHistory::historyLimit; ++n) {
            history.setBuffer(n, QStringLiteral("b%1").arg(n));
        }
        // The capture is there to make the count differ from 0, so that a move that reset it would
        // be noticed. It overwrites buffer 1, which the next line puts right.
        history.CaptureClip("b0", QString());  // a count of 1, buffer 1 a copy of the old 0
        history.setBuffer(1, QStringLiteral("b1"));
        for (int n = 0; n < ClipHistory::historyLimit; ++n) {
            (void)history.characterCount(n);  // counted before, so the counts move with the texts
        }
        // The limit to 17 keeps the index in range when the last buffer is brought back; that
        // value is then not compared.
        const quint64 revisionBelow = history.revision(std::min(c.from + 1, 17));
        history.bringToTop(c.from);
        QStringList order;
        for (int n : {0, 1, 2, 3, 4, 5, 16, 17}) {
            order << history.text(n);
        }
        EXPECT_EQ(order, c.order) << c.from;
        EXPECT_EQ(history.clipCount(), 1) << c.from;
        // A cached count left behind at its old place would show here, since "b5" has two
        // characters and "b16" three. The texts are ASCII, so the string size equals the character
        // count.
        for (int n = 0; n < ClipHistory::historyLimit; ++n) {
            EXPECT_EQ(history.characterCount(n), history.text(n).size()) << c.from << " " << n;
        }
        if (c.from > 0 && c.from < 17) {
            EXPECT_EQ(history.revision(c.from + 1), revisionBelow) << "below it: unchanged";
        }
    }
}

TEST(ClipHistory, TextsOfAnnotationAndNumbers) {
    EXPECT_EQ(ClipHistory::annotation(QDateTime(QDate(1994, 12, 21), QTime(14, 5, 9))), stamp());
    EXPECT_EQ(ClipHistory::annotation(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6))),
              QStringLiteral("02-03-2001 04:05:06\n"));
    // Numbers from 0 up get a leading space where a negative one has its minus sign.
    EXPECT_EQ(ClipHistory::numberText(5), QStringLiteral(" 5"));
    EXPECT_EQ(ClipHistory::numberText(0), QStringLiteral(" 0"));
    EXPECT_EQ(ClipHistory::numberText(-3), QStringLiteral("-3"));

    // Lengths are written out in full up to 999,999,999. From 1,000,000,000 they are given in G
    // with one decimal, so 1,249,000,000 becomes 1.2.
    const std::pair<qint64, const char*> lengths[] = {
        {0, " 0 Chars."},
        {209'715'200, " 209715200 Chars."},
        {999'999'999, " 999999999 Chars."},
        {1'000'000'000, " 1.0 G Chars."},
        {1'249'000'000, " 1.2 G Chars."},
    };
    for (const auto& [n, text] : lengths) {
        EXPECT_EQ(ClipHistory::lengthText(n), QString::fromLatin1(text)) << n;
    }
}

TEST(ClipHistory, CountsCharactersAsCodePoints) {
    // The emoji takes two UTF-16 units but counts once, while an e with a separate combining
    // accent counts as two, and CR LF as two. The literals are split after some escapes because a
    // following b or c would be read as another hex digit. The long text adds up as
    // 2+1+4+1+2+1+7+1 = 19.
    const std::pair<const char*, qsizetype> cases[] = {
        {"", 0},
        {"abc", 3},
        {"a\xF0\x9F\x98\x80"
         "b",
         3},
        {"\xC3\xA9t\xC3\xA9", 3},
        {"e\xCC\x81", 2},
        {"one\r\ntwo", 8},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 2},
        // Long enough to be counted in words, with characters across the words' edges.
        {"ab\xC3\xA9"
         "cdef\xF0\x9F\x98\x80gh\xE2\x9C\x93ijklmno\xC3\xA9",
         19},
    };
    ClipHistory history;
    for (const auto& [utf8, count] : cases) {
        EXPECT_EQ(clip::characterCount(QString::fromUtf8(utf8)), count) << utf8;
        // The same buffer is reused for each text, so a count kept from the previous text would
        // fail here.
        history.setBuffer(3, QString::fromUtf8(utf8));
        EXPECT_EQ(history.characterCount(3), count) << utf8;
    }
    // A lone surrogate is one character.
    EXPECT_EQ(clip::characterCount(QString(QChar(0xD800)) + QLatin1Char('x')), 2);
}

using Kind = platform::ClipRead::Kind;

// A clipboard without text is told by its kind, so empty bytes become NoText and not an empty
// Text.
platform::ClipRead textRead(const QByteArray& utf8) {
    return {1, utf8.isEmpty() ? Kind::NoText : Kind::Text, utf8};
}

struct ClipboardBytes {
    const char* name;
    QByteArray received;
    QByteArray held;  ///< what buffer 0 holds after the capture
};

// Besides the bytes held, this checks that they survive decoding and encoding again, which matters
// because boxes and searches may ask for either form. The NUL case gives its length explicitly,
// since the literal would otherwise end at the first NUL.
TEST(ClipWatcher, TextsPassThroughABufferUnchanged) {
    const ClipboardBytes cases[] = {
        {"emoji", "a\xF0\x9F\x98\x80z", "a\xF0\x9F\x98\x80z"},
        {"CR LF and lone CR", "one\r\ntwo\rthree", "one\r\ntwo\rthree"},
        {"NUL characters", QByteArray("a\0b\0", 4), QByteArray("a\0b\0", 4)},
        // Converted once as the clipboard read always did: each bad sequence becomes U+FFFD.
        {"invalid bytes", "a\xFF\xC3(\xED\xA0\x80z",
         QString::fromUtf8("a\xFF\xC3(\xED\xA0\x80z").toUtf8()},
        {"leading byte order mark", "\xEF\xBB\xBFmarked", "marked"},
    };
    for (const ClipboardBytes& c : cases) {
        ClipHistory history;
        clip::ClipWatcher watcher;
        watcher.take(textRead(platform::heldUtf8(c.received)));
        // The rest of the round makes sense just when the text counts as new, so a failure stops
        // the test here.
        ASSERT_TRUE(watcher.hasNewText(history)) << c.name;
        history.CaptureClip(watcher.lastClipText(), QString());
        EXPECT_EQ(history.bytes(0), c.held) << c.name;
        EXPECT_EQ(history.text(0).toUtf8(), c.held) << c.name;  // decoding loses nothing
        EXPECT_EQ(history.characterCount(0), clip::characterCount(history.text(0))) << c.name;
        // The same bytes sent again, or the text as held offered back, are no new clip.
        watcher.take(textRead(platform::heldUtf8(c.received)));
        EXPECT_FALSE(watcher.hasNewText(history)) << c.name;
        // For invalid bytes and the byte order mark, the held text differs from what was received;
        // putting it back on the clipboard must still compare equal to buffer 0.
        watcher.take(textRead(platform::heldUtf8(history.text(0).toUtf8())));
        EXPECT_FALSE(watcher.hasNewText(history)) << c.name;
    }
}

TEST(ClipWatcher, ValidTextIsHeldWithoutACopy) {
    QByteArray received(1000, 'x');
    const char* const data = received.constData();
    // An equal data pointer proves that the moved array was passed through and not rebuilt.
    // Latin-1 text has to be converted: the byte E9 becomes the two bytes C3 A9.
    EXPECT_EQ(platform::heldUtf8(std::move(received)).constData(), data);
    EXPECT_EQ(platform::utf8FromLatin1("caf\xE9"), QByteArray("caf\xC3\xA9"));
}

TEST(ClipWatcher, CapturesEachNewTextOnce) {
    ClipHistory history;
    clip::ClipWatcher watcher;
    history.setBuffer(0, QStringLiteral("start"));
    // Priming sets the last text to what buffer 0 already holds, so the start text gives no clip.
    watcher.prime("start");
    EXPECT_FALSE(watcher.hasNewText(history));

    watcher.take(textRead("abc"));
    ASSERT_TRUE(watcher.hasNewText(history));
    history.CaptureClip(watcher.lastClipText(), QString());
    // Asking again changes nothing: after the capture the last text and buffer 0 are equal, and
    // they stay so until one of them changes.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(watcher.hasNewText(history));
    }

    watcher.take(textRead("abc"));  // the same text copied again
    EXPECT_FALSE(watcher.hasNewText(history));
}

// New means different from buffer 0, not recently read. Editing buffer 0 therefore makes the old
// clipboard text "x" count as new although no read came in between.
TEST(ClipWatcher, EditedBufferZeroCountsAsADifferenceAndEmptyClipboardToo) {
    ClipHistory history;
    clip::ClipWatcher watcher;
    history.setBuffer(0, QStringLiteral("x"));
    watcher.prime("x");
    history.setBuffer(0, QStringLiteral("edited"));
    EXPECT_TRUE(watcher.hasNewText(history));
    EXPECT_EQ(watcher.lastClipText(), QByteArray("x"));

    history.setBuffer(0, QStringLiteral("x"));
    // The empty read replaces "x" as the last text, and that differs from buffer 0. The watcher
    // itself does not hold back empty texts, so a caller that wants none has to do so.
    watcher.take(textRead({}));  // another program emptied the clipboard
    EXPECT_TRUE(watcher.hasNewText(history));
    EXPECT_EQ(watcher.lastClipText(), QByteArray());
}

TEST(ClipWatcher, ReadsThatTellNothingLeaveTheLastTextStanding) {
    for (const Kind kind : {Kind::Secret, Kind::Unanswered, Kind::OwnerGone, Kind::TooLarge}) {
        ClipHistory history;
        clip::ClipWatcher watcher;
        history.setBuffer(0, QStringLiteral("kept"));
        watcher.prime("kept");
        // The read carries bytes on purpose: for these kinds the watcher must ignore them and keep
        // "kept" as its last text.
        watcher.take({2, kind, "hunter2"});
        EXPECT_FALSE(watcher.hasNewText(history)) << int(kind);
        EXPECT_EQ(watcher.lastClipText(), QByteArray("kept")) << int(kind);
    }
}

}  // namespace
