#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise: name it, then abort so the fuzzer keeps the input.
#define require(condition)                                                       \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                        \
        }                                                                        \
    } while (false)

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace fuzzsupport {

// Made once, removed at exit (a plain buffer: it must outlive the static destructors).
inline char scratchName[4096];

/// A scratch folder for the whole run, on a memory file system where there is one (saving
/// syncs files: there that costs nothing).
inline std::filesystem::path scratchFolder() {
    namespace fs = std::filesystem;
    if (scratchName[0] == '\0') {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const std::string pattern = (base / "pastoro-fuzz-XXXXXX").string();
        require(pattern.size() < sizeof scratchName);
        pattern.copy(scratchName, pattern.size());
        require(::mkdtemp(scratchName) != nullptr);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(scratchName, ignored);
        });
    }
    return scratchName;
}

}  // namespace fuzzsupport
