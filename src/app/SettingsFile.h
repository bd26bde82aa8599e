#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <system_error>
#include <vector>

#include "app/FileError.h"

namespace app {

/// The "main" section holds this many elements, one per line.
inline constexpr int kSettingsCount = 31;

/// How an option is kept in the "main" section: its element, the texts written when it is
/// checked and cleared, and how it is read (only "1" is on, or anything but "0" is on, so that
/// a new file and one written before the option existed both start with it checked).
struct OptionElement {
    int element;
    const char* checked;
    const char* cleared;
    bool onUnlessCleared = false;
};

/// The options, in the order of their elements.
inline constexpr OptionElement kRingBellOption{16, "1", "0"};
inline constexpr OptionElement kAnnotateOption{17, "1", "0"};
inline constexpr OptionElement kStayOnTopOption{18, "1", "0"};
inline constexpr OptionElement kMinimizeOption{19, "1", ""};
inline constexpr OptionElement kKeepHistoryOption{20, "1", "0"};
inline constexpr OptionElement kShowInTrayOption{21, "1", "0", true};
inline constexpr OptionElement kCaptureSelectionOption{22, "1", "0"};
inline constexpr OptionElement kPasteAfterChoosingOption{23, "1", "0", true};
/// Kept for the record: the desktop's autostart entry itself says whether it is on.
inline constexpr OptionElement kStartWithDesktopOption{24, "1", "0"};

/// The pop-up's global key (see platform::popupKeyOfSetting); empty for the default.
inline constexpr int kPopupKeyElement = 25;

/// A settings file larger than this is not read (it is no settings file of this program).
inline constexpr std::size_t kSettingsFileLimit = 16 * 1024 * 1024;

using SettingsList = std::vector<std::string>;

/// An option element counts as set only when it is exactly "1".
inline bool isSet(const SettingsList& settings, int element) {
    return element < int(settings.size()) && settings[element] == "1";
}

/// An option that is on unless its element is exactly "0".
inline bool isOnUnlessCleared(const SettingsList& settings, int element) {
    return element >= int(settings.size()) || settings[element] != "0";
}

/// Whether the settings check an option.
inline bool isChecked(const SettingsList& settings, const OptionElement& option) {
    return option.onUnlessCleared ? isOnUnlessCleared(settings, option.element)
                                  : isSet(settings, option.element);
}

/// Reads the section headed "." + name from a stream of lines (CR LF or LF) into list.
/// The header may carry trailing blanks (a leading blank makes it no header); a byte order
/// mark before the first line of the stream is skipped. Elements are read in order until the list
/// is full, the stream ends, or a line starting with "." begins the next section; an element
/// that meets the end or the next section becomes empty and the ones after it keep their
/// values. Returns false when there is no such section.
[[nodiscard]] bool ReadSection(std::istream& in, const std::string& name, SettingsList& list);

/// The settings file Pastoro.fil of a program directory.
class SettingsFile {
public:
    enum class LoadResult {
        Loaded,        ///< read (possibly without a "main" section)
        Created,       ///< there was none: created with an empty section and read back
        SetupPending,  ///< there was none, but a setup program waits in the directory
        Unavailable,   ///< could be neither read nor created: settings stay in memory
    };

    explicit SettingsFile(std::filesystem::path programDir);

    std::filesystem::path path() const;
    std::filesystem::path setupProgram() const;

    /// Reads the "main" section into settings, creating the file when it is missing. A file
    /// that is there but is no regular file (through a link too), is larger than
    /// kSettingsFileLimit or cannot be read is Unavailable; it is never opened unless regular.
    /// Unavailable tells why in why, when given (ELOOP for a link that leads nowhere).
    LoadResult LoadSettings(SettingsList& settings, std::error_code* why = nullptr) const;

    /// Appends a section (header and elements) to the file, creating it when missing.
    FileResult AppendSection(const std::string& name, const SettingsList& list) const;

    /// Writes settings as the elements of the "main" section. Every other line of the file
    /// stays as it was: lines before the section, other sections, and lines of the section
    /// after its last element; a file without a "main" section gets one at its end. The new
    /// file is written beside the old one (with its permissions) under a unique temporary name
    /// and renamed over it, so a failed write leaves the old file intact; when the settings file
    /// is a link, the file it leads to is replaced and the link stays. A file that is there but
    /// cannot be read as LoadSettings reads it, or a dangling link (ELOOP), is left alone.
    FileResult SaveSettings(const SettingsList& settings) const;

    /// Writes one element into the file as SaveSettings would, every other element staying as
    /// the file has it (not as the program has it in memory).
    FileResult saveElement(int element, const std::string& value) const;

private:
    std::filesystem::path dir_;
};

}  // namespace app
