/*
 * Gives command-line tools one X connection whose failures end the process through die() instead
 * of being returned to the caller. Requests are buffered by xcb, so nextEvent() flushes them
 * before it waits, and sync() makes a full round trip. Replies and events are owned by XcbPtr, so
 * early returns free them too.
 */
#include "XcbTool.h"

#include <poll.h>

#include <cerrno>
#include <cstdio>

namespace e2e {

namespace {
// Holds the caller's pointer, not a copy, so the name must outlive every later die().
const char* toolName = "e2e-tool";
}

void setToolName(const char* name) {
    toolName = name;
}

void die(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", toolName, message.c_str());
    std::exit(2);
}

XConnection::XConnection() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    // xcb_connect never returns null; a failed connection shows only here.
    if (xcb_connection_has_error(connection_) != 0) {
        die("cannot connect to the X server (is DISPLAY set?)");
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) {
        xcb_screen_next(&it);
    }
    screen_ = it.data;
}

XConnection::~XConnection() {
    xcb_disconnect(connection_);
}

std::vector<xcb_atom_t> XConnection::atoms(std::initializer_list<const char*> names) {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const char* name : names) {
        cookies.push_back(
            xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::string(name).size()), name));
    }
    std::vector<xcb_atom_t> result;
    for (xcb_intern_atom_cookie_t cookie : cookies) {
        XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, cookie, nullptr));
        if (!reply) {
            die("cannot intern an atom");
        }
        result.push_back(reply->atom);
    }
    return result;
}

XcbPtr<xcb_generic_event_t> XConnection::nextEvent(Clock::time_point deadline) {
    xcb_flush(connection_);
    for (;;) {
        // Looks in xcb's own queue before polling, since events already read from the socket would
        // not wake poll. A deadline already past therefore still yields waiting events, which lets
        // a caller drain them.
        XcbPtr<xcb_generic_event_t> event(xcb_poll_for_event(connection_));
        if (event) {
            return event;
        }
        if (xcb_connection_has_error(connection_) != 0) {
            die("lost the connection to the X server");
        }
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            return nullptr;
        }
        // Rounded up: 0.4 ms left waits 1 ms, where 0 would spin until the deadline.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(ms)) < 0 && errno == EINTR) {
            return nullptr;  // a signal: let the caller look at its flags
        }
    }
}

void XConnection::sync() {
    // The focus itself is not used. The server handles a connection's requests in order, so this
    // reply proves the earlier ones are done.
    XcbPtr<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    if (!reply) {
        die("lost the connection to the X server");
    }
}

unsigned long parseNumber(const char* text, const char* what) {
    char* end = nullptr;
    errno = 0;
    // Base 0 also reads a leading 0 as octal: "010" gives 8.
    const unsigned long value = std::strtoul(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || value == 0) {
        die(std::string("bad ") + what + ": " + text);
    }
    return value;
}

}  // namespace e2e
