// Damaged settings and help files: the program starts (or the viewer opens), shows what it
// can read, and never rewrites a file in a way that loses a line of it.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "Lines.h"
#include "app/StartUp.h"
#include "app/Texts.h"
#include "clip/MainWindowFixture.h"
#include "help/HelpControls.h"
#include "help/HelpFile.h"
#include "help/HelpWindow.h"

namespace {

using hardening::garbage;
using hardening::keepsEveryLine;

// Elements count from 0 after the header line, so element 16 is the 17th line below ".main". A
// section of 16 lines or fewer has no element 16, and element16 then goes unused.
QByteArray mainSection(int lines, const QByteArray& element16 = {}) {
    QByteArray text = ".main\r\n";
    for (int i = 0; i < lines; ++i) {
        text += (i == 16 ? element16 : "line " + QByteArray::number(i)) + "\r\n";
    }
    return text;
}

struct SettingsCase {
    const char* what;
    QByteArray file;
    bool ringBell;  // element 16 as read
};

// The members of the fixture (home, state, fakes, window) live for a whole test, so a loop over
// cases must reset what one case leaves for the next.
class DamagedSettings : public testing::Test, protected fake::MainWindowFixture {};

TEST_F(DamagedSettings, TheProgramStartsWithWhatItCanReadAndExitKeepsEveryLine) {
    const QByteArray huge(10 * 1024 * 1024, 'x');
    // Elements 0 to 15 hold 1 to 16 NUL bytes, and the "1" added after them is element 16. The
    // bell reads as on only if a NUL neither ends a line nor drops one.
    QByteArray withNuls = ".main\r\n";
    for (int i = 0; i < 16; ++i) {
        withNuls += QByteArray(i + 1, '\0') + "\r\n";
    }
    withNuls += "1\r\n";
    const SettingsCase cases[] = {
        {"binary garbage", garbage(64 * 1024, 1), false},
        {"NUL bytes", withNuls, true},
        {"a 10 MB line", ".main\r\n" + huge + "\r\n" + mainSection(40, "1").mid(7), false},
        {"LF instead of CR LF", mainSection(31, "1").replace("\r\n", "\n"), true},
        {"a main section of 5 lines", mainSection(5) + ".other\r\nkept\r\n", false},
        {"a main section of 500 lines", mainSection(500, "1"), true},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.what);
        home.write(QStringLiteral("Pastoro.fil"), c.file);
        // Without a fresh state and an empty message list, settings or messages of the case before
        // could decide the checks below.
        state = app::SharedState{};
        fakes.dialogs.messages.clear();
        ASSERT_TRUE(start());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Pastoro 2.10"));
        EXPECT_EQ(action("menuring")->isChecked(), c.ringBell);
        EXPECT_TRUE(fakes.dialogs.messages.isEmpty());
        // Exit is what saves the settings, so the file is read back after it.
        action("menuexit")->trigger();
        const QByteArray saved = home.read(QStringLiteral("Pastoro.fil"));
        EXPECT_TRUE(keepsEveryLine(c.file, saved));
        EXPECT_FALSE(home.exists(QStringLiteral("Pastoro.fil.new")));
    }
}

// A settings file that is no regular file (a FIFO would block the start for ever, /dev/zero
// would fill the memory) or is too large to be one: the program starts with the message for
// settings it cannot read, and Exit writes nothing to it or through it.
TEST_F(DamagedSettings, AnUnreadableSettingsFileGivesTheMessageAndExitLeavesItAlone) {
    namespace fs = std::filesystem;
    // The padding makes the file one byte larger than the limit. Its element 16 is "1", so a
    // program that read it anyway would show the bell as on and fail the check for default
    // settings.
    const QByteArray oversize =
        mainSection(31, "1").leftJustified(qsizetype(app::kSettingsFileLimit) + 1, 'x');
    // The reason is the text expected in the brackets of the message. An ASSERT inside make leaves
    // just that function, and the case goes on after it.
    const struct {
        const char* what;
        std::function<void(const fs::path& file)> make;
        const char* reason;
    } cases[] = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
         "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "not a regular file"},
        {"a directory", [](const fs::path& file) { fs::create_directory(file); },
         "not a regular file"},
        {"a link that leads nowhere",
         [](const fs::path& file) { fs::create_symlink(file.parent_path() / "gone", file); },
         "a link"},
        {"a file beyond the size limit",
         [&](const fs::path& file) {
             QFile out(QString::fromStdString(file.string()));
             ASSERT_TRUE(out.open(QIODevice::WriteOnly));
             ASSERT_EQ(out.write(oversize), oversize.size());
         },
         "file too large"},
    };
    const fs::path file = home.file(QStringLiteral("Pastoro.fil")).toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all takes a missing file, a directory and a link alike, and removes a link
        // itself, not what it points to.
        fs::remove_all(file);
        c.make(file);
        // symlink_status looks at the entry itself, so a link that Exit replaced by a regular file
        // shows up as a changed type.
        const fs::file_type type = fs::symlink_status(file).type();
        // Taken before the start, to reveal a file left behind, such as a "gone" created through
        // the dangling link.
        const QStringList names = QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden);
        state = app::SharedState{};
        fakes.dialogs.messages.clear();
        ASSERT_TRUE(start());
        EXPECT_TRUE(window->isVisible());
        // An ASSERT, since messages[0] below needs an entry.
        ASSERT_EQ(fakes.dialogs.messages.size(), 1);
        EXPECT_EQ(fakes.dialogs.messages[0].text,
                  QStringLiteral("The settings file can't be read or created in this folder "
                                 "(%1). Pastoro starts with default settings, and changes to "
                                 "them will not be saved.")
                      .arg(QLatin1String(c.reason)));
        EXPECT_FALSE(action("menuring")->isChecked());

        // The changed option gives Exit something to save; the count staying at 1 shows that it
        // adds no second message.
        action("menuring")->trigger();
        action("menuexit")->trigger();
        EXPECT_EQ(fakes.dialogs.messages.size(), 1);
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden), names);
    }
    // The oversize case has to stay last in the table, as this reads what the loop left in the
    // folder. Comparing inside EXPECT_TRUE keeps the file's bytes out of a failure message.
    EXPECT_TRUE(home.read(QStringLiteral("Pastoro.fil")) == oversize);
}

