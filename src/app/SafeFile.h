#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace app {

/// Writes all bytes to fd (retrying short writes); false on the first failing write.
bool writeAll(int fd, const std::string& bytes);

/// Reads a regular file (a link at it is followed) whole into bytes, and its permission bits
/// into mode. False for anything else (a FIFO, device, socket or directory is looked at but
/// never read), for a file larger than limit, and for one that cannot be read.
bool readRegularFile(const std::filesystem::path& file, std::size_t limit, std::string& bytes,
                     mode_t& mode);

/// Replaces file (a path that is no link) with bytes and the permission bits mode: they go to a
/// fresh temporary file of a unique name beside it (created exclusively, never through a link),
/// are flushed to disk and renamed over it. On failure the old file stays and the temporary file
/// is gone. Temporary files that a killed save left beside file are removed first.
bool replaceFile(const std::filesystem::path& file, const std::string& bytes, mode_t mode);

/// The name pattern of replaceFile's temporary files: the file's name, this, six characters.
inline constexpr const char* kTemporaryInfix = ".saving-";

/// Removes path if it is a regular file or a link (the link itself, never what it points at).
void removeFileOrLink(const std::filesystem::path& path);

}  // namespace app
