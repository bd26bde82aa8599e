#pragma once

#include <cerrno>
#include <string>
#include <system_error>

namespace app {

/// Why a file was refused where no errno says it.
enum class FileRefusal {
    NotRegularFile = 1,  ///< a FIFO, device, socket or folder where a file was expected
};

std::error_code make_error_code(FileRefusal refusal);

}  // namespace app

template <>
struct std::is_error_code_enum<app::FileRefusal> : std::true_type {};

namespace app {

/// Why a file operation failed, in a few plain lower-case words ("disk full", "permission
/// denied"), or else the system's own words for the error, lower-cased; empty for no error.
std::string reasonText(const std::error_code& error);

/// A file operation's outcome: true when it succeeded, else it holds why it failed.
class [[nodiscard]] FileResult {
public:
    FileResult() = default;
    FileResult(std::error_code error) : error_(error) {}  // NOLINT: an error is a failed result
    FileResult(FileRefusal refusal) : error_(make_error_code(refusal)) {}  // NOLINT: likewise

    /// The failure of the system call that just failed.
    static FileResult lastError() { return std::error_code(errno, std::system_category()); }

    explicit operator bool() const { return !error_; }
    const std::error_code& error() const { return error_; }

private:
    std::error_code error_;
};

}  // namespace app
