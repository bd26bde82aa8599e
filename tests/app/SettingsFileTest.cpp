/*
 * Exercises the reading and saving of Pastoro.fil against real files in throwaway folders.
 * ReadSection is tried first on in-memory streams; the later tests drive SettingsFile through
 * LoadSettings and SaveSettings and compare the bytes, permissions, link texts and folder listings
 * left on disk. Expected file contents come from the same small builders that make the input, so a
 * test changes one element in a list and rebuilds the text. TempFolder owns each scratch folder,
 * and FileSizeLimit makes writes fail on demand by changing state of the whole process for the
 * length of a scope.
 */
#include "app/SettingsFile.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

using namespace std::string_literals;

namespace {

namespace fs = std::filesystem;
using app::SettingsFile;
using app::SettingsList;

// Owns a fresh folder under /tmp for the length of a scope, so each test starts empty and parallel
// runs do not meet. Objects declared after it in the same scope are destroyed first, which is why
// a FileSizeLimit declared later is already lifted when the folder goes.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/pastoro-settings-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~TempFolder() {
        std::error_code ec;
        // Some tests take away the folder's write permission, and without giving it back
        // remove_all could not delete the entries inside. Both calls report into ec rather than
        // throwing, which also covers the test that has already removed its folder.
        fs::permissions(path_, fs::perms::owner_all, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    void write(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps CR, LF and NUL bytes exactly as given. The temporary stream is closed
        // at the end of this statement, so the bytes can be read back as soon as write returns; an
        // existing file of that name is truncated.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        // A file that cannot be opened yields an empty string rather than an error, so an expected
        // non-empty text also proves that the file exists.
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    fs::path path_;
};

// Builds the section with CRLF after the header and after every element: {"a", "b"} gives
// ".main\r\na\r\nb\r\n". It writes as many lines as the list holds, which lets tests make sections
// that are too short or too long.
std::string mainSection(const SettingsList& elements) {
    std::string text = ".main\r\n";
    for (const auto& e : elements) {
        text += e + "\r\n";
    }
    return text;
}

// Gives every element a distinct value, so a shifted, lost or swapped line shows up in a
// comparison: numbered(3) is v0, v1, v2.
SettingsList numbered(int count) {
    SettingsList list;
    for (int i = 0; i < count; ++i) {
        list.push_back("v" + std::to_string(i));
    }
    return list;
}

// One input for ReadSection with its expected result. Elements left out of the expected map are
// checked to be empty, so a case also fails when a value lands in an unexpected place.
struct ReadCase {
    const char* what;
    std::string file;
    bool found;
    std::map<int, std::string> expected;  // elements to check; all others empty
};

// GoogleTest finds this overload through the argument's namespace, so it must stay in the same
// namespace as ReadCase. It makes failure messages name the case instead of dumping the object's
// bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.what;
}

class ReadSectionCases : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadSectionCases, FillsTheElements) {
    const ReadCase& c = GetParam();
    std::istringstream in(c.file);
    // The list gets its full length beforehand, because the loop below indexes every element even
    // when no section was found.
    SettingsList list(app::kSettingsCount);
    EXPECT_EQ(app::ReadSection(in, "main", list), c.found);
    for (int i = 0; i < app::kSettingsCount; ++i) {
        const auto it = c.expected.find(i);
        EXPECT_EQ(list[std::size_t(i)], it == c.expected.end() ? "" : it->second)
            << c.what << ", element " << i;
    }
}

