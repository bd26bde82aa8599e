// Times the pop-up history and the paste from outside the program, with the X server's events
// as the marks: each round starts when the tool sends its key or starts its command and ends
// when the event arrives. Modes, each run ROUNDS times:
//   shortcut            Ctrl+Alt+V sent with XTest, until the pop-up is mapped; then Escape,
//                       until it is unmapped
//   exec COMMAND...     COMMAND started (pastoro --popup), until the pop-up is mapped; Escape
//   paste COMMAND...    the tool's own window has the focus; COMMAND started (pastoro --paste N),
//                       until that window gets the paste key (Ctrl+V) pressed
//   run COMMAND...      COMMAND started, until it exits (pastoro --version: the floor)
// The pop-up is the window titled "Pastoro: choose a clip", mapped on the root window or, where
// a window manager reparents it, inside a frame mapped there. Prints
//   median_ms=M max_ms=X first_ms=F rounds=N
// Exits 1 when an awaited event did not come within 5 s or COMMAND failed, 2 on bad use.
// Usage: pastoro_popup_timing ROUNDS MODE [COMMAND...]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "XcbTool.h"
#include "platform/x11/X11Keys.h"

using e2e::Clock;
using e2e::die;
using e2e::XcbPtr;
using Ms = std::chrono::duration<double, std::milli>;

namespace {

constexpr const char* kPopupTitle = "Pastoro: choose a clip";
constexpr std::uint32_t kAltL = 0xffe9;
constexpr std::uint32_t kEscape = 0xff1b;
constexpr auto kEventWithin = std::chrono::seconds(5);
// Lets the program finish with a round (the pop-up's grab let go, a client's socket closed)
// before the next begins, so rounds measure one thing at a time.
constexpr auto kSettle = std::chrono::milliseconds(150);

/// Exits with status 1: the program did not do what was timed.
[[noreturn]] void missed(const std::string& what) {
    std::fprintf(stderr, "pastoro_popup_timing: %s\n", what.c_str());
    std::exit(1);
}

class Timer {
public:
    Timer();
    Clock::duration shortcutRound();
    Clock::duration execRound(char** command);
    Clock::duration pasteRound(char** command);
    Clock::duration runRound(char** command);

private:
    std::uint8_t keycode(std::uint32_t keysym);
    void key(std::uint8_t code, bool press);
    /// The mapped window is the pop-up, or a frame around it.
    bool holdsPopup(xcb_window_t window);
    bool titled(xcb_window_t window);
    Clock::time_point awaitPopupMap();
    void closePopup();
    void makeTarget();
    void focusTarget();
    bool targetFocused();

    e2e::XConnection x_;
    xcb_atom_t netWmName_, utf8String_, netActiveWindow_;
    std::uint8_t control_, alt_, letterV_, escape_;
    xcb_window_t popup_ = XCB_WINDOW_NONE;  ///< the window mapped on the root for the pop-up
    xcb_window_t target_ = XCB_WINDOW_NONE;
};

Timer::Timer() {
    const auto atoms = x_.atoms({"_NET_WM_NAME", "UTF8_STRING", "_NET_ACTIVE_WINDOW"});
    netWmName_ = atoms[0];
    utf8String_ = atoms[1];
    netActiveWindow_ = atoms[2];
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(x_.get(), &xcb_test_id);
    if (xtest == nullptr || xtest->present == 0) {
        die("the X server has no XTest");
    }
    control_ = keycode(platform::x11keys::kControlL);
    alt_ = keycode(kAltL);
    letterV_ = keycode(platform::x11keys::kLetterV);
    escape_ = keycode(kEscape);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x_.get(), x_.root(), XCB_CW_EVENT_MASK, &mask);
    x_.sync();
}

std::uint8_t Timer::keycode(std::uint32_t keysym) {
    const std::uint8_t code = platform::x11keys::keycodeOf(x_.get(), keysym);
    if (code == 0) {
        die("a key the rounds need is not on the keyboard map");
    }
    return code;
}

void Timer::key(std::uint8_t code, bool press) {
    xcb_test_fake_input(x_.get(), press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
}

bool Timer::titled(xcb_window_t window) {
    for (const xcb_atom_t property : {netWmName_, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            x_.get(),
            xcb_get_property(x_.get(), 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr));
        if (reply && reply->type != XCB_NONE) {
            const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
            return std::string(text, std::size_t(xcb_get_property_value_length(reply.get()))) ==
                   kPopupTitle;
        }
    }
    return false;
}

bool Timer::holdsPopup(xcb_window_t window) {
    if (window == popup_ || titled(window)) {
        return true;
    }
    XcbPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(x_.get(), xcb_query_tree(x_.get(), window), nullptr));
    if (!tree) {
        return false;  // gone already
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    return std::any_of(children, children + count, [this](xcb_window_t w) { return titled(w); });
}

Clock::time_point Timer::awaitPopupMap() {
    const auto deadline = Clock::now() + kEventWithin;
    while (auto event = x_.nextEvent(deadline)) {
        const auto arrived = Clock::now();
        if (e2e::eventType(*event) != XCB_MAP_NOTIFY) {
            continue;
        }
        const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(*event);
        if (map.event == x_.root() && holdsPopup(map.window)) {
            popup_ = map.window;
            return arrived;
        }
    }
    missed("the pop-up was not mapped within 5 s");
}

void Timer::closePopup() {
    // The pop-up takes the keyboard just after it shows: Escape is sent again until it closes.
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::this_thread::sleep_for(kSettle);
        key(escape_, true);
        key(escape_, false);
        const auto deadline = Clock::now() + std::chrono::seconds(1);
        while (auto event = x_.nextEvent(deadline)) {
            if (e2e::eventType(*event) == XCB_UNMAP_NOTIFY &&
                reinterpret_cast<const xcb_unmap_notify_event_t&>(*event).window == popup_) {
                std::this_thread::sleep_for(kSettle);
                return;
            }
        }
    }
    missed("Escape did not close the pop-up");
}

