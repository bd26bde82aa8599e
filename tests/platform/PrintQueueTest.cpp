// The print queue: one job after another, outcomes later, a job that hangs abandoned.
#include <gmock/gmock.h>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <memory>

#include "platform/PrintQueue.h"
#include "support/TempDir.h"

namespace {

using platform::PrintOutcome;
using platform::PrintQueue;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs shell commands and in-process functions through a PrintQueue and checks the order, kind and
// time of the outcomes. A job is added with a reply that carries its number; the queue answers
// through the event loop, so a check made before the loop runs must find nothing.
// Outcomes::waitFor() runs that loop until enough answers are in. The bound is how long a job may
// go without progress: short here, so that a hang is noticed quickly.
constexpr std::chrono::milliseconds kBound{300};

/// A shell command as a job; exit code 0 prints, any other fails.
PrintQueue::Program shell(const QString& command) {
    return {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}, {}, [](int exitCode) {
                return exitCode == 0 ? PrintOutcome::Printed : PrintOutcome::Failed;
            }};
}

/// Collects outcomes tagged with their job, in the order they arrive.
struct Outcomes {
    // The receiver dies with this struct, and outcomes for a receiver that is gone are dropped, so
    // the captured pointer is not used after that.
    platform::PrintReply reply(int job) {
        return {&receiver, [this, job](PrintOutcome outcome) {
                    arrived.push_back({job, outcome});
                }};
    }
    // Stops at the count or after five seconds. More outcomes than expected also end the wait, so
    // callers compare the whole list afterwards.
    bool waitFor(int count) {
        return QTest::qWaitFor([&] { return int(arrived.size()) >= count; }, 5000);
    }
    QObject receiver;
    std::vector<std::pair<int, PrintOutcome>> arrived;
};

TEST(PrintQueue, JobsRunOneAfterAnotherInOrderAndTellTheirOutcomesLater) {
    fake::TempDir dir;
    const QString marker = dir.file(QStringLiteral("first-done"));
    PrintQueue queue(kBound);
    Outcomes outcomes;
    // The local job sees the program before it finished, and tells so.
    queue.add(shell(QStringLiteral("sleep 0.2; touch '%1'").arg(marker)), outcomes.reply(1));
    // Prints only if the marker exists, which proves that the queue waited for the shell to finish
    // and not just to start.
    queue.add(PrintQueue::Local([&] {
                  return QFile::exists(marker) ? PrintOutcome::Printed : PrintOutcome::Failed;
              }),
              outcomes.reply(2));
    queue.add(shell(QStringLiteral("exit 3")), outcomes.reply(3));
    // Cannot be started and has no function to judge an exit code, so the queue itself must come
    // to Failed.
    queue.add(PrintQueue::Program{QStringLiteral("/nonexistent/program"), {}, {}, {}},
              outcomes.reply(4));
    // The shell kills itself, so the job ends by a signal and not by an exit code.
    queue.add(shell(QStringLiteral("kill -9 $$")), outcomes.reply(5));
    queue.add(PrintQueue::Local([] { return PrintOutcome::Printed; }), outcomes.reply(6));
    EXPECT_THAT(outcomes.arrived, IsEmpty());

    ASSERT_TRUE(outcomes.waitFor(6));
    EXPECT_THAT(
        outcomes.arrived,
        ElementsAre(std::pair{1, PrintOutcome::Printed}, std::pair{2, PrintOutcome::Printed},
                    std::pair{3, PrintOutcome::Failed}, std::pair{4, PrintOutcome::Failed},
                    std::pair{5, PrintOutcome::Failed}, std::pair{6, PrintOutcome::Printed}));
}

TEST(PrintQueue, AQuickJobOnAnIdleQueueIsDoneInTheCallItsOutcomeLater) {
    PrintQueue queue(kBound);
    Outcomes outcomes;
    bool done = false;
    queue.add(PrintQueue::Local([&] {
                  done = true;
                  return PrintOutcome::Printed;
              }),
              outcomes.reply(1));
    EXPECT_TRUE(done);
    EXPECT_THAT(outcomes.arrived, IsEmpty());
    ASSERT_TRUE(outcomes.waitFor(1));
}

TEST(PrintQueue, AJobWithoutProgressIsAbandonedAndTheNextOneRuns) {
    PrintQueue queue(kBound);
    Outcomes outcomes;
    QElapsedTimer clock;
    clock.start();
    // With exec the sleep replaces the shell, so the process the queue abandons is the sleeping
    // one itself.
    queue.add(shell(QStringLiteral("exec sleep 30")), outcomes.reply(1));
    // Progress restarts the bound: this one takes longer than the bound, and prints.
    queue.add(shell(QStringLiteral("for k in 1 2 3 4 5 6; do echo .; sleep 0.1; done")),
              outcomes.reply(2));
    ASSERT_TRUE(outcomes.waitFor(2));
    EXPECT_THAT(outcomes.arrived, ElementsAre(std::pair{1, PrintOutcome::NoAnswer},
                                              std::pair{2, PrintOutcome::Printed}));
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(PrintQueue, AHungJobDoesNotHoldUpTheQueuesEnd) {
    // With a bound of an hour, a quick end can only come from destroying the queue, not from the
    // job being abandoned.
    auto queue = std::make_unique<PrintQueue>(std::chrono::hours(1));
    Outcomes outcomes;
    queue->add(shell(QStringLiteral("exec sleep 30")), outcomes.reply(1));
    queue->add(shell(QStringLiteral("exit 0")), outcomes.reply(2));
    QTest::qWait(100);
    QElapsedTimer clock;
    clock.start();
    queue.reset();
    EXPECT_LT(clock.elapsed(), 2000);
    QTest::qWait(50);
    EXPECT_THAT(outcomes.arrived, IsEmpty());
}

TEST(PrintQueue, AnOutcomeForAReceiverThatIsGoneIsDropped) {
    PrintQueue queue(kBound);
    auto receiver = std::make_unique<QObject>();
    bool told = false;
    queue.add(PrintQueue::Local([] { return PrintOutcome::Failed; }),
              {receiver.get(), [&](PrintOutcome) { told = true; }});
    // The outcome is still waiting for the event loop here, so the receiver goes between the job's
    // end and its delivery.
    receiver.reset();
    QTest::qWait(50);
    EXPECT_FALSE(told);
}

}  // namespace
