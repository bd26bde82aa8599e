// Reads a kept history the way Pastoro does and tells what it found, for end-to-end tests and
// figures; or writes a large one to start from.
//   pastoro_history_check DIR
//     prints "intact count=C", "damaged count=C", "newer", "unreadable" or "none",
//     then for each buffer read one line "N LENGTH FIRSTLINE" (the length in characters; the
//     first line at most 60 characters, control characters as '?'). Exits 0 when intact,
//     1 when damaged, 3 for newer, 4 for none or unreadable, 2 on bad use.
//   pastoro_history_check --make DIR BUFFERS CHARACTERS MARK
//     writes DIR/Pastoro.his: BUFFERS buffers (the rest empty), each "MARK N" and a line end
//     followed by filler up to CHARACTERS characters, the count 5.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "clip/HistoryFile.h"

namespace {

using clip::HistoryFile;

int usage() {
    std::fputs(
        "usage: pastoro_history_check DIR\n"
        "       pastoro_history_check --make DIR BUFFERS CHARACTERS MARK\n",
        stderr);
    return 2;
}

QString firstLine(const QString& text) {
    QString line = text.section(QLatin1Char('\n'), 0, 0).left(60);
    for (QChar& c : line) {
        if (c.unicode() < 0x20) {
            c = QLatin1Char('?');
        }
    }
    return line;
}

int make(const char* dir, int buffers, long characters, const char* mark) {
    clip::HistoryContents contents;
    contents.clipCount = 5;
    for (int n = 0; n < buffers && n < clip::kBufferCount; ++n) {
        QString text = QStringLiteral("%1 %2\n").arg(QString::fromUtf8(mark)).arg(n);
        text += QString(qsizetype(std::max(0L, characters - long(text.size()))), QLatin1Char('x'));
        contents.buffers[std::size_t(n)] = text.toUtf8();
    }
    return HistoryFile(dir).save(contents) ? 0 : 1;
}

int check(const char* dir) {
    const HistoryFile::Loaded loaded = HistoryFile(dir).load();
    const int count = loaded.contents.clipCount;
    switch (loaded.found) {
        case HistoryFile::Found::None:
            std::puts("none");
            return 4;
        case HistoryFile::Found::Unreadable:
            std::puts("unreadable");
            return 4;
        case HistoryFile::Found::Newer:
            std::puts("newer");
            return 3;
        case HistoryFile::Found::Intact:
            std::printf("intact count=%d\n", count);
            break;
        case HistoryFile::Found::Damaged:
            std::printf("damaged count=%d\n", count);
            break;
    }
    for (int n = 0; n < clip::kBufferCount; ++n) {
        const QString text = QString::fromUtf8(loaded.contents.buffers[std::size_t(n)]);
        std::printf("%d %lld %s\n", n, static_cast<long long>(text.size()),
                    firstLine(text).toUtf8().constData());
    }
    return loaded.found == HistoryFile::Found::Intact ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        return check(argv[1]);
    }
    if (argc == 6 && std::string(argv[1]) == "--make") {
        return make(argv[2], std::atoi(argv[3]), std::atol(argv[4]), argv[5]);
    }
    return usage();
}
