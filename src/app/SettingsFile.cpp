#include "app/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string_view>
#include <system_error>

#include "app/SafeFile.h"

namespace app {

namespace {

bool nextLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

std::string trimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isSectionStart(std::string_view line) {
    return !line.empty() && line.front() == '.';
}

bool isHeader(std::string_view line, const std::string& name) {
    return isSectionStart(line) && trimBlanks(std::string(line)) == "." + name;
}

/// One line of a text: its bytes without the LF, and where the next line starts.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;   ///< before the LF (or the end of the text)
    std::size_t next = 0;  ///< after the LF (or the end of the text)
};

/// The line that starts at `at`; false at the end of the text.
bool lineAt(const std::string& text, std::size_t at, LineSpan& line) {
    if (at >= text.size()) {
        return false;
    }
    const std::size_t lf = text.find('\n', at);
    line = {at, lf == std::string::npos ? text.size() : lf,
            lf == std::string::npos ? text.size() : lf + 1};
    return true;
}

/// A line's text as the reader sees it: without a CR before the LF, and without a byte
/// order mark at the very start of the file.
std::string_view lineText(const std::string& text, const LineSpan& line) {
    std::string_view view(text.data() + line.begin, line.end - line.begin);
    if (line.begin == 0 && view.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        view.remove_prefix(kByteOrderMark.size());
    }
    if (!view.empty() && view.back() == '\r') {
        view.remove_suffix(1);
    }
    return view;
}

/// What ends a text's unterminated last line: the LF after a lone CR, else CR LF.
std::string lineEndFor(const std::string& text) {
    if (text.empty() || text.back() == '\n') {
        return {};
    }
    return text.back() == '\r' ? "\n" : "\r\n";
}

std::string sectionText(const std::string& name, const SettingsList& list) {
    std::string text = "." + name + "\r\n";
    for (const std::string& element : list) {
        text += element;
        text += "\r\n";
    }
    return text;
}

/// Reads the "main" section of a regular file of a sane size into settings; fails for anything
/// else, which is then never opened (see readRegularFile).
FileResult readMainSection(const std::filesystem::path& file, SettingsList& settings) {
    std::string bytes;
    mode_t mode = 0;
    if (FileResult read = readRegularFile(file, kSettingsFileLimit, bytes, mode); !read) {
        return read;
    }
    std::istringstream in(std::move(bytes));
    // A file without a main section still counts as read: its elements keep their defaults.
    (void)ReadSection(in, "main", settings);
    return {};
}

/// Why a settings file that is a link leading nowhere is refused.
FileResult refusedLink() {
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

/// The file's text with the lines of its "main" section that the reader takes as elements
/// replaced by settings. Every other byte stays: lines before the section, other sections, lines
/// of the section after its last element. Without a "main" section one is added at the end.
std::string mergedText(const std::string& old, const SettingsList& settings) {
    LineSpan header;
    bool found = false;
    for (std::size_t at = 0; !found && lineAt(old, at, header); at = header.next) {
        found = isHeader(lineText(old, header), "main");
    }
    if (!found) {
        return old + lineEndFor(old) + sectionText("main", settings);
    }
    // The element lines the reader takes: up to one per setting, until the next section.
    std::size_t rest = header.next;
    LineSpan line;
    for (std::size_t taken = 0;
         taken < settings.size() && lineAt(old, rest, line) && !isSectionStart(lineText(old, line));
         ++taken) {
        rest = line.next;
    }
    std::string text = old.substr(0, header.next);
    text += lineEndFor(text);
    for (const std::string& element : settings) {
        text += element;
        text += "\r\n";
    }
    text.append(old, rest, std::string::npos);
    return text;
}

}  // namespace

bool ReadSection(std::istream& in, const std::string& name, SettingsList& list) {
    // An editor may have put a byte order mark before the first line.
    bool first = in.tellg() == std::streampos(0);
    std::string line;
    bool found = false;
    while (nextLine(in, line)) {
        if (first && line.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) {
            line.erase(0, kByteOrderMark.size());
        }
        first = false;
        if (isHeader(line, name)) {
            found = true;
            break;
        }
    }
    if (!found) {
        return false;
    }
    for (std::string& element : list) {
        if (!nextLine(in, line) || isSectionStart(line)) {
            element.clear();
            return true;
        }
        element = line;
    }
    return true;
}

SettingsFile::SettingsFile(std::filesystem::path programDir) : dir_(std::move(programDir)) {}

std::filesystem::path SettingsFile::path() const {
    return dir_ / "Pastoro.fil";
}

std::filesystem::path SettingsFile::setupProgram() const {
    return dir_ / "setup.exe";
}

SettingsFile::LoadResult SettingsFile::LoadSettings(SettingsList& settings,
                                                    std::error_code* why) const {
    settings.resize(kSettingsCount);
    const auto unavailable = [why](const FileResult& result) {
        if (why != nullptr) {
            *why = result.error();
        }
        return LoadResult::Unavailable;
    };
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path(), ec);
    if (status.type() != std::filesystem::file_type::not_found) {
        // There, if only as a dangling link: read only when it is a regular file of a sane
        // size; never append to anything else or create a file through it.
        if (FileResult read = readMainSection(path(), settings); !read) {
            const bool dangling = status.type() == std::filesystem::file_type::symlink &&
                                  read.error() == std::errc::no_such_file_or_directory;
            return unavailable(dangling ? refusedLink() : read);
        }
        return LoadResult::Loaded;
    }
    if (std::filesystem::exists(setupProgram(), ec)) {
        return LoadResult::SetupPending;
    }
    FileResult created = AppendSection("main", settings);
    if (created) {
        created = readMainSection(path(), settings);
    }
    return created ? LoadResult::Created : unavailable(created);
}

