/*
 * Checks the autostart entry first as plain text, then on disk in a temporary config folder, so
 * the user's own autostart folder stays untouched. The disk test is one sequence in which each
 * step builds on the last. The functions that write and remove return a reason, and an empty one
 * means success.
 */
#include "app/Autostart.h"

#include <gmock/gmock.h>

#include "support/TempDir.h"

namespace {

/// XDG_CONFIG_HOME points into a fresh folder for the test.
struct ConfigHome {
    ConfigHome() { qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); }
    ~ConfigHome() { qunsetenv("XDG_CONFIG_HOME"); }
    QString entry() const {
        return dir.file(QStringLiteral("autostart/io.github.pastoro.Pastoro.desktop"));
    }
    fake::TempDir dir;
};

TEST(Autostart, TheEntryStartsThisCopyWithItsArgumentsQuotedAsDesktopEntriesWant) {
    struct Case {
        QString program;
        QStringList arguments;
        QByteArray exec;
    };
    // Two layers of escaping meet in the third case: inside the quotes a dollar, backquote, quote
    // or backslash gets a backslash, then every backslash is doubled. So a dollar ends up behind
    // two backslashes, and a single backslash becomes four. A percent sign is doubled and needs no
    // quotes.
    const Case cases[] = {
        {"/usr/bin/pastoro", {"--minimized"}, "Exec=/usr/bin/pastoro --minimized\n"},
        {"/opt/p/pastoro",
         {"--home", "/home/a b/Pastoro"},
         "Exec=/opt/p/pastoro --home \"/home/a b/Pastoro\"\n"},
        {"/x/pastoro",
         {"--home", "/h/$HOME`x`\"q\"\\"},
         "Exec=/x/pastoro --home \"/h/\\\\$HOME\\\\`x\\\\`\\\\\"q\\\\\"\\\\\\\\\"\n"},
        {"/x/pastoro", {"--home", "/h/100%"}, "Exec=/x/pastoro --home /h/100%%\n"},
    };
    for (const Case& c : cases) {
        const QByteArray entry = app::autostartEntry(c.program, c.arguments);
        EXPECT_THAT(entry.toStdString(), testing::HasSubstr(c.exec.toStdString()));
        EXPECT_TRUE(entry.startsWith("[Desktop Entry]\nType=Application\n"));
    }
}

TEST(Autostart, WritesTheEntryUnderTheConfigFolderAndRemovesIt) {
    const ConfigHome config;
    EXPECT_EQ(app::autostartEntryPath(), config.entry());
    // Nothing has been written yet: removing an entry that does not exist counts as success.
    EXPECT_TRUE(app::removeAutostartEntry().isEmpty());
    EXPECT_TRUE(app::writeAutostartEntry("[Desktop Entry]\n").isEmpty());
    EXPECT_TRUE(QFile::exists(config.entry()));
    EXPECT_TRUE(app::removeAutostartEntry().isEmpty());
    EXPECT_FALSE(QFile::exists(config.entry()));
    // A file where the folder should be: the reason comes back, nothing is lost.
    ASSERT_TRUE(QDir(config.dir.path()).rmdir(QStringLiteral("autostart")));
    // A plain file now has the folder's name, so the folder cannot be made and the write has to
    // fail.
    config.dir.write(QStringLiteral("autostart"), "not a folder");
    EXPECT_FALSE(app::writeAutostartEntry("[Desktop Entry]\n").isEmpty());
    EXPECT_EQ(config.dir.read(QStringLiteral("autostart")), "not a folder");
}

}  // namespace
