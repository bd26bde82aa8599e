#pragma once

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/ClipRead.h"
#include "platform/ClipReadScheduler.h"

namespace platform::x11 {

/// Reads the X11 CLIPBOARD selection on a connection of its own, in a thread of its own, so
/// the windows never wait on the program that owns the clipboard. XFixes tells of every
/// change of owner; each read asks for the targets, the password manager's mark if offered,
/// then the text (also in INCR pieces). A read waits for a slow owner as long as it is there
/// and was not replaced, up to a bound for the whole read, and gives up a text that would pass
/// the ceiling. The callbacks run in the reader's thread.
class ClipReader {
public:
    struct Callbacks {
        std::function<void(const ClipRead&)> finished;
    };
    using Clock = std::chrono::steady_clock;

    /// What one read may take.
    struct Limits {
        /// From the read's start, whatever the owner sends meanwhile: a trickle of INCR pieces
        /// cannot hold a read for ever.
        std::chrono::milliseconds wholeRead = kSlowOwnerBound;
        qsizetype ceiling = kTransferCeiling;
    };

    /// Connects to the display (null: $DISPLAY) to watch a selection (CLIPBOARD, or PRIMARY).
    /// Null when there is no X server or it lacks XFixes.
    static std::unique_ptr<ClipReader> open(const char* display, Callbacks callbacks, Limits limits,
                                            const char* selection = "CLIPBOARD");
    /// Starts the thread, which reads the present content first.
    void start();
    ~ClipReader();
    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;

private:
    struct Atoms;
    /// The read under way: one requestor window per read, so answers to an abandoned read
    /// can never be taken for the next one.
    struct Read {
        enum class Stage { Targets, Hint, Text, Pieces };
        quint64 change = 0;
        xcb_window_t window = 0;
        Stage stage = Stage::Targets;
        xcb_atom_t target = 0;
        xcb_atom_t textType = 0;
        QByteArray data;
        Clock::time_point deadline;
        bool active = false;
    };

    ClipReader(xcb_connection_t* connection, xcb_window_t root, Callbacks callbacks, Limits limits,
               const char* selection);
    bool setUp();
    void run();
    int timeoutMs() const;
    void handle(xcb_generic_event_t* event);
    void onOwnerChange(const xcb_xfixes_selection_notify_event_t& notify);
    void onSelectionNotify(const xcb_selection_notify_event_t& event);
    /// The owner refused the target asked for.
    void onRefused();
    /// The owner's list of targets arrived.
    void onTargets(const QByteArray& bytes, uint8_t format);
    /// An answer in INCR pieces begins; the property holds a lower bound of its size.
    void onIncrStart(const xcb_get_property_reply_t& reply);
    void onPropertyNotify(const xcb_property_notify_event_t& event);
    using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;
    /// The requestor window's property, deleted as it is fetched, which also asks an owner
    /// sending in INCR pieces for the next one.
    PropertyReply takeProperty();
    void follow(const ClipReadScheduler::Step& step);
    void beginRead(quint64 change);
    void request(xcb_atom_t target);
    void askForText(const std::vector<xcb_atom_t>& targets);
    void takeText(QByteArray bytes, xcb_atom_t type);
    void end(ClipRead result);
    void abandonRead();
    void onDeadline();

    xcb_connection_t* connection_;
    const char* selection_;
    xcb_window_t root_;
    xcb_window_t watchWindow_ = 0;
    uint8_t xfixesEvent_ = 0;
    std::unique_ptr<Atoms> atoms_;
    Callbacks callbacks_;
    Limits limits_;
    int wakeFd_ = -1;
    std::atomic<bool> stopping_{false};
    ClipReadScheduler scheduler_;
    Read read_;
    /// A read that waits for the notifications of a burst to settle.
    bool deferred_ = false;
    quint64 deferredChange_ = 0;
    Clock::time_point deferredUntil_;
    std::thread thread_;
};

}  // namespace platform::x11
