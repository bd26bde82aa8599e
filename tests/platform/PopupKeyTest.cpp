// The pop-up key's settings element and the names the desktop gets for it.
#include <gmock/gmock.h>

#include "platform/PopupKey.h"

namespace {

using platform::chordOf;
using platform::kDefaultPopupKey;
using platform::popupKeyOfSetting;
using platform::portalTriggerOf;
using platform::settingOfPopupKey;

// Checks how one key passes between its stored text, its QKeySequence and the names for X11 and
// the portal. Each test runs a list of keys through one loop, and the assertion prints the entry
// that failed. The helper parses Qt's portable text, which does not change with the language, so
// expected keys come from Qt's own parser and not from the functions under test.
QKeySequence keys(const char* text) {
    return QKeySequence::fromString(QString::fromLatin1(text), QKeySequence::PortableText);
}

TEST(PopupKey, ElementNamesOneKeyNoneOrGivesTheDefault) {
    struct Case {
        const char* element;
        QKeySequence key;
    };
    // Empty and "none" must stay apart: the first gives the default key, the second an empty
    // sequence, which is no key at all. Case counts too, so "None" is just another unreadable
    // element.
    const Case cases[] = {
        {"", kDefaultPopupKey},  // a file from before the choice
        {"none", QKeySequence()},
        {"Ctrl+Alt+K", keys("Ctrl+Alt+K")},
        {"Meta+Shift+F12", keys("Meta+Shift+F12")},
        {"Ctrl+Alt+K, L", kDefaultPopupKey},  // a sequence, not one key
        {"Ctrl+Alt+", kDefaultPopupKey},
        {"Ctrl+", kDefaultPopupKey},
        {"\xff\xfe garbage", kDefaultPopupKey},
        {"None", kDefaultPopupKey},
        // Without Ctrl, Alt or Meta only a function key: Return would be grabbed from all.
        {"Meta+K", keys("Meta+K")},
        {"F5", keys("F5")},
        {"Shift+F24", keys("Shift+F24")},
        {"Return", kDefaultPopupKey},
        {"K", kDefaultPopupKey},
        {"Shift+K", kDefaultPopupKey},
        {"Shift+Return", kDefaultPopupKey},
        {"Ctrl", kDefaultPopupKey},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(popupKeyOfSetting(c.element), c.key) << c.element;
    }
    EXPECT_EQ(kDefaultPopupKey, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
}

TEST(PopupKey, ElementWrittenReadsBackAsTheSameKey) {
    // The empty sequence belongs in this list: written as an empty element, it would read back as
    // the default and a key switched off would return.
    for (const QKeySequence& key : {QKeySequence(), kDefaultPopupKey, keys("Ctrl+Alt+K"),
                                    keys("Alt+Space"), keys("Meta+F5")}) {
        EXPECT_EQ(popupKeyOfSetting(settingOfPopupKey(key)), key) << settingOfPopupKey(key);
    }
    EXPECT_EQ(settingOfPopupKey(QKeySequence()), "none");
    EXPECT_EQ(settingOfPopupKey(keys("Ctrl+Alt+K")), "Ctrl+Alt+K");
}

TEST(PopupKey, KeysymsAndPortalTriggers) {
    struct Case {
        const char* key;
        std::uint32_t keysym;  // 0: none
        const char* trigger;
    };
    // Letters go out in lower case: V is 0x76, the keysym of v. The modifiers come in a fixed
    // order, with Meta named LOGO.
    const Case cases[] = {
        {"Ctrl+Alt+V", 0x76, "CTRL+ALT+v"},
        {"Ctrl+Alt+7", 0x37, "CTRL+ALT+7"},
        {"Shift+Meta+F5", 0xffc2, "SHIFT+LOGO+F5"},
        {"Alt+Space", 0x20, "ALT+space"},
        {"Ctrl+PgUp", 0xff55, "CTRL+Prior"},
        {"Ctrl+Alt+Return", 0xff0d, "CTRL+ALT+Return"},
        {"Ctrl+,", 0x2c, ""},  // X11 has it; the portal's names are left out
        {"Ctrl+Alt+Volume Up", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        const std::optional<platform::KeyChord> chord = chordOf(keys(c.key));
        // No chord at all is compared as 0, the table's mark for a key without a keysym.
        EXPECT_EQ(chord ? chord->keysym : 0, c.keysym) << c.key;
        EXPECT_EQ(portalTriggerOf(keys(c.key)), QString::fromLatin1(c.trigger)) << c.key;
    }
    EXPECT_EQ(chordOf(keys("Ctrl+Alt+V"))->modifiers, Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace
