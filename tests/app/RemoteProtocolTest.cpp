/*
 * Checks the text protocol between the command line and the running copy without a socket.
 * Requests go through parseRequest() and back from requestLine(); replies run from ReplyWriter to
 * ReplyReader, cut into pieces of many sizes, or are written by hand to be broken in a certain
 * place. A reply is a status line, then chunks that each carry their length, then a zero that ends
 * it, so a reader can tell a whole reply from one cut off.
 */
#include "app/RemoteProtocol.h"

#include <gmock/gmock.h>

namespace {

using namespace app::remote;
using Status = ParsedRequest::Status;

TEST(RemoteRequest, GoodAndBadRequests) {
    struct Case {
        const char* bytes;
        Status status;
        Request request;
    };
    const Case cases[] = {
        {"pastoro/1 list\n", Status::Ready, {Command::List, 0}},
        {"pastoro/1 read 0\n", Status::Ready, {Command::Read, 0}},
        {"pastoro/1 read 17\n", Status::Ready, {Command::Read, 17}},
        {"pastoro/1 copy 05\n", Status::Ready, {Command::Copy, 5}},
        {"pastoro/1 show\n", Status::Ready, {Command::Show, 0}},
        {"pastoro/1 quit\nanything after", Status::Ready, {Command::Quit, 0}},
        {"", Status::Incomplete, {}},
        {"pastoro/1 read 1", Status::Incomplete, {}},
        {"pastoro/1 read 18\n", Status::NotABuffer, {}},
        {"pastoro/1 read 123456789012345678901234567890\n", Status::NotABuffer, {}},
        {"pastoro/2 list\n", Status::OtherVersion, {}},
        {"\n", Status::Malformed, {}},
        {"pastoro/1\n", Status::Malformed, {}},
        {"pastoro/1 LIST\n", Status::Malformed, {}},
        {"pastoro/1 list\r\n", Status::Malformed, {}},
        {"pastoro/1  list\n", Status::Malformed, {}},
        {"pastoro/1 list 3\n", Status::Malformed, {}},
        {"pastoro/1 read\n", Status::Malformed, {}},
        {"pastoro/1 read -1\n", Status::Malformed, {}},
        {"pastoro/1 read +1\n", Status::Malformed, {}},
        {"pastoro/1 read 1 2\n", Status::Malformed, {}},
        {"pastoro/1 read 1x\n", Status::Malformed, {}},
        {"GET / HTTP/1.0\n", Status::Malformed, {}},
    };
    for (const Case& c : cases) {
        const ParsedRequest parsed = parseRequest(QByteArrayView(c.bytes));
        EXPECT_EQ(parsed.status, c.status) << c.bytes;
        // The parsed request is compared only here; for the other statuses the table gives no
        // request to expect.
        if (c.status == Status::Ready) {
            EXPECT_EQ(parsed.request, c.request) << c.bytes;
        }
    }
}

TEST(RemoteRequest, EveryRequestLineReadsBackAndTheSizeIsLimited) {
    for (const Command command :
         {Command::List, Command::Read, Command::Copy, Command::Show, Command::Quit}) {
        // 17 is the highest buffer number the parser takes. A command without a buffer has to read
        // back as 0.
        const Request request{command, takesBuffer(command) ? 17 : 0};
        const ParsedRequest parsed = parseRequest(requestLine(request));
        EXPECT_EQ(parsed.status, Status::Ready) << requestLine(request).constData();
        EXPECT_EQ(parsed.request, request);
    }
    // Without a line end a client may not keep the server waiting for more than the limit.
    EXPECT_EQ(parseRequest(QByteArray(kMaxRequestBytes - 1, 'a')).status, Status::Incomplete);
    // One byte more than above turns waiting into refusal: at the limit the line can no longer
    // become a good one.
    EXPECT_EQ(parseRequest(QByteArray(kMaxRequestBytes, 'a')).status, Status::Malformed);
    // As a number this is 1, and leading zeros are accepted ("copy 05" is 5), so only the length
    // can make it malformed.
    const QByteArray padded = "pastoro/1 read " + QByteArray(kMaxRequestBytes, '0') + "1\n";
    EXPECT_EQ(parseRequest(padded).status, Status::Malformed);
}

/// Everything a writer produces for `text`, fed to a reader in pieces of `step` bytes.
struct RoundTrip {
    QByteArray wire;
    QByteArray received;
    ReplyReader::Status status;
    bool charactersWhole = true;  ///< no chunk splits a character
    bool sizesForetold = true;    ///< each piece as long as nextSize() said
};
// Writes the whole reply first and then feeds it in steps that ignore the writer's pieces, so the
// reader meets cuts inside status lines, lengths and characters alike.
RoundTrip roundTrip(const QString& text, qsizetype chunkBytes, qsizetype step) {
    RoundTrip result;
    ReplyWriter writer(text.toUtf8(), chunkBytes);
    while (!writer.atEnd()) {
        // Asked before next(), which moves the writer on to the following piece.
        const qsizetype foretold = writer.nextSize();
        const QByteArray piece = writer.next();
        // One wrong piece turns the flag false for good; later good ones cannot hide it.
        result.sizesForetold &= piece.size() == foretold;
        const QByteArray chunk = piece.sliced(piece.indexOf('\n') + 1);
        // Decoding puts a replacement character where a character was cut, so the bytes would
        // differ after encoding again.
        result.charactersWhole &= QString::fromUtf8(chunk).toUtf8() == chunk;
        result.wire += piece;
    }
    ReplyReader reader([&](QByteArrayView bytes) { result.received += bytes; });
    // The last step may be shorter: an empty text makes 15 bytes on the wire, so a step of 2 gives
    // seven feeds of two bytes and one of a single byte.
    for (qsizetype at = 0; at < result.wire.size(); at += step) {
        reader.feed(
            QByteArrayView(result.wire).sliced(at, std::min(step, result.wire.size() - at)));
    }
    result.status = reader.status();
    return result;
}

TEST(RemoteReply, TextsArriveWholeHoweverTheyAreCutUp) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    const QString texts[] = {
        QString(),
        QStringLiteral("a"),
        QStringLiteral("line one\r\nline two\ttab\n") + emoji,
        // Four-byte characters that straddle every chunk boundary.
        QStringLiteral("x") + emoji.repeated(50),
        QString(3000, QChar(0x00E9)) + QString(10, QChar('\n')),
    };
    for (const QString& text : texts) {
        // Four bytes is the longest UTF-8 character. At that size "x" and the emoji after it make
        // five bytes, so a cut after the fourth would split the emoji.
        for (const qsizetype chunkBytes : {4, 5, 6, 7, 1024}) {
            for (const qsizetype step : {1, 2, 5, 4096}) {
                const RoundTrip trip = roundTrip(text, chunkBytes, step);
                EXPECT_EQ(trip.status, ReplyReader::Status::Done);
                EXPECT_EQ(trip.received, text.toUtf8()) << chunkBytes << " " << step;
                EXPECT_TRUE(trip.charactersWhole) << chunkBytes;
                EXPECT_TRUE(trip.sizesForetold) << chunkBytes;
            }
        }
    }
    // An empty text has no chunk at all, only the zero that ends the reply.
    EXPECT_EQ(roundTrip(QString(), 8, 100).wire, "pastoro/1 ok\n0\n");
}

