#include "app/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace app {

namespace {

/// Closes a descriptor when it goes out of scope.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

/// Reads fd to its end; fails when a read fails or it holds more than limit bytes.
FileResult readUpTo(int fd, std::size_t limit, std::string& bytes) {
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return FileResult::lastError();
        }
        if (n == 0) {
            return {};
        }
        if (std::size_t(n) > limit - std::min(limit, bytes.size())) {
            return std::make_error_code(std::errc::file_too_large);
        }
        bytes.append(chunk, std::size_t(n));
    }
}

/// A name that replaceFile gave a temporary file of the file called base.
bool isTemporaryName(std::string_view name, std::string_view base) {
    const std::string_view infix = kTemporaryInfix;
    if (name.size() != base.size() + infix.size() + 6 || name.substr(0, base.size()) != base ||
        name.substr(base.size(), infix.size()) != infix) {
        return false;
    }
    const std::string_view unique = name.substr(base.size() + infix.size());
    // mkostemp's letters, whatever the locale.
    return std::all_of(unique.begin(), unique.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

}  // namespace

std::vector<std::filesystem::path> temporariesOf(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> names;
    DIR* folder = ::opendir(file.parent_path().c_str());
    if (folder == nullptr) {
        return names;
    }
    const std::string base = file.filename().string();
    while (const dirent* entry = ::readdir(folder)) {
        struct stat info {};
        if (isTemporaryName(entry->d_name, base) &&
            ::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))) {
            names.push_back(file.parent_path() / entry->d_name);
        }
    }
    ::closedir(folder);
    return names;
}

/// Only one copy runs per program folder, so none of them is in use; a copy of another folder
/// linked to the same file that saves at the very same moment could at worst see its own save
/// fail, and say so.
void removeTemporaries(const std::filesystem::path& file) {
    for (const std::filesystem::path& name : temporariesOf(file)) {
        removeFileOrLink(name);
    }
}

namespace {

/// Makes a rename in folder survive a crash.
void syncFolder(const std::filesystem::path& folder) {
    const OpenFile dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd() >= 0) {
        ::fsync(dir.fd());
    }
}

}  // namespace

FileResult writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return FileResult::lastError();
        }
        done += std::size_t(n);
    }
    return {};
}

FileResult readRegularFile(const std::filesystem::path& file, std::size_t limit, std::string& bytes,
                           mode_t& mode) {
    // Looked at before it is opened: opening a FIFO waits for a writer, a device may do anything.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return FileResult::lastError();
    }
    if (!S_ISREG(info.st_mode)) {
        return FileRefusal::NotRegularFile;
    }
    if (std::uintmax_t(info.st_size) > limit) {
        return std::make_error_code(std::errc::file_too_large);
    }
    // Checked again on what was opened, in case the name was swapped in between.
    const OpenFile in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.fd() < 0 || ::fstat(in.fd(), &info) != 0) {
        return FileResult::lastError();
    }
    if (!S_ISREG(info.st_mode)) {
        return FileRefusal::NotRegularFile;
    }
    bytes.clear();
    bytes.reserve(std::min(std::size_t(info.st_size), limit));
    if (FileResult read = readUpTo(in.fd(), limit, bytes); !read) {
        return read;
    }
    mode = info.st_mode & 07777;
    return {};
}

FileResult replaceFile(const std::filesystem::path& file, const std::string& bytes, mode_t mode) {
    return replaceFileWith(file, mode, [&bytes](int fd) { return writeAll(fd, bytes); });
}

FileResult replaceFileWith(const std::filesystem::path& file, mode_t mode,
                           const std::function<FileResult(int fd)>& write) {
    removeTemporaries(file);
    std::string fresh = file.string() + kTemporaryInfix + "XXXXXX";
    // mkostemp creates the name with O_EXCL: it fails on anything already there, a link too.
    const int fd = ::mkostemp(fresh.data(), O_CLOEXEC);
    if (fd < 0) {
        return FileResult::lastError();
    }
    // The first failure is the reason: a full disk may show only at fsync or close.
    FileResult result = write(fd);
    if (result && (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)) {
        result = FileResult::lastError();
    }
    if (::close(fd) != 0 && result) {
        result = FileResult::lastError();
    }
    if (result && ::rename(fresh.c_str(), file.c_str()) != 0) {
        result = FileResult::lastError();
    }
    if (result) {
        syncFolder(file.parent_path());
        return result;
    }
    ::unlink(fresh.c_str());
    return result;
}

FileResult renameWithoutReplacing(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return FileResult::lastError();  // EEXIST: taken; anything else: the folder refuses
    }
    // A file system without RENAME_NOREPLACE: a hard link fails the same way on a taken name.
    if (::link(from.c_str(), to.c_str()) != 0 || ::unlink(from.c_str()) != 0) {
        return FileResult::lastError();
    }
    return {};
}

int removeKeepingOpen(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        ::unlink(path.c_str()) == 0) {
        return fd;
    }
    if (fd >= 0) {
        ::close(fd);
    }
    removeFileOrLink(path);  // a link, or a file that cannot be opened
    return -1;
}

void removeFileOrLink(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))) {
        ::unlink(path.c_str());
    }
}

}  // namespace app
