#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/FileError.h"

namespace app {

/// Writes all bytes to fd (retrying short writes); fails with the first failing write.
FileResult writeAll(int fd, std::string_view bytes);

/// Reads a regular file (a link at it is followed) whole into bytes, and its permission bits
/// into mode. Fails for anything else (a FIFO, device, socket or directory is looked at but
/// never read: NotRegularFile), for a file larger than limit (EFBIG), and for one that cannot be
/// read.
FileResult readRegularFile(const std::filesystem::path& file, std::size_t limit, std::string& bytes,
                           mode_t& mode);

/// Replaces file (a path that is no link) with bytes and the permission bits mode: they go to a
/// fresh temporary file of a unique name beside it (created exclusively, never through a link),
/// are flushed to disk and renamed over it. On failure the old file stays and the temporary file
/// is gone. Temporary files that a killed save left beside file are removed first.
FileResult replaceFile(const std::filesystem::path& file, const std::string& bytes, mode_t mode);

/// Like replaceFile, but the content is written by write(fd), in as many pieces as it likes; when
/// it fails the save is given up with its reason and the old file stays.
FileResult replaceFileWith(const std::filesystem::path& file, mode_t mode,
                           const std::function<FileResult(int fd)>& write);

/// The temporary files (and links of their names) that replaceFile left beside file when it was
/// killed, or is writing now.
std::vector<std::filesystem::path> temporariesOf(const std::filesystem::path& file);

/// Removes the temporary files that replaceFile left beside file when it was killed.
void removeTemporaries(const std::filesystem::path& file);

/// Renames from to to unless something is there already (atomically, so nothing is ever
/// written over). Fails (EEXIST) when to is taken, or as the rename fails.
FileResult renameWithoutReplacing(const std::filesystem::path& from,
                                  const std::filesystem::path& to);

/// The name pattern of replaceFile's temporary files: the file's name, this, six characters.
inline constexpr const char* kTemporaryInfix = ".saving-";

/// Removes path if it is a regular file or a link (the link itself, never what it points at).
void removeFileOrLink(const std::filesystem::path& path);

/// Removes path as removeFileOrLink does, but returns a regular file's descriptor (else -1): the
/// name is gone at once, and the time that freeing a large file's space takes is spent when the
/// descriptor is closed.
int removeKeepingOpen(const std::filesystem::path& path);

}  // namespace app
