// Any bytes as a settings stream and as Pastoro.fil: reading never fails or overruns, keeps
// the list's size, what was loaded survives a save and a second load unchanged, and saving
// keeps every line of the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/SettingsFile.h"

#include "FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

fs::path folder() {
    return fuzzsupport::scratchFolder();
}

void checkStream(const std::string& bytes, const std::string& name) {
    std::istringstream in(bytes);
    app::SettingsList list(app::kSettingsCount, "untouched");
    const bool found = app::ReadSection(in, name, list);
    require(list.size() == std::size_t(app::kSettingsCount));
    for (const std::string& element : list) {
        require(element.find('\n') == std::string::npos);
        require(found || element == "untouched");
    }
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The lines of a text without their line ends (LF, or CR LF).
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

/// True when every line of `before` is found in `after`, in the same order.
bool keepsEveryLine(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::size_t at = 0;
    for (const std::string& line : before) {
        while (at < after.size() && after[at] != line) {
            ++at;
        }
        if (at == after.size()) {
            return false;
        }
        ++at;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkStream(bytes, "main");
    checkStream(bytes, "");

    const app::SettingsFile file(folder());
    std::ofstream(file.path(), std::ios::binary | std::ios::trunc) << bytes;
    app::SettingsList loaded;
    require(file.LoadSettings(loaded) == app::SettingsFile::LoadResult::Loaded);
    require(loaded.size() == std::size_t(app::kSettingsCount));
    require(file.SaveSettings(loaded));
    app::SettingsList again;
    require(file.LoadSettings(again) == app::SettingsFile::LoadResult::Loaded);
    require(again == loaded);

    // Saving what was read loses no line (the elements are written back as they were read),
    // and saving again changes nothing more.
    const std::string saved = contents(file.path());
    require(keepsEveryLine(linesOf(bytes), linesOf(saved)));
    require(file.SaveSettings(again));
    require(contents(file.path()) == saved);
    return 0;
}
