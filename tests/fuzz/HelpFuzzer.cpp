// Any bytes as a help text: the line reader gives the text's lines whatever size its reads
// come in, every listed title leads to a topic, lines decode without losing a byte, and
// appending a topic keeps every byte and title that was there.
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "help/HelpFile.h"
#include "support/TrickleDevice.h"

#include "FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

using fake::TrickleDevice;

/// The lines of a text as the help file defines them.
QList<QByteArray> expectedLines(QByteArray text) {
    if (text.startsWith("\xEF\xBB\xBF")) {
        text.remove(0, 3);
    }
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.pop_back();  // the line end of the last line opens no new line
    }
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    return lines;
}

QList<QByteArray> readLines(QIODevice& device) {
    help::LineReader reader(device);
    QList<QByteArray> lines;
    QByteArray line;
    while (reader.next(line)) {
        lines.push_back(line);
    }
    return lines;
}

QString folder() {
    return QString::fromStdString(fuzzsupport::scratchFolder().string());
}

/// A line that is not UTF-8 reads one character a byte, each byte outside 0x80..0x9F as
/// itself (Windows-1252 differs from Latin-1 only there).
bool readAsWindows1252(const QByteArray& line, const QString& text) {
    if (text.size() != line.size()) {
        return false;
    }
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if ((byte < 0x80 || byte > 0x9F) && text[i].unicode() != byte) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> expected = expectedLines(bytes);

    QBuffer whole;
    whole.setData(bytes);
    whole.open(QIODevice::ReadOnly);
    require(readLines(whole) == expected);
    const qint64 step = size > 0 ? 1 + data[0] % 7 : 1;
    TrickleDevice trickle(bytes, step);
    require(readLines(trickle) == expected);

    for (const QByteArray& line : expected) {
        const QString text = help::decodeLine(line);
        require(text.toUtf8() == line || readAsWindows1252(line, text));
    }

    whole.seek(0);
    const QStringList titles = help::scanTitles(whole);
    for (qsizetype i = 0; i < titles.size() && i < 16; ++i) {
        whole.seek(0);
        const std::optional<help::Topic> topic = help::scanTopic(whole, titles[i]);
        require(topic.has_value());
        require(help::titleMatches(titles[i], topic->title));
        for (const QString& line : topic->lines) {
            require(!line.startsWith(QLatin1Char('.')));
        }
    }

    // Appending keeps every title and adds the new topic after them. The file keeps its
    // bytes, or, where it has to change code page to take the topic, becomes UTF-8 whole.
    const help::HelpFile file(folder());
    {
        QFile out(file.path());
        require(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(out.write(bytes) == bytes.size());
    }
    const QString title = QStringLiteral("Fuzzed topic");
    const QString body = QString::fromLatin1(bytes.left(64));
    const help::HelpFile::AppendResult result = file.appendTopic(title, body);
    require(result == help::HelpFile::AppendResult::Appended ||
            result == help::HelpFile::AppendResult::AppendedInUtf8);
    QFile in(file.path());
    require(in.open(QIODevice::ReadOnly));
    const QByteArray written = in.readAll();
    require(result == help::HelpFile::AppendResult::Appended
                ? written.startsWith(bytes)
                : QByteArrayView(written).isValidUtf8());
    const QStringList after = file.titles();
    require(after.size() > titles.size());
    require(after.mid(0, titles.size()) == titles);
    require(after.contains(title));
    return 0;
}
