// Pipe transfers of the Wayland clipboard: whole texts whatever the other side's pace, none
// past its most, and neither a silent, an endless nor a vanished other side holds the event
// loop or the program.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <atomic>
#include <memory>
#include <thread>

#include "platform/wayland/PipeReader.h"
#include "platform/wayland/PipeWriter.h"
#include "support/EndlessWriter.h"
#include "support/EventLoop.h"

namespace {

using platform::wayland::openTransferPipe;
using platform::wayland::PipeReader;
using platform::wayland::PipeWriter;
using namespace std::chrono_literals;
using support::runUntil;

// Makes a text of lowercase letters whose pattern shifts by one at each 4096-byte block, so a lost
// or doubled block changes the content. Byte 4095 is 'n' (28665 % 26 = 13) and byte 4096 is 'v'
// (28673 % 26 = 21), where plain steps of 7 would give 'u'.
QByteArray sampleText(qsizetype size) {
    QByteArray text(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        text[i] = char('a' + (i * 7 + i / 4096) % 26);
    }
    return text;
}

/// Writes `bytes` into `fd` in uneven pieces with pauses now and then, then closes it.
void trickle(int fd, QByteArray bytes) {
    QRandomGenerator random(42);
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype piece = std::min<qsizetype>(bytes.size() - at, random.bounded(1, 300000));
        const ssize_t done = ::write(fd, bytes.constData() + at, size_t(piece));
        if (done <= 0) {
            break;
        }
        at += done;
        if (random.bounded(8) == 0) {
            std::this_thread::sleep_for(3ms);
        }
    }
    ::close(fd);
}

/// Reads `fd` to its end slowly, in small pieces.
QByteArray readSlowly(int fd) {
    QByteArray got;
    char piece[16384];
    for (int turn = 0;; ++turn) {
        const ssize_t n = ::read(fd, piece, sizeof piece);
        if (n <= 0) {
            break;
        }
        got.append(piece, n);
        // Pauses on turns 0, 64, 128 and so on, so at most 1 MiB (64 x 16384) is read between two
        // pauses.
        if (turn % 64 == 0) {
            std::this_thread::sleep_for(2ms);
        }
    }
    ::close(fd);
    return got;
}

// Only holds the two descriptors: it has no destructor, so whoever is handed an end has to close
// it.
struct Pipe {
    int readEnd = -1;
    int writeEnd = -1;
    Pipe() { EXPECT_TRUE(openTransferPipe(readEnd, writeEnd)); }
};

struct ReadResult {
    bool done = false;
    PipeReader::Outcome outcome{};
    QByteArray data;
};

// Wires a reader to `result`, which must outlive it; the tests declare the result first, so it is
// destroyed last. The returned pointer is the only owner, and the raw pointer in the lambda stays
// valid because the connection goes with the reader.
std::unique_ptr<PipeReader> readInto(ReadResult& result, int fd, PipeReader::Want want,
                                     qsizetype most) {
    support::ensureCoreApplication();
    auto reader = std::make_unique<PipeReader>(fd, want, most);
    QObject::connect(reader.get(), &PipeReader::finished,
                     [&result, r = reader.get()](auto outcome) {
                         // Sets all three fields in one go, so a test that sees `done` also finds
                         // the outcome and the data.
                         result = {true, outcome, r->takeData()};
                     });
    return reader;
}

using Want = PipeReader::Want;
using Outcome = PipeReader::Outcome;

TEST(PipeReader, TakesATextWrittenInUnevenPiecesWhole) {
    const QByteArray text = sampleText(20 << 20);
    Pipe pipe;
    ReadResult result;
    auto reader = readInto(result, pipe.readEnd, Want::Whole, text.size());
    // The text is far larger than a pipe holds by default, so writing needs its own thread while
    // this one runs the event loop that drains it.
    std::thread writer(trickle, pipe.writeEnd, text);
    ASSERT_TRUE(runUntil([&] { return result.done; }, 20000));
    writer.join();
    EXPECT_EQ(result.outcome, Outcome::Complete);
    EXPECT_EQ(result.data.size(), text.size());
    // Compared as a bool, so that a failure does not print two 20 MiB texts.
    EXPECT_TRUE(result.data == text);
}

TEST(PipeReader, TakesABeginningOrAWholeUpToItsMost) {
    struct Case {
        QByteArray written;
        Want want;
        qsizetype most;
        Outcome outcome;
        QByteArray expected;
    };
    // Reaching the most ends a Beginning as Complete with a cut text (64 of 1000 bytes), whereas
    // Whole accepts exactly 64 bytes and turns 65 into TooLarge with no data.
    const Case cases[] = {
        {QByteArray(1000, 's'), Want::Beginning, 64, Outcome::Complete, QByteArray(64, 's')},
        {"secret", Want::Beginning, 64, Outcome::Complete, "secret"},
        {"", Want::Whole, 64, Outcome::Complete, ""},
        {QByteArray(64, 'w'), Want::Whole, 64, Outcome::Complete, QByteArray(64, 'w')},
        {QByteArray(65, 'w'), Want::Whole, 64, Outcome::TooLarge, ""},
    };
    for (const Case& c : cases) {
        Pipe pipe;
        ReadResult result;
        auto reader = readInto(result, pipe.readEnd, c.want, c.most);
        // Written from this thread before the event loop runs: at most 1000 bytes go in, which an
        // empty pipe holds, so the write does not wait for the reader.
        ASSERT_EQ(::write(pipe.writeEnd, c.written.constData(), size_t(c.written.size())),
                  c.written.size());
        ::close(pipe.writeEnd);
        ASSERT_TRUE(runUntil([&] { return result.done; }));
        EXPECT_EQ(result.outcome, c.outcome) << c.written.size() << " of " << c.most;
        EXPECT_EQ(result.data, c.expected) << c.written.size() << " of " << c.most;
    }
}

