/*
 * Turns the kept history into bytes and back, and looks after the file those bytes live in. parse
 * and write mirror each other: a checksummed header, then one checksummed record per buffer, so
 * reading can stop at the first bad record and keep what came before it. HistoryFile holds just
 * the program directory; load passes the file's bytes to parse, and save feeds the pieces from
 * write into a replacement file. A damaged file can be moved to a spare name with setAside, while
 * removeAll hands the descriptors of deleted files to DeletedFiles, which closes them.
 */
#include "clip/HistoryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QByteArray>
#include <QUtf8StringView>
#include <algorithm>
#include <cerrno>

#include "app/SafeFile.h"

namespace clip {

namespace history_format {

namespace {

// The offsets follow from the 16 magic bytes: count at 20, header checksum at 24, first buffer
// record at 28.
constexpr std::size_t kCountAt = kMagic.size() + 4;
constexpr std::size_t kHeaderCrcAt = kCountAt + 4;
constexpr std::size_t kHeaderSize = kHeaderCrcAt + 4;
constexpr std::size_t kPiece = std::size_t(1) << 20;
// The count restarts when it would reach the limit, so a kept one is always below this.
constexpr std::uint32_t kHighestCount = kBufferCount - 2;

// Continues a CRC-32 from crc, 0 to start. Chaining over length and then text equals one pass over
// both, so write can checksum them apart and parse in one span.
std::uint32_t crcOf(std::uint32_t crc, std::string_view bytes) {
    return std::uint32_t(
        crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), z_size_t(bytes.size())));
}

// Lowest byte first whatever the machine's byte order: 1 as a u32 becomes 01 00 00 00. The type's
// size sets how many bytes go out.
template <typename Number>
void put(std::string& out, Number value) {
    for (std::size_t i = 0; i < sizeof(Number); ++i) {
        out.push_back(char((value >> (8 * i)) & 0xFF));
    }
}

/// The number at `at`; the caller has checked that its bytes are there.
template <typename Number>
Number get(std::string_view bytes, std::size_t at) {
    Number value = 0;
    for (std::size_t i = 0; i < sizeof(Number); ++i) {
        value |= Number(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

/// Strict UTF-8, kept as bytes: a byte order mark at the start is part of the text, and
/// anything invalid counts as damage.
bool takeUtf8(std::string_view bytes, QByteArray& text) {
    const QUtf8StringView utf8(bytes.data(), qsizetype(bytes.size()));
    if (!utf8.isValidUtf8()) {
        return false;
    }
    text = QByteArray(bytes.data(), qsizetype(bytes.size()));
    return true;
}

std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), std::size_t(bytes.size())};
}

}  // namespace

Read parse(std::string_view bytes) {
    Read read;
    // Read starts out as Damaged, so an early return reports damage along with the buffers read so
    // far.
    if (bytes.size() < kCountAt || bytes.substr(0, kMagic.size()) != kMagic) {
        return read;
    }
    const auto version = get<std::uint32_t>(bytes, kMagic.size());
    // Checked before the header checksum, so a later version may lay out the rest of its header
    // differently, and the 20 bytes holdsNewerVersion passes are enough to tell.
    if (version > kVersion) {
        read.status = Read::Status::Newer;
        return read;
    }
    if (bytes.size() < kHeaderSize || version != kVersion ||
        get<std::uint32_t>(bytes, kHeaderCrcAt) != crcOf(0, bytes.substr(0, kHeaderCrcAt))) {
        return read;
    }
    const auto count = get<std::uint32_t>(bytes, kCountAt);
    if (count > kHighestCount) {
        return read;
    }
    read.contents.clipCount = int(count);

    std::size_t at = kHeaderSize;
    for (QByteArray& buffer : read.contents.buffers) {
        const std::size_t left = bytes.size() - at;
        if (left < 8) {
            return read;
        }
        const auto length = get<std::uint64_t>(bytes, at);
        // The length comes from the file and may be huge, so it is compared by subtraction, which
        // cannot wrap here, instead of being added to at. An empty buffer needs 12 bytes: with
        // left at 12 and length 0, exactly the 4 for the checksum remain.
        if (length > left - 8 || left - 8 - length < 4) {
            return read;
        }
        const std::string_view record = bytes.substr(at, 8 + std::size_t(length));
        if (get<std::uint32_t>(bytes, at + record.size()) != crcOf(0, record) ||
            !takeUtf8(record.substr(8), buffer)) {
            buffer.clear();
            return read;
        }
        ++read.buffersRead;
        at += record.size() + 4;
    }
    // Bytes after the last buffer count as damage too, though every buffer was read.
    read.status = at == bytes.size() ? Read::Status::Intact : Read::Status::Damaged;
    return read;
}

