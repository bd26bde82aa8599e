/*
 * Converts the pop-up's key between a settings element, a keysym chord and a portal trigger. Only
 * reading a setting checks isUsablePopupKey(); chordOf() and portalTriggerOf() translate a bare
 * letter as readily as a held one, so that check is up to the caller. portalTriggerOf() starts
 * from chordOf(), so a key without a chord has no trigger either.
 */
#include "platform/PopupKey.h"

#include <array>

namespace platform {

namespace {

constexpr const char* kNoKey = "none";

/// Keys outside Latin-1 and the function keys, with their keysyms and xkbcommon names.
struct NamedKey {
    Qt::Key key;
    std::uint32_t keysym;
    const char* name;
};
// Both chordOf() and portalTriggerOf() search this table, so a new entry serves the two at once.
// Space is listed because isLatin1() starts just above it.
constexpr std::array kNamedKeys{
    NamedKey{Qt::Key_Escape, 0xff1b, "Escape"},       NamedKey{Qt::Key_Tab, 0xff09, "Tab"},
    NamedKey{Qt::Key_Backspace, 0xff08, "BackSpace"}, NamedKey{Qt::Key_Return, 0xff0d, "Return"},
    NamedKey{Qt::Key_Insert, 0xff63, "Insert"},       NamedKey{Qt::Key_Delete, 0xffff, "Delete"},
    NamedKey{Qt::Key_Pause, 0xff13, "Pause"},         NamedKey{Qt::Key_Print, 0xff61, "Print"},
    NamedKey{Qt::Key_Home, 0xff50, "Home"},           NamedKey{Qt::Key_End, 0xff57, "End"},
    NamedKey{Qt::Key_Left, 0xff51, "Left"},           NamedKey{Qt::Key_Up, 0xff52, "Up"},
    NamedKey{Qt::Key_Right, 0xff53, "Right"},         NamedKey{Qt::Key_Down, 0xff54, "Down"},
    NamedKey{Qt::Key_PageUp, 0xff55, "Prior"},        NamedKey{Qt::Key_PageDown, 0xff56, "Next"},
    NamedKey{Qt::Key_Space, 0x20, "space"},
};
// The function keys' keysyms are consecutive, so F5 is 0xffbe + 4 = 0xffc2.
constexpr std::uint32_t kF1Keysym = 0xffbe;

// Key_unknown counts as a modifier here so that isUsablePopupKey() turns it down too.
bool isModifierKey(Qt::Key key) {
    return key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Shift ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

bool isFunctionKey(Qt::Key key) {
    return key >= Qt::Key_F1 && key <= Qt::Key_F24;
}

bool isLetterOrDigit(Qt::Key key) {
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

/// Qt codes a key of Latin-1 by its character, as X11 does, letters in upper case.
bool isLatin1(Qt::Key key) {
    return key > Qt::Key_Space && key <= Qt::Key_ydiaeresis;
}

}  // namespace

bool isUsablePopupKey(QKeyCombination key) {
    // Shift is left out because Shift with a letter is ordinary typing; Shift+F5 still passes, as
    // a function key needs no modifier.
    constexpr Qt::KeyboardModifiers kHeld =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !isModifierKey(key.key()) &&
           (key.keyboardModifiers().testAnyFlags(kHeld) || isFunctionKey(key.key()));
}

// The count is tested first, since key[0] has a meaning only when the sequence holds a key.
bool isUsablePopupKey(const QKeySequence& key) {
    return key.count() == 1 && isUsablePopupKey(key[0]);
}

QKeySequence popupKeyOfSetting(const std::string& element) {
    // Compared before parsing, so that a deliberate choice of no key isn't mistaken for damaged
    // text and replaced by the default.
    if (element == kNoKey) {
        return {};
    }
    const QKeySequence key =
        QKeySequence::fromString(QString::fromStdString(element), QKeySequence::PortableText);
    if (!isUsablePopupKey(key)) {
        return kDefaultPopupKey;
    }
    return key;
}

std::string settingOfPopupKey(const QKeySequence& key) {
    return key.isEmpty() ? kNoKey : key.toString(QKeySequence::PortableText).toStdString();
}

std::optional<KeyChord> chordOf(const QKeySequence& key) {
    if (key.count() != 1) {
        return std::nullopt;
    }
    const Qt::Key code = key[0].key();
    const Qt::KeyboardModifiers modifiers = key[0].keyboardModifiers();
    // For Ctrl+Alt+V the code is 0x56 ('V') and the keysym 0x76 ('v'); digits and punctuation stay
    // as they are.
    if (isLatin1(code)) {
        // The keysym of a letter is its lower-case Latin-1 code.
        return KeyChord{std::uint32_t(QChar(code).toLower().unicode()), modifiers};
    }
    if (isFunctionKey(code)) {
        return KeyChord{kF1Keysym + std::uint32_t(code - Qt::Key_F1), modifiers};
    }
    for (const NamedKey& named : kNamedKeys) {
        if (named.key == code) {
            return KeyChord{named.keysym, modifiers};
        }
    }
    return std::nullopt;
}

QString portalTriggerOf(const QKeySequence& key) {
    const std::optional<KeyChord> chord = chordOf(key);
    if (!chord) {
        return {};
    }
    QString trigger;
    const std::pair<Qt::KeyboardModifier, const char*> modifiers[] = {
        {Qt::ControlModifier, "CTRL+"},
        {Qt::AltModifier, "ALT+"},
        {Qt::ShiftModifier, "SHIFT+"},
        {Qt::MetaModifier, "LOGO+"},
    };
    // The table fixes the order of the prefixes, whatever order the keys were named in.
    for (const auto& [modifier, name] : modifiers) {
        if (chord->modifiers.testFlag(modifier)) {
            trigger += QLatin1String(name);
        }
    }
    const Qt::Key code = key[0].key();
    if (isLetterOrDigit(code)) {
        return trigger + QChar(chord->keysym);
    }
    if (isFunctionKey(code)) {
        // F1 has offset 0 from Key_F1, hence the 1 added.
        return trigger + QStringLiteral("F%1").arg(int(code - Qt::Key_F1) + 1);
    }
    for (const NamedKey& named : kNamedKeys) {
        if (named.key == code) {
            return trigger + QLatin1String(named.name);
        }
    }
    // Reached by Latin-1 punctuation: Ctrl+comma has a chord but no name here, so the prefixes
    // gathered so far are dropped.
    return {};
}

}  // namespace platform
