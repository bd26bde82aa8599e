/*
 * Tests reading, extending, importing and creating a help file, whose topics each start with a
 * title line marked by a leading dot. Most tests write chosen bytes into a temporary directory,
 * act through HelpFile, then compare both the raw bytes on disk and the topics read back. The two
 * views complement each other: bytes show that old content was kept, topics show that it still
 * reads the same. The last tests cover the help text that ships with the program and how it
 * reaches a program directory.
 */
#include "help/HelpFile.h"

#include <gmock/gmock.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "support/QtPrint.h"
#include "support/TempDir.h"
#include "support/TrickleDevice.h"

#include "HelpFixtures.h"

using help::HelpFile;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A program directory holding a help file with the given bytes.
struct HelpDir {
    explicit HelpDir(const QByteArray& bytes) { dir.write(QStringLiteral("Pastoro.hel"), bytes); }
    // Reads the file from disk at each call, so a test sees what an append or import really wrote.
    QByteArray bytes() const { return dir.read(QStringLiteral("Pastoro.hel")); }
    // Makes a new HelpFile at each call, so a later check cannot lean on state kept in the object
    // that did the writing.
    HelpFile file() const { return HelpFile(dir.path()); }
    fake::TempDir dir;
};

using fake::TrickleDevice;

QStringList titlesOf(const QByteArray& bytes) {
    QBuffer buffer;
    // The data has to be set before open(), because QBuffer ignores setData() while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return help::scanTitles(buffer);
}

}  // namespace

TEST(HelpFileScan, ListsEveryTitleInFileOrderAndSortsThemWithoutRegardToCase) {
    const HelpDir help(fixture("sample.hel"));
    const QStringList titles = help.file().titles();
    // The scan keeps both "Printing" titles; duplicates are not merged.
    EXPECT_THAT(titles, ElementsAre("Printing", "saving Buffers", "Printing", "Notes",
                                    "not a body line", "Last"));
    // A plain comparison by character code would put all capitals first and so place "Notes" ahead
    // of "not a body line".
    EXPECT_THAT(help::sortedTitles(titles), ElementsAre("Last", "not a body line", "Notes",
                                                        "Printing", "Printing", "saving Buffers"));
}

TEST(HelpFileScan, AnEmptyFileHasNoTopics) {
    const HelpDir help("");
    EXPECT_THAT(help.file().titles(), IsEmpty());
    // A topic that is not there comes back as an empty result, not as a topic without lines.
    EXPECT_FALSE(help.file().topic(QStringLiteral("Printing")));
}

TEST(HelpFileScan, FindsTheFirstTopicWhoseTitleMatches) {
    struct Case {
        const char* request;
        bool found;
        QStringList lines;
    };
    // Found and lines are checked apart because a topic may exist without text: "Last" is found
    // and has no lines, while "Missing" is not found at all.
    const Case cases[] = {
        // Case and trailing blanks do not matter; the first of two equal titles wins.
        {"Printing", true, {"The printer icon prints a buffer.", ""}},
        {"printing ", true, {"The printer icon prints a buffer.", ""}},
        {"SAVING BUFFERS   ", true, {"Use the Save button of a row."}},
        // Leading blanks count.
        {" Printing", false, {}},
        // A body line starting with "." is the next topic's title.
        {"Notes", true, {"First note line"}},
        {"not a body line", true, {"The notes ended above."}},
        // A title on the last line has an empty text.
        {"Last", true, {}},
        // Lines before the first title are never shown.
        {"These lines come before the first title.", false, {}},
        {"They belong to no topic.", false, {}},
        {"Missing", false, {}},
    };
    const HelpDir help(fixture("sample.hel"));
    for (const Case& c : cases) {
        const auto topic = help.file().topic(QString::fromLatin1(c.request));
        EXPECT_EQ(bool(topic), c.found) << c.request;
        // EXPECT_EQ does not stop the test, so this guard keeps a failed lookup from being
        // dereferenced and lets the other cases run.
        if (topic) {
            EXPECT_EQ(topic->lines, c.lines) << c.request;
        }
    }
}

