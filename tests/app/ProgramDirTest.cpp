#include "app/ProgramDir.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct Case {
    const char* what;
    const char* home;        // relative to the scratch folder; "" for none
    const char* executable;  // relative to the scratch folder
    bool executableWritable;
    const char* expected;  // relative to the scratch folder
};

}  // namespace

TEST(ProgramDir, HomeThenAWritableExecutableFolderThenTheDataFolder) {
    const Case cases[] = {
        {"--home wins and is created", "given/home", "build", true, "given/home"},
        {"a writable build folder", "", "build", true, "build"},
        {"a folder it may not write", "", "build", false, "data/pastoro"},
        // An installed copy never keeps files in its bin folder, even run as root.
        {"an installed copy", "", "usr/bin", true, "data/pastoro"},
    };
    for (const Case& c : cases) {
        QTemporaryDir scratch;
        const QDir root(scratch.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("build")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("usr/bin")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("usr/share/pastoro")));
        const QString executable = root.filePath(QString::fromLatin1(c.executable));
        if (!c.executableWritable) {
            QFile::setPermissions(executable, QFile::ReadOwner | QFile::ExeOwner);
        }
        if (!c.executableWritable && ::geteuid() == 0) {
            continue;  // root may write anywhere
        }
        const QString home =
            *c.home != '\0' ? root.filePath(QString::fromLatin1(c.home)) : QString();
        const QString result =
            app::resolveProgramDir(home, executable, root.filePath(QStringLiteral("data/pastoro")));
        EXPECT_EQ(result, root.filePath(QString::fromLatin1(c.expected))) << c.what;
        EXPECT_TRUE(QDir(result).exists()) << c.what;
        QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(ProgramDir, LocatingCreatesNothing) {
    // The command line looks for a running copy's folder; it must not make one.
    QTemporaryDir scratch;
    const QDir root(scratch.path());
    const QString home = root.filePath(QStringLiteral("not/there"));
    EXPECT_EQ(app::locateProgramDir(home, root.path(), root.filePath(QStringLiteral("data"))),
              home);
    EXPECT_EQ(app::locateProgramDir(QString(), root.filePath(QStringLiteral("gone")),
                                    root.filePath(QStringLiteral("data"))),
              root.filePath(QStringLiteral("data")));
    EXPECT_FALSE(QDir(home).exists());
    EXPECT_FALSE(QDir(root.filePath(QStringLiteral("data"))).exists());
}
