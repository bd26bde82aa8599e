/*
 * Turns error codes into the short reason that a message can end with. A FileRefusal becomes an
 * error_code under a category of its own, so it travels in a FileResult just as a system error
 * does, and reasonText later tells the two apart by that category. Codes without fixed words here
 * fall back on their category's own message.
 */
#include "app/FileError.h"

#include <cctype>
#include <cerrno>

#include "platform/TranslateMarker.h"

namespace app {

namespace {

class FileRefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "pastoro.file"; }
    std::string message(int value) const override {
        switch (FileRefusal(value)) {
            case FileRefusal::NotRegularFile:
                return QT_TRANSLATE_NOOP("FileError", "not a regular file");
        }
        return QT_TRANSLATE_NOOP("FileError", "refused");
    }
};

// Categories are compared by address, so codes are made and tested with this one object.
const FileRefusalCategory& fileRefusalCategory() {
    static const FileRefusalCategory category;
    return category;
}

/// The plain words of the common reasons; empty for the others.
std::string plainReason(const std::error_code& error) {
    if (error.category() == fileRefusalCategory()) {
        return error.message();
    }
    // An errno number has its meaning only in these two categories; elsewhere the same number may
    // be another error.
    if (error.category() != std::system_category() && error.category() != std::generic_category()) {
        return {};
    }
    switch (error.value()) {
        case ENOSPC:
            return QT_TRANSLATE_NOOP("FileError", "disk full");
        case EACCES:
        case EPERM:
            return QT_TRANSLATE_NOOP("FileError", "permission denied");
        case EROFS:
            return QT_TRANSLATE_NOOP("FileError", "read-only file system");
        case EDQUOT:
            return QT_TRANSLATE_NOOP("FileError", "quota exceeded");
        case ENOENT:
            return QT_TRANSLATE_NOOP("FileError", "folder missing");
        case ELOOP:
            return QT_TRANSLATE_NOOP("FileError", "a link");
        case EFBIG:
            return QT_TRANSLATE_NOOP("FileError", "file too large");
        default:
            return {};
    }
}

}  // namespace

std::error_code make_error_code(FileRefusal refusal) {
    return {int(refusal), fileRefusalCategory()};
}

std::string reasonText(const std::error_code& error) {
    std::string reason = plainReason(error);
    // A success also gets no plain reason, so `error` is tested too: it must stay empty, not
    // become the system's text for 0.
    if (reason.empty() && error) {
        reason = error.message();
        if (!reason.empty()) {
            // Only the first letter changes. The cast matters because tolower is undefined for a
            // negative char.
            reason[0] = char(std::tolower(static_cast<unsigned char>(reason[0])));
        }
    }
    return reason;
}

}  // namespace app
