#include "app/RemoteServer.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <array>

#include "app/RemoteCommands.h"
#include "app/RemoteProtocol.h"
#include "app/RemoteSocketPath.h"
#include "support/EventLoop.h"

namespace {

using app::remote::ReplyReader;

/// Records what the server asked for.
struct FakeCommands : app::RemoteCommands {
    std::array<QString, app::remote::kBufferCount> buffers;
    bool clipboardTakes = true;
    QStringList calls;

    QByteArray read(int n) const override { return buffers.at(std::size_t(n)).toUtf8(); }
    qsizetype length(int n) const override { return buffers.at(std::size_t(n)).size(); }
    bool copy(int n) override {
        calls << QStringLiteral("copy %1").arg(n);
        return clipboardTakes;
    }
    void show() override { calls << QStringLiteral("show"); }
    void quit() override { calls << QStringLiteral("quit"); }
};

/// What came back on one connection.
struct Exchange {
    QByteArray text;
    ReplyReader::Status status = ReplyReader::Status::Pending;
    app::remote::ErrorKind error = app::remote::ErrorKind::Unknown;
    bool closedByServer = false;
};

class RemoteServerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { support::ensureCoreApplication(); }

    void start(app::RemoteServer::Options options = {}) {
        server_ = std::make_unique<app::RemoteServer>(commands, options);
        ASSERT_TRUE(server_->listen(path())) << server_->errorString().toStdString();
    }
    QString path() const { return dir_.filePath(QStringLiteral("s")); }

    /// Sends `request` (nothing when empty) and collects the reply until the server closes
    /// the connection or `limitMs` pass.
    Exchange exchange(const QByteArray& request, int limitMs = 5000) {
        Exchange result;
        ReplyReader reader([&](QByteArrayView bytes) { result.text += bytes; });
        QLocalSocket socket;
        socket.connectToServer(path());
        EXPECT_TRUE(socket.waitForConnected(1000));
        socket.write(request);
        QElapsedTimer clock;
        clock.start();
        while (socket.state() == QLocalSocket::ConnectedState && clock.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            reader.feed(socket.readAll());
        }
        reader.feed(socket.readAll());
        result.closedByServer = socket.state() != QLocalSocket::ConnectedState;
        result.status = reader.status();
        result.error = reader.error();
        return result;
    }

    FakeCommands commands;

private:
    QTemporaryDir dir_;
    std::unique_ptr<app::RemoteServer> server_;
};

TEST_F(RemoteServerTest, AnswersEachCommand) {
    commands.buffers[0] = "last\r\n\tclip \U0001F600";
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

    for (const char* request : {"pastoro/1 copy 17\n", "pastoro/1 show\n", "pastoro/1 quit\n"}) {
        const Exchange done = exchange(request);
        EXPECT_EQ(done.status, ReplyReader::Status::Done) << request;
        EXPECT_TRUE(done.text.isEmpty()) << request;
    }
    EXPECT_THAT(commands.calls, testing::ElementsAre("copy 17", "show", "quit"));
}

TEST_F(RemoteServerTest, RefusesWhatItCannotDo) {
    commands.clipboardTakes = false;
    start();
    struct Case {
        QByteArray request;
        app::remote::ErrorKind error;
    };
    const Case cases[] = {
        {"pastoro/1 copy 1\n", app::remote::ErrorKind::Failed},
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
    EXPECT_TRUE(exchange("pastoro/1 quit\n").closedByServer);
    EXPECT_TRUE(commands.calls.isEmpty());
}

TEST_F(RemoteServerTest, DropsAClientThatSaysNothing) {
    start({.requestTimeoutMs = 200});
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
    commands.buffers[3] = unit.repeated(8 * 1024 * 1024 / unit.size());
    start();
    const Exchange read = exchange("pastoro/1 read 3\n", 60000);
    EXPECT_EQ(read.status, ReplyReader::Status::Done);
    EXPECT_TRUE(read.text == commands.buffers[3].toUtf8());
}

TEST_F(RemoteServerTest, TakesOverASocketLeftByAKilledCopy) {
    // A socket whose listener died: its file stays, and connecting to it is refused.
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path());
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(left);
    ASSERT_TRUE(QFile::exists(path()));
    start();
    EXPECT_EQ(exchange("pastoro/1 show\n").status, ReplyReader::Status::Done);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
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
        ASSERT_TRUE(root.mkdir(QString::fromLatin1(c.what)));
        ::chmod(QFile::encodeName(folder).constData(), c.mode);
        QString checked = folder;
        if (c.link) {
            checked = folder + QStringLiteral(".link");
            ASSERT_TRUE(QFile::link(folder, checked));
        }
        EXPECT_EQ(app::isPrivateFolder(checked, c.owner), c.usable) << c.what;
    }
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
    qputenv("TMPDIR", QFile::encodeName(root.filePath(QStringLiteral("tmp"))));

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
    const QString inRun = app::remoteSocketPath(program, false);
    EXPECT_TRUE(inRun.startsWith(run + QStringLiteral("/pastoro-"))) << inRun.toStdString();
    // Every spelling of the program directory names the same socket.
    EXPECT_EQ(app::remoteSocketPath(program + QStringLiteral("/."), false), inRun);
    EXPECT_NE(app::remoteSocketPath(run, false), inRun);

    ::chmod(QFile::encodeName(run).constData(), 0755);
    const QString own = root.filePath(QStringLiteral("tmp/pastoro-%1").arg(::geteuid()));
    EXPECT_EQ(app::remoteSocketPath(program, false), QString());  // not made yet
    const QString inTemp = app::remoteSocketPath(program, true);
    EXPECT_TRUE(inTemp.startsWith(own + QStringLiteral("/pastoro-"))) << inTemp.toStdString();
    EXPECT_TRUE(app::isPrivateFolder(own, ::geteuid()));

    // A folder of that name that others may change is refused.
    ::chmod(QFile::encodeName(own).constData(), 0777);
    EXPECT_EQ(app::remoteSocketPath(program, true), QString());
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("TMPDIR");
}

}  // namespace
