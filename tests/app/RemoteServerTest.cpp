/*
 * Runs app::RemoteServer on a real socket in a temporary folder, with fake commands behind it and
 * clients in the same process, so the event loop has to run for either side to get on. Most tests
 * set up the fake, call start(), send a request through exchange() and look at the reply and at
 * the recorded calls. Raw sockets play the clients that stay silent or leave their reply unread,
 * which is how time limits, queue limits and the connection cap are reached. The last tests check
 * where the socket may be placed and who may reach it.
 */
#include "app/RemoteServer.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/RemoteCall.h"
#include "app/RemoteCommands.h"
#include "app/RemoteProtocol.h"
#include "app/RemoteSocketPath.h"
#include "support/EventLoop.h"

namespace {

using namespace std::chrono_literals;
using app::remote::ReplyReader;

// Precondition: the encoded path is shorter than sun_path. The structure starts out zeroed, which
// also ends the copied name.
sockaddr_un addressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::copy(name.begin(), name.end(), address.sun_path);
    return address;
}

/// A client on a bare socket, which can do what QLocalSocket would not: take nothing of its
/// reply, with a small receive buffer so that the server soon has to wait for it.
class RawClient {
public:
    explicit RawClient(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        const int smallest = 4096;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
        const sockaddr_un address = addressOf(path);
        // This succeeds as soon as the connection stands in the listener's queue, so it needs no
        // running event loop; the server accepts it later.
        EXPECT_EQ(::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawClient() { ::close(fd_); }
    // The destructor closes the descriptor, so a copy would close it a second time, perhaps after
    // the number had gone to something else.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // The server may have closed its end already. MSG_NOSIGNAL turns that into an error return
    // where SIGPIPE would end the whole test program.
    void send(QByteArrayView bytes) {
        ::send(fd_, bytes.data(), std::size_t(bytes.size()), MSG_NOSIGNAL);
    }
    /// Takes what has arrived, at most `most` bytes, without waiting; false once the server has
    /// closed its end and everything was read.
    bool take(qsizetype most = 1 << 20) {
        // Left unfilled because only the first n bytes, which recv() has written, are used.
        QByteArray piece(most, Qt::Uninitialized);
        const ssize_t n = ::recv(fd_, piece.data(), std::size_t(most), MSG_DONTWAIT);
        if (n > 0) {
            received += piece.first(n);
        }
        // Zero bytes mean the server closed its end. EAGAIN only means that nothing has arrived
        // yet, so the connection counts as open; any other error counts as closed.
        return n > 0 || (n < 0 && errno == EAGAIN);
    }
    /// Takes everything until the server closes, the event loop running meanwhile.
    void takeAll(int limitMs = 10000) {
        support::runUntil([this] { return !take(); }, limitMs);
    }

    QByteArray received;

private:
    int fd_;
};

/// Runs the event loop for `ms`.
void runFor(int ms) {
    // The condition is never met, so the whole time passes while the server works.
    support::runUntil([] { return false; }, ms);
}

/// The text of a whole ok reply, or nothing when `wire` is not one.
std::optional<QByteArray> okText(const QByteArray& wire) {
    QByteArray text;
    ReplyReader reader([&](QByteArrayView bytes) { text += bytes; });
    reader.feed(wire);
    // A reply with no text gives an empty value, not nothing, so "show" can be told from a reply
    // that broke off.
    return reader.status() == ReplyReader::Status::Done ? std::optional(text) : std::nullopt;
}

/// Lowers this process's soft limit of descriptors and uses up the rest, until destroyed.
class DescriptorsUsedUp {
public:
    DescriptorsUsedUp() {
        ::getrlimit(RLIMIT_NOFILE, &before_);
        rlimit lowered = before_;
        // Keeps the loop below short where the limit is very high: 1048576 becomes 4096, while
        // 1024 stays 1024. Only the soft limit changes, so it can be raised again without
        // privileges.
        lowered.rlim_cur = std::min<rlim_t>(before_.rlim_cur, 4096);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        // Each open takes one free descriptor, until the table is full and the call fails with
        // EMFILE.
        for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY)) {
            held_.push_back(fd);
        }
        EXPECT_EQ(errno, EMFILE);
    }
    // Descriptors and limit belong to the whole process, so the tests that follow need both back.
    ~DescriptorsUsedUp() {
        for (const int fd : held_) {
            ::close(fd);
        }
        ::setrlimit(RLIMIT_NOFILE, &before_);
    }

private:
    rlimit before_{};
    std::vector<int> held_;
};

