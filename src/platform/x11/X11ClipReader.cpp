/*
 * Follows the owner of an X11 selection and reads its text on a thread of its own. Owner changes
 * go to the scheduler, whose step may cancel the running read, report the content as gone or start
 * a new read, at once or after a pause. A read goes through target list, password mark and text,
 * and through pieces when the owner sends the content incrementally, driven by events on a window
 * made for that read. Unless it is overtaken or the thread stops, it finishes in end(), where the
 * scheduler decides whether the result is delivered.
 */
#include "platform/x11/X11ClipReader.h"

#include "platform/CompoundText.h"
#include "platform/Utf8Text.h"
#include "platform/x11/XcbAtom.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform::x11 {

namespace {

/// After a read was overtaken, the next one waits until the notifications pause this long, so
/// a flood of changes costs one read at its end instead of one per change.
constexpr auto kSettle = std::chrono::milliseconds(5);

/// A property is fetched whole: the server sends at most this many 32-bit units per reply.
constexpr uint32_t kWholeProperty = 0x1fffffff;

}  // namespace

// setUp() fills this by position, so the order of the fields must match the list there; swapping
// two would compile and mix up the targets.
struct ClipReader::Atoms {
    xcb_atom_t clipboard, targets, incr, hint, property;
    xcb_atom_t utf8, plainUtf8, string, text, plain, compound;

    /// Text targets in the order they are preferred.
    std::array<xcb_atom_t, 6> textTargets() const {
        // An owner offering both STRING and text/plain, for instance, is asked for STRING.
        return {utf8, plainUtf8, string, text, plain, compound};
    }
};

std::unique_ptr<ClipReader> ClipReader::open(const char* display, Callbacks callbacks,
                                             Limits limits, const char* selection) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display, &screenNumber);
    // xcb_connect() does not return null on failure but a connection in error, which still has to
    // be disconnected.
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // A screen number past the last screen runs the iterator out, which the check on `rem` below
    // catches.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // The reader owns the connection from here on, so a failed setUp() needs no cleanup of its
    // own.
    std::unique_ptr<ClipReader> reader(
        new ClipReader(connection, screens.data->root, std::move(callbacks), limits, selection));
    if (!reader->setUp()) {
        return nullptr;
    }
    return reader;
}

// A second call does nothing while the thread exists. The callbacks run on that thread, not on the
// caller's.
void ClipReader::start() {
    if (!thread_.joinable()) {
        thread_ = std::thread(&ClipReader::run, this);
    }
}

ClipReader::ClipReader(xcb_connection_t* connection, xcb_window_t root, Callbacks callbacks,
                       Limits limits, const char* selection)
    : connection_(connection),
      selection_(selection),
      root_(root),
      callbacks_(std::move(callbacks)),
      limits_(limits) {}

// The flag is set before the wake-up, as the thread may be sleeping in poll() without a timeout.
// It is joined before the descriptor and the connection it uses are closed.
ClipReader::~ClipReader() {
    stopping_ = true;
    if (thread_.joinable()) {
        const uint64_t one = 1;
        (void)!write(wakeFd_, &one, sizeof one);
        thread_.join();
    }
    if (wakeFd_ >= 0) {
        close(wakeFd_);
    }
    xcb_disconnect(connection_);
}

bool ClipReader::setUp() {
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection_, &xcb_xfixes_id);
    if (xfixes == nullptr || xfixes->present == 0) {
        return false;
    }
    xfixesEvent_ = xfixes->first_event;
    // XFixes wants the version agreed on before its other requests; selection events are there
    // from version 1.
    xcb_xfixes_query_version_reply_t* version = xcb_xfixes_query_version_reply(
        connection_, xcb_xfixes_query_version(connection_, 1, 0), nullptr);
    if (version == nullptr) {
        return false;
    }
    std::free(version);

    atoms_ = std::make_unique<Atoms>(
        Atoms{internAtom(connection_, selection_), internAtom(connection_, "TARGETS"),
              internAtom(connection_, "INCR"), internAtom(connection_, "x-kde-passwordManagerHint"),
              internAtom(connection_, "PASTORO_CLIPBOARD"), internAtom(connection_, "UTF8_STRING"),
              internAtom(connection_, "text/plain;charset=utf-8"), XCB_ATOM_STRING,
              internAtom(connection_, "TEXT"), internAtom(connection_, "text/plain"),
              internAtom(connection_, "COMPOUND_TEXT")});

    // Never mapped: it only gives the selection events a window to be addressed to.
    watchWindow_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, watchWindow_, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_xfixes_select_selection_input(connection_, watchWindow_, atoms_->clipboard,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection_);
    // Written only on the way out and never read, so once signalled it keeps poll() from sleeping
    // again.
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return wakeFd_ >= 0 && xcb_connection_has_error(connection_) == 0;
}