TEST(HelpFileScan, ReadsDamagedAndForeignTextsWithoutLosingBytes) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList titles;
    };
    // The NUL case passes its length, 13, because a QByteArray made from a plain literal would
    // stop at the first NUL. The bytes E9 and C3 A9 both have to read as the same accented letter,
    // the first as 8-bit text and the second as UTF-8. A byte order mark is dropped only at the
    // very start; after the dot it stays part of the title. That literal is split because the "A"
    // would otherwise be read as another hex digit of the escape.
    const Case cases[] = {
        {"LF line ends", ".A\nx\n.B\ny", {"A", "B"}},
        {"no line end at all", ".Only", {"Only"}},
        {"NUL bytes",
         QByteArray(".A\0B\r\nbody\0\r\n", 13),
         {QString(QStringLiteral("A")) + QChar(0) + "B"}},
        {"byte order mark", "\xEF\xBB\xBF.Title\r\nbody\r\n", {"Title"}},
        {"8-bit text", ".Caf\xE9\r\n", {QStringLiteral("Caf\u00E9")}},
        {"UTF-8 text", ".Caf\xC3\xA9\r\n", {QStringLiteral("Caf\u00E9")}},
        {"lone CR inside a line", ".A\rB\r\n", {"A\rB"}},
        {"byte order mark inside a title",
         ".\xEF\xBB\xBF"
         "A\r\n",
         {QStringLiteral("\uFEFFA")}},
        {"only line ends", "\r\n\n\r\n", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(titlesOf(c.bytes), c.titles) << c.name;
    }
}

TEST(HelpFileScan, AnOldWindowsFileReadsAsWrittenBesideTopicsAddedSince) {
    const HelpDir help(fixture("windows-1252.hel"));
    const QString title = QStringLiteral("Caf\u00E9 \u201Ctips\u201D");
    EXPECT_THAT(help.file().titles(), ElementsAre(title, "Plain"));
    // Kept for the end of the test, where the same topic is read again after the append.
    const auto old = help.file().topic(title);
    ASSERT_TRUE(old);
    // Windows-1252 leaves the bytes 81, 8D, 8F, 90 and 9D undefined. They are expected as the
    // characters of the same number, so that no byte is lost in reading.
    EXPECT_THAT(
        old->lines,
        ElementsAre(QStringLiteral("Copy \u2013 then paste \u2014 it\u2019s that easy\u2026"),
                    QStringLiteral("A licence costs \u20AC5 \u2122"),
                    QStringLiteral("Undefined: \u0081\u008D\u008F\u0090\u009D end")));

    // A topic typed now is stored in the file's code page and the old lines keep their bytes:
    // both read back.
    const QString typed = QStringLiteral("\u201CNew\u201D \u20AC");
    ASSERT_EQ(help.file().appendTopic(typed, typed), HelpFile::AppendResult::Appended);
    // The curly quotes are the single bytes 93 and 94 and the euro sign is 80, as the file's code
    // page has them. Comparing with the whole fixture in front proves that the old bytes did not
    // change.
    EXPECT_EQ(help.bytes(),
              fixture("windows-1252.hel") + ".\x93New\x94 \x80\r\n\x93New\x94 \x80\r\n");
    const auto added = help.file().topic(typed);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->lines, QStringList{typed});
    EXPECT_EQ(help.file().topic(title)->lines, old->lines);
}

TEST(HelpFileScan, ShortReadsGiveTheSameLinesAndStillSkipTheByteOrderMark) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QList<QByteArray> lines;
    };
    // A mark is three bytes long, so two of them alone are ordinary text and have to come out
    // again. A file of nothing but the mark has no lines, not one empty line.
    const Case cases[] = {
        {"mark", "\xEF\xBB\xBF.Title\r\nbody", {".Title", "body"}},
        {"start of a mark only", "\xEF\xBB.T\r\n", {"\xEF\xBB.T"}},
        {"mark only", "\xEF\xBB\xBF", {}},
    };
    for (const Case& c : cases) {
        // Steps of 1 and 2 cut the three-byte mark across reads, 3 ends exactly behind it, and 64
        // covers each of these inputs at once.
        for (const qint64 step : {1, 2, 3, 64}) {
            TrickleDevice device(c.bytes, step);
            help::LineReader reader(device);
            QList<QByteArray> lines;
            QByteArray line;
            // next() fills the same buffer each time and returns false at the end, so each line is
            // stored before the following call.
            while (reader.next(line)) {
                lines.push_back(line);
            }
            EXPECT_EQ(lines, c.lines) << c.name << ", reads of " << step;
        }
    }
}