// gcc names an AddressSanitizer build with a macro, clang through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PASTORO_CLANG_ASAN 1
#endif
#endif
#ifndef PASTORO_CLANG_ASAN
// Gives the macro a value in every build, so the descriptor test can use it in its own #if.
#define PASTORO_CLANG_ASAN 0
#endif

/// Records what the server asked for.
struct FakeCommands : app::RemoteCommands {
    std::array<QString, app::remote::kBufferCount> buffers;
    bool clipboardTakes = true;
    QStringList calls;
    /// While set, requests wait here as they would for the kept history.
    bool holding = false;
    // Nothing here runs these; a test calls them by hand once it has set what the request should
    // find.
    std::vector<std::function<void()>> held;

    void whenReady(std::function<void()> then) override {
        if (holding) {
            held.push_back(std::move(then));
        } else {
            then();
        }
    }
    // Bytes in UTF-8, whereas length() counts UTF-16 units: an emoji is four here and two there. A
    // number outside the buffers makes at() throw.
    QByteArray read(int n) const override { return buffers.at(std::size_t(n)).toUtf8(); }
    qsizetype length(int n) const override { return buffers.at(std::size_t(n)).size(); }
    // The call is recorded even when the clipboard refuses it, so a test can tell a failed copy
    // from one that was not tried.
    bool copy(int n) override {
        calls << QStringLiteral("copy %1").arg(n);
        return clipboardTakes;
    }
    void show() override { calls << QStringLiteral("show"); }
    void popup() override { calls << QStringLiteral("popup"); }
    bool paste(int n) override {
        calls << QStringLiteral("paste %1").arg(n);
        return clipboardTakes;
    }
    void quit() override { calls << QStringLiteral("quit"); }
};

/// What came back on one connection.
struct Exchange {
    QByteArray text;
    // Stays Pending when the connection closes without a whole reply, which is what a dropped
    // client sees.
    ReplyReader::Status status = ReplyReader::Status::Pending;
    app::remote::ErrorKind error = app::remote::ErrorKind::Unknown;
    bool closedByServer = false;
};

class RemoteServerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { support::ensureCoreApplication(); }

    // With answering false the server listens but has not been told to answer, as during the
    // program's start. The assertion only leaves this helper, not the test that called it.
    void start(app::RemoteServer::Options options = {}, bool answering = true) {
        server_ = std::make_unique<app::RemoteServer>(commands, options);
        ASSERT_TRUE(server_->listen(path())) << server_->errorString().toStdString();
        if (answering) {
            server_->startAnswering();
        }
    }
    QString path() const { return dir_.filePath(QStringLiteral("s")); }
    app::RemoteServer& server() { return *server_; }
    bool socketFileThere() const {
        struct stat info {};
        // lstat() does not follow links, so only a socket at this very path counts.
        return ::lstat(QFile::encodeName(path()).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
    }

    /// Sends `request` (nothing when empty) and collects the reply until the server closes
    /// the connection or `limitMs` pass.
    Exchange exchange(const QByteArray& request, int limitMs = 5000) {
        Exchange result;
        ReplyReader reader([&](QByteArrayView bytes) { result.text += bytes; });
        QLocalSocket socket;
        socket.connectToServer(path());
        EXPECT_TRUE(socket.waitForConnected(1000));
        socket.write(request);
        socket.flush();  // as the command line sends it
        QElapsedTimer clock;
        clock.start();
        // Ends when the server closes the connection or the time is up. The server lives in this
        // process, so waiting without processEvents() would leave it no chance to answer.
        while (socket.state() == QLocalSocket::ConnectedState && clock.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            reader.feed(socket.readAll());
        }
        // The last bytes may have come together with the close, which ends the loop before they
        // are read.
        reader.feed(socket.readAll());
        // Still connected here means that the time ran out, not that the server hung up.
        result.closedByServer = socket.state() != QLocalSocket::ConnectedState;
        result.status = reader.status();
        result.error = reader.error();
        return result;
    }

    FakeCommands commands;

private:
    QTemporaryDir dir_;
    // Declared last and so destroyed first: the server works on the fixture's commands, which have
    // to outlive it.
    std::unique_ptr<app::RemoteServer> server_;
};

