#include "help/HelpFile.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/SafeFile.h"
#include "app/SharedValues.h"
#include "help/CodePage.h"

namespace help {

namespace {

constexpr qint64 kChunk = 64 * 1024;

QString withoutTrailingBlanks(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) {
        --end;
    }
    text.truncate(end);
    return text;
}

QByteArray crlfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += app::CRLF;
    }
    return bytes;
}

/// The lines in Windows-1252, each ended by CR LF; nullopt when one does not fit the code page.
std::optional<QByteArray> crlfLines1252(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        const std::optional<QByteArray> encoded = toWindows1252(line);
        if (!encoded) {
            return std::nullopt;
        }
        bytes += *encoded;
        bytes += app::CRLF;
    }
    return bytes;
}

/// The code pages a help text's lines are written in.
struct LineCodes {
    bool windows1252 = false;  ///< a line that is no valid UTF-8
    bool utf8 = false;         ///< a line of valid UTF-8 beyond ASCII
};

LineCodes scanLineCodes(QIODevice& text) {
    LineCodes codes;
    LineReader reader(text);
    QByteArray line;
    while (reader.next(line) && !(codes.windows1252 && codes.utf8)) {
        if (!QByteArrayView(line).isValidUtf8()) {
            codes.windows1252 = true;
        } else if (std::any_of(line.cbegin(), line.cend(), [](char c) { return c & 0x80; })) {
            codes.utf8 = true;
        }
    }
    return codes;
}

}  // namespace

LineReader::LineReader(QIODevice& device, qint64 byteLimit) : device_(device), left_(byteLimit) {}

bool LineReader::readMore(qint64 want) {
    if (left_ == 0) {
        return false;
    }
    if (left_ > 0) {
        want = std::min(want, left_);
    }
    // Reads into the chunk's own storage: a device of short reads costs no allocation each.
    const qsizetype had = chunk_.size();
    chunk_.resize(had + qsizetype(want));
    const qint64 got = device_.read(chunk_.data() + had, want);
    chunk_.resize(had + qsizetype(std::max<qint64>(got, 0)));
    if (got <= 0) {
        return false;
    }
    if (left_ > 0) {
        left_ -= got;
    }
    return true;
}

bool LineReader::fill() {
    chunk_.resize(0);
    pos_ = 0;
    if (!readMore(kChunk)) {
        return false;  // end of the text, or a read error: both end the scan
    }
    if (atStart_) {
        atStart_ = false;
        // A device that hands out short reads (a pipe) may split the mark: gather it whole.
        const QByteArrayView mark("\xEF\xBB\xBF");
        while (chunk_.size() < mark.size() && mark.startsWith(chunk_) &&
               readMore(mark.size() - chunk_.size())) {
        }
        if (chunk_.startsWith(mark)) {
            pos_ = mark.size();
        }
    }
    return true;
}

bool LineReader::next(QByteArray& line) {
    line.clear();
    bool any = false;
    for (;;) {
        if (pos_ >= chunk_.size() && !fill()) {
            break;
        }
        if (pos_ >= chunk_.size()) {
            continue;  // a chunk holding only the byte order mark
        }
        any = true;
        const qsizetype end = chunk_.indexOf('\n', pos_);
        if (end < 0) {
            line.append(chunk_.constData() + pos_, chunk_.size() - pos_);
            pos_ = chunk_.size();
            continue;
        }
        line.append(chunk_.constData() + pos_, end - pos_);
        pos_ = end + 1;
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        return true;
    }
    if (any && line.endsWith('\r')) {
        line.chop(1);
    }
    return any;  // a last line without a line end
}

QString decodeLine(const QByteArray& line) {
    if (QByteArrayView(line).isValidUtf8()) {
        // QString::fromUtf8 would drop a byte order mark at the start of the line.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                        QStringConverter::Flag::Stateless);
        return utf8(line);
    }
    return fromWindows1252(line);
}

bool isBlankTitle(const QString& title) {
    return withoutTrailingBlanks(title).isEmpty();
}

bool titleMatches(const QString& requested, const QString& stored) {
    const QString key = withoutTrailingBlanks(QLatin1Char('.') + requested).toUpper();
    const QString line = withoutTrailingBlanks(QLatin1Char('.') + stored).toUpper();
    return key == line;
}

QStringList scanTitles(QIODevice& text) {
    QStringList titles;
    LineReader reader(text);
    QByteArray line;
    while (reader.next(line)) {
        if (isTitleLine(line)) {
            titles.push_back(decodeLine(line.sliced(1)));
        }
    }
    return titles;
}

std::optional<Topic> scanTopic(QIODevice& text, const QString& title) {
    LineReader reader(text);
    QByteArray line;
    while (reader.next(line)) {
        if (isTitleLine(line) && titleMatches(title, decodeLine(line.sliced(1)))) {
            Topic topic{decodeLine(line.sliced(1)), {}};
            while (reader.next(line) && !isTitleLine(line)) {
                topic.lines.push_back(decodeLine(line));
            }
            return topic;
        }
    }
    return std::nullopt;
}

QStringList sortedTitles(QStringList titles) {
    std::stable_sort(titles.begin(), titles.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return titles;
}

QString helpFilePath(const QString& programDir) {
    return QDir(programDir).filePath(app::shortName + QStringLiteral(".hel"));
}

HelpFile::HelpFile(const QString& programDir) : path_(helpFilePath(programDir)) {}

HelpFile::OpenResult HelpFile::open() const {
    const QFileInfo info(path_);
    if (info.exists() || info.isSymLink()) {
        QFile file(path_);
        return info.isFile() && file.open(QIODevice::ReadOnly) ? OpenResult::Opened
                                                               : OpenResult::Unreadable;
    }
    // Only a file that is not there at all is created: one that exists but cannot be read
    // is never emptied.
    QFile file(path_);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ? OpenResult::Created
                                                                : OpenResult::CannotCreate;
}

QStringList HelpFile::titles() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return scanTitles(file);
}

