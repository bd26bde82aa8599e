// A program directory on a full file system and on a read-only one (a small tmpfs the test
// mounts; root only). Saving a buffer, saving the tape, appending a help topic and exiting
// each fail as the program says they do (with why, where it says so), and Pastoro.fil and
// Pastoro.hel stay as they were.
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "calc/Calculator.h"
#include "clip/BufferBox.h"
#include "clip/HistoryFile.h"
#include "clip/HistoryKeeper.h"
#include "clip/MainWindowFixture.h"
#include "clip/Texts.h"
#include "help/HelpControls.h"
#include "help/HelpSession.h"
#include "help/HelpWindow.h"
#include "platform/LabelButton.h"
#include "platform/QtPlatform.h"
#include "support/FakeAccessories.h"
#include "support/QtPrint.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A tmpfs of 256 KiB mounted on a fresh folder for one test.
class SmallDisk {
public:
    SmallDisk() {
        if (::mount("tmpfs", path().toLocal8Bit().constData(), "tmpfs", 0, "size=256k") == 0) {
            mounted_ = true;
        } else {
            why_ = std::strerror(errno);
        }
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(path().toLocal8Bit().constData(), MNT_DETACH);
        }
    }
    bool mounted() const { return mounted_; }
    QString why() const { return why_; }
    QString path() const { return folder_.path(); }
    QString file(const QString& name) const { return QDir(path()).filePath(name); }

    /// Takes every free block with one file, so the next write fails for lack of space.
    void fill() const {
        QFile filler(file(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    bool remountReadOnly() const {
        return ::mount(nullptr, path().toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                       "size=256k") == 0;
    }
    QStringList names() const {
        return QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString why_;
};

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

enum class Failure { Full, ReadOnly };

/// What the program says a failure is.
QString reasonFor(Failure failure) {
    return failure == Failure::Full ? QStringLiteral("disk full")
                                    : QStringLiteral("read-only file system");
}

// The main window with the program's directory on the small disk.
struct MainOnDisk {
    MainOnDisk(fake::FakePlatform& fakes, const QString& programDir) {
        state.programDir = programDir;
        window = std::make_unique<clip::MainWindow>(fakes.platform, state, accessories);
    }
    app::SharedState state;
    fake::Accessories accessories;
    std::unique_ptr<clip::MainWindow> window;
};

class FailingDisk : public testing::TestWithParam<Failure> {
protected:
    void SetUp() override {
        if (::geteuid() != 0 || !disk.mounted()) {
            GTEST_SKIP() << "needs root to mount a small tmpfs: " << disk.why().toStdString();
        }
        QByteArray settings = ".main\r\n";
        for (int i = 0; i < 31; ++i) {
            settings += (i == 17 ? "1" : "") + QByteArray("\r\n");
        }
        settings += ".mine\r\nkept by the user\r\n";
        write(disk.file(QStringLiteral("Pastoro.fil")), settings);
        // The help file leaves a few bytes free in its last block: an append starts to fit,
        // then runs out of space.
        QByteArray help = ".Saving\r\nUse the Save label of a row.\r\n.Tape\r\n";
        const qsizetype block = qsizetype(::sysconf(_SC_PAGESIZE));
        help += QByteArray(block - 6 - help.size() - 2, 't') + "\r\n";
        write(disk.file(QStringLiteral("Pastoro.hel")), help);
        before = {read(disk.file(QStringLiteral("Pastoro.fil"))),
                  read(disk.file(QStringLiteral("Pastoro.hel")))};
        if (GetParam() == Failure::Full) {
            disk.fill();
        } else {
            ASSERT_TRUE(disk.remountReadOnly());
        }
        namesBefore = disk.names();
    }

    void expectFilesIntact() const {
        EXPECT_EQ(read(disk.file(QStringLiteral("Pastoro.fil"))), before[0]);
        EXPECT_EQ(read(disk.file(QStringLiteral("Pastoro.hel"))), before[1]);
    }

    SmallDisk disk;
    QList<QByteArray> before;
    QStringList namesBefore;
    fake::FakePlatform fakes;
};

TEST_P(FailingDisk, EveryWriteFailsAsTheProgramSaysAndNothingIsLost) {
    MainOnDisk onDisk(fakes, disk.path());
    clip::MainWindow* window = onDisk.window.get();
    ASSERT_TRUE(window->load());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(support::control<QAction>(*window, "menuann")->isChecked());
    EXPECT_THAT(fakes.dialogs.messages, IsEmpty());

    // Saving a buffer ends without its confirmation and without another message.
    window->history().setBuffer(0, QStringLiteral("a selection worth keeping"));
    window->ShowBuffers(0);
    support::control<clip::BufferBox>(*window, "t", 0)->setFocus(Qt::OtherFocusReason);
    support::control<QAction>(*window, "menuall")->trigger();
    const QString line = support::control<QLabel>(*window, "er")->text();
    QTest::mouseClick(support::control<QLabel>(*window, "Label1", 0), Qt::LeftButton);
    EXPECT_EQ(support::control<QLabel>(*window, "er")->text(), line);
    EXPECT_EQ(disk.names(), namesBefore);
    expectFilesIntact();

    // Saving the tape fails silently.
    {
        platform::QtPrinter printer{QString()};
        platform::Platform withFiles{fakes.dialogs, fakes.clipboard,   fakes.beeper,  fakes.clock,
                                     fakes.process, fakes.windowOrder, fakes.screen,  printer,
                                     fakes.picker,  fakes.paster,      fakes.shortcut};
        QPointer<calc::Calculator> calculator = new calc::Calculator(withFiles, onDisk.accessories);
        calculator->show();
        QTest::mouseClick(calculator->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        fakes.dialogs.answers.enqueue(QStringLiteral("a note"));
        QTest::mouseClick(calculator->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        fakes.dialogs.answers.enqueue(disk.file(QStringLiteral("tape.txt")));
        QTest::mouseClick(calculator->findChild<QPushButton*>("Command3"), Qt::LeftButton);
        EXPECT_THAT(fakes.dialogs.messages, IsEmpty());
        EXPECT_TRUE(read(disk.file(QStringLiteral("tape.txt"))).isEmpty());
        delete calculator.data();
    }
    expectFilesIntact();

    // Appending a help topic says it cannot, and the edit panel stays with the text.
    {
        QPointer<help::HelpWindow> viewer = new help::HelpWindow(fakes.platform, disk.path());
        ASSERT_TRUE(viewer->opened());
        const fake::HelpControls ui(*viewer);
        viewer->show();
        QTest::mouseDClick(ui.Picture1, Qt::LeftButton);
        ASSERT_FALSE(ui.inputimage->isHidden());
        ui.Text1->setText(QStringLiteral("New topic"));
        ui.list2->setPlainText(QStringLiteral("its first line\nits second line"));
        QTest::mouseClick(ui.ault, Qt::LeftButton);
        ASSERT_EQ(fakes.dialogs.messages.size(), 1);
        EXPECT_EQ(fakes.dialogs.messages[0].text, help::kCantAppendText);
        EXPECT_FALSE(ui.inputimage->isHidden());
        EXPECT_EQ(ui.list2->toPlainText(), "its first line\nits second line");
        delete viewer.data();
        fakes.dialogs.messages.clear();
    }
    expectFilesIntact();

    // Exiting with a changed option says the settings could not be saved, and why.
    support::control<QAction>(*window, "menuring")->trigger();
    support::control<QAction>(*window, "menuexit")->trigger();
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(fakes.dialogs.messages[0].text,
              QStringLiteral("The settings could not be saved to %1 (%2); the file there is left "
                             "as it was.")
                  .arg(disk.file(QStringLiteral("Pastoro.fil")), reasonFor(GetParam())));
    expectFilesIntact();
    QStringList names = disk.names();
    names.removeAll(QStringLiteral("tape.txt"));
    EXPECT_EQ(names, namesBefore);
}

// Pastoro.fil is a link to a file on a read-only disk: Exit cannot make its temporary file
// beside that file, says so, and the link and the file stay as they were.
TEST(FailingDiskBehindALink, ExitSaysItCouldNotSaveAndKeepsTheLinkAndItsFile) {
    SmallDisk disk;
    if (::geteuid() != 0 || !disk.mounted()) {
        GTEST_SKIP() << "needs root to mount a small tmpfs: " << disk.why().toStdString();
    }
    const QByteArray settings = ".main\r\n" + QByteArray(31 * 2, '\n').replace("\n", "\r\n");
    write(disk.file(QStringLiteral("mine.fil")), settings);
    ASSERT_TRUE(disk.remountReadOnly());
    fake::MainWindowFixture f;
    const QString link = f.home.file(QStringLiteral("Pastoro.fil"));
    ASSERT_TRUE(QFile::link(disk.file(QStringLiteral("mine.fil")), link));
    ASSERT_TRUE(f.start());
    EXPECT_THAT(f.fakes.dialogs.messages, IsEmpty());

    f.action("menuring")->trigger();
    f.action("menuexit")->trigger();
    ASSERT_EQ(f.fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(f.fakes.dialogs.messages[0].text,
              QStringLiteral("The settings could not be saved to %1 (read-only file system); the "
                             "file there is left as it was.")
                  .arg(link));
    EXPECT_EQ(QFile::symLinkTarget(link), disk.file(QStringLiteral("mine.fil")));
    EXPECT_EQ(read(disk.file(QStringLiteral("mine.fil"))), settings);
    EXPECT_EQ(disk.names(), QStringList{QStringLiteral("mine.fil")});
}

// Keep history on a full or read-only disk: the kept history comes back, the message line says
// once that it can't be kept (its tooltip why) however often the writes fail, and the file
// stays as it was.
class HistoryOnFailingDisk : public testing::TestWithParam<Failure> {};

TEST_P(HistoryOnFailingDisk, SaysOnceThatTheHistoryCantBeKeptAndKeepsTheOldFile) {
    SmallDisk disk;
    if (::geteuid() != 0 || !disk.mounted()) {
        GTEST_SKIP() << "needs root to mount a small tmpfs: " << disk.why().toStdString();
    }
    QByteArray settings = ".main\r\n";
    for (int i = 0; i < 31; ++i) {
        settings += (i == 20 ? "1" : "") + QByteArray("\r\n");
    }
    write(disk.file(QStringLiteral("Pastoro.fil")), settings);
    clip::HistoryContents kept;
    kept.buffers[0] = "kept from the last run";
    ASSERT_TRUE(clip::HistoryFile(disk.path().toStdString()).save(kept));
    const QByteArray before = read(disk.file(QStringLiteral("Pastoro.his")));
    if (GetParam() == Failure::Full) {
        disk.fill();
    } else {
        ASSERT_TRUE(disk.remountReadOnly());
    }
    const QStringList namesBefore = disk.names();

    fake::FakePlatform fakes;
    MainOnDisk onDisk(fakes, disk.path());
    clip::MainWindow* window = onDisk.window.get();
    ASSERT_TRUE(window->load());
    window->showMinimized();
    QTRY_VERIFY(!window->readingHistory());
    EXPECT_EQ(window->history().text(0), QStringLiteral("kept from the last run"));
    for (int i = 1; i <= 3; ++i) {
        fakes.clipboard.copyFromOutside(QStringLiteral("clip %1").arg(i));
        QTest::qWait(1100);  // each capture tries again once the last write has failed
    }
    EXPECT_EQ(support::control<QLabel>(*window, "er")->text(), clip::kHistoryCannotKeepText);
    EXPECT_EQ(support::control<QLabel>(*window, "er")->toolTip(),
              QStringLiteral("History can't be kept here: %1").arg(reasonFor(GetParam())));
    EXPECT_EQ(fakes.beeper.beeps, 1);
    window->close();
    EXPECT_EQ(read(disk.file(QStringLiteral("Pastoro.his"))), before);
    EXPECT_EQ(disk.names(), namesBefore);
}

INSTANTIATE_TEST_SUITE_P(Disks, HistoryOnFailingDisk,
                         testing::Values(Failure::Full, Failure::ReadOnly), [](const auto& info) {
                             return info.param == Failure::Full ? "Full" : "ReadOnly";
                         });

INSTANTIATE_TEST_SUITE_P(Disks, FailingDisk, testing::Values(Failure::Full, Failure::ReadOnly),
                         [](const auto& info) {
                             return info.param == Failure::Full ? "Full" : "ReadOnly";
                         });

}  // namespace
