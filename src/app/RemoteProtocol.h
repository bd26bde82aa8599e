#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>

// How the command line talks to the running copy over its local socket.
//
// The client sends one line: the version word, the command and, for read and copy, the buffer
// number ("pastoro/1 read 3\n"). The server answers with a head line, "pastoro/1 ok\n" or
// "pastoro/1 error KIND\n". An ok head is followed by the reply's text (UTF-8) in chunks, each
// a decimal byte count, a line feed and that many bytes, and ends with an empty chunk ("0\n").
// The chunks let a large buffer stream without the server encoding it all at once, and a reply
// cut off anywhere is told from a whole one.
namespace app::remote {

inline constexpr char kVersionWord[] = "pastoro/1";
/// Buffers 0 to kBufferCount - 1 can be asked for.
inline constexpr int kBufferCount = 18;
/// A request longer than this (line feed included) is refused.
inline constexpr qsizetype kMaxRequestBytes = 256;
/// A head line longer than this is a broken reply.
inline constexpr qsizetype kMaxHeadBytes = 64;
/// A chunk larger than this is a broken reply.
inline constexpr qsizetype kMaxChunkBytes = 1 << 20;
/// The list cuts each buffer's first line at this many characters.
inline constexpr int kPreviewCharacters = 60;

enum class Command { List, Read, Copy, Show, Quit, Popup, Paste };

struct Request {
    Command command = Command::List;
    int buffer = 0;  ///< for Read, Copy and Paste
    bool operator==(const Request&) const = default;
};

/// Whether a command names a buffer.
bool takesBuffer(Command command);

/// The line a client sends for a request.
QByteArray requestLine(const Request& request);

/// What a server makes of the bytes received so far.
struct ParsedRequest {
    enum class Status {
        Incomplete,    ///< no line feed yet, and still within the size limit
        Ready,         ///< `request` holds a good request
        Malformed,     ///< too long, or not a request of this version's form
        OtherVersion,  ///< another version word
        NotABuffer,    ///< a number outside 0 to kBufferCount - 1
    };
    Status status = Status::Incomplete;
    Request request;
};
ParsedRequest parseRequest(QByteArrayView received);

/// Why a server did not do what was asked.
enum class ErrorKind {
    Malformed,   ///< "usage": the request was not understood
    Version,     ///< "version": it speaks another version
    NotABuffer,  ///< "range": no such buffer
    Refused,     ///< "refused": the client is another user
    Failed,      ///< "failed": the command could not be done (the clipboard refused the text)
    Busy,        ///< "busy": as many clients as the copy serves at once are connected
    Starting,    ///< "starting": the copy has not loaded its window yet
    Empty,       ///< "empty": the buffer holds no text, so nothing went on the clipboard
    Unknown,     ///< a kind this client does not know
};

/// The whole reply for an error.
QByteArray errorReply(ErrorKind kind);

/// The pieces of an ok reply: the head, the text's chunks, the end mark. The text is taken as
/// it is held, in UTF-8, and never decoded: `next` sends at most `chunkBytes` of it at a time,
/// never splitting a character.
class ReplyWriter {
public:
    static constexpr qsizetype kChunkBytes = 192 * 1024;

    explicit ReplyWriter(QByteArray utf8, qsizetype chunkBytes = kChunkBytes);
    bool atEnd() const { return state_ == State::Ended; }
    /// The size of the piece next() gives, without making it.
    qsizetype nextSize() const;
    /// The next piece to send; empty once atEnd().
    QByteArray next();

private:
    enum class State { Head, Chunks, Ended };
    /// Where the chunk from at_ ends.
    qsizetype chunkEndFromHere() const;
    /// Shared with the buffer it came from; const, so that no access makes a copy of it.
    const QByteArray utf8_;
    qsizetype chunkBytes_;
    qsizetype at_ = 0;
    State state_ = State::Head;
};

/// Reads a reply as it arrives, handing the text's bytes to `sink` as soon as they come.
class ReplyReader {
public:
    enum class Status {
        Pending,  ///< more bytes are needed
        Done,     ///< an ok reply ended; all of its text went to the sink
        Error,    ///< the server answered with an error (see error())
        Broken,   ///< not a reply of this version's form
    };
    using Sink = std::function<void(QByteArrayView)>;

    explicit ReplyReader(Sink sink) : sink_(std::move(sink)) {}
    /// Takes the next bytes. Bytes after the reply's end make it broken.
    void feed(QByteArrayView bytes);
    Status status() const { return status_; }
    ErrorKind error() const { return error_; }

private:
    /// Reads one line into line_; false while it has not ended.
    bool takeLine(QByteArrayView& bytes, qsizetype limit);
    void readHead();
    void readChunkSize();

    enum class Part { Head, ChunkSize, ChunkBytes };
    Sink sink_;
    Status status_ = Status::Pending;
    ErrorKind error_ = ErrorKind::Unknown;
    Part part_ = Part::Head;
    QByteArray line_;
    qsizetype chunkLeft_ = 0;
};

/// The list's line for a buffer: its number, a tab, its length in characters, a tab, and its
/// first line that holds more than blanks (control characters shown as blanks) cut at
/// kPreviewCharacters characters with "…", then a line feed. Only the start of the text is decoded.
QString listLine(int buffer, qsizetype length, QByteArrayView utf8);

}  // namespace app::remote