TEST(HelpFileScan, ATenMegabyteLineIsOneLine) {
    const QByteArray huge(10 * 1024 * 1024, 'x');
    // The huge text serves as a title and again as a body line, about 20 MB in all. The short
    // topic behind it shows that reading finds its place again after such lines.
    const HelpDir help("." + huge + "\r\n" + huge + "\n.Next\r\nshort\r\n");
    const QStringList titles = help.file().titles();
    // An ASSERT, since front() on an empty list is undefined behaviour.
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles.front().size(), huge.size());
    const auto topic = help.file().topic(QString::fromLatin1(huge));
    ASSERT_TRUE(topic);
    ASSERT_EQ(topic->lines.size(), 1);
    EXPECT_EQ(topic->lines.front().size(), huge.size());
    EXPECT_EQ(help.file().topic(QStringLiteral("next"))->lines, QStringList{"short"});
}

TEST(HelpFileAppend, WritesTitleAndBodyLinesWithCrLf) {
    struct Case {
        const char* title;
        const char* body;
        QByteArray written;
    };
    // The body is cut at its line ends and each piece is written with CR LF. An empty body is thus
    // one empty line, and "one\r\ntwo\n" gives three lines, the last one empty. Blanks around the
    // title are stored as typed, although a lookup ignores those at its end.
    const Case cases[] = {
        {"Empty body", "", ".Empty body\r\n\r\n"},
        {"Two lines", "one\ntwo", ".Two lines\r\none\r\ntwo\r\n"},
        {"Pasted CR LF", "one\r\ntwo\n", ".Pasted CR LF\r\none\r\ntwo\r\n\r\n"},
        {" Kept as typed  ", " x ", ". Kept as typed  \r\n x \r\n"},
    };
    for (const Case& c : cases) {
        const QByteArray before = ".Old\r\nold body\r\n";
        const HelpDir help(before);
        EXPECT_EQ(
            help.file().appendTopic(QString::fromLatin1(c.title), QString::fromLatin1(c.body)),
            HelpFile::AppendResult::Appended);
        EXPECT_EQ(help.bytes(), before + c.written) << c.title;
    }
}

