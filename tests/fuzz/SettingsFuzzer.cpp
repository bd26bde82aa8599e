// Any bytes as a settings stream and as Pastoro.fil: reading never fails or overruns, keeps
// the list's size, and what was loaded survives a save and a second load unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/SettingsFile.h"

namespace {

namespace fs = std::filesystem;

// A broken promise: name it, then abort so the fuzzer keeps the input.
#define require(condition)                                                       \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                        \
        }                                                                        \
    } while (false)

// Made once, removed at exit (a plain buffer: it must outlive the static destructors).
char folderName[4096];

fs::path folder() {
    if (folderName[0] == '\0') {
        // Saving syncs the file: on a memory file system that costs nothing.
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const std::string pattern = (base / "pastoro-fuzz-XXXXXX").string();
        require(pattern.size() < sizeof folderName);
        pattern.copy(folderName, pattern.size());
        require(::mkdtemp(folderName) != nullptr);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(folderName, ignored);
        });
    }
    return folderName;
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
    return 0;
}