TEST(RemoteReply, CutOffOrForeignRepliesAreNotTakenForWhole) {
    struct Case {
        const char* bytes;
        ReplyReader::Status status;
        const char* text;
    };
    using S = ReplyReader::Status;
    // The text is what the sink has received even when the reply is not whole: "ab" of a
    // three-byte chunk is passed on at once, and "abc" without the closing zero is still Pending.
    // Only Done tells that nothing is missing. A length with a leading zero, a sign or no digits
    // breaks the reply, as do bytes after its end.
    const Case cases[] = {
        {"pastoro/1 ok\n3\nabc0\n", S::Done, "abc"},
        {"pastoro/1 ok\n3\nabc", S::Pending, "abc"},
        {"pastoro/1 ok\n3\nab", S::Pending, "ab"},
        {"pastoro/1 ok\n", S::Pending, ""},
        {"pastoro/1 ok\n0\nextra", S::Broken, ""},
        {"pastoro/1 ok\n03\nabc0\n", S::Broken, ""},
        {"pastoro/1 ok\n-3\n", S::Broken, ""},
        {"pastoro/1 ok\n1048577\n", S::Broken, ""},
        {"pastoro/1 ok\n99999999999999999999\n", S::Broken, ""},
        {"pastoro/1 ok\n\n", S::Broken, ""},
        {"pastoro/2 ok\n0\n", S::Broken, ""},
        {"HTTP/1.0 200 OK\n", S::Broken, ""},
        {"pastoro/1 error range\n", S::Error, ""},
        {"pastoro/1 error refused\nmore", S::Broken, ""},
    };
    for (const Case& c : cases) {
        QByteArray received;
        ReplyReader reader([&](QByteArrayView bytes) { received += bytes; });
        reader.feed(QByteArrayView(c.bytes));
        EXPECT_EQ(reader.status(), c.status) << c.bytes;
        EXPECT_EQ(received, QByteArray(c.text)) << c.bytes;
    }
    ReplyReader endless([](QByteArrayView) {});
    // A status line that does not end must break the reply; a reader that stayed Pending would go
    // on collecting bytes.
    endless.feed(QByteArray(1000, 'a'));
    EXPECT_EQ(endless.status(), S::Broken);
}