FileResult SettingsFile::AppendSection(const std::string& name, const SettingsList& list) const {
    // Never through a link planted meanwhile, and never waiting on a FIFO.
    const int fd = ::open(
        path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        return FileResult::lastError();
    }
    struct stat info {};
    FileResult result;
    if (::fstat(fd, &info) != 0) {
        result = FileResult::lastError();
    } else if (!S_ISREG(info.st_mode)) {
        result = FileRefusal::NotRegularFile;
    } else {
        result = writeAll(fd, sectionText(name, list));
    }
    if (::close(fd) != 0 && result) {
        result = FileResult::lastError();
    }
    return result;
}

FileResult SettingsFile::SaveSettings(const SettingsList& settings) const {
    // The fixed-name temporary file of earlier versions, left by a killed save.
    removeFileOrLink(dir_ / "Pastoro.fil.new");

    std::error_code ec;
    if (std::filesystem::symlink_status(path(), ec).type() ==
        std::filesystem::file_type::not_found) {
        return replaceFile(path(), sectionText("main", settings), 0644);
    }
    // A link stays a link: the file it leads to is replaced. The new file keeps every line of the
    // old one but the main section's elements, so the old file must be read whole first; one
    // that is there but cannot be read (or is no regular file) stays as it is.
    const std::filesystem::path target = std::filesystem::canonical(path(), ec);
    if (ec) {
        // A link that leads nowhere, or in a circle.
        return ec == std::errc::no_such_file_or_directory ? refusedLink() : FileResult(ec);
    }
    std::string old;
    mode_t mode = 0;
    if (FileResult read = readRegularFile(target, kSettingsFileLimit, old, mode); !read) {
        return read;
    }
    return replaceFile(target, mergedText(old, settings), mode);
}

FileResult SettingsFile::saveElement(int element, const std::string& value) const {
    SettingsList onDisk;
    std::error_code why;
    const LoadResult loaded = LoadSettings(onDisk, &why);
    if (loaded == LoadResult::Unavailable) {
        return why;
    }
    if (loaded == LoadResult::SetupPending) {
        return std::make_error_code(std::errc::no_such_file_or_directory);  // none to write into
    }
    onDisk.at(std::size_t(element)) = value;
    return SaveSettings(onDisk);
}

}  // namespace app