std::optional<Topic> HelpFile::topic(const QString& title) const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return scanTopic(file, title);
}

bool HelpFile::canAppend() const {
    QFile file(path_);
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool HelpFile::append(const QByteArray& bytes) const {
    QByteArray out;
    {
        QFile probe(path_);
        char last = 0;
        if (probe.open(QIODevice::ReadOnly) && probe.size() > 0 && probe.seek(probe.size() - 1) &&
            probe.getChar(&last) && last != '\n') {
            // A last line that stops after its CR only lacks the LF: adding a whole CR LF
            // would leave the CR in that line.
            out = last == '\r' ? QByteArray("\n") : QByteArray(app::CRLF);
        }
    }
    out += bytes;
    // Unbuffered: a buffered file would write what a failed flush left over once more when it
    // closes, after the cut below, and leave a piece of the topic behind.
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return false;
    }
    const qint64 oldSize = file.size();
    const bool written = file.write(out) == out.size();
    if (!written) {
        file.resize(oldSize);
    }
    return written;
}

HelpFile::AppendResult HelpFile::appendTopic(const QString& title, const QString& body) const {
    if (isBlankTitle(title)) {
        return AppendResult::NoTitle;
    }
    QString oneLineTitle = title;
    oneLineTitle.replace(QLatin1Char('\r'), QLatin1Char(' '));
    oneLineTitle.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines{QLatin1Char('.') + oneLineTitle};
    lines += text.split(QLatin1Char('\n'));

    // The file keeps one code page: a file of old Windows lines takes the topic in theirs;
    // one where that cannot hold the topic, or that already mixes both, becomes UTF-8 whole.
    LineCodes codes;
    if (QFile file(path_); file.open(QIODevice::ReadOnly)) {
        codes = scanLineCodes(file);
    }
    if (!codes.windows1252) {
        return append(crlfLines(lines)) ? AppendResult::Appended : AppendResult::CannotAppend;
    }
    if (!codes.utf8) {
        if (const std::optional<QByteArray> old = crlfLines1252(lines)) {
            return append(*old) ? AppendResult::Appended : AppendResult::CannotAppend;
        }
    }
    return rewriteInUtf8(lines) ? AppendResult::AppendedInUtf8 : AppendResult::CannotAppend;
}

bool HelpFile::rewriteInUtf8(const QStringList& added) const {
    // The file itself, where the help file is a link to it.
    const QFileInfo info(path_);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : path_;
    QFile file(target);
    if (target.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QStringList lines;
    LineReader reader(file);
    QByteArray line;
    while (reader.next(line)) {
        lines.push_back(decodeLine(line));
    }
    if (file.error() != QFileDevice::NoError) {
        return false;
    }
    lines += added;
    // Written beside the file and renamed over it: a failed write leaves the old file whole.
    const std::filesystem::path where(QFile::encodeName(target).toStdString());
    std::error_code error;
    const std::filesystem::perms perms = std::filesystem::status(where, error).permissions();
    if (error) {
        return false;
    }
    QByteArray bytes = crlfLines(lines);
    if (!lines.isEmpty() && lines.front().startsWith(QChar(0xFEFF))) {
        // The reader skips one byte order mark at the start: the line keeps its own behind it.
        bytes.prepend("\xEF\xBB\xBF");
    }
    return bool(
        app::replaceFile(where, bytes.toStdString(), mode_t(perms & std::filesystem::perms::mask)));
}

HelpFile::ImportResult HelpFile::importFrom(const QString& sourcePath) const {
    if (!canAppend()) {
        return ImportResult::CannotAppend;
    }
    // Only regular files: a device or a pipe could be read forever.
    const QFileInfo info(sourcePath);
    QFile source(sourcePath);
    if (!info.isFile() || !source.open(QIODevice::ReadOnly)) {
        return ImportResult::CannotRead;
    }
    QByteArray bytes;
    LineReader reader(source, source.size());
    QByteArray line;
    while (reader.next(line)) {
        bytes += line;
        bytes += app::CRLF;
    }
    if (source.error() != QFileDevice::NoError) {
        return ImportResult::CannotRead;
    }
    return append(bytes) ? ImportResult::Imported : ImportResult::CannotAppend;
}

bool ensureShippedHelp(const QString& programDir, const QString& shippedPath) {
    const QString target = helpFilePath(programDir);
    if (QFileInfo::exists(target)) {
        return true;
    }
    if (shippedPath.isEmpty() || !QFileInfo(shippedPath).isFile()) {
        return false;
    }
    // QFile::copy never replaces an existing file and writes through a temporary file.
    if (!QFile::copy(shippedPath, target)) {
        return QFileInfo::exists(target);
    }
    // An installed copy is read-only; the user's copy must take new topics.
    QFile::setPermissions(
        target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return true;
}

QStringList shippedHelpCandidates(const QString& executableDir) {
    const QString name = app::shortName + QStringLiteral(".hel");
    const QDir exe(executableDir);
    QStringList candidates{
        exe.filePath(name),
        QDir::cleanPath(exe.filePath(QStringLiteral("../share/pastoro/") + name))};
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString path = QDir(data).filePath(QStringLiteral("pastoro/") + name);
        if (!candidates.contains(path)) {
            candidates.push_back(path);
        }
    }
    return candidates;
}

}  // namespace help