TEST(RemoteReply, ErrorKindsReadBack) {
    for (const ErrorKind kind :
         {ErrorKind::Malformed, ErrorKind::Version, ErrorKind::NotABuffer, ErrorKind::Refused,
          ErrorKind::Failed, ErrorKind::Busy, ErrorKind::Starting, ErrorKind::Empty}) {
        ReplyReader reader([](QByteArrayView) {});
        reader.feed(errorReply(kind));
        EXPECT_EQ(reader.status(), ReplyReader::Status::Error);
        EXPECT_EQ(reader.error(), kind);
    }
    ReplyReader reader([](QByteArrayView) {});
    // A well-formed error line with an unfamiliar word still gives an error kind, so the caller
    // has something to report.
    reader.feed("pastoro/1 error bored\n");
    EXPECT_EQ(reader.error(), ErrorKind::Unknown);
}

TEST(RemoteList, ALinePerBufferWithItsLengthAndFirstLine) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        QString text;
        // Printed as it is passed in, not counted from the text: the case with blank lines first
        // passes 20 for a text of 17 characters.
        qsizetype length;
        QString line;
    };
    // Tabs separate the three fields, so a tab or an escape character inside the text becomes a
    // space. The text is cut after 60 characters: 60 x stay as they are, 61 become 60 and an
    // ellipsis.
    const Case cases[] = {
        {QString(), 0, QStringLiteral("3\t0\t\n")},
        {QStringLiteral("one\ntwo"), 7, QStringLiteral("3\t7\tone\n")},
        {QStringLiteral("one\r\ntwo"), 8, QStringLiteral("3\t8\tone\n")},
        // Blank lines first: the first line that holds something.
        {QStringLiteral("\n  \r\n\t\nthird\nmore"), 20, QStringLiteral("3\t20\tthird\n")},
        {QStringLiteral("\n\n"), 2, QStringLiteral("3\t2\t\n")},
        {QStringLiteral("a\tb\x1B[31mc"), 10, QStringLiteral("3\t10\ta b [31mc\n")},
        {QString(60, QChar('x')), 60, QStringLiteral("3\t60\t") + QString(60, QChar('x')) + "\n"},
        {QString(61, QChar('x')), 61,
         QStringLiteral("3\t61\t") + QString(60, QChar('x')) + QChar(0x2026) + "\n"},
        // Characters, not UTF-16 units: sixty emoji stay whole.
        {emoji.repeated(70), 70,
         QStringLiteral("3\t70\t") + emoji.repeated(60) + QChar(0x2026) + "\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listLine(3, c.length, c.text.toUtf8()), c.line) << c.text.toStdString();
    }
}

}  // namespace
