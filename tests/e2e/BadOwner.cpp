// A CLIPBOARD owner that misbehaves, to show that Pastoro's window never waits on another
// program. Prints "ready" once it owns the clipboard and exits after --limit seconds (default
// 300) at the latest. Modes:
//   silent              never answers a request, not even TARGETS
//   incr-die BYTES      answers TARGETS; for a text target it starts an INCR transfer of BYTES,
//                       sends two chunks and exits without finishing ("incr started", "chunk N")
//   incr-endless SIZE MAX  answers a text target with an INCR transfer that announces SIZE
//                       bytes and sends 1 MiB chunks for as long as they are taken, never the
//                       last; past MAX bytes it stops ("still taken after B bytes")
//   incr-trickle MS     the same with 16-byte chunks, one every MS milliseconds, without end
//                       Both print "requestor gone after N chunks, B bytes, T ms" (T from the
//                       start of the transfer) when the requestor's window goes.
//   flood N             hands the clipboard between two of its windows N times, serving
//                       "flood K" properly, then owns it with "flood-final", prints "done" and
//                       serves that
//   release TEXT        serves TEXT; a second after it first gave it, sets the clipboard's
//                       owner to None as gvim does on quit ("released") and stays
//   slow SECONDS TEXT   answers every request, TARGETS too, only SECONDS after taking the
//                       clipboard ("answering"); with a shorter --limit it quits before
//   compound TEXT       offers TEXT only as COMPOUND_TEXT: Latin-1 as it is, any other
//                       character in a UTF-8 segment (ESC % G ... ESC % @)
// Text requests are answered as ICCCM asks: TARGETS, UTF8_STRING, STRING, TEXT; others refused.
// Usage: pastoro_bad_owner [--limit SECONDS] MODE [ARGS]
#include <xcb/xcb.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "XcbTool.h"

using e2e::Clock;
using e2e::die;
using e2e::XcbPtr;

namespace {

constexpr const char* usage =
    "usage: pastoro_bad_owner [--limit SECONDS] silent | incr-die BYTES | incr-endless SIZE MAX |\n"
    "       incr-trickle MS | flood N | release TEXT | slow SECONDS TEXT | compound TEXT";
constexpr unsigned long incrChunkBytes = 64 * 1024;
constexpr unsigned long endlessChunkBytes = 1024 * 1024;
constexpr unsigned long trickleChunkBytes = 16;
// A round trip now and then keeps the flood at the server's pace instead of the socket's.
constexpr unsigned long floodSyncEvery = 256;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// COMPOUND_TEXT as Xlib writes these texts: Latin-1 as it is (ASCII on the left, the right half
// of ISO 8859-1 on the right), any other character in a UTF-8 segment.
std::string compoundText(const std::string& utf8) {
    std::string out;
    bool inUtf8 = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const bool latin1 = length == 1 || (length == 2 && lead <= 0xC3);
        if (latin1 && inUtf8) {
            out += "\x1b%@";
        } else if (!latin1 && !inUtf8) {
            out += "\x1b%G";
        }
        inUtf8 = !latin1;
        if (length == 2 && latin1) {
            out += static_cast<char>(((lead & 0x03) << 6) | (utf8[i + 1] & 0x3F));
        } else {
            out.append(utf8, i, length);
        }
        i += length;
    }
    if (inUtf8) {
        out += "\x1b%@";
    }
    return out;
}

class BadOwner {
public:
    explicit BadOwner(unsigned long limitSeconds);

    int runSilent();
    int runIncrDie(unsigned long bytes);
    int runIncrEndless(unsigned long announced, unsigned long chunkBytes,
                       std::chrono::milliseconds pause, unsigned long most);
    int runFlood(unsigned long changes);
    int runRelease(const std::string& text);
    int runSlow(unsigned long delaySeconds, const std::string& text);
    int runCompound(const std::string& text);

private:
    struct Transfer {
        xcb_window_t requestor = XCB_NONE;
        xcb_atom_t property = XCB_NONE;
        xcb_atom_t type = XCB_NONE;
        unsigned long sent = 0;
        int chunks = 0;
        Clock::time_point started;
    };