// Empty firstTitles means the titles can't be foretold, and just their length is checked. An empty
// shownTopic skips the selection, and shownLines then plays no part.
struct HelpCase {
    const char* what;
    QByteArray file;
    QStringList firstTitles;  // the first entries of the topic list
    QString shownTopic;       // selected, then shown
    qsizetype shownLines;     // lines of that topic the viewer lists
};

TEST(DamagedHelp, TheViewerOpensShowsWhatItCanAndLeavesTheFileAlone) {
    const QByteArray huge(10 * 1024 * 1024, 'y');
    QByteArray manyLines = ".Many\r\n";
    for (int i = 0; i < 100000; ++i) {
        manyLines += "line\r\n";
    }
    // The NUL text needs its length of 18 spelled out, or QByteArray would stop at the first NUL;
    // its first title is the three characters A, NUL, B. Of the 100,000 lines the viewer lists
    // 20001 entries, while the 10 MB line counts as one.
    const HelpCase cases[] = {
        {"binary garbage", garbage(256 * 1024, 2), {}, {}, 0},
        {"NUL bytes",
         QByteArray(".A\0B\r\nbody\0x\r\n.C\r\n", 18),
         {QString(QStringLiteral("A")) + QChar(0) + "B", "C"},
         {},
         0},
        {"a 10 MB line", ".Big\r\n" + huge + "\r\n.Small\r\nx\r\n", {"Big", "Small"}, "Big", 1},
        {"LF instead of CR LF", ".One\nfirst\nsecond\n.Two\nz\n", {"One", "Two"}, "One", 2},
        {"a topic of 100,000 lines", manyLines, {"Many"}, "Many", 20001},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.what);
        fake::TempDir dir;
        fake::FakePlatform fakes;
        dir.write(QStringLiteral("Pastoro.hel"), c.file);
        // The window has no parent and deletes itself once closed; the QPointer turns null then,
        // which the end of the loop checks.
        QPointer<help::HelpWindow> w = new help::HelpWindow(fakes.platform, dir.path());
        ASSERT_TRUE(w->opened());
        const fake::HelpControls ui(*w);
        w->show();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(fakes.dialogs.messages.isEmpty());
        QStringList items;
        for (int i = 0; i < ui.List1->count(); ++i) {
            items << ui.List1->item(i)->text();
        }
        // With no expected titles this compares two empty lists and passes for any content, hence
        // the separate length check.
        EXPECT_EQ(items.mid(0, c.firstTitles.size()), c.firstTitles);
        if (c.firstTitles.isEmpty()) {
            // Whatever garbage held: every title that fits the list, none longer than a line.
            for (const QString& item : items) {
                EXPECT_LE(item.size(), 10001);
            }
        }
        if (!c.shownTopic.isEmpty()) {
            // A title that is missing gives row -1, which selects nothing, and the check of the
            // topic label then fails.
            ui.List1->setCurrentRow(int(items.indexOf(c.shownTopic)));
            QTest::mouseClick(ui.Select, Qt::LeftButton);
            EXPECT_EQ(ui.topic->text(), c.shownTopic);
            EXPECT_EQ(ui.message->count(), c.shownLines);
        }
        QTest::mouseClick(ui.okdk, Qt::LeftButton);
        // No event loop runs here to carry out a deferred delete, so it is delivered by hand
        // before w is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(dir.read(QStringLiteral("Pastoro.hel")), c.file);
    }
}

}  // namespace
