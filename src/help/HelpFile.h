#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

namespace help {

/// One topic of the help file.
struct Topic {
    QString title;      ///< the title as stored (the title line without its ".")
    QStringList lines;  ///< the body lines in file order, as stored
};

/// Reads a help text line by line from its current position. Lines end with LF or CR LF; a
/// last line without a line end still counts; a UTF-8 byte order mark at the very start of
/// the text is skipped. Any bytes are accepted: NUL bytes, lone CRs and invalid UTF-8 stay in
/// the line, and line length is bounded only by memory.
class LineReader {
public:
    explicit LineReader(QIODevice& device, qint64 byteLimit = -1);

    /// The next line without its line end; false at the end of the text or on a read error.
    bool next(QByteArray& line);

private:
    bool fill();
    /// Appends up to want bytes (within the byte limit) to the chunk; false when none came.
    bool readMore(qint64 want);

    QIODevice& device_;
    qint64 left_;  ///< bytes still allowed to be read, -1 for no limit
    QByteArray chunk_;
    qsizetype pos_ = 0;
    bool atStart_ = true;
};

/// A line's text: UTF-8 when it is valid UTF-8, else Windows-1252, the code page old help
/// files were written in; every byte still shows as one character. Each line is decoded on
/// its own, so a file that mixes both (an older version wrote such files) still reads.
QString decodeLine(const QByteArray& line);

/// True for a title line: its first character is ".".
inline bool isTitleLine(const QByteArray& line) {
    return !line.isEmpty() && line.front() == '.';
}

/// True when a title is empty once its trailing blanks are removed.
bool isBlankTitle(const QString& title);

/// True when a requested title names the stored title: "." + request and the title line are
/// compared in upper case, both without trailing blanks; leading blanks count.
bool titleMatches(const QString& requested, const QString& stored);

/// The titles of all topics of the text, from its current position to the end, in file order.
QStringList scanTitles(QIODevice& text);

/// The first topic (in file order, from the current position) whose title matches.
std::optional<Topic> scanTopic(QIODevice& text, const QString& title);

/// The titles in the order of the topic list: alphabetical without regard to letter case;
/// titles that differ only in case keep their file order.
QStringList sortedTitles(QStringList titles);

/// The path of the help file in a program directory: DIR/Pastoro.hel.
QString helpFilePath(const QString& programDir);

/// The help file of a program directory. Every operation is one sequential scan or one append,
/// opened and closed within the call, so an edit made by another program is seen at once.
/// Nothing here shortens the file or loses a line: the user's lines are only ever added to,
/// and rewritten (in UTF-8, through a new file) only to keep the file in one code page.
class HelpFile {
public:
    enum class OpenResult {
        Opened,        ///< the file exists and is readable
        Created,       ///< it was missing and has been created empty
        Unreadable,    ///< it exists but cannot be read; it was left untouched
        CannotCreate,  ///< it was missing and could not be created
    };
    enum class AppendResult {
        Appended,
        AppendedInUtf8,  ///< the whole file was rewritten in UTF-8 to take the topic
        NoTitle,
        CannotAppend,
    };
    enum class ImportResult { Imported, CannotAppend, CannotRead };

    explicit HelpFile(const QString& programDir);

    QString path() const { return path_; }

    /// Checks the file at viewer start; creates it empty only when it does not exist at all.
    OpenResult open() const;

    /// The titles of all topics in file order (an unreadable file has none).
    QStringList titles() const;

    /// The first topic whose title matches.
    std::optional<Topic> topic(const QString& title) const;

    /// True when the file can be opened for appending (it is created when missing).
    bool canAppend() const;

    /// Appends "." + title and the body's lines, each ended by CR LF, so that the file stays
    /// in one code page: in Windows-1252 when the file has lines in it and the topic fits it,
    /// else in UTF-8. A file of Windows-1252 lines that cannot take the topic, or one that
    /// mixes both, is rewritten in UTF-8 whole (AppendedInUtf8), each line read as the viewer
    /// shows it. A title that is empty without its trailing blanks is refused. Line breaks
    /// inside the title become blanks so the title stays one line; the body keeps its own (an
    /// empty body is one empty line).
    AppendResult appendTopic(const QString& title, const QString& body) const;

    /// Appends every line of a regular file unchanged (its bytes as they are, without a leading
    /// byte order mark), each ended by CR LF. At most the file's size at the start is copied,
    /// so importing the help file into itself copies it once.
    ImportResult importFrom(const QString& sourcePath) const;

private:
    /// Appends bytes, first ending an unterminated last line so the new lines start on a line
    /// of their own. A failed write is undone by cutting the file back to its old length.
    bool append(const QByteArray& bytes) const;
    /// Replaces the file with its own lines and the added ones, all in UTF-8.
    bool rewriteInUtf8(const QStringList& added) const;

    QString path_;
};

/// Copies the shipped help file into the program directory when that has no Pastoro.hel yet;
/// an existing help file is never replaced. Returns true when the directory has a help file
/// afterwards.
bool ensureShippedHelp(const QString& programDir, const QString& shippedPath);

/// Where a shipped help file may be, for an executable in executableDir: beside it, then in
/// the installed share folder (../share/pastoro) and the system's data folders.
QStringList shippedHelpCandidates(const QString& executableDir);

}  // namespace help