    void takeClipboard(int window, xcb_timestamp_t when);
    xcb_timestamp_t serverTime();
    void answerTargets(const xcb_selection_request_event_t& request);
    void answer(const xcb_selection_request_event_t& request, const std::string& text);
    void serveWaiting(const std::string& text);
    void serveUntilLimit(const std::string& text);
    void startIncr(const xcb_selection_request_event_t& request, unsigned long announced,
                   Transfer& transfer);
    /// A request while one INCR transfer may be under way: the target list, the start of the
    /// transfer, or a refusal (one transfer at a time).
    void takeIncrRequest(const xcb_selection_request_event_t& request, unsigned long announced,
                         Transfer& transfer);
    /// Whether a property event is the requestor asking for the next chunk of the transfer.
    static bool asksNextChunk(const xcb_property_notify_event_t& change, const Transfer& transfer);
    void sendChunk(unsigned long bytes, Transfer& transfer);
    void notify(const xcb_selection_request_event_t& request, xcb_atom_t property);
    bool isText(xcb_atom_t target) const;
    xcb_atom_t replyType(xcb_atom_t target) const;
    static xcb_atom_t targetProperty(const xcb_selection_request_event_t& request);

    e2e::XConnection x_;
    xcb_atom_t clipboard_, targets_, utf8String_, text_, incr_, stamp_, compound_;
    /// The text targets offered and answered.
    std::vector<xcb_atom_t> textTargets_;
    xcb_window_t windows_[2];
    Clock::time_point limit_;
};

BadOwner::BadOwner(unsigned long limitSeconds)
    : limit_(Clock::now() + std::chrono::seconds(limitSeconds)) {
    const auto atoms = x_.atoms({"CLIPBOARD", "TARGETS", "UTF8_STRING", "TEXT", "INCR",
                                 "_PASTORO_BAD_OWNER", "COMPOUND_TEXT"});
    clipboard_ = atoms[0];
    targets_ = atoms[1];
    utf8String_ = atoms[2];
    text_ = atoms[3];
    incr_ = atoms[4];
    stamp_ = atoms[5];
    compound_ = atoms[6];
    textTargets_ = {utf8String_, XCB_ATOM_STRING, text_};
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    for (xcb_window_t& window : windows_) {
        window = xcb_generate_id(x_.get());
        xcb_create_window(x_.get(), XCB_COPY_FROM_PARENT, window, x_.root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &mask);
    }
}

// ICCCM: take ownership with the time of a real event, not CurrentTime.
xcb_timestamp_t BadOwner::serverTime() {
    xcb_change_property(x_.get(), XCB_PROP_MODE_APPEND, windows_[0], stamp_, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (auto event = x_.nextEvent(deadline)) {
        if (e2e::eventType(*event) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
            if (notify->window == windows_[0] && notify->atom == stamp_) {
                return notify->time;
            }
        }
    }
    die("no PropertyNotify for the timestamp");
}

void BadOwner::takeClipboard(int window, xcb_timestamp_t when) {
    xcb_set_selection_owner(x_.get(), windows_[window], clipboard_, when);
    XcbPtr<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        x_.get(), xcb_get_selection_owner(x_.get(), clipboard_), nullptr));
    if (!owner || owner->owner != windows_[window]) {
        die("could not take the clipboard");
    }
}

bool BadOwner::isText(xcb_atom_t target) const {
    return std::find(textTargets_.begin(), textTargets_.end(), target) != textTargets_.end();
}

// TEXT lets the owner pick the encoding; our texts are ASCII, which STRING holds.
xcb_atom_t BadOwner::replyType(xcb_atom_t target) const {
    return target == utf8String_ || target == compound_ ? target : xcb_atom_t{XCB_ATOM_STRING};
}

