// The kept history's file form: texts round-trip byte for byte, a damaged or truncated file
// gives its longest intact beginning, a later version's file is not read; and the file itself:
// saved 0600 through a temporary name, set aside without writing over anything, removed whole.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "clip/HistoryFile.h"
#include "support/QtPrint.h"

namespace {

namespace fs = std::filesystem;
using clip::HistoryContents;
using clip::HistoryFile;
using clip::kBufferCount;
using Status = clip::history_format::Read::Status;
namespace format = clip::history_format;

/// Eighteen short, different buffers (one with a character of four UTF-8 bytes).
HistoryContents smallHistory(int clipCount = 5) {
    HistoryContents contents;
    for (int n = 0; n < kBufferCount; ++n) {
        contents.buffers[std::size_t(n)] =
            QStringLiteral("clip %1 ").arg(n).toUtf8() + (n == 4 ? "\xF0\x9F\x98\x80" : "");
    }
    contents.clipCount = clipCount;
    return contents;
}

// Built here by hand, apart from the writer: files written now must stay readable.
void putLe(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(char((value >> (8 * i)) & 0xFF));
    }
}
std::uint32_t crc(std::string_view bytes) {
    return std::uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}
std::string header(std::uint32_t version, std::uint32_t count) {
    std::string h = "Pastoro history\n";
    putLe(h, version, 4);
    putLe(h, count, 4);
    putLe(h, crc(h), 4);
    return h;
}
std::string record(std::string_view utf8) {
    std::string r;
    putLe(r, utf8.size(), 8);
    r.append(utf8);
    putLe(r, crc(r), 4);
    return r;
}
std::string emptyRecords(int n) {
    std::string all;
    for (int i = 0; i < n; ++i) {
        all += record("");
    }
    return all;
}

TEST(HistoryFormat, IsTheDocumentedLayout) {
    HistoryContents contents;
    contents.buffers[0] = "abc";
    contents.buffers[1] = "\xC3\xA9";
    contents.clipCount = 2;
    EXPECT_EQ(format::encode(contents),
              header(1, 2) + record("abc") + record("\xC3\xA9") + emptyRecords(16));
}

struct RoundTrip {
    const char* name;
    QByteArray text;
};

TEST(HistoryFormat, EveryTextRoundTripsByteForByte) {
    const RoundTrip cases[] = {
        {"empty", QByteArray()},
        {"CR LF lines", "one\r\ntwo\r\n"},
        {"lone CR and LF", "\r\n\n\r"},
        {"lines starting with a full stop", ".main\n.About Pastoro\n.\n"},
        {"NUL characters", QByteArray("a\0b\0", 4)},
        {"emoji and accents", "\xF0\x9F\x98\x80 caf\xC3\xA9 \xE2\x9C\x93"},
        {"leading byte order mark", "\xEF\xBB\xBFmarked"},
        {"1 MB", QByteArray(1 << 20, 'x') + "end"},
    };
    for (const RoundTrip& c : cases) {
        for (const int at : {0, 7, 17}) {
            HistoryContents contents = smallHistory(16);
            contents.buffers[std::size_t(at)] = c.text;
            const format::Read read = format::parse(format::encode(contents));
            EXPECT_EQ(read.status, Status::Intact) << c.name;
            EXPECT_EQ(read.buffersRead, kBufferCount) << c.name;
            EXPECT_EQ(read.contents.buffers[std::size_t(at)], c.text) << c.name;
            EXPECT_EQ(read.contents, contents) << c.name;
        }
    }
    const HistoryContents empty;
    EXPECT_EQ(format::parse(format::encode(empty)).contents, empty);
}

TEST(HistoryFormat, TruncationAtEveryByteKeepsTheLongestIntactBeginning) {
    const HistoryContents whole = smallHistory();
    const std::string bytes = format::encode(whole);
    // Where each buffer's record ends.
    std::vector<std::size_t> ends;
    std::size_t at = header(1, 0).size();
    for (const QByteArray& buffer : whole.buffers) {
        at += 8 + std::size_t(buffer.size()) + 4;
        ends.push_back(at);
    }
    ASSERT_EQ(ends.back(), bytes.size());

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const format::Read read = format::parse(std::string_view(bytes).substr(0, length));
        const auto intact = int(std::upper_bound(ends.begin(), ends.end(), length) - ends.begin());
        ASSERT_EQ(read.status, Status::Damaged) << length;
        ASSERT_EQ(read.buffersRead, intact) << length;
        for (int n = 0; n < kBufferCount; ++n) {
            ASSERT_EQ(read.contents.buffers[std::size_t(n)],
                      n < intact ? whole.buffers[std::size_t(n)] : QString())
                << length << " " << n;
        }
        ASSERT_EQ(read.contents.clipCount, length >= header(1, 0).size() ? 5 : 0) << length;
    }
}

struct Damage {
    const char* name;
    std::string bytes;
    Status status;
    int buffersRead;
};