TEST_F(RemoteServerTest, AnswersEachCommand) {
    // The list must give 14 for this: "last" 4, the line end 2, the tab 1, "clip" and the space 5,
    // and the emoji 2 as a UTF-16 pair.
    commands.buffers[0] = "last\r\n\tclip \U0001F600";
    // The highest buffer number. It must hold something, because copy and paste answer Empty for a
    // buffer without text.
    commands.buffers[17] = "oldest";
    start();

    const Exchange read = exchange("pastoro/1 read 0\n");
    EXPECT_EQ(read.status, ReplyReader::Status::Done);
    EXPECT_EQ(read.text, commands.buffers[0].toUtf8());

    const Exchange list = exchange("pastoro/1 list\n");
    EXPECT_EQ(list.status, ReplyReader::Status::Done);
    const QList<QByteArray> lines = list.text.split('\n');
    ASSERT_EQ(lines.size(), 19);         // 18 lines and the empty rest after the last line end
    EXPECT_EQ(lines[0], "0\t14\tlast");  // the length as the commands count it
    EXPECT_EQ(lines[1], "1\t0\t");
    EXPECT_EQ(lines[17], "17\t6\toldest");

    for (const char* request : {"pastoro/1 copy 17\n", "pastoro/1 show\n", "pastoro/1 popup\n",
                                "pastoro/1 paste 17\n", "pastoro/1 quit\n"}) {
        const Exchange done = exchange(request);
        EXPECT_EQ(done.status, ReplyReader::Status::Done) << request;
        EXPECT_TRUE(done.text.isEmpty()) << request;
    }
    EXPECT_THAT(commands.calls,
                testing::ElementsAre("copy 17", "show", "popup", "paste 17", "quit"));
}

TEST_F(RemoteServerTest, RefusesWhatItCannotDo) {
    commands.clipboardTakes = false;
    commands.buffers[1] = QStringLiteral("one");
    start();
    struct Case {
        QByteArray request;
        app::remote::ErrorKind error;
    };
    // The 300 bytes have no line end, so they are refused for their length while the server could
    // still be waiting for more. The other malformed request is a whole line with a command it
    // does not know.
    const Case cases[] = {
        {"pastoro/1 copy 1\n", app::remote::ErrorKind::Failed},
        {"pastoro/1 copy 2\n", app::remote::ErrorKind::Empty},  // the clipboard is not emptied
        {"pastoro/1 paste 2\n", app::remote::ErrorKind::Empty},
        {"pastoro/1 read 18\n", app::remote::ErrorKind::NotABuffer},
        {"pastoro/7 read 1\n", app::remote::ErrorKind::Version},
        {"pastoro/1 erase 1\n", app::remote::ErrorKind::Malformed},
        {QByteArray(300, 'x'), app::remote::ErrorKind::Malformed},
    };
    for (const Case& c : cases) {
        const Exchange refused = exchange(c.request);
        EXPECT_EQ(refused.status, ReplyReader::Status::Error) << c.request.left(40).constData();
        EXPECT_EQ(refused.error, c.error) << c.request.left(40).constData();
        EXPECT_TRUE(refused.closedByServer);
    }
    // Only "copy 1" gets as far as the clipboard, which refuses it. The empty buffers and the bad
    // requests are answered before any command is called.
    EXPECT_THAT(commands.calls, testing::ElementsAre("copy 1"));
}