// ICCCM: a requestor that names no property (obsolete) gets the target as the property.
xcb_atom_t BadOwner::targetProperty(const xcb_selection_request_event_t& request) {
    return request.property == XCB_NONE ? request.target : request.property;
}

void BadOwner::notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t event{};
    event.response_type = XCB_SELECTION_NOTIFY;
    event.time = request.time;
    event.requestor = request.requestor;
    event.selection = request.selection;
    event.target = request.target;
    event.property = property;
    // xcb_send_event copies 32 bytes; the struct is shorter.
    char wire[32] = {};
    std::memcpy(wire, &event, sizeof event);
    xcb_send_event(x_.get(), 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, wire);
}

void BadOwner::answerTargets(const xcb_selection_request_event_t& request) {
    const xcb_atom_t property = targetProperty(request);
    std::vector<xcb_atom_t> offered{targets_};
    offered.insert(offered.end(), textTargets_.begin(), textTargets_.end());
    xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM,
                        32, static_cast<uint32_t>(offered.size()), offered.data());
    notify(request, property);
}

void BadOwner::answer(const xcb_selection_request_event_t& request, const std::string& text) {
    if (request.target == targets_) {
        answerTargets(request);
    } else if (isText(request.target)) {
        const xcb_atom_t property = targetProperty(request);
        const std::string bytes = request.target == compound_ ? compoundText(text) : text;
        xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, request.requestor, property,
                            replyType(request.target), 8, static_cast<uint32_t>(bytes.size()),
                            bytes.data());
        notify(request, property);
    } else {
        notify(request, XCB_NONE);
    }
}

void BadOwner::serveWaiting(const std::string& text) {
    bool answered = false;
    while (XcbPtr<xcb_generic_event_t> event{xcb_poll_for_event(x_.get())}) {
        if (e2e::eventType(*event) == XCB_SELECTION_REQUEST) {
            answer(*reinterpret_cast<xcb_selection_request_event_t*>(event.get()), text);
            answered = true;
        }
    }
    if (answered) {
        xcb_flush(x_.get());
    }
}

void BadOwner::serveUntilLimit(const std::string& text) {
    while (Clock::now() < limit_) {
        if (auto event = x_.nextEvent(limit_)) {
            if (e2e::eventType(*event) == XCB_SELECTION_REQUEST) {
                answer(*reinterpret_cast<xcb_selection_request_event_t*>(event.get()), text);
            }
        }
    }
}

int BadOwner::runSilent() {
    takeClipboard(0, serverTime());
    say("ready");
    while (Clock::now() < limit_) {
        x_.nextEvent(limit_);  // requests pile up unanswered
    }
    return 0;
}

void BadOwner::startIncr(const xcb_selection_request_event_t& request, unsigned long announced,
                         Transfer& transfer) {
    transfer.requestor = request.requestor;
    transfer.property = targetProperty(request);
    transfer.type = replyType(request.target);
    transfer.started = Clock::now();
    // The requestor's deletions of the property pace the chunks; its window's end ends the
    // transfer.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(x_.get(), request.requestor, XCB_CW_EVENT_MASK, &mask);
    const auto size = static_cast<uint32_t>(std::min<unsigned long>(announced, UINT32_MAX));
    xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, transfer.requestor, transfer.property,
                        incr_, 32, 1, &size);
    notify(request, transfer.property);
    say("incr started");
}

void BadOwner::sendChunk(unsigned long bytes, Transfer& transfer) {
    const std::string chunk(bytes, 'x');
    xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, transfer.requestor, transfer.property,
                        transfer.type, 8, static_cast<uint32_t>(chunk.size()), chunk.data());
    transfer.sent += chunk.size();
    ++transfer.chunks;
}

void BadOwner::takeIncrRequest(const xcb_selection_request_event_t& request,
                               unsigned long announced, Transfer& transfer) {
    if (request.target == targets_) {
        answerTargets(request);
    } else if (isText(request.target) && transfer.requestor == XCB_NONE) {
        startIncr(request, announced, transfer);
    } else {
        notify(request, XCB_NONE);  // one transfer at a time
    }
}