TEST(HelpFileAppend, ANewTopicIsWrittenInTheCodePageTheFileAlreadyUses) {
    struct Case {
        const char* name;
        QByteArray before;
        QString title;
        HelpFile::AppendResult result;
        QByteArray after;
    };
    // The same topic in two encodings: the accented letter is the byte E9 here and the pair C3 A9
    // in the next constant.
    const QByteArray old = ".Caf\xE9\r\nold\r\n";  // Windows-1252
    const QByteArray oldInUtf8 = ".Caf\xC3\xA9\r\nold\r\n";
    // Two characters that Windows-1252 does not have, so they cannot be stored in a file of that
    // code page.
    const QString kanji = QStringLiteral("\u65E5\u672C");
    // Appended means that the old bytes stay and the topic follows in the file's own encoding.
    // AppendedInUtf8 means that the old lines were converted too: E9 becomes C3 A9. A file that
    // mixes both encodings is converted even for a plain ASCII title. The file with two marks
    // keeps both, because with only one left it would be skipped and ".not a title" would turn
    // into a title. Where a single mark stood, the converted file has none.
    const Case cases[] = {
        {"ASCII takes UTF-8", ".Plain\r\n", QStringLiteral("\u00DCber"),
         HelpFile::AppendResult::Appended,
         ".Plain\r\n.\xC3\x9C"
         "ber\r\nx\r\n"},
        {"UTF-8 stays UTF-8", oldInUtf8, QStringLiteral("\u00DCber \u20AC"),
         HelpFile::AppendResult::Appended,
         oldInUtf8 + ".\xC3\x9C"
                     "ber \xE2\x82\xAC\r\nx\r\n"},
        {"Windows-1252 stays so", old, QStringLiteral("\u00DCber \u20AC"),
         HelpFile::AppendResult::Appended,
         old + ".\xDC"
               "ber \x80\r\nx\r\n"},
        {"plain text on Windows-1252", old, QStringLiteral("Plain"),
         HelpFile::AppendResult::Appended, old + ".Plain\r\nx\r\n"},
        {"what Windows-1252 lacks", old, kanji, HelpFile::AppendResult::AppendedInUtf8,
         oldInUtf8 + "." + kanji.toUtf8() + "\r\nx\r\n"},
        {"a mixed file",
         old + ".\xC3\x9C"
               "ber\r\n",
         QStringLiteral("Plain"), HelpFile::AppendResult::AppendedInUtf8,
         oldInUtf8 + ".\xC3\x9C"
                     "ber\r\n.Plain\r\nx\r\n"},
        {"a mixed file that starts with a mark in its first line",
         "\xEF\xBB\xBF\xEF\xBB\xBF.not a title\r\n\xE9\r\n\xC3\xA9\r\n", QStringLiteral("Plain"),
         HelpFile::AppendResult::AppendedInUtf8,
         "\xEF\xBB\xBF\xEF\xBB\xBF.not a title\r\n\xC3\xA9\r\n\xC3\xA9\r\n.Plain\r\nx\r\n"},
        {"a mixed file without a last line end",
         "\xEF\xBB\xBF.\xC3\x9C"
         "ber\r\n.Caf\xE9",
         QStringLiteral("Plain"), HelpFile::AppendResult::AppendedInUtf8,
         ".\xC3\x9C"
         "ber\r\n.Caf\xC3\xA9\r\n.Plain\r\nx\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HelpDir help(c.before);
        const QStringList titles = help.file().titles();
        EXPECT_EQ(help.file().appendTopic(c.title, QStringLiteral("x")), c.result);
        EXPECT_EQ(help.bytes(), c.after);
        // The titles were read before the append, so this also shows that converting the file did
        // not change how the old ones read.
        EXPECT_EQ(help.file().titles(), titles + QStringList{c.title})
            << "every line reads as before";
    }
}

TEST(HelpFileAppend, RefusesABlankTitleAndLeavesTheFileAlone) {
    for (const char* title : {"", " ", "    "}) {
        const HelpDir help(fixture("sample.hel"));
        // The body is not empty, so the blank title alone is the reason for the refusal.
        EXPECT_EQ(help.file().appendTopic(QString::fromLatin1(title), QStringLiteral("body")),
                  HelpFile::AppendResult::NoTitle);
        EXPECT_EQ(help.bytes(), fixture("sample.hel"));
    }
}

TEST(HelpFileAppend, ANewTopicAfterAnyDamageIsFoundAndTheOldBytesStay) {
    QByteArray garbage(64 * 1024, '\0');
    // The fixed seed gives the same 65,536 bytes in each run, so a failure can be repeated.
    QRandomGenerator random(8);
    for (char& byte : garbage) {
        // bounded(256) leaves out its upper limit, so the values run from 0 to 255 and cover each
        // possible byte.
        byte = char(random.bounded(256));
    }
    const QByteArray contents[] = {
        "",      ".Last line without a line end", ".A\nLF only\n",
        garbage, QByteArray("\0\0\0.\r", 5),      ".Ends in a lone CR\r",
    };
    for (const QByteArray& content : contents) {
        const HelpDir help(content);
        const QStringList before = help.file().titles();
        // Even random bytes have to give Appended, not AppendedInUtf8: the damaged content is left
        // as it is and not converted.
        ASSERT_EQ(help.file().appendTopic(QStringLiteral("Brand new"), QStringLiteral("its body")),
                  HelpFile::AppendResult::Appended);
        // Tests only the start of the file, because a line end may come between the old content
        // and the new title.
        EXPECT_TRUE(help.bytes().startsWith(content));
        // Compares just the titles that were there before; the new one follows them.
        EXPECT_EQ(help.file().titles().mid(0, before.size()), before);
        const auto topic = help.file().topic(QStringLiteral("Brand new"));
        ASSERT_TRUE(topic);
        EXPECT_EQ(topic->lines, QStringList{"its body"});
    }
    // The unterminated last line is ended, not joined to the new title.
    const HelpDir help(".Last line without a line end");
    help.file().appendTopic(QStringLiteral("New"), QString());
    // The first CR LF ends the old line. The last one is the single empty line that an empty body
    // gives.
    EXPECT_EQ(help.bytes(), ".Last line without a line end\r\n.New\r\n\r\n");
    // A last line ending in a lone CR gets its LF, so the line keeps its text.
    const HelpDir cr(".Title\r");
    cr.file().appendTopic(QStringLiteral("New"), QString());
    EXPECT_EQ(cr.bytes(), ".Title\r\n.New\r\n\r\n");
}

TEST(HelpFileAppend, ReportsAFileThatCannotBeAppendedTo) {
    fake::TempDir dir;
    // A directory takes the place of the help file. It cannot be opened for writing whatever
    // rights the user has, so the test does not depend on file permissions.
    QDir(dir.path()).mkdir(QStringLiteral("Pastoro.hel"));
    const HelpFile file(dir.path());
    EXPECT_EQ(file.appendTopic(QStringLiteral("T"), QStringLiteral("b")),
              HelpFile::AppendResult::CannotAppend);
    // The import test below reads this same source with success, so the failure here comes from
    // the target. The path is joined at compile time, which needs PASTORO_TEST_DATA to be a string
    // literal.
    EXPECT_EQ(file.importFrom(QStringLiteral(PASTORO_TEST_DATA "/data/plain.txt")),
              HelpFile::ImportResult::CannotAppend);
}

TEST(HelpFileImport, AFileWithoutTitlesJoinsTheLastTopic) {
    const HelpDir help(fixture("sample.hel"));
    ASSERT_EQ(help.file().importFrom(QStringLiteral(PASTORO_TEST_DATA "/data/plain.txt")),
              HelpFile::ImportResult::Imported);
    EXPECT_EQ(help.bytes(),
              fixture("sample.hel") + "imported one\r\nimported two\r\n\r\nimported four\r\n");
    // "Last" is the final title of the fixture and had no text, so the four imported lines, with
    // the empty one among them, become its whole body.
    EXPECT_THAT(help.file().topic(QStringLiteral("Last"))->lines,
                ElementsAre("imported one", "imported two", "", "imported four"));
}

TEST(HelpFileImport, CopiesBytesUnchangedAndTitlesBecomeTopics) {
    const HelpDir help(".Old\r\n");
    fake::TempDir source;
    // A byte order mark, an 8-bit letter, a NUL byte and LF line ends.
    source.write(QStringLiteral("in.txt"),
                 QByteArrayLiteral("\xEF\xBB\xBF.Imported \xE9\0x\nbody\n"));
    ASSERT_EQ(help.file().importFrom(source.file(QStringLiteral("in.txt"))),
              HelpFile::ImportResult::Imported);
    // The byte E9 and the NUL are copied as they are, but the source's byte order mark is dropped
    // and each LF becomes CR LF. A mark left in place would stand before the dot, and the line
    // would no longer be a title. QByteArrayLiteral takes its length from the literal, so the NUL
    // does not cut it short.
    EXPECT_EQ(help.bytes(), QByteArrayLiteral(".Old\r\n.Imported \xE9\0x\r\nbody\r\n"));
    EXPECT_THAT(help.file().titles(),
                ElementsAre("Old", QStringLiteral("Imported \u00E9") + QChar(0) + "x"));
}

TEST(HelpFileImport, TheHelpFileImportedIntoItselfIsCopiedOnce) {
    const HelpDir help(fixture("next.hel"));
    // Source and target are the same file, which grows while it is being read. The copy has to end
    // where the file ended at the start, or it would go on reading its own output.
    ASSERT_EQ(help.file().importFrom(help.file().path()), HelpFile::ImportResult::Imported);
    EXPECT_EQ(help.bytes(), fixture("next.hel") + fixture("next.hel"));
}

TEST(HelpFileImport, ASourceThatIsNoReadableFileImportsNothing) {
    fake::TempDir other;
    // A directory, a missing file, a device that never reaches an end, and an empty name. The
    // device shows that being able to open a source is not enough.
    for (const QString& source : {other.path(), other.file(QStringLiteral("missing.txt")),
                                  QStringLiteral("/dev/zero"), QString()}) {
        // Made anew for each source, so one that did change the file could not spoil the checks
        // that follow.
        const HelpDir help(fixture("next.hel"));
        EXPECT_EQ(help.file().importFrom(source), HelpFile::ImportResult::CannotRead)
            << source.toStdString();
        EXPECT_EQ(help.bytes(), fixture("next.hel"));
    }
}

TEST(HelpFileOpen, CreatesOnlyAMissingFileAndNeverEmptiesAnExistingOne) {
    {
        fake::TempDir dir;
        EXPECT_EQ(HelpFile(dir.path()).open(), HelpFile::OpenResult::Created);
        ASSERT_TRUE(dir.exists(QStringLiteral("Pastoro.hel")));
        EXPECT_TRUE(dir.read(QStringLiteral("Pastoro.hel")).isEmpty());
        // The file made by the first call counts as existing now, even though it is empty.
        EXPECT_EQ(HelpFile(dir.path()).open(), HelpFile::OpenResult::Opened);
    }
    {
        const HelpDir help(fixture("sample.hel"));
        EXPECT_EQ(help.file().open(), HelpFile::OpenResult::Opened);
        EXPECT_EQ(help.bytes(), fixture("sample.hel"));
    }
    {
        fake::TempDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("Pastoro.hel"));
        EXPECT_EQ(HelpFile(dir.path()).open(), HelpFile::OpenResult::Unreadable);
        // The directory has to be still there: open() reports it and does not put a file in its
        // place.
        EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("Pastoro.hel"))).isDir());
    }
    {
        fake::TempDir dir;
        // The folder itself is missing, and open() is expected to report that, not to create the
        // folder.
        EXPECT_EQ(HelpFile(dir.file(QStringLiteral("no such folder"))).open(),
                  HelpFile::OpenResult::CannotCreate);
    }
}