TEST_F(RemoteServerTest, AnswersNoOtherUser) {
    commands.buffers[0] = "secret of the user who runs it";
    // The peer's real id (this process's) against the one the server answers.
    start({.user = ::geteuid() + 1});
    const Exchange refused = exchange("pastoro/1 read 0\n");
    EXPECT_EQ(refused.status, ReplyReader::Status::Error);
    EXPECT_EQ(refused.error, app::remote::ErrorKind::Refused);
    EXPECT_TRUE(refused.text.isEmpty());
    // The command that would end the program is the one that matters most here: the connection
    // closes and no call is recorded.
    EXPECT_TRUE(exchange("pastoro/1 quit\n").closedByServer);
    EXPECT_TRUE(commands.calls.isEmpty());
}

TEST_F(RemoteServerTest, TellsItIsStartingUntilItAnswers) {
    commands.buffers[0] = "not loaded yet";
    start({}, false);
    for (const char* request : {"pastoro/1 read 0\n", "pastoro/1 quit\n"}) {
        const Exchange early = exchange(request);
        EXPECT_EQ(early.status, ReplyReader::Status::Error) << request;
        EXPECT_EQ(early.error, app::remote::ErrorKind::Starting) << request;
    }
    // The early "quit" was turned away, not kept for later.
    EXPECT_TRUE(commands.calls.isEmpty());
    server().startAnswering();
    EXPECT_EQ(exchange("pastoro/1 read 0\n").text, "not loaded yet");
}

TEST_F(RemoteServerTest, ARequestWaitsForTheHistoryPastTheRequestBound) {
    commands.holding = true;
    start({.bounds = {.requestTimeoutMs = 100}});
    QLocalSocket client;
    client.connectToServer(path());
    ASSERT_TRUE(client.waitForConnected(1000));
    client.write("pastoro/1 read 0\n");
    client.flush();
    // Three times the request bound. That bound covers the arrival of the request, which is
    // complete, so the wait for the history must not end the connection.
    runFor(300);
    EXPECT_EQ(client.state(), QLocalSocket::ConnectedState);
    EXPECT_TRUE(client.readAll().isEmpty());
    // Shows that the silence comes from the held request and not from one that was never read.
    ASSERT_EQ(commands.held.size(), 1U);

    // The history came in: the reply tells what it holds.
    commands.buffers[0] = QStringLiteral("kept from last time");
    commands.holding = false;
    // Runs what the server left waiting. The buffer is set before this because the reply is read
    // only now, not when the request came in.
    commands.held.front()();
    QByteArray text;
    ReplyReader reader([&](QByteArrayView bytes) { text += bytes; });
    support::runUntil(
        [&] {
            reader.feed(client.readAll());
            return reader.status() != ReplyReader::Status::Pending;
        },
        5000);
    EXPECT_EQ(reader.status(), ReplyReader::Status::Done);
    EXPECT_EQ(text, "kept from last time");
}

TEST_F(RemoteServerTest, AClientGoneWhileItsRequestWaitsIsForgotten) {
    commands.holding = true;
    commands.buffers[2] = QStringLiteral("two");
    start();
    {
        QLocalSocket client;
        client.connectToServer(path());
        ASSERT_TRUE(client.waitForConnected(1000));
        client.write("pastoro/1 copy 2\n");
        client.flush();
        // The request has to be waiting before the block destroys the client; otherwise the server
        // might never have seen it.
        support::runUntil([&] { return !commands.held.empty(); }, 5000);
    }
    // The session sees the client go.
    support::runUntil([&] { return server().connectionCount() == 0; }, 5000);
    ASSERT_EQ(server().connectionCount(), 0);
    ASSERT_EQ(commands.held.size(), 1U);
    // The held function outlives its connection. Running it now must neither reach for the closed
    // session nor copy buffer 2, although that buffer holds text.
    commands.held.front()();
    EXPECT_TRUE(commands.calls.isEmpty());
}