bool BadOwner::asksNextChunk(const xcb_property_notify_event_t& change, const Transfer& transfer) {
    return change.window == transfer.requestor && change.atom == transfer.property &&
           change.state == XCB_PROPERTY_DELETE;
}

int BadOwner::runIncrDie(unsigned long bytes) {
    takeClipboard(0, serverTime());
    say("ready");
    Transfer transfer;
    while (auto event = x_.nextEvent(limit_)) {
        const int type = e2e::eventType(*event);
        if (type == XCB_SELECTION_REQUEST) {
            takeIncrRequest(*reinterpret_cast<xcb_selection_request_event_t*>(event.get()), bytes,
                            transfer);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            if (asksNextChunk(*reinterpret_cast<xcb_property_notify_event_t*>(event.get()),
                              transfer)) {
                sendChunk(std::min(incrChunkBytes, bytes - transfer.sent), transfer);
                say("chunk " + std::to_string(transfer.chunks));
                if (transfer.chunks == 2 || transfer.sent == bytes) {
                    xcb_flush(x_.get());
                    std::_Exit(0);  // mid-transfer: the closing empty chunk never comes
                }
            }
        }
    }
    say("nobody asked for the text");
    return 3;
}

int BadOwner::runIncrEndless(unsigned long announced, unsigned long chunkBytes,
                             std::chrono::milliseconds pause, unsigned long most) {
    takeClipboard(0, serverTime());
    say("ready");
    Transfer transfer;
    // When the chunk the requestor asked for goes out; none is asked for while it is max().
    auto chunkDue = Clock::time_point::max();
    while (Clock::now() < limit_) {
        auto event = x_.nextEvent(std::min(chunkDue, limit_));
        if (Clock::now() >= chunkDue) {
            chunkDue = Clock::time_point::max();
            if (transfer.sent < most) {
                sendChunk(chunkBytes, transfer);
            } else {
                say("still taken after " + std::to_string(transfer.sent) + " bytes");
            }
        }
        if (!event) {
            continue;
        }
        const int type = e2e::eventType(*event);
        if (type == XCB_SELECTION_REQUEST) {
            takeIncrRequest(*reinterpret_cast<xcb_selection_request_event_t*>(event.get()),
                            announced, transfer);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            if (asksNextChunk(*reinterpret_cast<xcb_property_notify_event_t*>(event.get()),
                              transfer)) {
                chunkDue = Clock::now() + pause;
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            const auto& gone = *reinterpret_cast<xcb_destroy_notify_event_t*>(event.get());
            if (gone.window == transfer.requestor) {
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                    Clock::now() - transfer.started);
                say("requestor gone after " + std::to_string(transfer.chunks) + " chunks, " +
                    std::to_string(transfer.sent) + " bytes, " + std::to_string(ms.count()) +
                    " ms");
                transfer = Transfer{};
                chunkDue = Clock::time_point::max();
            }
        }
        // Errors for chunks sent to a window already gone are expected: ignored.
    }
    return 0;
}

int BadOwner::runFlood(unsigned long changes) {
    takeClipboard(0, serverTime());
    say("ready");
    std::string text;
    for (unsigned long k = 0; k < changes; ++k) {
        text = "flood " + std::to_string(k);
        xcb_set_selection_owner(x_.get(), windows_[k % 2], clipboard_, XCB_CURRENT_TIME);
        serveWaiting(text);
        if (k % floodSyncEvery == floodSyncEvery - 1) {
            x_.sync();
        }
    }
    text = "flood-final";
    // The last change comes after the final text is set, so a reader woken by it gets that.
    takeClipboard(static_cast<int>(changes % 2), XCB_CURRENT_TIME);
    say("done");
    serveUntilLimit(text);
    return 0;
}

