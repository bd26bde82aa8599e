// What the Wayland clipboard makes of the compositor's offers: which type it reads, when a
// content is secret, how changes are counted and read, and what it serves of its own.
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <QPointer>
#include <QThreadPool>
#include <map>
#include <set>
#include <thread>

#include "platform/wayland/ClipboardReads.h"
#include "platform/wayland/OffThread.h"
#include "platform/wayland/OfferTracker.h"
#include "platform/wayland/SelectionReads.h"
#include "platform/wayland/ServedContent.h"
#include "platform/wayland/TextTypes.h"
#include "platform/wayland/WaylandClipboard.h"
#include "support/EndlessWriter.h"
#include "support/EventLoop.h"

namespace {

using platform::ClipRead;
using platform::ClipReadScheduler;
using namespace platform::wayland;
using namespace std::chrono_literals;
using Kind = ClipRead::Kind;
using Selection = OfferTracker::Selection;

constexpr char kUtf8Plain[] = "text/plain;charset=utf-8";

TEST(TextTypes, ReadsTheMostWantedTextTypeOnOffer) {
    struct Case {
        QByteArrayList offered;
        QByteArray chosen;
    };
    // The order in which an owner lists its types does not matter: the first row has the wanted
    // one last. Types such as text/html and text/uri-list are not taken as plain text, and an
    // offer with nothing else gives an empty type.
    const Case cases[] = {
        {{"text/html", "text/plain", kUtf8Plain}, kUtf8Plain},
        {{"STRING", "TEXT", "UTF8_STRING", "text/plain"}, "UTF8_STRING"},
        {{"STRING", "TEXT", "text/plain"}, "text/plain"},
        {{"STRING", "TEXT"}, "TEXT"},
        {{"image/png", "STRING"}, "STRING"},
        {{"image/png", "text/html", "text/uri-list"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseTextType(c.offered), c.chosen) << c.offered.join(' ').constData();
    }
}

TEST(TextTypes, DecodesLatin1ForStringAndUtf8ForTheRest) {
    const QString text = QStringLiteral("été, 25 €");
    // Walks the list the code itself uses, so a type added there is checked here as UTF-8 unless
    // it is STRING.
    for (const QByteArray& type : textTypes()) {
        const QByteArray bytes = encodeText(text, type);
        if (type == "STRING") {
            EXPECT_EQ(bytes, QByteArray("\xe9t\xe9, 25 ?"));  // no euro in Latin-1
            // Decoding always ends in UTF-8, whatever came through the pipe: the single byte E9
            // becomes the two bytes C3 A9.
            EXPECT_EQ(decodeText("\xe9t\xe9", type), QStringLiteral("été").toUtf8());
        } else {
            EXPECT_EQ(bytes, text.toUtf8()) << type.constData();
            EXPECT_EQ(decodeText(bytes, type), text.toUtf8()) << type.constData();
        }
    }
}

// White space around the word is ignored, since some owners end the hint with a newline, but the
// rest must match exactly: "secrets" and "Secret" do not count.
TEST(TextTypes, OnlyTheWordSecretMarksASecret) {
    for (const char* hint : {"secret", "secret\n", " secret "}) {
        EXPECT_TRUE(hintMarksSecret(hint)) << hint;
    }
    for (const char* hint : {"", "Secret", "not secret", "secrets", "public"}) {
        EXPECT_FALSE(hintMarksSecret(hint)) << hint;
    }
}

TEST(OffThreadDecode, DeliversTheTextItselfUnlessDeletedFirstAndThenHoldsNothing) {
    support::ensureCoreApplication();
    // Large enough to be given back on a pool thread; shared with the test, which sees when
    // the decode let go of it.
    const QByteArray input(2 << 20, 'a');
    {
        // Lives in a block of its own so that this copy and the decode are gone before the second
        // part, which needs the input to be shared with nobody.
        QByteArray got;
        OffThreadDecode decode(input, kUtf8Plain);
        QObject::connect(&decode, &OffThreadDecode::decoded,
                         [&got](const QByteArray& utf8) { got = utf8; });
        ASSERT_TRUE(support::runUntil([&] { return !got.isNull(); }));
        // Compares addresses, not contents: the same address shows that the bytes were passed on
        // by sharing. A copy of equal bytes would fail here.
        EXPECT_EQ(got.constData(), input.constData());  // valid UTF-8 is not copied
    }
    // Deletes the decode at two moments: while its work may still be running, and when the work is
    // done but the event loop has not yet delivered the result.
    enum When { AtOnce, OnceDecoded };
    for (const When when : {AtOnce, OnceDecoded}) {
        bool delivered = false;
        auto decode = std::make_unique<OffThreadDecode>(input, kUtf8Plain);
        QObject::connect(decode.get(), &OffThreadDecode::decoded, [&] { delivered = true; });
        if (when == OnceDecoded) {
            QThreadPool::globalInstance()->waitForDone();  // its delivery is on its way
        }
        // The order matters: delete, let the pool finish, then run the events. A delivery that was
        // wrongly kept would get its chance here and set the flag.
        decode.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        EXPECT_FALSE(delivered) << when;
        // True only when no other QByteArray shares these bytes, so the object, its work on the
        // pool and a queued result must all have let go.
        EXPECT_TRUE(input.isDetached()) << when;
    }
}

// --- OfferTracker: scripted device events ---------------------------------------------------

/// One device event: 'i' offer introduced, 't' type offered, 's' clipboard selected,
/// 'p' primary selection; offer 0 stands for none.
struct Event {
    char what;
    OfferId offer;
    QByteArray type = {};
};

// The plan, the primary plan and the released offers are those after the last event; the notices
// are the ones the clipboard selections returned, in order. A case that leaves out the primary
// plan expects none.
struct TrackerCase {
    const char* name;
    std::vector<Event> events;
    OfferPlan plan;
    std::vector<OfferId> released;
    std::vector<ClipReadScheduler::Notice> notices;
    OfferPlan primary = {};
};

TEST(OfferTracker, SaysWhatToReadAndWhichOffersToRelease) {
    using N = ClipReadScheduler::Notice;
    const QByteArray hint = kSecretHintType;
    // A plan reads as the offer, the type to read and whether the secret hint is on offer. In the
    // case with three offers, offer 1 stays on the clipboard while the primary selection moves
    // from 2 to 3 and then to none, so 2 and 3 are released in that order and 1 is kept.
    const TrackerCase cases[] = {
        {"a text offer",
         {{'i', 1}, {'t', 1, "image/png"}, {'t', 1, "text/plain"}, {'s', 1}},
         {1, "text/plain", false},
         {},
         {N::ContentChanged}},
        {"UTF-8 before plain",
         {{'i', 1}, {'t', 1, "STRING"}, {'t', 1, "text/plain"}, {'t', 1, kUtf8Plain}, {'s', 1}},
         {1, kUtf8Plain, false},
         {},
         {N::ContentChanged}},
        {"a password manager's secret",
         {{'i', 1}, {'t', 1, "text/plain"}, {'t', 1, hint}, {'s', 1}},
         {1, "text/plain", true},
         {},
         {N::ContentChanged}},
        {"no text on offer",
         {{'i', 1}, {'t', 1, "image/png"}, {'s', 1}},
         {1, "", false},
         {},
         {N::ContentChanged}},
        {"the owner quits",
         {{'i', 1}, {'t', 1, "text/plain"}, {'s', 1}, {'s', 0}},
         {0, "", false},
         {1},
         {N::ContentChanged, N::OwnerGone}},
        {"a new content releases the one before",
         {{'i', 1}, {'t', 1, "text/plain"}, {'s', 1}, {'i', 2}, {'t', 2, "TEXT"}, {'s', 2}},
         {2, "TEXT", false},
         {1},
         {N::ContentChanged, N::ContentChanged}},
        {"primary selections are released apart from the clipboard",
         {{'i', 1},
          {'t', 1, "text/plain"},
          {'s', 1},
          {'i', 2},
          {'t', 2, "text/plain"},
          {'p', 2},
          {'i', 3},
          {'p', 3},
          {'p', 0}},
         {1, "text/plain", false},
         {2, 3},
         {N::ContentChanged}},
        {"the primary selection's plan is its own",
         {{'i', 1},
          {'t', 1, "text/plain"},
          {'s', 1},
          {'i', 2},
          {'t', 2, "UTF8_STRING"},
          {'t', 2, hint},
          {'p', 2}},
         {1, "text/plain", false},
         {},
         {N::ContentChanged},
         {2, "UTF8_STRING", true}},
        {"an offer no selection used is released",
         {{'i', 1}, {'i', 2}, {'t', 2, "text/plain"}, {'s', 2}},
         {2, "text/plain", false},
         {1},
         {N::ContentChanged}},
    };
    for (const TrackerCase& c : cases) {
        OfferTracker tracker;
        std::vector<ClipReadScheduler::Notice> notices;
        for (const Event& e : c.events) {
            switch (e.what) {
                case 'i':
                    tracker.offerIntroduced(e.offer);
                    break;
                case 't':
                    tracker.typeOffered(e.offer, e.type);
                    break;
                case 's':
                    notices.push_back(tracker.selected(Selection::Clipboard, e.offer));
                    break;
                case 'p':
                    // The notice is dropped on purpose, because the cases list only what the
                    // clipboard reports.
                    tracker.selected(Selection::Primary, e.offer);
                    break;
            }
        }
        EXPECT_EQ(tracker.current(Selection::Clipboard), c.plan) << c.name;
        EXPECT_EQ(tracker.current(Selection::Primary), c.primary) << c.name;
        // Taking the list also empties it. It has to happen before releaseAll(), or the offers
        // given up along the way could not be told from those held to the end.
        EXPECT_EQ(tracker.takeReleased(), c.released) << c.name;
        EXPECT_EQ(notices, c.notices) << c.name;
        // Going away releases what is still held, once.
        tracker.releaseAll();
        std::vector<OfferId> all = c.released;
        for (OfferId offer : tracker.takeReleased()) {
            all.push_back(offer);
        }
        std::set<OfferId> introduced;
        for (const Event& e : c.events) {
            if (e.what == 'i') {
                introduced.insert(e.offer);
            }
        }
        // The two checks work together: equal sets mean that no introduced offer was forgotten,
        // and equal sizes mean that none was released twice, which a set alone would hide.
        EXPECT_EQ(std::set<OfferId>(all.begin(), all.end()), introduced) << c.name;
        EXPECT_EQ(all.size(), introduced.size()) << c.name;
    }
}

// --- ClipboardReads: scripted contents with a fake owner ------------------------------------

/// How an offer's owner answers a request for one type.
struct Answer {
    QByteArray bytes;
    enum Pace {
        AtOnce,   ///< writes `bytes` and closes the pipe
        Silent,   ///< keeps the pipe open and never writes
        Endless,  ///< writes without end, until the pipe breaks
        Trickle,  ///< a byte every few milliseconds, until the pipe breaks
        Pieces,   ///< writes `bytes` a byte at a time, pausing after each, and closes the pipe
    } pace = AtOnce;
};
using Content = std::vector<std::pair<QByteArray, Answer>>;

/// The other programs: answer requests through the pipe as scripted, and record them.
class FakeOwners {
public:
    // Expects the reads to be destroyed first: an endless writer stops only when its pipe breaks,
    // so with a reader still there the join could wait for ever. A thread left unjoined would end
    // the whole program.
    ~FakeOwners() {
        for (const auto& [offer, fd] : heldOpen_) {
            ::close(fd);
        }
        // The reads are gone by now, and with them the pipes these write into.
        for (std::thread& writer : writers_) {
            writer.join();
        }
    }
    void own(OfferId offer, Content content) { contents_[offer] = std::move(content); }

    // Takes over the write end. It is closed here, kept open until the destructor, or handed to a
    // writer thread. A type the offer does not have gets a pipe closed without a byte. The request
    // is recorded before anything else, so it counts even if its answer is never read.
    bool receive(OfferId offer, const QByteArray& type, int writeEnd) {
        requests.emplace_back(offer, type);
        for (const auto& [offered, answer] : contents_[offer]) {
            if (offered != type) {
                continue;
            }
            switch (answer.pace) {
                case Answer::AtOnce:
                    // Runs on the thread that also does the reading, so nobody empties the pipe
                    // meanwhile. The bytes must fit into it in one go; the longest answer of this
                    // pace is 4097 bytes.
                    EXPECT_EQ(
                        ::write(writeEnd, answer.bytes.constData(), size_t(answer.bytes.size())),
                        answer.bytes.size());
                    break;
                case Answer::Silent:
                    heldOpen_.emplace(offer, writeEnd);
                    return true;
                case Answer::Endless:
                    writers_.emplace_back(support::writeUntilBroken, writeEnd,
                                          QByteArray(1 << 16, 'e'), 0ms, nullptr);
                    return true;
                case Answer::Trickle:
                    writers_.emplace_back(support::writeUntilBroken, writeEnd, QByteArray("t"),
                                          10ms, nullptr);
                    return true;
                case Answer::Pieces:
                    // The bytes are copied into the thread, which goes on after this call has
                    // returned.
                    writers_.emplace_back([writeEnd, bytes = answer.bytes] {
                        for (const char byte : bytes) {
                            // One write for each byte lets the reader see a character in parts,
                            // such as C3 now and A9 a moment later.
                            EXPECT_EQ(::write(writeEnd, &byte, 1), 1);
                            std::this_thread::sleep_for(1ms);
                        }
                        ::close(writeEnd);
                    });
                    return true;
            }
        }
        ::close(writeEnd);
        return true;
    }

    /// Whether the reader has closed the pipe that a silent owner of `offer` keeps open.
    bool closedByReader(OfferId offer) const {
        const auto it = heldOpen_.find(offer);
        // An offer without a held pipe counts as not closed, so ExpectClosed also fails when the
        // request never reached the owner.
        if (it == heldOpen_.end()) {
            return false;
        }
        // The write end of a pipe reports POLLERR once its last reader is gone. The timeout of 0
        // means no waiting: the pipe has to be closed already when the step asks.
        pollfd end{it->second, POLLOUT, 0};
        return ::poll(&end, 1, 0) == 1 && (end.revents & POLLERR) != 0;
    }

    // Kept in the order asked, hints included. An exact comparison with this list is what shows
    // that a secret or an image was not fetched.
    std::vector<std::pair<OfferId, QByteArray>> requests;

private:
    std::map<OfferId, Content> contents_;
    std::multimap<OfferId, int> heldOpen_;
    std::vector<std::thread> writers_;
};

/// One step of a scenario: a new content on the clipboard (offer 0: cleared), a primary
/// selection, start() of the clipboard or of the primary selection, one turn of the event
/// loop (the reads due start), running it until a text arrived whole (it waits for the
/// compositor to catch up, which it does at the next Settle), letting it run until the reads
/// so far are in, or checking that the pipe a silent owner of `offer` keeps open was closed.
struct Step {
    enum What { Copy, Primary, Start, StartPrimary, Turn, Arrived, Settle, ExpectClosed } what;
    OfferId offer = 0;
    Content content = {};
};

// A case names its steps, the clipboard reads they should give, the requests the owners should see
// and the final clipboard change count. The number in a read is that of the change it answers, not
// its place in the list.
struct ReadsCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<ClipRead> reads;
    std::vector<std::pair<OfferId, QByteArray>> requests;
    quint64 changes;
    // Its length also serves as the expected change count of the primary selection, so a case must
    // not skip a change there.
    std::vector<ClipRead> primaryReads = {};
    /// Short enough for a test, and within what a pipe takes without a reader.
    ReadLimits limits = {150ms, 4096};
};

const Step kStart{Step::Start};
const Step kStartPrimary{Step::StartPrimary};
const Step kTurn{Step::Turn};
const Step kArrived{Step::Arrived};
const Step kSettle{Step::Settle};
Step expectClosed(OfferId offer) {
    return {Step::ExpectClosed, offer};
}
Step copy(OfferId offer, Content content) {
    return {Step::Copy, offer, std::move(content)};
}
// Offer 0 is introduced by nobody; play() goes straight to selecting it, which means that no
// content is left.
Step cleared() {
    return {Step::Copy, 0};
}
// Gives one type, answered at once and then closed, as the pace is left at its default.
Content text(const QByteArray& bytes, const QByteArray& type = "text/plain") {
    return {{type, {bytes}}};
}
// These three owners never finish on their own. A read from them ends only by the time bound, the
// size limit or a new selection.
const Content kSilent = {{"text/plain", {"", Answer::Silent}}};
const Content kEndless = {{"text/plain", {"", Answer::Endless}}};
const Content kTrickle = {{"text/plain", {"", Answer::Trickle}}};
const QByteArray kHint = kSecretHintType;

class ClipboardReadsTest : public testing::Test {
protected:
    /// Plays the steps, lets every read end, and checks what came out.
    void play(const ReadsCase& c) {
        support::ensureCoreApplication();
        // Declared before the reads and so destroyed after them, which its destructor relies on to
        // join the writer threads.
        FakeOwners owners;
        std::vector<OfferId> released;
        // The compositor catches up when the scenario lets it.
        std::vector<std::pair<QPointer<QObject>, std::function<void()>>> catchingUp;
        // The list is emptied before its entries run, so a read that asks for another round trip
        // adds to a fresh list and not to the one being walked. An entry whose context was deleted
        // meanwhile is skipped, as nobody is left to be told.
        const auto catchUp = [&catchingUp] {
            for (auto& [context, then] : std::exchange(catchingUp, {})) {
                if (context) {
                    then();
                }
            }
        };
        ClipboardReads reads([&owners](OfferId offer, const QByteArray& type,
                                       int fd) { return owners.receive(offer, type, fd); },
                             [&released](OfferId offer) { released.push_back(offer); },
                             [&catchingUp](QObject* context, std::function<void()> then) {
                                 // Holds the answer back instead of running it. That opens the gap
                                 // between the bytes being in and the compositor having caught up,
                                 // in which a new selection can still overtake the read.
                                 catchingUp.emplace_back(context, std::move(then));
                             },
                             c.limits);
        std::vector<ClipRead> got, gotPrimary;
        QObject::connect(&reads.clipboard(), &SelectionReads::readFinished,
                         [&got](const ClipRead& read) { got.push_back(read); });
        QObject::connect(&reads.primary(), &SelectionReads::readFinished,
                         [&gotPrimary](const ClipRead& read) { gotPrimary.push_back(read); });

        // Reads end within the bound; once none is under way, nothing more can come.
        const auto settle = [&] {
            // Catches up on each pass, because a read that gets its last byte during the wait asks
            // for the round trip only then and would otherwise never finish.
            ASSERT_TRUE(support::runUntil([&] {
                catchUp();
                return !reads.clipboard().reading() && !reads.primary().reading();
            })) << c.name;
            QCoreApplication::processEvents();
        };
        for (const Step& step : c.steps) {
            switch (step.what) {
                case Step::Copy:
                case Step::Primary:
                    // Follows the order of the protocol: the offer, its types, then the selection.
                    // The owner's content is set up before these, so a request finds its answer
                    // whenever it comes.
                    if (step.offer != 0) {
                        owners.own(step.offer, step.content);
                        reads.offerIntroduced(step.offer);
                        for (const auto& part : step.content) {
                            reads.typeOffered(step.offer, part.first);
                        }
                    }
                    if (step.what == Step::Copy) {
                        reads.clipboardSelected(step.offer);
                    } else {
                        reads.primarySelected(step.offer);
                    }
                    break;
                case Step::Start:
                    reads.clipboard().start();
                    break;
                case Step::StartPrimary:
                    reads.primary().start();
                    break;
                case Step::Turn:
                    // Enough to send the request out, but it does not complete a round trip, so
                    // the read stays under way for the next step.
                    QCoreApplication::processEvents();
                    break;
                case Step::Arrived:
                    // A pending round trip is the sign that the text has come in whole. It is left
                    // pending here, and only settle() answers it.
                    ASSERT_TRUE(support::runUntil([&] { return !catchingUp.empty(); })) << c.name;
                    break;
                case Step::Settle:
                    settle();
                    break;
                case Step::ExpectClosed:
                    EXPECT_TRUE(owners.closedByReader(step.offer)) << c.name;
                    break;
            }
        }
        // Lets the last content be read to its end, so a scenario need not finish with a Settle
        // step of its own.
        settle();

        expectReads(got, c.reads, c.name);
        expectReads(gotPrimary, c.primaryReads, c.name);
        EXPECT_EQ(owners.requests, c.requests) << c.name;
        EXPECT_EQ(reads.clipboard().changeCount(), c.changes) << c.name;
        // Holds for a selection that was not started as well: it has no reads and a count of 0.
        EXPECT_EQ(reads.primary().changeCount(), c.primaryReads.size()) << c.name;
        // Every offer but the current one's is released by now.
        std::set<OfferId> unreleased;
        // Starts from the offers the scenario used and strikes out the released ones, so what
        // remains is what the reads still hold.
        for (const Step& step : c.steps) {
            if (step.offer != 0) {
                unreleased.insert(step.offer);
            }
        }
        for (OfferId offer : released) {
            // The first release of an offer erases one entry. A second release, or one of an offer
            // the scenario never used, erases none and fails.
            EXPECT_EQ(unreleased.erase(offer), 1u) << c.name << " released twice: " << offer;
        }
        // The current clipboard and primary offers are held.
        EXPECT_LE(unreleased.size(), 2u) << c.name;
    }

