// The clipboard seam's contract, on a scripted source whose reads finish when the test says.
#include <gtest/gtest.h>

#include <QStringList>
#include <optional>

#include "platform/ClipRead.h"
#include "platform/ClipReadScheduler.h"

namespace {

using platform::ClipRead;
using platform::ClipReadScheduler;
using Kind = ClipRead::Kind;

/// A backend over a scripted clipboard: reads start as the scheduler says (one that waits for
/// the burst to settle starts at settle()) and end when the test finishes them, with what the
/// clipboard held when they started.
class ScriptedBackend {
public:
    void copy(const QString& text) {
        current_ = text;
        follow(scheduler_.notify(ClipReadScheduler::Notice::ContentChanged));
    }
    void ownerQuits() { follow(scheduler_.notify(ClipReadScheduler::Notice::OwnerGone)); }
    void settle() {
        if (waiting_) {
            begin(*std::exchange(waiting_, std::nullopt));
        }
    }

    bool reading() const { return pending_.has_value(); }
    void finishRead(Kind kind = Kind::Text) {
        ASSERT_TRUE(pending_.has_value());
        const Pending read = *pending_;
        pending_.reset();
        if (scheduler_.finish(read.change)) {
            delivered.push_back(
                {read.change, kind, kind == Kind::Text ? read.text.toUtf8() : QByteArray()});
        }
    }

    std::vector<ClipRead> delivered;
    int reads = 0;
    int cancelled = 0;
    quint64 changes() const { return scheduler_.changeCount(); }

private:
    struct Pending {
        quint64 change;
        QString text;
    };
    void follow(const ClipReadScheduler::Step& step) {
        if (step.cancelRead) {
            cancelled += pending_ ? 1 : 0;
            pending_.reset();
            waiting_.reset();
        }
        if (step.deliverGone) {
            delivered.push_back(step.goneResult());
        }
        if (step.startRead) {
            if (step.afterBurst) {
                waiting_ = step.change;
            } else {
                begin(step.change);
            }
        }
    }
    void begin(quint64 change) {
        ++reads;
        pending_ = Pending{change, current_};
    }
    ClipReadScheduler scheduler_;
    QString current_;
    std::optional<Pending> pending_;
    std::optional<quint64> waiting_;
};

TEST(ClipReadScheduler, EachQuietChangeIsReadOnceAndDelivered) {
    ScriptedBackend backend;
    for (const QString& text : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")}) {
        backend.copy(text);
        backend.finishRead();
    }
    ASSERT_EQ(backend.delivered.size(), 3u);
    EXPECT_EQ(backend.reads, 3);
    EXPECT_EQ(backend.delivered[1].utf8, QByteArray("b"));
    EXPECT_EQ(backend.delivered[2].change, 3u);
}

TEST(ClipReadScheduler, ABurstCostsAtMostTwoReadsAndTheLastTextWins) {
    ScriptedBackend backend;
    backend.copy(QStringLiteral("copy 0"));
    for (int i = 1; i < 10000; ++i) {
        backend.copy(QStringLiteral("copy %1").arg(i));
    }
    EXPECT_EQ(backend.changes(), 10000u);
    // The first read was stopped at once; the last copy is read once the burst settles.
    EXPECT_EQ(backend.cancelled, 1);
    EXPECT_FALSE(backend.reading());
    backend.settle();
    ASSERT_TRUE(backend.reading());
    backend.finishRead();
    EXPECT_FALSE(backend.reading());
    EXPECT_EQ(backend.reads, 2);
    ASSERT_EQ(backend.delivered.size(), 1u);
    EXPECT_EQ(backend.delivered[0].utf8, QByteArray("copy 9999"));
    EXPECT_EQ(backend.delivered[0].change, 10000u);
}

TEST(ClipReadScheduler, AnUnansweredReadIsDeliveredOnceAndNotRetriedUntilTheNextChange) {
    ScriptedBackend backend;
    backend.copy(QStringLiteral("hung"));
    backend.finishRead(Kind::Unanswered);
    EXPECT_FALSE(backend.reading());
    ASSERT_EQ(backend.delivered.size(), 1u);
    EXPECT_EQ(backend.delivered[0].kind, Kind::Unanswered);
    EXPECT_FALSE(backend.delivered[0].knowsText());

    backend.copy(QStringLiteral("next"));
    EXPECT_TRUE(backend.reading());
    backend.finishRead();
    EXPECT_EQ(backend.delivered.back().utf8, QByteArray("next"));
}

TEST(ClipReadScheduler, AnOwnerThatQuitsNeedsNoReadAndOvertakesOneUnderWay) {
    ScriptedBackend backend;
    backend.copy(QStringLiteral("read"));
    backend.finishRead();
    backend.ownerQuits();
    EXPECT_EQ(backend.reads, 1);
    ASSERT_EQ(backend.delivered.size(), 2u);
    EXPECT_EQ(backend.delivered[1].kind, Kind::OwnerGone);
    EXPECT_EQ(backend.delivered[1].change, 2u);

    // What went before its read ended was never seen: nothing is known of it.
    backend.copy(QStringLiteral("dying"));
    backend.ownerQuits();  // its read is stopped
    EXPECT_FALSE(backend.reading());
    EXPECT_EQ(backend.reads, 2);
    ASSERT_EQ(backend.delivered.size(), 3u);
    EXPECT_EQ(backend.delivered[2].kind, Kind::Unanswered);
    EXPECT_EQ(backend.delivered[2].change, 4u);

    // Nor of a content that went before anything was read.
    ScriptedBackend fresh;
    fresh.ownerQuits();
    EXPECT_EQ(fresh.reads, 0);
    ASSERT_EQ(fresh.delivered.size(), 1u);
    EXPECT_EQ(fresh.delivered[0].kind, Kind::Unanswered);
}

TEST(ClipReadScheduler, AReadThatEndsAfterItWasOvertakenIsNotDelivered) {
    // A backend that cannot stop a read in time learns it is no longer wanted.
    ClipReadScheduler scheduler;
    ASSERT_TRUE(scheduler.readPresent().startRead);
    EXPECT_TRUE(scheduler.wanted(0));
    const ClipReadScheduler::Step step =
        scheduler.notify(ClipReadScheduler::Notice::ContentChanged);
    EXPECT_TRUE(step.cancelRead);
    EXPECT_TRUE(step.afterBurst);
    EXPECT_FALSE(scheduler.wanted(0));
    EXPECT_FALSE(scheduler.finish(0));
    EXPECT_TRUE(scheduler.finish(1));
    EXPECT_FALSE(scheduler.reading());
}

}  // namespace
