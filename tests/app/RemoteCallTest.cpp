/*
 * Drives app::RemoteCall over a real local socket against a scripted peer in the same process, one
 * request per call. The fixture's call() starts the request, runs the event loop until finished()
 * arrives and hands back the outcome, while the sink gathers the text in a field the tests read
 * afterwards. The peer decides what comes back and whether the connection then closes, which is
 * how the endings are told apart.
 */
#include "app/RemoteCall.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTemporaryDir>
#include <optional>

#include "support/EventLoop.h"

namespace {

using namespace std::chrono_literals;
using Ending = app::RemoteCallOutcome::Ending;

/// A stand-in for the running copy: answers the first request it gets with `reply`, then
/// closes the connection or keeps it open.
class ScriptedCopy {
public:
    ScriptedCopy(const QString& path, QByteArray reply, bool closeAfter)
        : reply_(std::move(reply)), closeAfter_(closeAfter) {
        // A socket file left at this path would make listen() fail, and the cases of one test
        // share the path.
        QLocalServer::removeServer(path);
        EXPECT_TRUE(server_.listen(path)) << server_.errorString().toStdString();
        QObject::connect(&server_, &QLocalServer::newConnection, [this] { accept(); });
    }
    QByteArray received;

private:
    void accept() {
        QPointer<QLocalSocket> client = server_.nextPendingConnection();
        // The client is also the context object, so the connection goes away with the socket and
        // the lambda cannot run for one that is gone.
        QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
            received += client->readAll();
            // The request may come in several pieces; the reply waits for its line end.
            if (received.endsWith('\n')) {
                client->write(reply_);
                client->flush();
                if (closeAfter_) {
                    // This closes only after the pending bytes are written, so the reply still
                    // goes out whole.
                    client->disconnectFromServer();
                }
            }
        });
    }

    QLocalServer server_;
    QByteArray reply_;
    bool closeAfter_;
};

class RemoteCallTest : public testing::Test {
protected:
    static void SetUpTestSuite() { support::ensureCoreApplication(); }

    QString path() const { return dir_.filePath(QStringLiteral("s")); }

    /// Runs one call to `read 3` until it ends; the text the sink took goes to `text`.
    app::RemoteCallOutcome call(bool sinkTakes = true) {
        // Declared before the call object because the lambdas below write to it by reference.
        std::optional<app::RemoteCallOutcome> outcome;
        app::RemoteCall remote(
            [&](QByteArrayView bytes) {
                text += bytes;
                return sinkTakes;
            },
            {.connect = 1000ms, .stall = 300ms});
        QObject::connect(&remote, &app::RemoteCall::finished,
                         [&](const app::RemoteCallOutcome& ended) {
                             EXPECT_FALSE(outcome.has_value()) << "finished twice";
                             outcome = ended;
                         });
        remote.start(path(), {app::remote::Command::Read, 3});
        // The ending has to come through the event loop, so that a caller has time to set itself
        // up after start() returns.
        EXPECT_FALSE(outcome.has_value()) << "finished from within start()";
        support::runUntil([&] { return outcome.has_value(); });
        // Whatever arrives late must not end the call again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // No test here expects NotConnected, so a call that has not ended in time fails the
        // comparison in its test.
        return outcome.value_or(app::RemoteCallOutcome{Ending::NotConnected, {}, "no end"});
    }

    QByteArray text;

private:
    QTemporaryDir dir_;
};

TEST_F(RemoteCallTest, EndsAsTheCopyAnswers) {
    struct Case {
        const char* name;
        QByteArray reply;
        bool closeAfter;
        Ending ending;
        QByteArray text;
    };
    const Case cases[] = {
        {"whole reply, closed", "pastoro/1 ok\n5\nhello0\n", true, Ending::Done, "hello"},
        // A whole reply ends the call without waiting for the copy to close.
        {"whole reply, kept open", "pastoro/1 ok\n2\nhi0\n", false, Ending::Done, "hi"},
        {"error reply", "pastoro/1 error range\n", true, Ending::ErrorReply, ""},
        {"cut off, closed", "pastoro/1 ok\n5\nhel", true, Ending::BrokeOff, "hel"},
        {"cut off, kept open", "pastoro/1 ok\n5\nhel", false, Ending::Stalled, "hel"},
        {"not a reply", "HTTP/1.1 400\n", true, Ending::BrokeOff, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sink only appends, so text of the case before would count towards this one.
        text.clear();
        ScriptedCopy copy(path(), c.reply, c.closeAfter);
        const app::RemoteCallOutcome outcome = call();
        EXPECT_EQ(outcome.ending, c.ending);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(copy.received, "pastoro/1 read 3\n");
    }
}

TEST_F(RemoteCallTest, TellsTheErrorKindTheCopyAnswered) {
    ScriptedCopy copy(path(), "pastoro/1 error range\n", true);
    EXPECT_EQ(call().error, app::remote::ErrorKind::NotABuffer);
}

TEST_F(RemoteCallTest, NoCopyListening) {
    // The folder is new for each test and nothing listens at the path.
    EXPECT_EQ(call().ending, Ending::NoCopy);
}

TEST_F(RemoteCallTest, StopsWhenTheSinkTakesNoMore) {
    // Two chunks, of which the sink refuses the first after storing it: "cd" must not reach it, so
    // the text stays "ab".
    ScriptedCopy copy(path(), "pastoro/1 ok\n2\nab2\ncd0\n", false);
    EXPECT_EQ(call(false).ending, Ending::SinkFailed);
    EXPECT_EQ(text, "ab");
}

}  // namespace
