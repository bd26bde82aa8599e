#include "clip/ClipHistory.h"

#include <gmock/gmock.h>

#include "clip/ClipWatcher.h"
#include "clip/TextCount.h"

namespace {

using clip::ClipHistory;

QString stamp() {
    return QStringLiteral("12-21-1994 14:05:09\n");
}

TEST(ClipHistory, FirstCaptureMovesTheStartTextToBufferOne) {
    ClipHistory history;
    history.setBuffer(0, QStringLiteral("start"));
    EXPECT_FALSE(history.CaptureClip(QStringLiteral("abc"), QString()));
    EXPECT_EQ(history.buffer(0), QStringLiteral("abc"));
    EXPECT_EQ(history.buffer(1), QStringLiteral("start"));
    EXPECT_EQ(history.buffer(2), QString());
    EXPECT_EQ(history.clipCount(), 1);
}

TEST(ClipHistory, AnnotationStampsTheTextThatLeftBufferZero) {
    ClipHistory history;
    history.setBuffer(0, QStringLiteral("old"));
    history.CaptureClip(QStringLiteral("new"), stamp());
    history.CaptureClip(QStringLiteral("newer"), QString());
    EXPECT_EQ(history.buffer(0), QStringLiteral("newer"));
    EXPECT_EQ(history.buffer(1), QStringLiteral("new"));
    EXPECT_EQ(history.buffer(2), QStringLiteral("12-21-1994 14:05:09\nold"));
}

TEST(ClipHistory, SeventeenthCaptureRestartsAndTheNextOverwritesBufferOne) {
    ClipHistory history;
    history.setBuffer(0, QStringLiteral("c0"));
    for (int i = 1; i <= 16; ++i) {
        EXPECT_FALSE(history.CaptureClip(QStringLiteral("c%1").arg(i), QString())) << i;
    }
    EXPECT_TRUE(history.CaptureClip(QStringLiteral("c17"), QString()));
    EXPECT_EQ(history.clipCount(), 0);
    for (int n = 0; n < ClipHistory::historyLimit; ++n) {
        EXPECT_EQ(history.buffer(n), QStringLiteral("c%1").arg(17 - n)) << n;
    }

    history.CaptureClip(QStringLiteral("c18"), stamp());
    EXPECT_EQ(history.clipCount(), 1);
    EXPECT_EQ(history.buffer(0), QStringLiteral("c18"));
    EXPECT_EQ(history.buffer(1), stamp() + QStringLiteral("c17"));
    EXPECT_EQ(history.buffer(2), QStringLiteral("c15"));  // c16 was replaced, older ones stay
    EXPECT_EQ(history.buffer(17), QStringLiteral("c0"));
}

TEST(ClipHistory, TextsOfAnnotationAndNumbers) {
    EXPECT_EQ(ClipHistory::annotation(QDateTime(QDate(1994, 12, 21), QTime(14, 5, 9))), stamp());
    EXPECT_EQ(ClipHistory::annotation(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6))),
              QStringLiteral("02-03-2001 04:05:06\n"));
    EXPECT_EQ(ClipHistory::numberText(5), QStringLiteral(" 5"));
    EXPECT_EQ(ClipHistory::numberText(0), QStringLiteral(" 0"));
    EXPECT_EQ(ClipHistory::numberText(-3), QStringLiteral("-3"));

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
    };
    ClipHistory history;
    for (const auto& [utf8, count] : cases) {
        EXPECT_EQ(clip::characterCount(QString::fromUtf8(utf8)), count) << utf8;
        history.setBuffer(3, QString::fromUtf8(utf8));
        EXPECT_EQ(history.characterCount(3), count) << utf8;
    }
    // A lone surrogate is one character.
    EXPECT_EQ(clip::characterCount(QString(QChar(0xD800)) + QLatin1Char('x')), 2);
}

using Kind = platform::ClipRead::Kind;

platform::ClipRead textRead(const QString& text) {
    return {1, text.isEmpty() ? Kind::NoText : Kind::Text, text};
}

TEST(ClipWatcher, CapturesEachNewTextOnce) {
    ClipHistory history;
    clip::ClipWatcher watcher;
    history.setBuffer(0, QStringLiteral("start"));
    watcher.prime(QStringLiteral("start"));
    EXPECT_FALSE(watcher.poll(history));

    watcher.take(textRead(QStringLiteral("abc")));
    ASSERT_TRUE(watcher.poll(history));
    history.CaptureClip(watcher.lastClipText(), QString());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(watcher.poll(history));
    }

    watcher.take(textRead(QStringLiteral("abc")));  // the same text copied again
    EXPECT_FALSE(watcher.poll(history));
}

TEST(ClipWatcher, EditedBufferZeroCountsAsADifferenceAndEmptyClipboardToo) {
    ClipHistory history;
    clip::ClipWatcher watcher;
    history.setBuffer(0, QStringLiteral("x"));
    watcher.prime(QStringLiteral("x"));
    history.setBuffer(0, QStringLiteral("edited"));
    EXPECT_TRUE(watcher.poll(history));
    EXPECT_EQ(watcher.lastClipText(), QStringLiteral("x"));

    history.setBuffer(0, QStringLiteral("x"));
    watcher.take(textRead(QString()));  // another program emptied the clipboard
    EXPECT_TRUE(watcher.poll(history));
    EXPECT_EQ(watcher.lastClipText(), QString());
}

TEST(ClipWatcher, ReadsThatTellNothingLeaveTheLastTextStanding) {
    for (const Kind kind : {Kind::Secret, Kind::Unanswered, Kind::OwnerGone}) {
        ClipHistory history;
        clip::ClipWatcher watcher;
        history.setBuffer(0, QStringLiteral("kept"));
        watcher.prime(QStringLiteral("kept"));
        watcher.take({2, kind, QStringLiteral("hunter2")});
        EXPECT_FALSE(watcher.poll(history)) << int(kind);
        EXPECT_EQ(watcher.lastClipText(), QStringLiteral("kept")) << int(kind);
    }
}

}  // namespace
