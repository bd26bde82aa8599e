/*
 * Turns requests and replies into bytes and back for both ends of the socket, and formats the
 * lines of the buffer list. A request made by requestLine is read by parseRequest, which keeps no
 * state and expects all the bytes received so far on every call. An ok reply is cut into pieces by
 * ReplyWriter, whose next is called until atEnd, and ReplyReader takes it apart again however the
 * bytes were grouped on arrival. Both directions share the name tables and the head constants, so
 * a word changed there changes for sender and receiver together.
 */
#include "app/RemoteProtocol.h"

#include "platform/Utf8Text.h"

#include <QList>
#include <algorithm>
#include <array>

namespace app::remote {

namespace {

struct CommandName {
    Command command;
    QByteArrayView name;
};
// Searched by command in requestLine and by name in parseRequest. A command without an entry would
// be sent as a line with no command word, which parseRequest finds malformed.
constexpr std::array kCommandNames{
    CommandName{Command::List, "list"},   CommandName{Command::Read, "read"},
    CommandName{Command::Copy, "copy"},   CommandName{Command::Show, "show"},
    CommandName{Command::Quit, "quit"},   CommandName{Command::Popup, "popup"},
    CommandName{Command::Paste, "paste"},
};

struct ErrorName {
    ErrorKind kind;
    QByteArrayView name;
};
// errorReply goes from kind to name and readHead from name to kind. ErrorKind::Unknown has no
// entry, as it only stands for a name that readHead does not find here.
constexpr std::array kErrorNames{
    ErrorName{ErrorKind::Malformed, "usage"},   ErrorName{ErrorKind::Version, "version"},
    ErrorName{ErrorKind::NotABuffer, "range"},  ErrorName{ErrorKind::Refused, "refused"},
    ErrorName{ErrorKind::Failed, "failed"},     ErrorName{ErrorKind::Busy, "busy"},
    ErrorName{ErrorKind::Starting, "starting"}, ErrorName{ErrorKind::Empty, "empty"},
};

constexpr QByteArrayView kOkHead = "pastoro/1 ok";
constexpr QByteArrayView kErrorHead = "pastoro/1 error ";
constexpr QByteArrayView kEndMark = "0\n";

bool allDigits(QByteArrayView word) {
    // all_of is true for an empty range, so the empty word after the last blank of "pastoro/1 read
    // " has to be ruled out separately.
    return !word.isEmpty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// The words of a line split at single blanks (an empty word where two blanks meet).
QList<QByteArrayView> wordsOf(QByteArrayView line) {
    QList<QByteArrayView> words;
    qsizetype from = 0;
    for (qsizetype blank = line.indexOf(' '); blank >= 0; blank = line.indexOf(' ', from)) {
        words.append(line.sliced(from, blank - from));
        from = blank + 1;
    }
    // The rest after the last blank is added even when empty, so the list always has at least one
    // word and parseRequest may use words[0] unchecked.
    words.append(line.sliced(from));
    return words;
}

/// The code point at `at` and how many UTF-16 units it takes (a lone surrogate counts alone).
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype at) {
    const QChar first = text[at];
    if (first.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        return {QChar::surrogateToUcs4(first, text[at + 1]), 2};
    }
    return {first.unicode(), 1};
}

/// Where a chunk of utf8 from `from` that may reach `end` ends: before the character that
/// `end` falls in, so that a character's continuation bytes (10xxxxxx) go with it into the next
/// chunk. Bytes that are not UTF-8 are cut where they fall.
qsizetype chunkEnd(QByteArrayView utf8, qsizetype from, qsizetype end) {
    if (end >= utf8.size()) {
        return utf8.size();
    }
    // A character has at most three continuation bytes, so looking back further is pointless. For
    // the bytes 61 C3 A9 with from 0 and end 2, A9 is a continuation byte and C3 is not, so the
    // cut is 1 and both bytes of the character go into the next chunk. The cut never falls back to
    // `from`, so a chunk is never empty.
    for (qsizetype cut = end; cut > from && end - cut <= 3; --cut) {
        if ((uchar(utf8[cut]) & 0xC0) != 0x80) {
            return cut;
        }
    }
    return end;
}

}  // namespace

bool takesBuffer(Command command) {
    return command == Command::Read || command == Command::Copy || command == Command::Paste;
}

QByteArray requestLine(const Request& request) {
    QByteArray line(kVersionWord);
    for (const CommandName& entry : kCommandNames) {
        if (entry.command == request.command) {
            line += ' ' + entry.name.toByteArray();
        }
    }
    if (takesBuffer(request.command)) {
        line += ' ' + QByteArray::number(request.buffer);
    }
    return line + '\n';
}

ParsedRequest parseRequest(QByteArrayView received) {
    using Status = ParsedRequest::Status;
    const qsizetype end = received.indexOf('\n');
    if (end < 0) {
        // Without a line feed, 256 bytes are already too many, since the line feed would be the
        // 257th; 255 may still become a good request.
        return {received.size() < kMaxRequestBytes ? Status::Incomplete : Status::Malformed, {}};
    }
    if (end + 1 > kMaxRequestBytes) {
        return {Status::Malformed, {}};
    }
    const QList<QByteArrayView> words = wordsOf(received.first(end));
    // The version is judged before the rest, so "pastoro/2" followed by words unknown here is
    // reported as another version and not as malformed.
    if (words[0] != QByteArrayView(kVersionWord)) {
        return {words[0].startsWith("pastoro/") ? Status::OtherVersion : Status::Malformed, {}};
    }
    if (words.size() < 2) {
        return {Status::Malformed, {}};
    }
    const auto named = std::find_if(kCommandNames.begin(), kCommandNames.end(),
                                    [&](const CommandName& c) { return c.name == words[1]; });
    if (named == kCommandNames.end()) {
        return {Status::Malformed, {}};
    }
    Request request{named->command, 0};
    if (!takesBuffer(request.command)) {
        // An extra word is malformed, and so is a blank at the end of the line, which wordsOf
        // turns into an empty third word.
        return {words.size() == 2 ? Status::Ready : Status::Malformed, request};
    }
    if (words.size() != 3 || !allDigits(words[2])) {
        return {Status::Malformed, {}};
    }
    // Digits only, so the number is never negative; a long one is out of range anyway.
    const QByteArrayView digits = words[2];
    // The length is checked first, so toInt only sees one or two digits and cannot overflow. 17
    // passes, 18 is NotABuffer.
    if (digits.size() > 2 || digits.toInt() >= kBufferCount) {
        return {Status::NotABuffer, {}};
    }
    request.buffer = digits.toInt();
    return {Status::Ready, request};
}

QByteArray errorReply(ErrorKind kind) {
    for (const ErrorName& entry : kErrorNames) {
        if (entry.kind == kind) {
            return kErrorHead.toByteArray() + entry.name.toByteArray() + '\n';
        }
    }
    // Reached for a kind without a name, such as Unknown, so the client still gets a well-formed
    // error line.
    return kErrorHead.toByteArray() + "failed\n";
}

ReplyWriter::ReplyWriter(QByteArray utf8, qsizetype chunkBytes)
    // Four bytes hold the longest character.
    : utf8_(std::move(utf8)), chunkBytes_(std::clamp<qsizetype>(chunkBytes, 4, kMaxChunkBytes)) {}

qsizetype ReplyWriter::chunkEndFromHere() const {
    return chunkEnd(utf8_, at_, at_ + chunkBytes_);
}

// Must match what next would return in the same state, because RemoteSession::pump checks this
// size against its bound before it asks for the piece. Five bytes of text left count as 7: the
// digit, the line feed and the text.
qsizetype ReplyWriter::nextSize() const {
    switch (state_) {
        case State::Head:
            return kOkHead.size() + 1;
        case State::Chunks: {
            if (at_ == utf8_.size()) {
                return kEndMark.size();
            }
            const qsizetype bytes = chunkEndFromHere() - at_;
            return QByteArray::number(bytes).size() + 1 + bytes;
        }
        case State::Ended:
            break;
    }
    return 0;
}

QByteArray ReplyWriter::next() {
    switch (state_) {
        case State::Head:
            state_ = State::Chunks;
            return kOkHead.toByteArray() + '\n';
        case State::Chunks: {
            // An empty text comes here straight after the head, so its whole reply is the head and
            // the end mark.
            if (at_ == utf8_.size()) {
                state_ = State::Ended;
                return kEndMark.toByteArray();
            }
            const qsizetype end = chunkEndFromHere();
            QByteArray chunk = QByteArray::number(end - at_) + '\n';
            chunk += QByteArrayView(utf8_).sliced(at_, end - at_);
            at_ = end;
            return chunk;
        }
        case State::Ended:
            break;
    }
    return {};
}

// Consumes `bytes` up to and including the line feed, or all of them if there is none, and keeps
// the part line in line_ for the next feed. The line feed counts towards the limit: with a limit
// of 64, a line of 63 characters passes and one of 64 breaks the reply.
bool ReplyReader::takeLine(QByteArrayView& bytes, qsizetype limit) {
    const qsizetype end = bytes.indexOf('\n');
    line_ += bytes.first(end < 0 ? bytes.size() : end);
    bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
    if (line_.size() >= limit) {
        status_ = Status::Broken;
        return false;
    }
    return end >= 0;
}

void ReplyReader::readHead() {
    if (line_ == kOkHead) {
        part_ = Part::ChunkSize;
    } else if (line_.startsWith(kErrorHead)) {
        const QByteArrayView name = QByteArrayView(line_).sliced(kErrorHead.size());
        status_ = Status::Error;
        const auto known = std::find_if(kErrorNames.begin(), kErrorNames.end(),
                                        [&](const ErrorName& e) { return e.name == name; });
        error_ = known != kErrorNames.end() ? known->kind : ErrorKind::Unknown;
    } else {
        status_ = Status::Broken;
    }
}

void ReplyReader::readChunkSize() {
    // Decimal digits without leading zeros, at most kMaxChunkBytes.
    const bool wellFormed =
        allDigits(line_) && line_.size() <= 7 && (line_.size() == 1 || line_[0] != '0');
    const qsizetype size = wellFormed ? line_.toLongLong() : -1;
    if (size < 0 || size > kMaxChunkBytes) {
        status_ = Status::Broken;
    } else if (size == 0) {
        status_ = Status::Done;
    } else {
        chunkLeft_ = size;
        part_ = Part::ChunkBytes;
    }
}

void ReplyReader::feed(QByteArrayView bytes) {
    while (!bytes.isEmpty() && status_ == Status::Pending) {
        if (part_ == Part::ChunkBytes) {
            const qsizetype n = std::min(chunkLeft_, bytes.size());
            // The sink gets a view into the caller's bytes, cut where they happened to arrive, so
            // a character may be split between two calls.
            sink_(bytes.first(n));
            bytes = bytes.sliced(n);
            chunkLeft_ -= n;
            if (chunkLeft_ == 0) {
                part_ = Part::ChunkSize;
            }
            continue;
        }
        const qsizetype limit = part_ == Part::Head ? kMaxHeadBytes : 16;
        if (!takeLine(bytes, limit)) {
            // Either the bytes are used up or the status is now Broken, so the loop condition ends
            // the loop in both cases.
            continue;
        }
        part_ == Part::Head ? readHead() : readChunkSize();
        // Cleared only after the line is read, as readHead's `name` is a view into line_.
        line_.clear();
    }
    // Also catches a later feed after Done or Error, which skips the loop. The status can
    // therefore turn from Done to Broken when the sink already has the whole text.
    if (!bytes.isEmpty() && status_ != Status::Broken) {
        status_ = Status::Broken;  // bytes after the reply's end
    }
}

QString listLine(int buffer, qsizetype length, QByteArrayView held) {
    // A clip that starts with blank lines shows its first line that holds something.
    const QByteArrayView utf8 = platform::fromFirstNonBlankLine(held);
    // A character takes at most four bytes, so these hold one character more than the preview
    // shows, all of them whole: a 50 MB buffer is not decoded for one line.
    const QString text = QString::fromUtf8(
        utf8.first(std::min<qsizetype>(utf8.size(), (kPreviewCharacters + 1) * 4)));
    QString preview;
    int characters = 0;
    for (qsizetype at = 0; at < text.size();) {
        const auto [codePoint, units] = codePointAt(text, at);
        // Tested before the count, so a line of exactly 60 characters gets no "…"; only a 61st
        // character on the same line brings it.
        if (codePoint == '\n' || codePoint == '\r') {
            break;
        }
        if (characters == kPreviewCharacters) {
            preview += QChar(0x2026);  // "…"
            break;
        }
        // A tab or an escape sequence would break the line's columns or the terminal.
        if (QChar::category(codePoint) == QChar::Other_Control) {
            preview += QLatin1Char(' ');
        } else {
            preview += text.sliced(at, units);
        }
        ++characters;
        at += units;
    }
    // The preview goes in last, so a "%1" in the clip's own text is not taken for a place marker.
    return QStringLiteral("%1\t%2\t%3\n").arg(buffer).arg(length).arg(preview);
}

}  // namespace app::remote