TEST(PipeReader, GivesUpOnAWriterWithoutEndJustPastItsMostAndClosesThePipe) {
    // The writer stops only when the pipe breaks under it: once the reader has closed it.
    constexpr qsizetype kMost = 8 << 20;
    Pipe pipe;
    ReadResult result;
    auto reader = readInto(result, pipe.readEnd, Want::Whole, kMost);
    std::atomic<qint64> written = 0;
    bool broken = false;
    std::thread writer([fd = pipe.writeEnd, &written, &broken] {
        broken = support::writeUntilBroken(fd, QByteArray(1 << 16, 'x'), 0ms, &written);
    });
    ASSERT_TRUE(runUntil([&] { return result.done; }));
    // The writer ends only on a failed write, and `reader` is still alive here, so the join
    // returns only if the reader closed its end on giving up rather than in its destructor.
    writer.join();
    EXPECT_TRUE(broken);
    EXPECT_EQ(result.outcome, Outcome::TooLarge);
    EXPECT_TRUE(result.data.isEmpty());
    // No more than a pipe's worth past the point it was given up.
    EXPECT_LE(written.load(), kMost + (2 << 20));
}

// `done` tells a transfer that ended incomplete from one still running, as `complete` is false in
// both.
struct WriteResult {
    bool done = false;
    bool complete = false;
};

std::unique_ptr<PipeWriter> writeFrom(WriteResult& result, int fd, QByteArray data,
                                      std::chrono::milliseconds bound) {
    support::ensureCoreApplication();
    auto writer = std::make_unique<PipeWriter>(fd, std::move(data), bound);
    QObject::connect(writer.get(), &PipeWriter::finished, [&result](bool complete) {
        result = {true, complete};
    });
    return writer;
}

/// A plain blocking pipe, as a reading program makes one.
std::pair<int, int> plainPipe() {
    int ends[2] = {-1, -1};
    EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    return {ends[0], ends[1]};
}

TEST(PipeWriter, ServesSeveralSlowReadersAtOnceWhole) {
    const QByteArray text = sampleText(12 << 20);
    constexpr int kReaders = 3;
    std::vector<std::unique_ptr<PipeWriter>> writers;
    // Sized up front, since the handlers keep references to single elements and growing the vector
    // would move them. `writers` may grow, because it holds only pointers.
    std::vector<WriteResult> results(kReaders);
    std::vector<QByteArray> got(kReaders);
    std::vector<std::thread> readers;
    for (int i = 0; i < kReaders; ++i) {
        const auto [readEnd, writeEnd] = plainPipe();
        writers.push_back(writeFrom(results[i], writeEnd, text, 2000ms));
        readers.emplace_back([&got, i, fd = readEnd] { got[i] = readSlowly(fd); });
    }
    ASSERT_TRUE(runUntil(
        [&] {
            return std::all_of(results.begin(), results.end(),
                               [](const WriteResult& r) { return r.done; });
        },
        30000));
    // A writer can be done while its last bytes still sit in the pipe, so `got` is complete only
    // after the joins.
    for (std::thread& reader : readers) {
        reader.join();
    }
    for (int i = 0; i < kReaders; ++i) {
        EXPECT_TRUE(results[i].complete) << i;
        EXPECT_EQ(got[i].size(), text.size()) << i;
        EXPECT_TRUE(got[i] == text) << i;
    }
}

TEST(PipeWriter, EndsWhenTheReaderLeavesOrStopsReading) {
    // 4 MiB is more than a pipe holds by default, so neither writer below can finish by just
    // filling the buffer.
    const QByteArray text = sampleText(4 << 20);
    {
        // The reader closes its end halfway: no SIGPIPE ends the program.
        const auto [readEnd, writeEnd] = plainPipe();
        WriteResult result;
        auto writer = writeFrom(result, writeEnd, text, 2000ms);
        std::thread reader([fd = readEnd] {
            char piece[4096];
            (void)!::read(fd, piece, sizeof piece);
            ::close(fd);
        });
        ASSERT_TRUE(runUntil([&] { return result.done; }));
        reader.join();
        EXPECT_FALSE(result.complete);
    }
    {
        // The reader keeps its end open and never reads: given up after the bound.
        const auto [readEnd, writeEnd] = plainPipe();
        WriteResult result;
        auto writer = writeFrom(result, writeEnd, text, 150ms);
        // With the read end open, no write breaks the pipe; only the 150 ms bound can end this
        // transfer.
        ASSERT_TRUE(runUntil([&] { return result.done; }));
        EXPECT_FALSE(result.complete);
        ::close(readEnd);
    }
}

}  // namespace