Clock::duration Timer::shortcutRound() {
    key(control_, true);
    key(alt_, true);
    x_.sync();
    const auto sent = Clock::now();
    key(letterV_, true);
    key(letterV_, false);
    key(alt_, false);
    key(control_, false);
    const auto mapped = awaitPopupMap();
    closePopup();
    return mapped - sent;
}

/// Starts command.
pid_t start(char** command) {
    const pid_t pid = fork();
    if (pid < 0) {
        die("cannot fork");
    }
    if (pid == 0) {
        // What it prints is not the figure; its messages on stderr still show.
        if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
            dup2(null, STDOUT_FILENO);
        }
        execvp(command[0], command);
        std::_Exit(127);
    }
    return pid;
}

void reap(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        missed("the command failed");
    }
}

Clock::duration Timer::execRound(char** command) {
    const auto started = Clock::now();
    const pid_t pid = start(command);
    const auto mapped = awaitPopupMap();
    reap(pid);
    closePopup();
    return mapped - started;
}

void Timer::makeTarget() {
    target_ = xcb_generate_id(x_.get());
    const uint32_t mask = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_create_window(x_.get(), XCB_COPY_FROM_PARENT, target_, x_.root(), 0, 0, 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &mask);
    const char title[] = "pastoro paste target";
    xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, target_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                        8, sizeof title - 1, title);
    xcb_map_window(x_.get(), target_);
    x_.sync();
}

bool Timer::targetFocused() {
    XcbPtr<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(x_.get(), xcb_get_input_focus(x_.get()), nullptr));
    return focus && focus->focus == target_;
}

void Timer::focusTarget() {
    const auto deadline = Clock::now() + kEventWithin;
    while (!targetFocused()) {
        if (Clock::now() > deadline) {
            missed("the paste target did not get the focus");
        }
        // Through the window manager, so it also becomes _NET_ACTIVE_WINDOW; directly where
        // none answers.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = target_;
        message.type = netActiveWindow_;
        message.data.data32[0] = 2;
        xcb_send_event(x_.get(), 0, x_.root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        x_.sync();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!targetFocused()) {
            xcb_set_input_focus(x_.get(), XCB_INPUT_FOCUS_PARENT, target_, XCB_CURRENT_TIME);
            x_.sync();
        }
    }
    std::this_thread::sleep_for(kSettle);
    while (x_.nextEvent(Clock::now())) {
        // events from before the round
    }
}

Clock::duration Timer::pasteRound(char** command) {
    if (target_ == XCB_WINDOW_NONE) {
        makeTarget();
    }
    focusTarget();
    const auto started = Clock::now();
    const pid_t pid = start(command);
    const auto deadline = started + kEventWithin;
    std::optional<Clock::time_point> pasted;
    while (!pasted) {
        auto event = x_.nextEvent(deadline);
        if (!event) {
            missed("the paste key did not arrive within 5 s");
        }
        const auto arrived = Clock::now();
        if (e2e::eventType(*event) == XCB_KEY_PRESS) {
            const auto& press = reinterpret_cast<const xcb_key_press_event_t&>(*event);
            if (press.event == target_ && press.detail == letterV_ &&
                (press.state & XCB_MOD_MASK_CONTROL) != 0) {
                pasted = arrived;
            }
        }
    }
    reap(pid);
    std::this_thread::sleep_for(kSettle);
    return *pasted - started;
}

Clock::duration Timer::runRound(char** command) {
    const auto started = Clock::now();
    reap(start(command));
    return Clock::now() - started;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    e2e::setToolName("pastoro_popup_timing");
    const std::string mode = argc >= 3 ? argv[2] : "";
    const bool withCommand = mode == "exec" || mode == "paste" || mode == "run";
    if ((mode != "shortcut" && !withCommand) || (withCommand ? argc < 4 : argc != 3)) {
        std::fputs("usage: pastoro_popup_timing ROUNDS shortcut|exec|paste|run [COMMAND...]\n",
                   stderr);
        return 2;
    }
    const unsigned long rounds = e2e::parseNumber(argv[1], "number of rounds");
    char** command = argv + 3;

    Timer timer;
    std::vector<double> ms;
    for (unsigned long i = 0; i < rounds; ++i) {
        const Clock::duration took = mode == "shortcut" ? timer.shortcutRound()
                                     : mode == "exec"   ? timer.execRound(command)
                                     : mode == "paste"  ? timer.pasteRound(command)
                                                        : timer.runRound(command);
        ms.push_back(Ms(took).count());
    }
    std::printf("median_ms=%.1f max_ms=%.1f first_ms=%.1f rounds=%zu\n", median(ms),
                *std::max_element(ms.begin(), ms.end()), ms.front(), ms.size());
    return 0;
}
