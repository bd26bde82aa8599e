// When the kept history is written: after a change at once, then at most once a gap while
// changes stream, always at exit; stopping deletes it even under a write that is running;
// a file that can't be written, a newer one and a damaged one are each told once, with why.
#include <gmock/gmock.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "clip/ClipHistory.h"
#include "clip/HistoryKeeper.h"
#include "clip/Texts.h"
#include "support/QtPrint.h"

namespace {

namespace fs = std::filesystem;
using clip::HistoryFile;
using clip::HistoryKeeper;
using testing::ElementsAre;
using testing::IsEmpty;

class HistoryKeeperTest : public testing::Test {
protected:
    fs::path dir() const { return folder.path().toStdString(); }
    HistoryKeeper& keeper(std::chrono::milliseconds gap = HistoryKeeper::kWriteGap) {
        keeper_ = std::make_unique<HistoryKeeper>(dir(), history, report(), gap);
        return *keeper_;
    }
    void capture(const QString& text) {
        history.CaptureClip(text.toUtf8(), QString());
        keeper_->historyChanged();
    }
    HistoryKeeper::Report report() {
        return [this](const QString& text, const QString& detail) {
            messages << text;
            details << detail;
        };
    }
    /// What the file holds now (nothing when it is not there or is damaged).
    clip::HistoryContents onDisk() const { return HistoryFile(dir()).load().contents; }
    QStringList names() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    clip::ClipHistory history;
    QStringList messages;
    QStringList details;  // the tooltip of each message
    std::unique_ptr<HistoryKeeper> keeper_;
};

TEST_F(HistoryKeeperTest, AStreamOfChangesIsWrittenAtOnceThenOnceMoreAfterTheGap) {
    keeper().restore();
    for (int i = 1; i <= 10; ++i) {
        capture(QStringLiteral("clip %1").arg(i));
    }
    EXPECT_EQ(keeper_->writesStarted(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(onDisk(), history.contents(), 5000);
    EXPECT_EQ(keeper_->writesStarted(), 2);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(HistoryKeeperTest, ExitWritesTheLatestHistoryBeforeItReturns) {
    keeper().restore();
    capture(QStringLiteral("first"));
    capture(QStringLiteral("second, within the gap"));
    history.setBuffer(1, QStringLiteral("an edit written back at exit"));
    EXPECT_TRUE(keeper_->finish(std::chrono::seconds(10)));
    EXPECT_EQ(onDisk(), history.contents());
    EXPECT_THAT(names(), ElementsAre("Pastoro.his"));

    // Nothing is written after exit.
    capture(QStringLiteral("after exit"));
    QTest::qWait(50);
    EXPECT_NE(onDisk(), history.contents());
}

TEST_F(HistoryKeeperTest, StoppingDeletesTheFileAndAWriteStillRunningLeavesNothing) {
    keeper().restore();
    for (int n = 0; n < clip::kBufferCount; ++n) {
        history.setBuffer(n, QString(4 << 20, QLatin1Char('a' + n)));
    }
    capture(QStringLiteral("first"));
    QTRY_VERIFY_WITH_TIMEOUT(HistoryFile(dir()).load().found == HistoryFile::Found::Intact, 10000);
    capture(QStringLiteral("second"));  // waits for the gap, then runs long
    QTRY_COMPARE_WITH_TIMEOUT(keeper_->writesStarted(), 2, 5000);
    keeper_->stopKeeping();
    EXPECT_THAT(names(), IsEmpty());
    QTest::qWait(1500);
    EXPECT_THAT(names(), IsEmpty());
    capture(QStringLiteral("third"));
    EXPECT_TRUE(keeper_->finish(std::chrono::seconds(10)));
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(HistoryKeeperTest, AFolderThatTakesNoFileIsToldOnce) {
    keeper_ = std::make_unique<HistoryKeeper>(dir() / "missing", history, report(),
                                              std::chrono::milliseconds(10));
    keeper_->restore();
    for (int i = 0; i < 3; ++i) {
        capture(QStringLiteral("clip %1").arg(i));
        QTRY_COMPARE(keeper_->writesStarted(), i + 1);
        QTest::qWait(30);
    }
    EXPECT_THAT(messages, ElementsAre(clip::kHistoryCannotKeepText));
    EXPECT_THAT(details, ElementsAre(QStringLiteral("History can't be kept here: folder missing")));
    EXPECT_FALSE(keeper_->finish(std::chrono::seconds(10)));
}

// Why the history can't be kept is said in the message's tooltip, in plain words.
TEST_F(HistoryKeeperTest, WhyTheHistoryCantBeKeptIsSaid) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> make;
        QString detail;
    };
    const std::string damaged = "Pastoro history\n";
    const Case cases[] = {
        {"a folder in the file's place",
         [](const fs::path& folder) { fs::create_directory(folder / "Pastoro.his"); },
         QStringLiteral("History can't be kept here: not a regular file")},
        {"a link that leads to itself",
         [](const fs::path& folder) {
             fs::create_symlink(folder / "Pastoro.his", folder / "Pastoro.his");
         },
         QStringLiteral("History can't be kept here: a link")},
        {"a damaged file and every name to set it aside taken",
         [&damaged](const fs::path& folder) {
             std::ofstream(folder / "Pastoro.his", std::ios::binary) << damaged;
             for (const fs::path& name : HistoryFile(folder).asideNames()) {
                 std::ofstream(name, std::ios::binary) << damaged;
             }
         },
         QStringLiteral("History can't be kept here: file exists")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir folder;
        c.make(folder.path().toStdString());
        messages.clear();
        details.clear();
        keeper_ = std::make_unique<HistoryKeeper>(folder.path().toStdString(), history, report());
        EXPECT_FALSE(keeper_->restore());
        EXPECT_THAT(messages, ElementsAre(clip::kHistoryCannotKeepText));
        EXPECT_THAT(details, ElementsAre(c.detail));
    }
    if (::geteuid() != 0) {  // root writes through permissions
        fs::permissions(dir(), fs::perms::owner_read | fs::perms::owner_exec);
        details.clear();
        keeper().restore();
        capture(QStringLiteral("clip"));
        QTRY_COMPARE(details.size(), 1);
        EXPECT_EQ(details[0], QStringLiteral("History can't be kept here: permission denied"));
        fs::permissions(dir(), fs::perms::owner_all);
    }
}

TEST_F(HistoryKeeperTest, ANewerVersionsFileIsLeftAsItIs) {
    const std::string newer = std::string("Pastoro history\n") + std::string("\x02\0\0\0", 4) + "?";
    const auto put = [this, &newer] {
        std::ofstream(dir() / "Pastoro.his", std::ios::binary | std::ios::trunc) << newer;
    };
    const auto kept = [this, &newer] {
        std::ifstream in(dir() / "Pastoro.his", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {}) == newer;
    };
    put();
    EXPECT_FALSE(keeper().restore());
    capture(QStringLiteral("clip"));
    EXPECT_TRUE(keeper_->finish(std::chrono::seconds(10)));
    EXPECT_TRUE(kept());

    // Asked for during a run, too.
    keeper().startKeeping();
    capture(QStringLiteral("clip"));
    QTest::qWait(50);
    EXPECT_TRUE(kept());
    EXPECT_THAT(messages, ElementsAre(clip::kHistoryNewerText, clip::kHistoryNewerText));
}

TEST_F(HistoryKeeperTest, ADamagedFileIsSetAsideAndWhatWasReadIsWrittenBack) {
    clip::HistoryContents kept;
    kept.buffers[0] = "newest";
    kept.buffers[1] = "older";
    kept.buffers[2] = "lost to the damage";
    kept.clipCount = 2;
    std::string bytes = clip::history_format::encode(kept);
    bytes.resize(bytes.size() - 16 * 12 - 5);
    std::ofstream(dir() / "Pastoro.his", std::ios::binary) << bytes;

    EXPECT_TRUE(keeper().restore());
    EXPECT_EQ(history.text(0), QStringLiteral("newest"));
    EXPECT_EQ(history.text(1), QStringLiteral("older"));
    EXPECT_EQ(history.text(2), QString());
    EXPECT_EQ(history.clipCount(), 2);
    EXPECT_THAT(messages, ElementsAre(clip::kHistoryDamagedText));
    QTRY_COMPARE_WITH_TIMEOUT(onDisk(), history.contents(), 5000);
    EXPECT_THAT(names(), testing::UnorderedElementsAre("Pastoro.his", "Pastoro.his.bad"));
}

}  // namespace