// Leading blanks disqualify a header while trailing ones do not. An empty line still counts as an
// element: in "a\n\nd" the d is element 2, not 1. The s suffix on the garbage text is needed
// because a plain literal would be cut at its NUL byte when converted to a string.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSectionCases,
    testing::Values(
        ReadCase{
            "header with trailing blanks", ".main   \r\na\r\nb\r\n", true, {{0, "a"}, {1, "b"}}},
        ReadCase{"header with leading blanks is no header", " .main\r\na\r\n", false, {}},
        ReadCase{"LF line ends", ".main\na\n\nd\n", true, {{0, "a"}, {2, "d"}}},
        ReadCase{"other sections before", ".other\r\nx\r\n.main\r\nq\r\n", true, {{0, "q"}}},
        ReadCase{"dot line ends the section", ".main\r\na\r\n.next\r\nz\r\n", true, {{0, "a"}}},
        ReadCase{"case matters", ".MAIN\r\na\r\n", false, {}},
        ReadCase{"no main section", "garbage\r\n\0\x01\x02\r\n"s, false, {}},
        ReadCase{"elements 16 to 19",
                 mainSection({"", "", "", "", "", "", "",  "",  "",  "",
                              "", "", "", "", "", "", "1", "0", "1", "1"}),
                 true,
                 {{16, "1"}, {17, "0"}, {18, "1"}, {19, "1"}}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "LF line
        // ends" becomes LF_line_ends. Names must also be unique, so two case texts may not differ
        // in punctuation alone.
        std::string name = info.param.what;
        for (char& ch : name) {
            // isalnum is undefined for negative values, which a plain char can have, hence the
            // cast.
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

TEST(ReadSection, StopsAfterTheLastElementAndKeepsLaterValuesOnEarlyEnd) {
    std::istringstream full(mainSection(numbered(40)));
    SettingsList list(app::kSettingsCount);
    ASSERT_TRUE(app::ReadSection(full, "main", list));
    // The section holds 40 lines, v0 to v39, but the list has room for 31, so the last element is
    // v30 and the nine lines after it are not taken.
    EXPECT_EQ(list.back(), "v30");

    // The element that meets the end is emptied; the ones after it keep what they held.
    std::istringstream shortSection(".main\r\na\r\n");
    // Starting from "old" rather than from empty strings is what tells an element that was emptied
    // from one that was never touched.
    SettingsList kept(app::kSettingsCount, "old");
    ASSERT_TRUE(app::ReadSection(shortSection, "main", kept));
    EXPECT_EQ(kept[0], "a");
    EXPECT_EQ(kept[1], "");
    EXPECT_EQ(kept[2], "old");
}

TEST(SettingsFile, FirstStartCreatesHeaderAnd31EmptyLines) {
    TempFolder dir;
    // The list is passed in without any elements; LoadSettings is expected to size it to 31
    // itself.
    SettingsList settings;
    EXPECT_EQ(SettingsFile(dir.path()).LoadSettings(settings), SettingsFile::LoadResult::Created);
    // The new file is 69 bytes long: 7 for the header line and 2 for each of the 31 empty lines.
    std::string expected = ".main\r\n";
    for (int i = 0; i < 31; ++i) expected += "\r\n";
    EXPECT_EQ(dir.read("Pastoro.fil"), expected);
    EXPECT_EQ(settings, SettingsList(31));
}

TEST(SettingsFile, UnusedElementsRoundTripUnchanged) {
    TempFolder dir;
    // Every element has a value here, so the byte comparison after the save covers the 30 elements
    // that were not changed as well as element 16.
    SettingsList original = numbered(31);
    dir.write("Pastoro.fil", mainSection(original));
    SettingsList settings;
    const SettingsFile file(dir.path());
    ASSERT_EQ(file.LoadSettings(settings), SettingsFile::LoadResult::Loaded);
    settings[16] = "1";
    ASSERT_TRUE(file.SaveSettings(settings));
    original[16] = "1";
    EXPECT_EQ(dir.read("Pastoro.fil"), mainSection(original));
    EXPECT_FALSE(fs::exists(dir.path() / "Pastoro.fil.new"));
}

// Element lines without a header, for expected texts whose header differs from the one mainSection
// writes, such as an LF header or one behind a byte order mark.
std::string lines(const SettingsList& list, const char* end = "\r\n") {
    std::string text;
    for (const auto& line : list) {
        text += line + end;
    }
    return text;
}

// Turns the leading kSettingsCount elements into the map form the cases use. The list must hold at
// least that many, since it is indexed without a check.
std::map<int, std::string> firstOf(const SettingsList& list) {
    std::map<int, std::string> elements;
    for (int i = 0; i < app::kSettingsCount; ++i) {
        elements[i] = list[std::size_t(i)];
    }
    return elements;
}

// Damaged and foreign files: what is read, and what the file holds after element 16 was
// switched on and saved. Only the main section's element lines are ever rewritten.
TEST(SettingsFile, DamagedFilesAreReadAsFarAsTheyGoAndSavingLosesNoLine) {
    std::string garbage(4096, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. Unsigned
    // arithmetic wraps on overflow, which the generator relies on, and bits 16 to 23 are taken
    // because the lowest bits of such a generator repeat after very few steps.
    unsigned seed = 7;
    for (char& byte : garbage) {
        seed = seed * 1103515245u + 12345u;
        byte = char(seed >> 16);
        if (byte == '.') {
            byte = ',';  // no line of it may pass for a section header
        }
    }
    const std::string huge(10 * 1024 * 1024, 'x');
    SettingsList on(31);
    on[16] = "1";
    SettingsList five = {"a", "b", "c", "d", "e"};
    SettingsList fiveOn = five;
    // Five elements are padded with empty ones to 31, so saving lengthens the short section; the
    // .other section behind it has to move down intact.
    fiveOn.resize(31);
    fiveOn[16] = "1";
    SettingsList many = numbered(500);
    // Of the 500 lines only v0 to v30 are elements. The remaining 469, v31 to v499, belong to no
    // element and must come out of the save as they went in.
    SettingsList manyOn(many.begin(), many.begin() + 31);
    manyOn[16] = "1";
    const SettingsList manyRest(many.begin() + 31, many.end());
    // The explicit length keeps the NUL and the b; without it the string would end after the a.
    const std::string nulElement("a\0b", 3);
    SettingsList nulOn = on;
    nulOn[0] = nulElement;

    struct Case {
        const char* what;
        std::string file;
        std::map<int, std::string> read;  // elements read; all others empty
        std::string saved;
    };
    // Lines outside the elements keep their own line ends, while element lines are written with
    // CRLF: in the LF case the headers and "z" stay LF, yet the 31 elements get CRLF. An
    // unterminated last line is completed before anything is added after it, so ".main" gains
    // CRLF, and "note\r" gains just the missing LF. Where no main section exists, a new one is
    // appended at the end.
    const Case cases[] = {
        {"binary garbage", garbage, {}, garbage + "\r\n" + mainSection(on)},
        {"NUL bytes in an element",
         ".main\r\n" + nulElement + "\r\n",
         {{0, nulElement}},
         mainSection(nulOn)},
        {"a 10 MB line before the section",
         huge + "\r\n" + mainSection(SettingsList(31)),
         {},
         huge + "\r\n" + mainSection(on)},
        {"a 10 MB element",
         ".main\r\n" + huge + "\n",
         {{0, huge}},
         ".main\r\n" + huge + "\r\n" + lines(SettingsList(on.begin() + 1, on.end()))},
        {"LF line ends",
         ".other\nkeep\n.main\n\n1\n.next\nz\n",
         {{1, "1"}},
         ".other\nkeep\n.main\n" + lines([&] {
             SettingsList l = on;
             l[1] = "1";
             return l;
         }()) +
             ".next\nz\n"},
        {"a main section of 5 lines",
         mainSection(five) + ".other\r\nx\r\n",
         {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}},
         mainSection(fiveOn) + ".other\r\nx\r\n"},
        {"a main section of 500 lines", mainSection(many), firstOf(many),
         mainSection(manyOn) + lines(manyRest)},
        {"a byte order mark before the header",
         "\xEF\xBB\xBF.main\r\n\r\n1\r\n",
         {{1, "1"}},
         "\xEF\xBB\xBF.main\r\n" + lines([&] {
             SettingsList l = on;
             l[1] = "1";
             return l;
         }())},
        {"the header as the last line, without a line end", ".main", {}, mainSection(on)},
        {"a last line ending in a lone CR, no section", "note\r", {}, "note\r\n" + mainSection(on)},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        dir.write("Pastoro.fil", c.file);
        const SettingsFile file(dir.path());
        SettingsList settings;
        ASSERT_EQ(file.LoadSettings(settings), SettingsFile::LoadResult::Loaded) << c.what;
        for (int i = 0; i < app::kSettingsCount; ++i) {
            const auto it = c.read.find(i);
            EXPECT_EQ(settings[std::size_t(i)], it == c.read.end() ? "" : it->second)
                << c.what << ", element " << i;
        }
        settings[16] = "1";
        ASSERT_TRUE(file.SaveSettings(settings)) << c.what;
        // The comparison is wrapped in EXPECT_TRUE because EXPECT_EQ would print both texts on
        // failure, and some of them are 10 MB long.
        EXPECT_TRUE(dir.read("Pastoro.fil") == c.saved) << c.what;
        // Loading again shows that the saved file reads back to the same 31 elements, including
        // those padded in by the save.
        SettingsList again;
        ASSERT_EQ(file.LoadSettings(again), SettingsFile::LoadResult::Loaded);
        EXPECT_EQ(again, settings) << c.what;
    }
}

TEST(SettingsFile, SavingKeepsTheFilesPermissionsAndLeavesAnUnreadableFileAlone) {
    TempFolder dir;
    dir.write("Pastoro.fil", mainSection(numbered(31)));
    fs::permissions(dir.path() / "Pastoro.fil", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(SettingsFile(dir.path()).SaveSettings(SettingsList(31, "changed")));
    EXPECT_EQ(fs::status(dir.path() / "Pastoro.fil").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // A settings file that is a directory (or otherwise not readable as a file) stays.
    TempFolder other;
    fs::create_directory(other.path() / "Pastoro.fil");
    // The inner folder makes the outer one non-empty, and finding it afterwards shows that the
    // folder was not removed and made anew.
    fs::create_directory(other.path() / "Pastoro.fil" / "inside");
    EXPECT_FALSE(SettingsFile(other.path()).SaveSettings(SettingsList(31, "changed")));
    EXPECT_TRUE(fs::is_directory(other.path() / "Pastoro.fil" / "inside"));
}

TEST(SettingsFile, SetupProgramWaitingIsReportedAndNothingIsCreated) {
    TempFolder dir;
    // Pastoro.fil is missing as on a first start, but a setup.exe beside it takes precedence: the
    // load must report SetupPending instead of creating the file.
    dir.write("setup.exe", "x");
    SettingsList settings;
    EXPECT_EQ(SettingsFile(dir.path()).LoadSettings(settings),
              SettingsFile::LoadResult::SetupPending);
    EXPECT_FALSE(fs::exists(dir.path() / "Pastoro.fil"));
}

/// Files written by this process may not grow beyond a few bytes (root is held to it too).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with EFBIG instead, and that is the error the tests want
        // SaveSettings to meet.
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays as it was, because a process
        // without privileges could not raise it again in the destructor.
        const rlimit limit{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the old signal handling returns, so no write can meet the limit
    // while the signal would end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }

private:
    rlimit before_{};
    void (*signalBefore_)(int) = nullptr;
};

/// The names in a folder.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(SettingsFile, FailingWriteKeepsTheOldFile) {
    {
        // The new copy runs out of room half-way.
        TempFolder dir;
        dir.write("Pastoro.fil", mainSection(numbered(31)));
        {
            // The text to save takes 286 bytes, 7 for the header and 9 for each "changed" line, so
            // it cannot fit into 64. The inner scope confines the limit to the save.
            const FileSizeLimit limit(64);
            EXPECT_FALSE(SettingsFile(dir.path()).SaveSettings(SettingsList(31, "changed")));
        }
        EXPECT_EQ(dir.read("Pastoro.fil"), mainSection(numbered(31)));
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"Pastoro.fil"});
    }
    if (::geteuid() != 0) {  // root writes through permissions
        TempFolder dir;
        dir.write("Pastoro.fil", mainSection(numbered(31)));
        // Without write permission no entry can be created, renamed or removed in the folder,
        // while read and execute still let the existing file be opened, so only the saving step
        // fails.
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(SettingsFile(dir.path()).SaveSettings(SettingsList(31, "changed")));
        EXPECT_EQ(dir.read("Pastoro.fil"), mainSection(numbered(31)));
    }
}

// Temporary files of killed saves: the fixed name of earlier versions and this version's unique
// names go (a link among them as a link, what it leads to untouched); names alike but not
// of that pattern, and anything but files and links, stay.
TEST(SettingsFile, SavingRemovesStaleTemporaryFilesAndNeverFollowsThem) {
    TempFolder dir;
    TempFolder elsewhere;
    elsewhere.write("mine", "the user's own file\n");
    dir.write("Pastoro.fil", mainSection(numbered(31)));
    // The six characters after "saving-" fit the pattern, so this file has to go; its size of 1 MB
    // has no bearing on that.
    dir.write("Pastoro.fil.saving-a1B2c3", std::string(1 << 20, 'x'));
    fs::create_symlink(elsewhere.path() / "mine", dir.path() / "Pastoro.fil.new");
    fs::create_symlink(elsewhere.path() / "mine", dir.path() / "Pastoro.fil.saving-Zz9Zz9");
    // Each name misses the pattern in one way: no "saving-" part, seven characters after it, five
    // characters, or another file's name in front.
    const std::set<std::string> alike = {"Pastoro.fil.backup", "Pastoro.fil.saving-a1B2c3d",
                                         "Pastoro.fil.saving-a1B2c", "Other.fil.saving-a1B2c3"};
    for (const std::string& name : alike) {
        dir.write(name, "kept");
    }
    // "dir123" has the right six characters, so this entry stays only because it is a folder.
    fs::create_directory(dir.path() / "Pastoro.fil.saving-dir123");

    ASSERT_TRUE(SettingsFile(dir.path()).SaveSettings(SettingsList(31, "changed")));
    EXPECT_EQ(dir.read("Pastoro.fil"), mainSection(SettingsList(31, "changed")));
    // Had the save opened either link for writing, or followed it in any other way, this text
    // would have changed.
    EXPECT_EQ(elsewhere.read("mine"), "the user's own file\n");
    std::set<std::string> left = alike;
    left.insert({"Pastoro.fil", "Pastoro.fil.saving-dir123"});
    EXPECT_EQ(namesIn(dir.path()), left);
    for (const std::string& name : alike) {
        EXPECT_EQ(dir.read(name), "kept") << name;
    }
}

// A settings file that is a link stays one: the file it leads to gets the settings and keeps its
// permissions, and no temporary file is left on either side.
TEST(SettingsFile, ALinkedSettingsFileStaysALinkAndItsTargetGetsTheSettings) {
    enum class Link { Absolute, Relative, Chain };
    for (const Link kind : {Link::Absolute, Link::Relative, Link::Chain}) {
        SCOPED_TRACE(int(kind));
        TempFolder dir;
        TempFolder store;
        store.write("mine.fil", mainSection(numbered(31)) + ".other\r\nkept\r\n");
        // Group read makes the mode 0640, so the check after the save also notices a target that
        // was replaced by a file with owner-only permissions.
        fs::permissions(store.path() / "mine.fil",
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        const fs::path link = dir.path() / "Pastoro.fil";
        std::set<std::string> namesHere = {"Pastoro.fil"};
        if (kind == Link::Absolute) {
            fs::create_symlink(store.path() / "mine.fil", link);
        } else if (kind == Link::Relative) {
            // A relative link is resolved from the folder it lies in, and both scratch folders are
            // siblings under /tmp, so "../<store>/mine.fil" leads to the target.
            fs::create_symlink(fs::path("..") / store.path().filename() / "mine.fil", link);
        } else {
            fs::create_symlink(store.path() / "mine.fil", dir.path() / "hop");
            // The settings file leads to "hop" and that leads to the target. Both links must
            // survive, so "hop" joins the names expected in this folder.
            fs::create_symlink("hop", link);
            namesHere.insert("hop");
        }
        // The text is taken before the save, so that a link rewritten to another path with the
        // same target, such as a relative one made absolute, would be noticed.
        const fs::path linkText = fs::read_symlink(link);

        const SettingsFile file(dir.path());
        SettingsList settings;
        ASSERT_EQ(file.LoadSettings(settings), SettingsFile::LoadResult::Loaded);
        EXPECT_EQ(settings, numbered(31));
        settings[16] = "1";
        ASSERT_TRUE(file.SaveSettings(settings));

        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), linkText);
        EXPECT_EQ(store.read("mine.fil"), mainSection(settings) + ".other\r\nkept\r\n");
        EXPECT_EQ(fs::status(store.path() / "mine.fil").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(namesIn(store.path()), std::set<std::string>{"mine.fil"});
        EXPECT_EQ(namesIn(dir.path()), namesHere);
    }
}

// A link that leads nowhere is neither read nor created through; a save that fails in the
// target's folder leaves the target and the link as they were.
TEST(SettingsFile, ADanglingLinkOrAFailingTargetFolderKeepsEverything) {
    TempFolder dir;
    const fs::path link = dir.path() / "Pastoro.fil";
    // The folder "gone" does not exist either. The load must give Unavailable and not Created,
    // although following the link finds no file.
    fs::create_symlink(dir.path() / "gone" / "mine.fil", link);
    const SettingsFile file(dir.path());
    SettingsList settings;
    EXPECT_EQ(file.LoadSettings(settings), SettingsFile::LoadResult::Unavailable);
    EXPECT_FALSE(file.SaveSettings(SettingsList(31, "changed")));
    EXPECT_EQ(fs::read_symlink(link), dir.path() / "gone" / "mine.fil");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"Pastoro.fil"});

    TempFolder store;
    store.write("mine.fil", mainSection(numbered(31)));
    fs::remove(link);
    fs::create_symlink(store.path() / "mine.fil", link);
    {
        const FileSizeLimit limit(64);
        EXPECT_FALSE(file.SaveSettings(SettingsList(31, "changed")));
    }
    if (::geteuid() != 0) {  // root writes through permissions
        // The folder can still be listed and its file read, so the checks below work without
        // restoring the permissions first.
        fs::permissions(store.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(file.SaveSettings(SettingsList(31, "changed")));
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(store.read("mine.fil"), mainSection(numbered(31)));
    EXPECT_EQ(namesIn(store.path()), std::set<std::string>{"mine.fil"});
}

// Leaves a socket entry at the path: bind creates it, and it remains after the descriptor is
// closed. It returns nothing because ASSERT_EQ can only be used in a function returning void.
void makeSocket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure was zeroed and one byte is held back, so the name always ends in NUL. A longer
    // path would be cut, but the 40 characters of a scratch path fit.
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// Anything but a regular file, behind a link too, is refused without being read (opening a FIFO
// waits for a writer for ever, so this test finishing shows it was not opened; /dev/zero never
// ends) and a save writes nothing through it.
TEST(SettingsFile, ASettingsFileThatIsNoRegularFileIsRefusedUnreadAndLeftAlone) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> make;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a link to a FIFO",
         [](const fs::path& file) {
             ASSERT_EQ(::mkfifo((file.parent_path() / "pipe").c_str(), 0644), 0);
             fs::create_symlink("pipe", file);
         }},
        {"a link to /dev/zero",
         [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a link to /dev/urandom",
         [](const fs::path& file) { fs::create_symlink("/dev/urandom", file); }},
        {"a directory", [](const fs::path& file) { fs::create_directory(file); }},
        {"a link to a directory",
         [](const fs::path& file) { fs::create_symlink(file.parent_path(), file); }},
        {"a link to itself", [](const fs::path& file) { fs::create_symlink(file, file); }},
        {"a socket", makeSocket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const fs::path path = dir.path() / "Pastoro.fil";
        c.make(path);
        // symlink_status looks at the entry itself. Following it would report the target's type,
        // and would fail for the link to itself.
        const fs::file_type type = fs::symlink_status(path).type();
        // The names are taken after the entry was made, so a helper such as "pipe" is counted and
        // any difference later comes from the load or the save.
        const std::set<std::string> names = namesIn(dir.path());

        const SettingsFile file(dir.path());
        SettingsList settings;
        EXPECT_EQ(file.LoadSettings(settings), SettingsFile::LoadResult::Unavailable);
        // Even a refused load leaves 31 empty elements, so callers can index the list without
        // checking the result first.
        EXPECT_EQ(settings, SettingsList(31));
        EXPECT_FALSE(file.SaveSettings(SettingsList(31, "changed")));
        EXPECT_EQ(fs::symlink_status(path).type(), type);
        EXPECT_EQ(namesIn(dir.path()), names);
    }
}

TEST(SettingsFile, AFileBeyondTheSizeLimitIsRefusedAndLeftAlone) {
    // The limit is inclusive: a file of exactly kSettingsFileLimit bytes is accepted, and one byte
    // more is refused.
    for (const std::size_t size : {app::kSettingsFileLimit, app::kSettingsFileLimit + 1}) {
        const bool fits = size <= app::kSettingsFileLimit;
        SCOPED_TRACE(size);
        TempFolder dir;
        std::string text = mainSection(numbered(31));
        // The padding follows the 31st element line, so it forms one long line outside the
        // elements and the accepted file still reads as v0 to v30.
        text.resize(size, 'x');
        dir.write("Pastoro.fil", text);
        const SettingsFile file(dir.path());
        SettingsList settings;
        EXPECT_EQ(file.LoadSettings(settings),
                  fits ? SettingsFile::LoadResult::Loaded : SettingsFile::LoadResult::Unavailable);
        EXPECT_EQ(settings, fits ? numbered(31) : SettingsList(31));
        EXPECT_EQ(bool(file.SaveSettings(SettingsList(31, "changed"))), fits);
        if (!fits) {
            EXPECT_TRUE(dir.read("Pastoro.fil") == text);
        }
    }
}

// A save or load that fails says why in plain words, whatever the step that failed.
TEST(SettingsFile, AFailedSaveOrLoadSaysWhy) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder that is gone", [](const fs::path& folder) { fs::remove(folder); },
         "folder missing"},
        {"a FIFO",
         [](const fs::path& folder) {
             ASSERT_EQ(::mkfifo((folder / "Pastoro.fil").c_str(), 0644), 0);
         },
         "not a regular file"},
        {"a link that leads nowhere",
         [](const fs::path& folder) {
             fs::create_symlink(folder / "gone", folder / "Pastoro.fil");
         },
         "a link"},
        {"a link to itself",
         [](const fs::path& folder) { fs::create_symlink("Pastoro.fil", folder / "Pastoro.fil"); },
         "a link"},
        {"a file beyond the size limit",
         [](const fs::path& folder) {
             std::ofstream(folder / "Pastoro.fil", std::ios::binary)
                 << std::string(app::kSettingsFileLimit + 1, 'x');
         },
         "file too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        c.make(dir.path());
        const SettingsFile file(dir.path());
        SettingsList settings;
        std::error_code why;
        EXPECT_EQ(file.LoadSettings(settings, &why), SettingsFile::LoadResult::Unavailable);
        EXPECT_EQ(app::reasonText(why), c.reason);
        const app::FileResult saved = file.SaveSettings(SettingsList(31, "changed"));
        EXPECT_FALSE(saved);
        EXPECT_EQ(app::reasonText(saved.error()), c.reason);
    }
    {
        // The write itself fails half-way.
        TempFolder dir;
        dir.write("Pastoro.fil", mainSection(numbered(31)));
        // This has to come after dir.write, because the 152 bytes of the starting file would
        // themselves exceed the limit. The save needs 100 bytes, 7 for the header and 3 for each
        // "x" line, and fails with EFBIG, which reads the same as a file beyond the size limit.
        const FileSizeLimit limit(64);
        const app::FileResult saved = SettingsFile(dir.path()).SaveSettings(SettingsList(31, "x"));
        EXPECT_EQ(app::reasonText(saved.error()), "file too large");
    }
    if (::geteuid() != 0) {  // root writes through permissions
        TempFolder dir;
        // The folder is empty, so the load tries to create the settings file, and that is the step
        // which is denied.
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        std::error_code why;
        SettingsList settings;
        EXPECT_EQ(SettingsFile(dir.path()).LoadSettings(settings, &why),
                  SettingsFile::LoadResult::Unavailable);
        EXPECT_EQ(app::reasonText(why), "permission denied");
    }
    // Errors without plain words of their own keep the system's, lower-cased.
    EXPECT_EQ(app::reasonText(std::error_code(EIO, std::system_category())), "input/output error");
    // An error code of zero means success and gives no text at all.
    EXPECT_EQ(app::reasonText(std::error_code()), "");
}

TEST(SettingsFile, UnusableFolderGivesEmptySettingsWithoutLooping) {
    // The folders above it are missing too, so the file can be neither read nor created, and the
    // load has to return with 31 empty elements.
    const SettingsFile file(fs::path("/nonexistent/pastoro/folder"));
    SettingsList settings;
    EXPECT_EQ(file.LoadSettings(settings), SettingsFile::LoadResult::Unavailable);
    EXPECT_EQ(settings, SettingsList(31));
}

TEST(SettingsFile, OptionCountsOnlyWhenExactlyOne) {
    SettingsList settings(31);
    // The text is compared whole, not as a number or a prefix: "1 ", " 1" and "11" all contain a
    // 1, yet count as off.
    for (const char* value : {"0", "", "x", "1 ", " 1", "11"}) {
        settings[16] = value;
        EXPECT_FALSE(app::isSet(settings, 16)) << '"' << value << '"';
    }
    settings[16] = "1";
    EXPECT_TRUE(app::isSet(settings, 16));
}

}  // namespace
