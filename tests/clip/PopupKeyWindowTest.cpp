// The pop-up's global key on the fake platform: Options, Pop-up key... chooses it, the
// settings file keeps it, the key held follows at once, and a key another program holds or the
// keyboard lacks is told once.
#include <gmock/gmock.h>

#include "MainWindowFixture.h"
#include "clip/PopupWindow.h"

namespace {

using fake::MainWindowFixture;

// Reads the portable form of a key's name, which does not change with the user's language.
QKeySequence keys(const char* text) {
    return QKeySequence::fromString(QString::fromLatin1(text), QKeySequence::PortableText);
}
const QKeySequence kCtrlAltV = keys("Ctrl+Alt+V");
const QKeySequence kCtrlAltK = keys("Ctrl+Alt+K");

class PopupKeyWindowTest : public testing::Test, protected MainWindowFixture {
protected:
    /// Options, Pop-up key... answered with key (nothing: Cancel).
    void choose(std::optional<QKeySequence> key) {
        // The answer must be queued before the action runs, because the fake dialog takes it from
        // there. No value means Cancel, while an empty sequence means that no key is wanted.
        fakes.dialogs.keyAnswers.enqueue(key);
        action("menupopupkey")->trigger();
    }
    /// Exit, then start again in the same folder.
    void restart() {
        window->exitProgram();
        window.reset();
        // With fresh settings the next start can learn the key only from the file. The fakes are
        // kept, so the list of requested keys goes on growing.
        state = app::SharedState{};
        ASSERT_TRUE(start());
    }
    QByteArray elementOnDisk() const {
        return home.read(QStringLiteral("Pastoro.fil")).split('\n').value(26).trimmed();
    }
};

TEST_F(PopupKeyWindowTest, CtrlAltVIsHeldAtStartAndItsPressOpensThePopup) {
    ASSERT_TRUE(start());
    EXPECT_EQ(fakes.shortcut.keys, QList<QKeySequence>{kCtrlAltV});
    ASSERT_FALSE(window->popup().isVisible());
    fakes.shortcut.press();
    EXPECT_TRUE(window->popup().isVisible());
    EXPECT_TRUE(er()->text().trimmed().isEmpty());  // no word of a key taken
}

TEST_F(PopupKeyWindowTest, AKeyChosenIsHeldAtOnceAndKeptAcrossARestartAsNoneIs) {
    ASSERT_TRUE(start());
    choose(kCtrlAltK);
    ASSERT_EQ(fakes.dialogs.keyQuestions.size(), 1);
    EXPECT_EQ(fakes.dialogs.keyQuestions[0].defaultAnswer, QStringLiteral("Ctrl+Alt+V"));
    // keys lists the requests in order, while held is the key in force now.
    EXPECT_EQ(fakes.shortcut.keys, (QList<QKeySequence>{kCtrlAltV, kCtrlAltK}));
    restart();
    EXPECT_EQ(elementOnDisk(), "Ctrl+Alt+K");
    EXPECT_EQ(fakes.shortcut.held, kCtrlAltK);
    choose(std::nullopt);  // Cancel
    EXPECT_EQ(fakes.shortcut.held, kCtrlAltK);
    EXPECT_EQ(fakes.dialogs.keyQuestions.last().defaultAnswer, QStringLiteral("Ctrl+Alt+K"));

    choose(QKeySequence());  // None
    EXPECT_TRUE(fakes.shortcut.held.isEmpty());
    restart();
    // No key is stored as a word, since an empty element stands for the default, Ctrl+Alt+V.
    EXPECT_EQ(elementOnDisk(), "none");
    EXPECT_EQ(fakes.shortcut.keys.last(), QKeySequence());
}

TEST_F(PopupKeyWindowTest, ElementTwentyFiveNamesTheKeyHeldAtStart) {
    // Two keys pressed in turn parse as a valid sequence but still fall back to the default, as
    // does text that names no key.
    const std::pair<QByteArray, QKeySequence> cases[] = {
        {"", kCtrlAltV},
        {"none", QKeySequence()},
        {"Meta+Shift+F9", keys("Meta+Shift+F9")},
        {"Ctrl+Alt+K, Ctrl+Alt+L", kCtrlAltV},  // damaged: the default
        {"+++", kCtrlAltV},
    };
    for (const auto& [element, key] : cases) {
        // The old window goes before the list is cleared, so nothing it does while closing is
        // counted.
        window.reset();
        state = app::SharedState{};
        fakes.shortcut.keys.clear();
        writeSettings({{25, element}});
        ASSERT_TRUE(start());
        EXPECT_EQ(fakes.shortcut.keys, QList<QKeySequence>{key}) << element.constData();
    }
}

TEST_F(PopupKeyWindowTest, AKeyAnotherProgramHoldsOrNotOnTheKeyboardIsToldOnceByItsName) {
    fakes.shortcut.takenKeys = {kCtrlAltV, kCtrlAltK};
    fakes.shortcut.missingKeys = {keys("Ctrl+Alt+F24")};
    ASSERT_TRUE(start());
    EXPECT_EQ(er()->text(), QStringLiteral("Ctrl+Alt+V is already in use."));
    choose(kCtrlAltK);
    EXPECT_EQ(er()->text(), QStringLiteral("Ctrl+Alt+K is already in use."));
    choose(keys("Ctrl+Alt+F24"));
    EXPECT_EQ(er()->text(), QStringLiteral("Ctrl+Alt+F24: not on this keyboard."));
    // Ctrl+Alt+V was reported at the start, so it is not reported again; the message about
    // Ctrl+Alt+F24 must also be gone.
    choose(kCtrlAltV);
    EXPECT_TRUE(er()->text().isEmpty());  // told before
    choose(keys("Ctrl+Alt+J"));
    EXPECT_TRUE(er()->text().isEmpty());
    fakes.shortcut.press();
    EXPECT_TRUE(window->popup().isVisible());
}

}  // namespace