int BadOwner::runRelease(const std::string& text) {
    takeClipboard(0, serverTime());
    say("ready");
    auto releaseAt = Clock::time_point::max();  // set once the text was given
    while (Clock::now() < limit_) {
        auto event = x_.nextEvent(std::min(releaseAt, limit_));
        if (event && e2e::eventType(*event) == XCB_SELECTION_REQUEST) {
            const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event.get());
            answer(request, text);
            if (releaseAt == Clock::time_point::max() && isText(request.target)) {
                releaseAt = Clock::now() + std::chrono::seconds(1);
            }
        }
        if (Clock::now() >= releaseAt) {
            xcb_set_selection_owner(x_.get(), XCB_NONE, clipboard_, XCB_CURRENT_TIME);
            x_.sync();
            say("released");
            break;
        }
    }
    while (Clock::now() < limit_) {
        x_.nextEvent(limit_);  // still running, no longer the owner
    }
    return 0;
}

int BadOwner::runSlow(unsigned long delaySeconds, const std::string& text) {
    takeClipboard(0, serverTime());
    say("ready");
    const auto answerFrom = Clock::now() + std::chrono::seconds(delaySeconds);
    std::vector<xcb_selection_request_event_t> waiting;
    bool answering = false;
    while (Clock::now() < limit_) {
        auto event = x_.nextEvent(answering ? limit_ : std::min(answerFrom, limit_));
        if (!answering && Clock::now() >= answerFrom) {
            answering = true;
            say("answering");
            for (const auto& request : waiting) {
                answer(request, text);
            }
            waiting.clear();
        }
        if (event && e2e::eventType(*event) == XCB_SELECTION_REQUEST) {
            const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event.get());
            if (answering) {
                answer(request, text);
            } else {
                waiting.push_back(request);
            }
        }
    }
    return 0;
}

int BadOwner::runCompound(const std::string& text) {
    textTargets_ = {compound_};
    takeClipboard(0, serverTime());
    say("ready");
    serveUntilLimit(text);
    return 0;
}

struct Mode {
    const char* name;
    int arguments;
};
constexpr Mode modes[] = {{"silent", 0}, {"incr-die", 1}, {"incr-endless", 2}, {"incr-trickle", 1},
                          {"flood", 1},  {"release", 1},  {"slow", 2},         {"compound", 1}};

}  // namespace

int main(int argc, char** argv) {
    e2e::setToolName("pastoro_bad_owner");
    int arg = 1;
    unsigned long limit = 300;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--limit") == 0) {
        limit = e2e::parseNumber(argv[arg + 1], "limit");
        arg += 2;
    }
    const std::string mode = arg < argc ? argv[arg] : "";
    const auto known = std::find_if(std::begin(modes), std::end(modes),
                                    [&](const Mode& m) { return mode == m.name; });
    if (known == std::end(modes) || argc != arg + 1 + known->arguments) {
        std::fprintf(stderr, "%s\n", usage);
        return 2;
    }
    char** args = argv + arg + 1;
    BadOwner owner(limit);
    if (mode == "silent") {
        return owner.runSilent();
    }
    if (mode == "release") {
        return owner.runRelease(args[0]);
    }
    if (mode == "compound") {
        return owner.runCompound(args[0]);
    }
    if (mode == "slow") {
        return owner.runSlow(e2e::parseNumber(args[0], "seconds"), args[1]);
    }
    const unsigned long count = e2e::parseNumber(args[0], mode.c_str());
    if (mode == "incr-die") {
        return owner.runIncrDie(count);
    }
    if (mode == "incr-endless") {
        return owner.runIncrEndless(count, endlessChunkBytes, std::chrono::milliseconds(0),
                                    e2e::parseNumber(args[1], "max"));
    }
    if (mode == "incr-trickle") {
        return owner.runIncrEndless(1024, trickleChunkBytes, std::chrono::milliseconds(count),
                                    ULONG_MAX);
    }
    return owner.runFlood(count);
}