TEST(ShippedHelp, IsCopiedIntoAProgramDirectoryWithoutOneAndNeverOverAnExistingFile) {
    fake::TempDir shipped;
    shipped.write(QStringLiteral("Pastoro.hel"), ".Shipped\r\ntext\r\n");
    const QString shippedPath = shipped.file(QStringLiteral("Pastoro.hel"));
    // Takes away the right to write, as for a file installed read-only. QFile::copy hands
    // permissions on to the copy, so without a further step the new file would be read-only as
    // well.
    QFile::setPermissions(shippedPath, QFileDevice::ReadOwner | QFileDevice::ReadOther);

    fake::TempDir fresh;
    EXPECT_TRUE(help::ensureShippedHelp(fresh.path(), shippedPath));
    EXPECT_EQ(fresh.read(QStringLiteral("Pastoro.hel")), ".Shipped\r\ntext\r\n");
    // The owner has to be able to write to the copy, or no topic could be added to it.
    EXPECT_TRUE(QFile::permissions(fresh.file(QStringLiteral("Pastoro.hel"))) &
                QFileDevice::WriteOwner);

    const HelpDir own(".Mine\r\n");
    // The result is true although nothing is copied: it tells that a help file is present, not
    // that one was written.
    EXPECT_TRUE(help::ensureShippedHelp(own.dir.path(), shippedPath));
    EXPECT_EQ(own.bytes(), ".Mine\r\n");

    fake::TempDir none;
    EXPECT_FALSE(help::ensureShippedHelp(none.path(), none.file(QStringLiteral("missing.hel"))));
    // A failed copy must not leave an empty help file behind, since a later call would take it for
    // an existing one.
    EXPECT_FALSE(none.exists(QStringLiteral("Pastoro.hel")));
}

