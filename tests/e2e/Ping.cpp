// Measures how soon a window's client answers _NET_WM_PING (EWMH), the window manager's test
// of a hung program: every 10 ms it sends the window a WM_PROTOCOLS message with _NET_WM_PING,
// a timestamp and the window in data[2]; the client sends it back to the root window. Runs for
// SECONDS or until SIGTERM or SIGINT, waits up to 5 s for the pings still out, then prints
//   longest_ms=L answered=A sent=S late=N unanswered=U worst_at_s=T
// (L counts a ping never answered with the time it waited; late = answered after 5 s; T = when
// the slowest ping was sent, in seconds after the start). Exits 1 when a ping was late or never
// answered, 2 on bad use.
// Usage: pastoro_ping WINDOW SECONDS
#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <map>

#include "XcbTool.h"

using e2e::Clock;
using e2e::die;
using e2e::XcbPtr;
using Ms = std::chrono::duration<double, std::milli>;

namespace {

constexpr auto pingEvery = std::chrono::milliseconds(10);
constexpr auto answerWithin = std::chrono::seconds(5);
// Our timestamps start far above the server's clock (milliseconds since it started), so the
// window manager's own pings and their answers never match ours.
constexpr uint32_t firstStamp = 0xC0000000u;

volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) {
    stopRequested = 1;
}

class Pinger {
public:
    explicit Pinger(xcb_window_t window);
    void run(Clock::duration length);
    int report() const;

private:
    void checkProtocols() const;
    void send();
    void take(const xcb_generic_event_t& event);
    void note(Clock::duration waited, Clock::time_point sentAt);
    bool drained(Clock::time_point now) const;

    e2e::XConnection x_;
    xcb_window_t window_;
    xcb_atom_t protocols_, ping_;
    Clock::time_point start_ = Clock::now();
    uint32_t nextStamp_ = firstStamp;
    std::map<uint32_t, Clock::time_point> outstanding_;
    Clock::duration longest_{};
    Clock::time_point worstSentAt_ = start_;
    unsigned long answered_ = 0, late_ = 0;
};

Pinger::Pinger(xcb_window_t window) : window_(window) {
    const auto atoms = x_.atoms({"WM_PROTOCOLS", "_NET_WM_PING"});
    protocols_ = atoms[0];
    ping_ = atoms[1];
    checkProtocols();
    // EWMH has the answer sent to the root with SubstructureNotify|SubstructureRedirect; Qt
    // sends it with StructureNotify|SubstructureRedirect. The window manager holds the
    // redirect; listening for both notify masks catches either.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x_.get(), x_.root(), XCB_CW_EVENT_MASK, &mask);
    x_.sync();
}

void Pinger::checkProtocols() const {
    XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x_.get(), xcb_get_property(x_.get(), 0, window_, protocols_, XCB_ATOM_ATOM, 0, 64),
        nullptr));
    if (!reply) {
        die("no such window");
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    if (reply->format != 32 || std::find(atoms, atoms + count, ping_) == atoms + count) {
        die("the window does not list _NET_WM_PING in WM_PROTOCOLS");
    }
}

void Pinger::send() {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window_;
    event.type = protocols_;
    event.data.data32[0] = ping_;
    event.data.data32[1] = nextStamp_;
    event.data.data32[2] = window_;
    static_assert(sizeof event == 32, "xcb_send_event sends 32 bytes");
    xcb_send_event(x_.get(), 0, window_, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(x_.get());
    outstanding_.emplace(nextStamp_++, Clock::now());
}

void Pinger::note(Clock::duration waited, Clock::time_point sentAt) {
    if (waited > longest_) {
        longest_ = waited;
        worstSentAt_ = sentAt;
    }
}

void Pinger::take(const xcb_generic_event_t& event) {
    if (e2e::eventType(event) != XCB_CLIENT_MESSAGE) {
        return;
    }
    const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
    if (message.window != x_.root() || message.type != protocols_ || message.format != 32 ||
        message.data.data32[0] != ping_ || message.data.data32[2] != window_) {
        return;
    }
    const auto found = outstanding_.find(message.data.data32[1]);
    if (found == outstanding_.end()) {
        return;  // the window manager's ping, or one answered twice
    }
    const auto waited = Clock::now() - found->second;
    note(waited, found->second);
    ++answered_;
    if (waited > answerWithin) {
        ++late_;
    }
    outstanding_.erase(found);
}

// Every ping still out has had its chance when even the newest waited the full bound.
bool Pinger::drained(Clock::time_point now) const {
    return outstanding_.empty() || now - outstanding_.rbegin()->second >= answerWithin;
}

void Pinger::run(Clock::duration length) {
    const auto end = start_ + length;
    auto nextSend = start_;
    bool stopping = false;
    for (;;) {
        const auto now = Clock::now();
        stopping = stopping || stopRequested != 0 || now >= end;
        if (stopping && drained(now)) {
            break;
        }
        if (!stopping && now >= nextSend) {
            send();
            nextSend = std::max(nextSend + pingEvery, now);
        }
        const auto wakeAt = stopping ? now + pingEvery : nextSend;
        if (auto event = x_.nextEvent(wakeAt)) {
            take(*event);
        }
    }
    const auto now = Clock::now();
    for (const auto& [stamp, sentAt] : outstanding_) {
        note(now - sentAt, sentAt);
    }
}

int Pinger::report() const {
    std::printf("longest_ms=%.1f answered=%lu sent=%lu late=%lu unanswered=%zu worst_at_s=%.2f\n",
                Ms(longest_).count(), answered_,
                static_cast<unsigned long>(nextStamp_ - firstStamp), late_, outstanding_.size(),
                std::chrono::duration<double>(worstSentAt_ - start_).count());
    return late_ == 0 && outstanding_.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    e2e::setToolName("pastoro_ping");
    if (argc != 3) {
        std::fputs("usage: pastoro_ping WINDOW SECONDS\n", stderr);
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(e2e::parseNumber(argv[1], "window"));
    const auto seconds = std::chrono::seconds(e2e::parseNumber(argv[2], "duration"));

    struct sigaction action {};
    action.sa_handler = requestStop;  // no SA_RESTART: the wait returns at once
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    Pinger pinger(window);
    pinger.run(seconds);
    return pinger.report();
}
