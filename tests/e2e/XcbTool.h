// What the xcb-based end-to-end tools share: a checked connection, atoms by name, replies and
// events freed on scope exit, waiting for the next event with a deadline.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

struct FreeWithFree {
    void operator()(void* p) const { std::free(p); }
};
/// An xcb reply or event, which xcb allocates with malloc.
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeWithFree>;

using Clock = std::chrono::steady_clock;

/// Prints "TOOL: MESSAGE" on stderr and exits with status 2.
[[noreturn]] void die(const std::string& message);

/// Names the tool in messages from die().
void setToolName(const char* name);

class XConnection {
public:
    /// Connects to $DISPLAY; dies when that fails.
    XConnection();
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    xcb_connection_t* get() const { return connection_; }
    xcb_window_t root() const { return screen_->root; }
    xcb_screen_t* screen() const { return screen_; }

    /// Interns all names in one round trip; the atoms come back in the order given.
    std::vector<xcb_atom_t> atoms(std::initializer_list<const char*> names);

    /// The next event, waiting until the deadline at most; null when it passed. Dies when the
    /// connection broke.
    XcbPtr<xcb_generic_event_t> nextEvent(Clock::time_point deadline);

    /// Waits until the server has handled every request sent so far.
    void sync();

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
};

/// The event's type without the bit that marks events sent by a client.
inline int eventType(const xcb_generic_event_t& event) {
    return event.response_type & 0x7f;
}

/// Parses a positive number; accepts 0x... hex (xprop) and decimal (xdotool). Dies on junk.
unsigned long parseNumber(const char* text, const char* what);

}  // namespace e2e
