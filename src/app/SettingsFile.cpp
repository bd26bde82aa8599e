#include "app/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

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

std::string sectionText(const std::string& name, const SettingsList& list) {
    std::string text = "." + name + "\r\n";
    for (const std::string& element : list) {
        text += element;
        text += "\r\n";
    }
    return text;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

bool ReadSection(std::istream& in, const std::string& name, SettingsList& list) {
    const std::string header = "." + name;
    std::string line;
    bool found = false;
    while (nextLine(in, line)) {
        if (!line.empty() && line.front() == '.' && trimBlanks(line) == header) {
            found = true;
            break;
        }
    }
    if (!found) {
        return false;
    }
    for (std::string& element : list) {
        if (!nextLine(in, line) || (!line.empty() && line.front() == '.')) {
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

SettingsFile::LoadResult SettingsFile::LoadSettings(SettingsList& settings) const {
    settings.resize(kSettingsCount);
    {
        std::ifstream in(path(), std::ios::binary);
        if (in.is_open()) {
            ReadSection(in, "main", settings);
            return LoadResult::Loaded;
        }
    }
    std::error_code ec;
    if (std::filesystem::exists(path(), ec)) {
        // There but unreadable: never append to a file we cannot read back.
        return LoadResult::Unavailable;
    }
    if (std::filesystem::exists(setupProgram(), ec)) {
        return LoadResult::SetupPending;
    }
    if (!AppendSection("main", settings)) {
        return LoadResult::Unavailable;
    }
    std::ifstream in(path(), std::ios::binary);
    if (!in.is_open()) {
        return LoadResult::Unavailable;
    }
    ReadSection(in, "main", settings);
    return LoadResult::Created;
}

bool SettingsFile::AppendSection(const std::string& name, const SettingsList& list) const {
    const int fd = ::open(path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, sectionText(name, list));
    return (::close(fd) == 0) && written;
}

bool SettingsFile::SaveSettings(const SettingsList& settings) const {
    const std::filesystem::path target = path();
    const std::filesystem::path fresh = dir_ / "Pastoro.fil.new";
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, sectionText("main", settings)) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(fresh.c_str(), target.c_str()) == 0) {
        return true;
    }
    ::unlink(fresh.c_str());
    return false;
}

}  // namespace app