TEST(HistoryFormat, DamageKeepsWhatCameBeforeItAndANewerVersionIsNotRead) {
    const std::string good = format::encode(smallHistory());
    std::string flippedInBuffer3 = good;
    flippedInBuffer3[good.find("clip 3 ")] ^= 0x20;
    std::string flippedHeader = good;
    flippedHeader[20] ^= 0x01;  // the count
    const std::string fiveRecords =
        record("a") + record("b") + record("c") + record("d") + record("e");
    const Damage cases[] = {
        {"a bit flipped in buffer 3", flippedInBuffer3, Status::Damaged, 3},
        {"a bit flipped in the header", flippedHeader, Status::Damaged, 0},
        {"bytes after the last buffer", good + "x", Status::Damaged, kBufferCount},
        {"not a history file", ".main\r\n1\r\n", Status::Damaged, 0},
        {"an empty file", "", Status::Damaged, 0},
        {"a length beyond the end",
         header(1, 0) + record("a").substr(0, 1) + std::string(7, '\xFF'), Status::Damaged, 0},
        {"a count the program never writes", header(1, 17) + emptyRecords(18), Status::Damaged, 0},
        {"version 0", header(0, 0) + emptyRecords(18), Status::Damaged, 0},
        {"invalid UTF-8 under a good checksum",
         header(1, 0) + fiveRecords + record("\xC3") + emptyRecords(12), Status::Damaged, 5},
        {"version 2", header(2, 0) + emptyRecords(18), Status::Newer, 0},
        {"version 2, any layout", good.substr(0, 16) + std::string("\x02\x00\x00\x00", 4),
         Status::Newer, 0},
    };
    for (const Damage& c : cases) {
        const format::Read read = format::parse(c.bytes);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.buffersRead, c.buffersRead) << c.name;
        if (c.buffersRead == 0) {
            EXPECT_EQ(read.contents, HistoryContents{}) << c.name;
        }
    }
}

TEST(HistoryFormat, WritingStopsWhenCancelledOrWhenTheSinkFails) {
    std::atomic<bool> cancelled{true};
    std::string written;
    const auto sink = [&written](std::string_view piece) {
        written.append(piece);
        return true;
    };
    EXPECT_FALSE(format::write(smallHistory(), sink, &cancelled));
    EXPECT_EQ(written, header(1, 5));
    EXPECT_FALSE(format::write(smallHistory(), [](std::string_view) { return false; }));
}

class HistoryFileTest : public testing::Test {
protected:
    fs::path dir() const { return folder.path().toStdString(); }
    std::string contentsOf(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void put(const fs::path& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    QStringList names() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir folder;
    HistoryFile file{dir()};
};

TEST_F(HistoryFileTest, SavedPrivateThroughATemporaryNameAndLoadedWhole) {
    EXPECT_EQ(file.load().found, HistoryFile::Found::None);
    ::umask(022);
    ASSERT_TRUE(file.save(smallHistory()));
    struct stat info {};
    ASSERT_EQ(::stat(file.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(names(), QStringList{"Pastoro.his"});

    const HistoryFile::Loaded loaded = file.load();
    EXPECT_EQ(loaded.found, HistoryFile::Found::Intact);
    EXPECT_EQ(loaded.contents, smallHistory());

    // A cancelled save leaves the old file and no temporary one.
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(file.save(HistoryContents{}, &cancelled));
    EXPECT_EQ(file.load().contents, smallHistory());
    EXPECT_EQ(names(), QStringList{"Pastoro.his"});
}

TEST_F(HistoryFileTest, TellsDamagedNewerAndUnreadableFilesApart) {
    const std::string good = format::encode(smallHistory());
    put(file.path(), good.substr(0, good.size() - 3));
    EXPECT_EQ(file.load().found, HistoryFile::Found::Damaged);
    EXPECT_EQ(file.load().contents.buffers[16], smallHistory().buffers[16]);
    EXPECT_FALSE(file.holdsNewerVersion());

    put(file.path(), header(7, 0));
    EXPECT_EQ(file.load().found, HistoryFile::Found::Newer);
    EXPECT_TRUE(file.holdsNewerVersion());

    fs::remove(file.path());
    fs::create_directory(file.path());
    EXPECT_EQ(file.load().found, HistoryFile::Found::Unreadable);
    EXPECT_FALSE(file.holdsNewerVersion());
    fs::remove(file.path());
    ASSERT_EQ(::mkfifo(file.path().c_str(), 0600), 0);
    EXPECT_EQ(file.load().found, HistoryFile::Found::Unreadable);  // and it did not wait
    EXPECT_FALSE(file.holdsNewerVersion());
}

TEST_F(HistoryFileTest, SettingAsideNeverWritesOverAnEarlierDamagedFile) {
    put(file.path(), "first damage");
    ASSERT_TRUE(file.setAside());
    put(file.path(), "second damage");
    ASSERT_TRUE(file.setAside());
    EXPECT_EQ(contentsOf(dir() / "Pastoro.his.bad"), "first damage");
    EXPECT_EQ(contentsOf(dir() / "Pastoro.his.bad.2"), "second damage");
    EXPECT_FALSE(fs::exists(file.path()));

    for (const fs::path& name : file.asideNames()) {
        put(name, "taken");
    }
    put(file.path(), "one too many");
    EXPECT_FALSE(file.setAside());
    EXPECT_EQ(contentsOf(file.path()), "one too many");
    EXPECT_EQ(contentsOf(dir() / "Pastoro.his.bad"), "taken");
}

TEST_F(HistoryFileTest, RemovingTakesTheFileItsTemporariesAndItsDamagedCopies) {
    ASSERT_TRUE(file.save(smallHistory()));
    put(dir() / "Pastoro.his.saving-Ab12Cd", "killed save");
    put(dir() / "Pastoro.his.bad", "damaged");
    put(dir() / "Pastoro.his.bad.3", "damaged");
    put(dir() / "Pastoro.fil", "settings");
    put(dir() / "pastoro.01", "a saved buffer");
    file.removeAll();
    EXPECT_EQ(names(), (QStringList{"Pastoro.fil", "pastoro.01"}));
}

}  // namespace