TEST_F(RemoteServerTest, DropsAClientThatSaysNothing) {
    start({.bounds = {.requestTimeoutMs = 200}});
    // Half a request counts as silence too: both clients are dropped without a reply. The 200 ms
    // bound is far below the 5000 ms that exchange() waits, so it is the server that ends them.
    for (const QByteArray& request : {QByteArray(), QByteArray("pastoro/1 re")}) {
        const Exchange silent = exchange(request, 5000);
        EXPECT_TRUE(silent.closedByServer);
        EXPECT_EQ(silent.status, ReplyReader::Status::Pending);
    }
    // The server goes on answering others.
    EXPECT_EQ(exchange("pastoro/1 show\n").status, ReplyReader::Status::Done);
}

TEST_F(RemoteServerTest, StreamsALargeBufferWhole) {
    // Far more than one chunk, with pairs across the chunk boundaries.
    const QString unit = QStringLiteral("abc\U0001F600\n");
    // The unit is 6 UTF-16 units but 8 bytes, so 1398101 repeats make a little over 11 MB on the
    // wire.
    commands.buffers[3] = unit.repeated(8 * 1024 * 1024 / unit.size());
    start();
    const Exchange read = exchange("pastoro/1 read 3\n", 60000);
    EXPECT_EQ(read.status, ReplyReader::Status::Done);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, megabytes each, on a
    // failure.
    EXPECT_TRUE(read.text == commands.buffers[3].toUtf8());
}

TEST_F(RemoteServerTest, DropsAReplyTheClientTakesNothingOf) {
    // 2 MiB at one byte per character, 32 times what the server may queue for one client below.
    commands.buffers[0] = QString(2 << 20, QChar('s'));
    // Far less than the reply waits in the server, so a client that reads nothing stalls it.
    start({.bounds = {.stallTimeoutMs = 300, .maxQueuedBytes = 64 * 1024}});
    RawClient stalled(path());
    RawClient slow(path());
    stalled.send("pastoro/1 read 0\n");
    slow.send("pastoro/1 read 0\n");
    // The slow one takes some every 20 ms: it takes far longer than the bound in all, but
    // never waits that long. (The server sees it take some once the socket has room again.)
    QElapsedTimer clock;
    clock.start();
    qint64 lastTake = 0;
    bool open = true;
    support::runUntil(
        [&] {
            // At most 32 KiB every 20 ms: 2 MiB needs at least 64 takes, so about 1280 ms or more.
            // That is well above the 600 ms asked for below, which is already twice the stall
            // bound.
            if (clock.elapsed() - lastTake >= 20) {
                lastTake = clock.elapsed();
                open = slow.take(32 * 1024);
            }
            return !open;
        },
        20000);
    EXPECT_GT(clock.elapsed(), 600);
    EXPECT_EQ(okText(slow.received), commands.buffers[0].toUtf8());
    EXPECT_TRUE(support::runUntil([&] { return server().connectionCount() == 0; }));
    // Reads what the socket still held when the server dropped the connection. It must not add up
    // to a whole reply, so the client can tell that it was cut off.
    stalled.takeAll();
    EXPECT_FALSE(okText(stalled.received).has_value());
}