TEST(ShippedHelp, IsLookedForBesideTheExecutableThenInTheShareFolder) {
    const QStringList candidates = help::shippedHelpCandidates(QStringLiteral("/opt/pastoro/bin"));
    // At least two, so further places may follow; the ASSERT also keeps the at() calls below
    // within range.
    ASSERT_GE(candidates.size(), 2);
    EXPECT_EQ(candidates.at(0), "/opt/pastoro/bin/Pastoro.hel");
    // The share folder is a sibling of the executable's folder: "bin" is replaced by
    // "share/pastoro".
    EXPECT_EQ(candidates.at(1), "/opt/pastoro/share/pastoro/Pastoro.hel");
}

TEST(ShippedHelp, IsCrLfTextWithUniqueTitlesEachWithText) {
    QFile file(QStringLiteral(PASTORO_TEST_DATA "/../../resources/Pastoro.hel"));
    // Opened without the Text flag, which could change line ends while reading and so hide what
    // the next checks look for.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Equal counts mean that each LF has a CR before it.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // readAll() left the position at the end, and the scans read on from the current position. For
    // the same reason the loop goes back to the start before each lookup.
    file.seek(0);
    const QStringList titles = help::scanTitles(file);
    EXPECT_GE(titles.size(), 20);
    for (const QString& title : titles) {
        // A lookup returns the first topic with a matching title, so the text under a second equal
        // title could never be reached.
        EXPECT_EQ(titles.count(title), 1) << title.toStdString();
        file.seek(0);
        const auto topic = help::scanTopic(file, title);
        ASSERT_TRUE(topic);
        // Joining and trimming makes a topic of nothing but blank lines count as one without text.
        EXPECT_FALSE(topic->lines.join(QString()).trimmed().isEmpty()) << title.toStdString();
    }
    // The very first byte has to be the dot, which also rules out a byte order mark.
    EXPECT_TRUE(bytes.startsWith(".")) << "lines before the first title are never shown";
}
