#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/FileError.h"
#include "clip/ClipHistory.h"

namespace clip {

/// The kept history's form, version 1 (all numbers little-endian):
///   the 16 bytes "Pastoro history\n", version (u32), clipCount (u32), CRC-32 of those 24 bytes
///   (u32); then 18 buffers, newest first, each its UTF-8 length in bytes (u64), the bytes, and
///   the CRC-32 of length and bytes (u32).
/// Every text round-trips byte for byte (NUL, a leading byte order mark, any line ends).
namespace history_format {

inline constexpr std::string_view kMagic = "Pastoro history\n";
inline constexpr std::uint32_t kVersion = 1;

struct Read {
    enum class Status {
        Intact,   ///< the whole file
        Damaged,  ///< truncated or corrupt: contents holds the buffers before the damage
        Newer,    ///< a later version's file: nothing read
    };
    Status status = Status::Damaged;
    HistoryContents contents;
    int buffersRead = 0;
};

/// Reads a history from bytes, keeping the longest intact prefix of a damaged one: a damaged
/// header keeps nothing, a damaged buffer keeps the buffers before it (the rest empty).
Read parse(std::string_view bytes);

/// Takes one piece of the encoded history; false to give up.
using Sink = std::function<bool(std::string_view piece)>;

/// Hands the encoded history to sink in pieces of at most 1 MiB, each buffer encoded only when
/// its turn comes. Stops (false) when sink fails or once cancelled is set.
bool write(const HistoryContents& contents, const Sink& sink,
           const std::atomic<bool>* cancelled = nullptr);

/// The whole encoded history in memory (tests, tools).
std::string encode(const HistoryContents& contents);

}  // namespace history_format

/// Files already deleted but still open: their space is freed when this goes, which takes a while
/// for a large file, so it may go on another thread.
class DeletedFiles {
public:
    DeletedFiles() = default;
    explicit DeletedFiles(std::vector<int> descriptors) : descriptors_(std::move(descriptors)) {}
    DeletedFiles(DeletedFiles&& other) noexcept : descriptors_(std::move(other.descriptors_)) {
        other.descriptors_.clear();
    }
    DeletedFiles& operator=(DeletedFiles&&) = delete;
    ~DeletedFiles();

private:
    std::vector<int> descriptors_;
};

/// Pastoro.his in the program directory: read at start, replaced safely (mode 0600), set aside
/// when damaged, deleted with every copy when the user stops keeping the history.
class HistoryFile {
public:
    enum class Found {
        None,        ///< no file
        Intact,      ///< read whole
        Damaged,     ///< read in part
        Newer,       ///< a later version's: left untouched
        Unreadable,  ///< no regular file, too large, or it cannot be read: left untouched
    };
    struct Loaded {
        Found found = Found::None;
        HistoryContents contents;
        std::error_code why;  ///< what made it Unreadable
    };

    /// A file larger than this is no history of this program.
    static constexpr std::uintmax_t kSizeLimit = std::uintmax_t(4) << 30;

    explicit HistoryFile(std::filesystem::path programDir);

    std::filesystem::path path() const { return dir_ / "Pastoro.his"; }

    Loaded load() const;

    /// Whether the file there now is a later version's (only its header is read).
    bool holdsNewerVersion() const;

    /// Replaces the file with contents; a crash at any moment leaves the old file or the new one.
    /// Gives up (ECANCELED, old file kept) once cancelled is set.
    app::FileResult save(const HistoryContents& contents,
                         const std::atomic<bool>* cancelled = nullptr) const;

    /// Renames a damaged file to Pastoro.his.bad, or .bad.2 to .bad.9 when that is taken; an
    /// existing one is never written over. Fails (EEXIST when every name is taken) when the file
    /// stays where it is.
    app::FileResult setAside() const;

    /// Deletes the file, the temporary files of saves, and the damaged files set aside: their
    /// names go at once, their space when the result goes.
    DeletedFiles removeAll() const;

    /// The names a damaged file is set aside under, in the order they are tried.
    std::vector<std::filesystem::path> asideNames() const;

private:
    std::filesystem::path dir_;
};

}  // namespace clip