TEST_F(RemoteServerTest, HoldsABoundedPartOfTheReplyForAClientThatDoesNotRead) {
    commands.buffers[0] = QString(8 << 20, QChar('b'));
    constexpr qint64 kBound = 256 * 1024;
    start({.bounds = {.maxQueuedBytes = kBound}});
    // The clients can be neither copied nor moved; this works because each element is built in
    // place from its initializer.
    std::array<RawClient, 3> clients{RawClient(path()), RawClient(path()), RawClient(path())};
    for (RawClient& client : clients) {
        client.send("pastoro/1 read 0\n");
    }
    runFor(500);
    EXPECT_EQ(server().connectionCount(), 3);
    // More than zero shows that the replies really are waiting, without which the upper limit
    // below would prove nothing.
    EXPECT_GT(server().bytesQueued(), 0);
    // The bound holds per connection: at most 768 KiB for three clients, against 24 MiB of replies
    // in all.
    EXPECT_LE(server().bytesQueued(), 3 * kBound);
    // A client that reads again gets the rest.
    clients[1].takeAll(60000);
    EXPECT_EQ(okText(clients[1].received), commands.buffers[0].toUtf8());
}

/// Clients that hold the server's places: silent ones, or ones whose reply waits for them.
struct Occupants {
    // Held by pointer because a vector would have to move its elements when it grows, and
    // RawClient does not allow that.
    std::vector<std::unique_ptr<RawClient>> clients;
    Occupants(const QString& path, int count, const QByteArray& request) {
        for (int n = 0; n < count; ++n) {
            clients.push_back(std::make_unique<RawClient>(path));
            clients.back()->send(request);
        }
    }
};

TEST_F(RemoteServerTest, BeyondTheCapASilentClientMakesWayElseTheNewcomerIsBusy) {
    commands.buffers[0] = QString(1 << 20, QChar('o'));
    // The 1 MiB reply does not fit into 16 KiB of queue, so a client that does not read keeps its
    // place for as long as the test needs.
    start({.maxConnections = 2, .bounds = {.maxQueuedBytes = 16 * 1024}});
    struct Case {
        const char* occupants;
        QByteArray request;
        ReplyReader::Status newcomer;
        bool oldestDropped;
    };
    // Whether a place can be freed depends on what its holder is doing: one that has sent nothing
    // gives way to the newcomer, one whose reply is under way does not.
    const Case cases[] = {
        {"silent", "", ReplyReader::Status::Done, true},
        {"not reading their replies", "pastoro/1 read 0\n", ReplyReader::Status::Error, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.occupants);
        Occupants occupants(path(), 2, c.request);
        ASSERT_TRUE(support::runUntil([&] { return server().connectionCount() == 2; }));
        runFor(100);  // the requests are read

        const Exchange newcomer = exchange("pastoro/1 show\n");
        EXPECT_EQ(newcomer.status, c.newcomer);
        EXPECT_TRUE(newcomer.closedByServer);
        if (c.newcomer == ReplyReader::Status::Error) {
            EXPECT_EQ(newcomer.error, app::remote::ErrorKind::Busy);
        }
        // The first to connect. Of two silent clients only this one is dropped; the second keeps
        // its place.
        RawClient& oldest = *occupants.clients[0];
        // take() is false once the connection is closed and read empty. A client with a reply
        // under way gets bytes from this one call, which shows it is still served.
        EXPECT_EQ(!oldest.take(), c.oldestDropped);
        EXPECT_TRUE(occupants.clients[1]->take());
        occupants.clients.clear();
        // The places must be free again before the next case, whose occupants would otherwise meet
        // the cap themselves.
        ASSERT_TRUE(support::runUntil([&] { return server().connectionCount() == 0; }));
    }
    // One "show" for two newcomers: the one told Busy did not reach the commands.
    EXPECT_THAT(commands.calls, testing::ElementsAre("show"));
}