// Begins with the content already on the clipboard, which no notification would announce.
void ClipReader::run() {
    follow(scheduler_.readPresent());
    std::array<pollfd, 2> fds{pollfd{xcb_get_file_descriptor(connection_), POLLIN, 0},
                              pollfd{wakeFd_, POLLIN, 0}};
    while (!stopping_ && xcb_connection_has_error(connection_) == 0) {
        // Waiting for a reply in a handler can move events from the socket into xcb's queue, where
        // poll() does not see them, so the queue is emptied before sleeping.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            handle(event);
            std::free(event);
        }
        const auto now = Clock::now();
        if (read_.active && now >= read_.deadline) {
            onDeadline();
        }
        if (deferred_ && now >= deferredUntil_) {
            deferred_ = false;
            beginRead(deferredChange_);
        }
        xcb_flush(connection_);
        poll(fds.data(), fds.size(), timeoutMs());
    }
    if (read_.active) {
        xcb_destroy_window(connection_, read_.window);
        xcb_flush(connection_);
    }
}

// Time until the nearest deadline, or -1 to sleep until an event or the wake-up. Rounded up, so
// that 0.3 ms left waits 1 ms instead of spinning; a time already past gives 0.
int ClipReader::timeoutMs() const {
    std::vector<Clock::time_point> due;
    if (read_.active) {
        due.push_back(read_.deadline);
    }
    if (deferred_) {
        due.push_back(deferredUntil_);
    }
    if (due.empty()) {
        return -1;
    }
    const auto wait = *std::min_element(due.begin(), due.end()) - Clock::now();
    return int(std::max<long>(0, std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
}

void ClipReader::handle(xcb_generic_event_t* event) {
    // Owners answer with SendEvent, which sets the top bit: a SelectionNotify, type 31, then
    // arrives as 159.
    const uint8_t type = event->response_type & 0x7f;
    if (type == xfixesEvent_ + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto* notify = reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(event);
        if (notify->selection == atoms_->clipboard) {
            onOwnerChange(*notify);
        }
    } else if (type == XCB_SELECTION_NOTIFY) {
        onSelectionNotify(*reinterpret_cast<xcb_selection_notify_event_t*>(event));
    } else if (type == XCB_PROPERTY_NOTIFY) {
        onPropertyNotify(*reinterpret_cast<xcb_property_notify_event_t*>(event));
    }
    // Errors and other events concern abandoned requestor windows at most: ignored.
}

void ClipReader::onOwnerChange(const xcb_xfixes_selection_notify_event_t& notify) {
    // An owner that sets the selection to None (gvim on quit) took its content with it, like
    // one that exits.
    const bool gone = notify.subtype != XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER ||
                      notify.owner == XCB_NONE;
    follow(scheduler_.notify(gone ? ClipReadScheduler::Notice::OwnerGone
                                  : ClipReadScheduler::Notice::ContentChanged));
}

// The order matters: the old read is dropped first, then the loss is reported, and only then does
// a new read begin.
void ClipReader::follow(const ClipReadScheduler::Step& step) {
    if (step.cancelRead) {
        // Overtaken: given up now rather than waiting for an answer nobody needs.
        abandonRead();
        // A read still waiting out its pause is for an outdated change too.
        deferred_ = false;
    }
    if (step.deliverGone) {
        callbacks_.finished(step.goneResult());
    }
    if (!step.startRead) {
        return;
    }
    if (step.afterBurst) {
        // Each such step starts the pause afresh: steps at 0, 3 and 6 ms lead to one read at about
        // 11 ms.
        deferred_ = true;
        deferredChange_ = step.change;
        deferredUntil_ = Clock::now() + kSettle;
    } else {
        beginRead(step.change);
    }
}

// No read may be active here, as the reset would forget its window. The new window tells this
// read's answers from late ones to an earlier read.
void ClipReader::beginRead(quint64 change) {
    read_ = Read{};
    read_.change = change;
    read_.active = true;
    // Covers all stages together, so an owner that sends piece after piece slowly is cut off as
    // well.
    read_.deadline = Clock::now() + limits_.wholeRead;
    read_.window = xcb_generate_id(connection_);
    // Pieces are announced only by property changes, which this mask selects.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, read_.window, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    read_.stage = Read::Stage::Targets;
    request(atoms_->targets);
}

// Only sends the request. The answer comes as a SelectionNotify, which must name this window and
// this target to be accepted.
void ClipReader::request(xcb_atom_t target) {
    read_.target = target;
    xcb_convert_selection(connection_, read_.window, atoms_->clipboard, target, atoms_->property,
                          XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

void ClipReader::onSelectionNotify(const xcb_selection_notify_event_t& event) {
    if (!read_.active || event.requestor != read_.window || event.target != read_.target) {
        return;
    }
    if (event.property == XCB_ATOM_NONE) {
        onRefused();
        return;
    }
    // Fetching also deletes the property, which is what starts an incremental transfer.
    const PropertyReply reply = takeProperty();
    if (!reply) {
        end({read_.change, ClipRead::Kind::NoText, {}});
        return;
    }
    // Comes before the length check, because an INCR property holds a size and not the content.
    if (reply->type == atoms_->incr) {
        onIncrStart(*reply);
        return;
    }
    const int length = xcb_get_property_value_length(reply.get());
    // Content of exactly the ceiling is still accepted.
    if (length > limits_.ceiling) {
        end({read_.change, ClipRead::Kind::TooLarge, {}});
        return;
    }
    QByteArray bytes(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
    switch (read_.stage) {
        case Read::Stage::Targets:
            onTargets(bytes, reply->format);
            return;
        case Read::Stage::Hint:
            // A marked password ends the read before its text is ever requested; any other value
            // of the mark lets it go on.
            if (bytes.trimmed() == "secret") {
                end({read_.change, ClipRead::Kind::Secret, {}});
                return;
            }
            read_.stage = Read::Stage::Targets;
            // If no text target was remembered, this is None, which askForText() skips, and the
            // read ends as NoText.
            askForText(std::vector<xcb_atom_t>(1, read_.textType));
            return;
        case Read::Stage::Text:
            takeText(std::move(bytes), reply->type);
            return;
        // Pieces come as property changes, so a further SelectionNotify is ignored.
        case Read::Stage::Pieces:
            return;
    }
}

// Chooses the next request by what was refused. An owner that refuses the target list is asked for
// UTF8_STRING, then for STRING, and after that the result is NoText.
void ClipReader::onRefused() {
    // An owner without a target list may still give text: try the common ones.
    if (read_.stage == Read::Stage::Targets) {
        askForText({atoms_->utf8, atoms_->string});
    } else if (read_.stage == Read::Stage::Hint) {
        read_.stage = Read::Stage::Targets;  // fetch the text after all
        askForText(std::vector<xcb_atom_t>(1, read_.textType));
    } else if (read_.target == atoms_->utf8 && read_.textType != atoms_->string) {
        read_.textType = atoms_->string;
        request(atoms_->string);
    } else {
        end({read_.change, ClipRead::Kind::NoText, {}});
    }
}

void ClipReader::onTargets(const QByteArray& bytes, uint8_t format) {
    std::vector<xcb_atom_t> targets;
    // A list in another format leaves `targets` empty and ends as NoText, unlike a refused list.
    // In format 32 each atom takes 4 bytes, so 12 bytes give 3 targets.
    if (format == 32) {
        const auto* atoms = reinterpret_cast<const xcb_atom_t*>(bytes.constData());
        targets.assign(atoms, atoms + bytes.size() / qsizetype(sizeof(xcb_atom_t)));
    }
    if (std::find(targets.begin(), targets.end(), atoms_->hint) == targets.end()) {
        askForText(targets);
        return;
    }
    // Remember the text target, then ask about the password manager's mark first.
    read_.stage = Read::Stage::Hint;
    // Searches in our order, not the owner's: a list of TEXT, UTF8_STRING gives UTF8_STRING. The
    // choice is stored because the list is gone when the mark's answer arrives.
    const auto preferred = atoms_->textTargets();
    const auto found =
        std::find_first_of(preferred.begin(), preferred.end(), targets.begin(), targets.end());
    read_.textType = found == preferred.end() ? xcb_atom_t(XCB_ATOM_NONE) : *found;
    request(atoms_->hint);
}

void ClipReader::askForText(const std::vector<xcb_atom_t>& targets) {
    for (const xcb_atom_t target : atoms_->textTargets()) {
        if (target != XCB_ATOM_NONE &&
            std::find(targets.begin(), targets.end(), target) != targets.end()) {
            read_.stage = Read::Stage::Text;
            read_.textType = target;
            request(target);
            return;
        }
    }
    end({read_.change, ClipRead::Kind::NoText, {}});
}

// Waits for the reply, which is null on failure. The server deletes a property only when it was
// read to its end, hence the whole-property length: 0x1fffffff units are 2147483644 bytes, which
// still fits an int.
ClipReader::PropertyReply ClipReader::takeProperty() {
    return {xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 1, read_.window, atoms_->property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, kWholeProperty),
                                   nullptr),
            &std::free};
}

void ClipReader::onIncrStart(const xcb_get_property_reply_t& reply) {
    uint32_t announced = 0;
    if (reply.format == 32 && xcb_get_property_value_length(&reply) >= int(sizeof announced)) {
        std::memcpy(&announced, xcb_get_property_value(&reply), sizeof announced);
    }
    // The announced size is only a lower bound, and 0 if unreadable, so the pieces are counted
    // again as they arrive.
    if (announced > uint64_t(limits_.ceiling)) {
        end({read_.change, ClipRead::Kind::TooLarge, {}});  // refused before any piece
        return;
    }
    // Deleting the property (done by the fetch) asks the owner for the first piece.
    read_.stage = Read::Stage::Pieces;
}

// Ignores changes before the Pieces stage, as the owner's first write also raises one and its
// content belongs to onSelectionNotify(). The state check leaves out the deletions made by our own
// fetches.
void ClipReader::onPropertyNotify(const xcb_property_notify_event_t& event) {
    if (!read_.active || read_.stage != Read::Stage::Pieces || event.window != read_.window ||
        event.atom != atoms_->property || event.state != XCB_PROPERTY_NEW_VALUE) {
        return;
    }
    // Deleting this piece asks the owner for the next one.
    const PropertyReply reply = takeProperty();
    // The read stays active, so its deadline still applies.
    if (!reply) {
        return;
    }
    const int length = xcb_get_property_value_length(reply.get());
    if (length == 0) {
        takeText(std::exchange(read_.data, {}), reply->type);  // an empty piece ends it
        return;
    }
    // Subtracting avoids an overflowing sum. With a ceiling of 100 and 90 bytes held, a piece of
    // 10 fits and one of 11 ends the read.
    if (length > limits_.ceiling - read_.data.size()) {
        // Given up at once: the pieces taken so far are freed with the requestor window.
        end({read_.change, ClipRead::Kind::TooLarge, {}});
        return;
    }
    // Doubles the room, up to the ceiling: with 60 bytes held, a capacity of 64, a piece of 10 and
    // a ceiling of 100, it reserves min(100, max(70, 128)), so 100. The check above ensures that
    // this is enough for the piece.
    if (read_.data.capacity() - read_.data.size() < length) {
        // append would grow the text into a new block and copy it, holding it twice for a
        // moment; reserve grows the block in place.
        read_.data.reserve(std::min(
            limits_.ceiling, std::max(read_.data.size() + length, 2 * read_.data.capacity())));
    }
    read_.data.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
}

void ClipReader::takeText(QByteArray bytes, xcb_atom_t type) {
    // The type the owner gave the property counts before the target asked for, since a request for
    // TEXT may be answered in an encoding of the owner's choice.
    const xcb_atom_t encoding = type == XCB_ATOM_NONE ? read_.textType : type;
    QByteArray text = encoding == atoms_->string     ? utf8FromLatin1(std::move(bytes))
                      : encoding == atoms_->compound ? heldUtf8(utf8FromCompoundText(bytes))
                                                     : heldUtf8(std::move(bytes));
    // Empty text, whether sent empty or left so by the conversion, is reported as NoText.
    const ClipRead::Kind kind = text.isEmpty() ? ClipRead::Kind::NoText : ClipRead::Kind::Text;
    end({read_.change, kind, std::move(text)});
}

void ClipReader::onDeadline() {
    end({read_.change, ClipRead::Kind::Unanswered, {}});
}

// Harmless when no read is active. Destroying the window also discards its property, and answers
// still on their way no longer match an active read.
void ClipReader::abandonRead() {
    if (read_.active) {
        xcb_destroy_window(connection_, read_.window);
        read_.active = false;
        read_.data.clear();
    }
}

// The result is held by value, so clearing read_ first does not touch it. When the scheduler no
// longer wants this change, the result is dropped without a callback.
void ClipReader::end(ClipRead result) {
    abandonRead();
    if (scheduler_.finish(result.change)) {
        callbacks_.finished(result);
    }
}

}  // namespace platform::x11