    static void expectReads(const std::vector<ClipRead>& got, const std::vector<ClipRead>& want,
                            const char* name) {
        // Stops here when the sizes differ, since the loop below would otherwise index past the
        // end of the shorter list.
        ASSERT_EQ(got.size(), want.size()) << name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].change, want[i].change) << name << " read " << i;
            EXPECT_EQ(got[i].kind, want[i].kind) << name << " read " << i;
            EXPECT_EQ(got[i].utf8, want[i].utf8) << name << " read " << i;
        }
    }
};

TEST_F(ClipboardReadsTest, StartReadsWhatIsThereAndCountsFromThen) {
    // Starting is itself change 1, whatever was copied before. Two contents come before the start
    // in the third case, yet the read of "newer" has number 1 and offer 1 is never asked for.
    // Without a start the count stays 0.
    const ReadsCase cases[] = {
        {"an empty clipboard at start", {kStart}, {{1, Kind::NoText, {}}}, {}, 1},
        {"the text present at start",
         {copy(1, text("present")), kStart},
         {{1, Kind::Text, "present"}},
         {{1, "text/plain"}},
         1},
        {"contents before start are not counted",
         {copy(1, text("old")), copy(2, text("newer")), kStart},
         {{1, Kind::Text, "newer"}},
         {{2, "text/plain"}},
         1},
        {"nothing before start", {copy(1, text("unseen")), kSettle}, {}, {}, 0},
    };
    for (const ReadsCase& c : cases) {
        play(c);
    }
}