bool write(const HistoryContents& contents, const Sink& sink, const std::atomic<bool>* cancelled) {
    const auto stopped = [cancelled] {
        return cancelled != nullptr && cancelled->load(std::memory_order_relaxed);
    };
    std::string header(kMagic);
    put(header, kVersion);
    put(header, std::uint32_t(std::clamp(contents.clipCount, 0, int(kHighestCount))));
    // The argument is computed before put appends, so the checksum covers just the 24 bytes so
    // far.
    put(header, crcOf(0, header));
    if (!sink(header)) {
        return false;
    }
    for (const QByteArray& buffer : contents.buffers) {
        if (stopped()) {
            return false;
        }
        const std::string_view text = viewOf(buffer);
        std::string length;
        put(length, std::uint64_t(text.size()));
        std::string crc;
        put(crc, crcOf(crcOf(0, length), text));
        if (!sink(length)) {
            return false;
        }
        // A 2.5 MiB text goes out as 1, 1 and 0.5 MiB, with cancelled looked at before each; an
        // empty text sends no piece, only its length and checksum.
        for (std::size_t at = 0; at < text.size(); at += kPiece) {
            if (stopped() || !sink(text.substr(at, kPiece))) {
                return false;
            }
        }
        if (!sink(crc)) {
            return false;
        }
    }
    return true;
}

std::string encode(const HistoryContents& contents) {
    std::string bytes;
    write(contents, [&bytes](std::string_view piece) {
        bytes.append(piece);
        return true;
    });
    return bytes;
}

}  // namespace history_format

HistoryFile::HistoryFile(std::filesystem::path programDir) : dir_(std::move(programDir)) {}

HistoryFile::Loaded HistoryFile::load() const {
    using history_format::Read;
    struct stat info {};
    // Only ENOENT means there is no history; after another failure the read below is still tried
    // and any error it gives is reported.
    if (::stat(path().c_str(), &info) != 0 && errno == ENOENT) {
        return {};
    }
    std::string bytes;
    mode_t mode = 0;
    if (app::FileResult read = app::readRegularFile(path(), kSizeLimit, bytes, mode); !read) {
        return {Found::Unreadable, {}, read.error()};
    }
    Read read = history_format::parse(bytes);
    switch (read.status) {
        case Read::Status::Intact:
            return {Found::Intact, std::move(read.contents), {}};
        case Read::Status::Damaged:
            return {Found::Damaged, std::move(read.contents), {}};
        case Read::Status::Newer:
            break;
    }
    return {Found::Newer, {}, {}};
}

bool HistoryFile::holdsNewerVersion() const {
    // O_NONBLOCK keeps the open from waiting for a writer if the path is a FIFO; S_ISREG then
    // turns such a file down.
    const int fd = ::open(path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    char header[history_format::kMagic.size() + 4];
    const bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                      ::read(fd, header, sizeof header) == ssize_t(sizeof header);
    ::close(fd);
    return read && history_format::parse({header, sizeof header}).status ==
                       history_format::Read::Status::Newer;
}

app::FileResult HistoryFile::save(const HistoryContents& contents,
                                  const std::atomic<bool>* cancelled) const {
    // Created 0600 by the exclusive temporary name, and kept so.
    return app::replaceFileWith(path(), 0600, [&contents, cancelled](int fd) {
        app::FileResult written;
        const auto sink = [fd, &written](std::string_view piece) {
            written = app::writeAll(fd, piece);
            return bool(written);
        };
        // write gave up although the sink met no error, so it was cancelled; a real write error is
        // kept as it is.
        if (!history_format::write(contents, sink, cancelled) && written) {
            written = std::make_error_code(std::errc::operation_canceled);
        }
        return written;
    });
}

std::vector<std::filesystem::path> HistoryFile::asideNames() const {
    std::vector<std::filesystem::path> names{dir_ / "Pastoro.his.bad"};
    for (int n = 2; n <= 9; ++n) {
        names.push_back(dir_ / ("Pastoro.his.bad." + std::to_string(n)));
    }
    return names;
}

app::FileResult HistoryFile::setAside() const {
    app::FileResult moved;
    for (const std::filesystem::path& name : asideNames()) {
        moved = app::renameWithoutReplacing(path(), name);
        // Only a taken name is worth another try. When all nine are taken, the last file_exists
        // error is returned.
        if (moved || moved.error() != std::errc::file_exists) {
            break;  // set aside, or the folder refuses any name
        }
    }
    return moved;
}

DeletedFiles::~DeletedFiles() {
    for (const int fd : descriptors_) {
        ::close(fd);
    }
}

DeletedFiles HistoryFile::removeAll() const {
    std::vector<std::filesystem::path> names = app::temporariesOf(path());
    names.push_back(path());
    for (const auto& name : asideNames()) {
        names.push_back(name);
    }
    std::vector<int> descriptors;
    for (const auto& name : names) {
        if (const int fd = app::removeKeepingOpen(name); fd >= 0) {
            descriptors.push_back(fd);
        }
    }
    return DeletedFiles(std::move(descriptors));
}

}  // namespace clip