TEST_F(RemoteServerTest, TheCommandLineWaitsForAFreePlaceWithinItsBound) {
    commands.buffers[0] = QString(1 << 20, QChar('o'));
    commands.buffers[2] = "served after the wait";
    start({.maxConnections = 1, .bounds = {.maxQueuedBytes = 16 * 1024}});
    struct Case {
        const char* name;
        int occupantLeavesAfterMs;
        app::RemoteCallOutcome::Ending ending;
    };
    // Leaving after 300 ms gives the call, which tries again every 50 ms, several attempts within
    // its one-second limits. At 5000 ms the call has long given up, and the last answer it had was
    // Busy.
    const Case cases[] = {
        {"a place comes free", 300, app::RemoteCallOutcome::Ending::Done},
        {"none comes free", 5000, app::RemoteCallOutcome::Ending::ErrorReply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto occupant = std::make_unique<Occupants>(path(), 1, "pastoro/1 read 0\n");
        // The only place has to be taken before the call starts, or its first attempt would simply
        // be served.
        ASSERT_TRUE(support::runUntil([&] { return server().connectionCount() == 1; }));
        QTimer leave;
        leave.setSingleShot(true);
        // Destroying the occupant closes its socket, which is how the server learns that the place
        // is free.
        QObject::connect(&leave, &QTimer::timeout, [&] { occupant.reset(); });
        leave.start(c.occupantLeavesAfterMs);
        QByteArray text;
        std::optional<app::RemoteCallOutcome> outcome;
        app::RemoteCall call(
            [&](QByteArrayView bytes) {
                text += bytes;
                return true;
            },
            {.connect = 1000ms, .stall = 1000ms, .busyRetry = 50ms});
        QObject::connect(&call, &app::RemoteCall::finished,
                         [&](const app::RemoteCallOutcome& ended) { outcome = ended; });
        call.start(path(), {app::remote::Command::Read, 2});
        ASSERT_TRUE(support::runUntil([&] { return outcome.has_value(); }));
        EXPECT_EQ(outcome->ending, c.ending);
        if (c.ending == app::RemoteCallOutcome::Ending::Done) {
            EXPECT_EQ(text, "served after the wait");
        } else {
            EXPECT_EQ(outcome->error, app::remote::ErrorKind::Busy);
        }
        // Does nothing in the first case, where the timer has done it; in the second it frees the
        // place that is still held.
        occupant.reset();
        ASSERT_TRUE(support::runUntil([&] { return server().connectionCount() == 0; }));
    }
}

TEST_F(RemoteServerTest, AFullDescriptorTableNeverClosesTheSocket) {
#if defined(__SANITIZE_ADDRESS__) || PASTORO_CLANG_ASAN
    // The sanitizers open pipes of their own to check memory: a full table breaks them.
    GTEST_SKIP() << "needs descriptors the sanitizers would take";
#endif
    start();
    // Connected before the table fills up, since the client needs a descriptor of its own. The
    // event loop has not run since, so the server has yet to accept it.
    RawClient waiting(path());
    waiting.send("pastoro/1 show\n");
    {
        const DescriptorsUsedUp full;
        runFor(3 * app::LocalListener::kRetryAfterMs);  // more than one attempt to accept
        // Accepting needs a descriptor too, so the client stays in the listener's queue and is not
        // lost.
        EXPECT_EQ(server().connectionCount(), 0);
        EXPECT_TRUE(socketFileThere());
    }
    waiting.takeAll();
    // With descriptors free again the waiting client is accepted and served; "show" answers ok
    // with no text, hence an empty value.
    EXPECT_EQ(okText(waiting.received), QByteArray());
    EXPECT_THAT(commands.calls, testing::ElementsAre("show"));
    EXPECT_TRUE(socketFileThere());
}

TEST_F(RemoteServerTest, TakesOverASocketLeftByAKilledCopy) {
    // A socket whose listener died: its file stays, and connecting to it is refused.
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = addressOf(path());
    // Binding creates the socket file and closing does not remove it, so the path is taken while
    // nobody listens there.
    ASSERT_EQ(::bind(left, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(left);
    ASSERT_TRUE(QFile::exists(path()));
    start();
    EXPECT_EQ(exchange("pastoro/1 show\n").status, ReplyReader::Status::Done);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // Only the user who runs the server may open the socket, whatever the umask of the process is.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(RemoteSocketPath, OnlyAPrivateFolderOfTheUserIsUsed) {
    QTemporaryDir scratch;
    const QDir root(scratch.path());
    const uid_t me = ::geteuid();
    struct Case {
        const char* what;
        mode_t mode;
        bool link;
        // The owner the check is to expect. Passing a foreign id for the test's own folder gives
        // the case of another user's folder without needing root to create one.
        uid_t owner;
        bool usable;
    };
    const Case cases[] = {
        {"private", 0700, false, me, true},
        {"others may enter", 0701, false, me, false},
        {"group may read", 0740, false, me, false},
        {"another user's", 0700, false, me + 1, false},
        {"a link to a private folder", 0700, true, me, false},
    };
    for (const Case& c : cases) {
        const QString folder = root.filePath(QString::fromLatin1(c.what));
        // The mode is set in a separate step because the umask takes bits away when a folder is
        // created, but not in chmod().
        ASSERT_TRUE(root.mkdir(QString::fromLatin1(c.what)));
        ::chmod(QFile::encodeName(folder).constData(), c.mode);
        QString checked = folder;
        if (c.link) {
            // The target would pass by itself, so a refusal can only come from the link.
            checked = folder + QStringLiteral(".link");
            ASSERT_TRUE(QFile::link(folder, checked));
        }
        EXPECT_EQ(app::isPrivateFolder(checked, c.owner), c.usable) << c.what;
    }
    // A folder that does not exist is refused like an open one, with no error of its own.
    EXPECT_FALSE(app::isPrivateFolder(root.filePath(QStringLiteral("missing")), me));
}

TEST(RemoteSocketPath, RuntimeFolderElsePrivateTemporaryFolder) {
    QTemporaryDir scratch;
    const QDir root(scratch.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("run")) && root.mkdir(QStringLiteral("tmp")) &&
                root.mkdir(QStringLiteral("program")));
    const QString run = root.filePath(QStringLiteral("run"));
    ::chmod(QFile::encodeName(run).constData(), 0700);
    const QString program = root.filePath(QStringLiteral("program"));
    // Moves the temporary folder into the scratch folder, so the fallback below leaves nothing in
    // the real one.
    qputenv("TMPDIR", QFile::encodeName(root.filePath(QStringLiteral("tmp"))));

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
    // With false the function may look for a folder but not create one. The runtime folder exists
    // and is private, so that is enough here.
    const QString inRun = app::remoteSocketPath(program, false);
    EXPECT_TRUE(inRun.startsWith(run + QStringLiteral("/pastoro-"))) << inRun.toStdString();
    // Every spelling of the program directory names the same socket.
    EXPECT_EQ(app::remoteSocketPath(program + QStringLiteral("/."), false), inRun);
    // Another program directory gets another socket, so two copies run from different places do
    // not meet.
    EXPECT_NE(app::remoteSocketPath(run, false), inRun);

    ::chmod(QFile::encodeName(run).constData(), 0755);
    // Others may now enter the runtime folder, so it no longer counts and the search moves on to
    // this one, named after the user's id.
    const QString own = root.filePath(QStringLiteral("tmp/pastoro-%1").arg(::geteuid()));
    EXPECT_EQ(app::remoteSocketPath(program, false), QString());  // not made yet
    const QString inTemp = app::remoteSocketPath(program, true);
    EXPECT_TRUE(inTemp.startsWith(own + QStringLiteral("/pastoro-"))) << inTemp.toStdString();
    EXPECT_TRUE(app::isPrivateFolder(own, ::geteuid()));

    // A folder of that name that others may change is refused.
    ::chmod(QFile::encodeName(own).constData(), 0777);
    // An empty path is the refusal. Being allowed to create the folder does not mean that an open
    // one is taken over or has its mode corrected.
    EXPECT_EQ(app::remoteSocketPath(program, true), QString());
    // The variables belong to the whole process and would otherwise point later tests at a folder
    // that is gone.
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("TMPDIR");
}

}  // namespace
