#pragma once

#include <QKeySequence>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// The pop-up's key until the user chooses another.
inline const QKeySequence kDefaultPopupKey(QKeySequence::fromString(QStringLiteral("Ctrl+Alt+V")));

/// Whether a key may open the pop-up from any program: one held with Ctrl, Alt or Meta (Super),
/// or a function key F1-F24. A bare letter or Return would be taken from every program.
bool isUsablePopupKey(QKeyCombination key);
bool isUsablePopupKey(const QKeySequence& key);

/// The key a settings element names: "none" for no key, else one key with its modifiers in
/// Qt's portable text ("Ctrl+Alt+V"). An empty element (a file from before the choice) and one
/// that names no single usable key (damaged) give the default.
QKeySequence popupKeyOfSetting(const std::string& element);

/// The element that keeps key (empty: "none").
std::string settingOfPopupKey(const QKeySequence& key);

/// One key with its modifiers as the desktop sees it: its keysym (X11 and xkbcommon share them)
/// and the modifiers held with it.
struct KeyChord {
    std::uint32_t keysym = 0;
    Qt::KeyboardModifiers modifiers;
};

/// The chord of a one-key sequence; nothing for no key or a key without a known keysym.
std::optional<KeyChord> chordOf(const QKeySequence& key);

/// The key in the XDG shortcut notation the desktop portal takes as a preferred trigger
/// ("CTRL+ALT+v"); empty for no key or one the notation has no name for.
QString portalTriggerOf(const QKeySequence& key);

}  // namespace platform