TEST_F(ClipboardReadsTest, ReadsEachContentInItsBestTextType) {
    // These cases start on an empty clipboard, so the first read is NoText with number 1 and the
    // content under test comes as number 2. In the case sent in pieces, 12 bytes with a pause of 1
    // ms after each stay well within the 150 ms bound, and the stray byte FF turns into the
    // replacement character. Clearing the clipboard takes a number too, but sends no request.
    const ReadsCase cases[] = {
        {"UTF-8 is asked for, not Latin-1",
         {kStart, kSettle, copy(1, {{"STRING", {"latin"}}, {kUtf8Plain, {"\xc3\xa9t\xc3\xa9"}}})},
         {{1, Kind::NoText, {}}, {2, Kind::Text, QStringLiteral("été").toUtf8()}},
         {{1, kUtf8Plain}},
         2},
        {"STRING alone is Latin-1",
         {kStart, kSettle, copy(1, text("\xe9t\xe9", "STRING"))},
         {{1, Kind::NoText, {}}, {2, Kind::Text, QStringLiteral("été").toUtf8()}},
         {{1, "STRING"}},
         2},
        {"a text that came a byte at a time, its characters split, is decoded whole",
         {kStart, kSettle,
          copy(1, {{"text/plain", {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xff.", Answer::Pieces}}})},
         {{1, Kind::NoText, {}}, {2, Kind::Text, QStringLiteral("été € \ufffd.").toUtf8()}},
         {{1, "text/plain"}},
         2},
        {"an image alone is no text and is not fetched",
         {kStart, kSettle, copy(1, {{"image/png", {"\x89PNG"}}})},
         {{1, Kind::NoText, {}}, {2, Kind::NoText, {}}},
         {},
         2},
        {"the same text twice is two changes",
         {kStart, kSettle, copy(1, text("same")), kSettle, copy(2, text("same"))},
         {{1, Kind::NoText, {}}, {2, Kind::Text, "same"}, {3, Kind::Text, "same"}},
         {{1, "text/plain"}, {2, "text/plain"}},
         3},
        {"an empty text is a text",
         {kStart, kSettle, copy(1, text(""))},
         {{1, Kind::NoText, {}}, {2, Kind::Text, ""}},
         {{1, "text/plain"}},
         2},
        {"a cleared clipboard is its owner gone, not a content",
         {kStart, kSettle, copy(1, text("kept")), kSettle, cleared()},
         {{1, Kind::NoText, {}}, {2, Kind::Text, "kept"}, {3, Kind::OwnerGone, {}}},
         {{1, "text/plain"}},
         3},
    };
    for (const ReadsCase& c : cases) {
        play(c);
    }
}

TEST_F(ClipboardReadsTest, ReadsTheSecretHintFirstAndNeverTheSecret) {
    // The hint's answer decides whether the text is requested at all. Silence is not taken as
    // permission: the read ends Unanswered and the text stays unfetched. In the last case the new
    // content arrives while the hint of change 2 is pending, so no read carries the number 2 and
    // the next one is 3.
    const ReadsCase cases[] = {
        {"marked secret: the text is not fetched",
         {kStart, kSettle, copy(1, {{"text/plain", {"hunter2"}}, {kHint, {"secret"}}})},
         {{1, Kind::NoText, {}}, {2, Kind::Secret, {}}},
         {{1, kHint}},
         2},
        {"a hint that says otherwise: the text follows",
         {kStart, kSettle, copy(1, {{"text/plain", {"shown"}}, {kHint, {"public"}}})},
         {{1, Kind::NoText, {}}, {2, Kind::Text, "shown"}},
         {{1, kHint}, {1, "text/plain"}},
         2},
        {"a silent hint is unanswered, the text still not fetched",
         {kStart, kSettle, copy(1, {{"text/plain", {"hunter2"}}, {kHint, {"", Answer::Silent}}})},
         {{1, Kind::NoText, {}}, {2, Kind::Unanswered, {}}},
         {{1, kHint}},
         2},
        {"a hint overtaken by a new content: its text is not fetched",
         {kStart, kSettle, copy(1, {{"text/plain", {"old"}}, {kHint, {"", Answer::Silent}}}), kTurn,
          copy(2, text("new"))},
         {{1, Kind::NoText, {}}, {3, Kind::Text, "new"}},
         {{1, kHint}, {2, "text/plain"}},
         3},
    };
    for (const ReadsCase& c : cases) {
        play(c);
    }
}

TEST_F(ClipboardReadsTest, ReadsThePrimarySelectionApartOnceStarted) {
    // Shared by the first three cases, where only the steps around it differ: the same selection
    // is ignored, read as a change, or found at the start.
    const Step middle{Step::Primary, 1, text("middle click")};
    // The two selections count apart, each from its own start. In the third case the requests name
    // offer 2 before offer 1, because they follow the order of the starts and not that of the
    // copies.
    const ReadsCase cases[] = {
        {"not started: neither counted nor read",
         {kStart, kSettle, middle},
         {{1, Kind::NoText, {}}},
         {},
         1},
        {"started: read without counting as a clipboard change",
         {kStart, kStartPrimary, kSettle, middle},
         {{1, Kind::NoText, {}}},
         {{1, "text/plain"}},
         1,
         {{1, Kind::NoText, {}}, {2, Kind::Text, "middle click"}}},
        {"the selection present at start, beside a clipboard being read",
         {middle, copy(2, kSilent), kStart, kStartPrimary},
         {{1, Kind::Unanswered, {}}},
         {{2, "text/plain"}, {1, "text/plain"}},
         1,
         {{1, Kind::Text, "middle click"}}},
        {"a new clipboard content leaves the selection's read alone",
         {kStart, kStartPrimary, kSettle, {Step::Primary, 1, kSilent}, copy(2, text("copied"))},
         {{1, Kind::NoText, {}}, {2, Kind::Text, "copied"}},
         {{1, "text/plain"}, {2, "text/plain"}},
         2,
         {{1, Kind::NoText, {}}, {2, Kind::Unanswered, {}}}},
        {"a secret selection is never fetched",
         {kStartPrimary,
          kSettle,
          {Step::Primary, 1, {{"text/plain", {"pw"}}, {kHint, {"secret"}}}}},
         {},
         {{1, kHint}},
         0,
         {{1, Kind::NoText, {}}, {2, Kind::Secret, {}}}},
    };
    for (const ReadsCase& c : cases) {
        play(c);
    }
}

TEST_F(ClipboardReadsTest, BurstsCostOneReadAndANewContentEndsTheReadUnderWay) {
    // Without a turn of the event loop between them, four copies raise the count from 1 to 5 but
    // cause one request, for offer 4. Two cases differ in one step: after Arrived alone the text
    // is still unconfirmed, so clearing makes it Unanswered, while a Settle after it lets the text
    // be taken. With the limits of an hour and 1 MiB, a byte every 10 ms would need almost three
    // hours to fill up, so only the new content can end that read in time.
    const ReadsCase cases[] = {
        {"a burst of contents that arrive together: only the last is read",
         {kStart, kSettle, copy(1, text("one")), copy(2, text("two")), copy(3, text("three")),
          copy(4, text("four"))},
         {{1, Kind::NoText, {}}, {5, Kind::Text, "four"}},
         {{4, "text/plain"}},
         5},
        {"a part written and closed, replaced before it was read: not taken",
         {kStart, kSettle, copy(1, text("cut sh")), kTurn, copy(2, text("whole"))},
         {{1, Kind::NoText, {}}, {3, Kind::Text, "whole"}},
         {{1, "text/plain"}, {2, "text/plain"}},
         3},
        {"an owner killed mid-transfer: its part is not taken once the compositor says so",
         {kStart, kSettle, copy(1, text("cut sh")), kArrived, cleared()},
         {{1, Kind::NoText, {}}, {3, Kind::Unanswered, {}}},
         {{1, "text/plain"}},
         3},
        {"a part whole when the compositor caught up is taken, then what replaced it",
         {kStart, kSettle, copy(1, text("whole")), kArrived, kSettle, copy(2, text("next"))},
         {{1, Kind::NoText, {}}, {2, Kind::Text, "whole"}, {3, Kind::Text, "next"}},
         {{1, "text/plain"}, {2, "text/plain"}},
         3},
        {"a silent owner's pipe closes the moment a new content comes, which is read",
         {kStart, kSettle, copy(1, kSilent), kTurn, copy(2, text("answered")), expectClosed(1)},
         {{1, Kind::NoText, {}}, {3, Kind::Text, "answered"}},
         {{1, "text/plain"}, {2, "text/plain"}},
         3},
        {"an owner that writes without end, waited for an hour, is left for the new content",
         {kStart, kSettle, copy(1, kTrickle), kTurn, copy(2, text("next"))},
         {{1, Kind::NoText, {}}, {3, Kind::Text, "next"}},
         {{1, "text/plain"}, {2, "text/plain"}},
         3,
         {},
         {std::chrono::hours(1), 1 << 20}},
        {"the owner quits during a read: its pipe closes, nothing is known of what went",
         {kStart, kSettle, copy(1, kSilent), kTurn, cleared(), expectClosed(1)},
         {{1, Kind::NoText, {}}, {3, Kind::Unanswered, {}}},
         {{1, "text/plain"}},
         3},
    };
    for (const ReadsCase& c : cases) {
        play(c);
    }
}

TEST_F(ClipboardReadsTest, AReadKeepsToItsTimeForTheWholeAndToItsMost) {
    // The bound covers the whole read and does not restart with a byte: a trickle of one byte
    // every 10 ms is cut off after 150 ms, with some 15 bytes in. The size limit is inclusive, so
    // 4096 bytes are a text and 4097 are TooLarge. The endless owner writes blocks of 64 KiB, of
    // which 16 make up the 1 MiB allowed; the hour's bound shows that size alone ends that read.
    const ReadsCase cases[] = {
        {"a silent owner is unanswered after the bound",
         {kStart, kSettle, copy(1, kSilent)},
         {{1, Kind::NoText, {}}, {2, Kind::Unanswered, {}}},
         {{1, "text/plain"}},
         2},
        {"a trickle, each byte within the bound, is unanswered after it all the same",
         {kStart, kSettle, copy(1, kTrickle)},
         {{1, Kind::NoText, {}}, {2, Kind::Unanswered, {}}},
         {{1, "text/plain"}},
         2},
        {"a text of the most is whole",
         {kStart, kSettle, copy(1, text(QByteArray(4096, 'm')))},
         {{1, Kind::NoText, {}}, {2, Kind::Text, QByteArray(4096, 'm')}},
         {{1, "text/plain"}},
         2},
        {"a byte past the most is too large, and the next content is read",
         {kStart, kSettle, copy(1, text(QByteArray(4097, 'm'))), kSettle, copy(2, text("next"))},
         {{1, Kind::NoText, {}}, {2, Kind::TooLarge, {}}, {3, Kind::Text, "next"}},
         {{1, "text/plain"}, {2, "text/plain"}},
         3},
        {"an owner that never stops writing is too large long before the bound",
         {kStart, kSettle, copy(1, kEndless)},
         {{1, Kind::NoText, {}}, {2, Kind::TooLarge, {}}},
         {{1, "text/plain"}},
         2,
         {},
         {std::chrono::hours(1), 1 << 20}},
    };
    for (const ReadsCase& c : cases) {
        play(c);
    }
}

// --- What Pastoro serves ------------------------------------------------------------------

TEST(ServedContent, ServesATextInEveryTextTypeAndPartsAsGiven) {
    const ServedContent text = ServedContent::ofText(QStringLiteral("ünï"));
    EXPECT_EQ(text.types(), textTypes());
    for (const QByteArray& type : textTypes()) {
        EXPECT_EQ(text.bytesFor(type), encodeText(QStringLiteral("ünï"), type)) << type.data();
    }
    // A type that is not served gives no value at all, which differs from an empty text.
    EXPECT_EQ(text.bytesFor("image/png"), std::nullopt);

    // Given parts are served just as they are: no other text type is derived from text/plain, so a
    // request for UTF8_STRING finds nothing. This keeps the types on offer and the bytes behind
    // them in step.
    const ServedContent parts =
        ServedContent::ofParts({{"text/plain", "pw"}, {kSecretHintType, "secret"}});
    EXPECT_EQ(parts.types(), QByteArrayList({"text/plain", kSecretHintType}));
    EXPECT_EQ(parts.bytesFor(kSecretHintType), QByteArray("secret"));
    EXPECT_EQ(parts.bytesFor("UTF8_STRING"), std::nullopt);
}

// --- Without a compositor -------------------------------------------------------------------

TEST(WaylandClipboard, SaysWhyWithoutACompositor) {
    // The variable belongs to the whole process, so its value is kept and put back for the tests
    // that follow.
    const QByteArray before = qgetenv("WAYLAND_DISPLAY");
    struct Case {
        const char* display;
        const char* reason;
    };
    // An empty name counts as no display being set, and the reason then names the variable. The
    // other name is set but has no socket behind it, so the failure comes from connecting.
    for (const Case& c :
         {Case{"", "WAYLAND_DISPLAY"}, Case{"pastoro-no-such-compositor", "cannot connect"}}) {
        qputenv("WAYLAND_DISPLAY", c.display);
        Refusal whyNot;
        // A failure shows in two ways that must agree: no clipboard is returned, and the refusal
        // is filled in with a reason to show.
        EXPECT_EQ(platform::makeWaylandClipboard(&whyNot), nullptr) << c.display;
        EXPECT_THAT(whyNot.reason.toStdString(), testing::HasSubstr(c.reason)) << c.display;
        // Nothing to say about the focus where no compositor answered.
        EXPECT_FALSE(whyNot.noDataControl) << c.display;
    }
    qputenv("WAYLAND_DISPLAY", before);
}

}  // namespace
