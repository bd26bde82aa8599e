// Any bytes as a kept history: reading never fails or overruns, keeps only whole buffers (the
// ones after the damage stay empty), a cut file reads as the beginning of the whole one, and
// what was read is written and read back unchanged. The same bytes as the texts of a history
// (checksums are hard to guess): written and read back whole, and cut or with one byte changed
// anywhere, read as the beginning of the history.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "clip/HistoryFile.h"
#include "platform/Utf8Text.h"

#include "FuzzSupport.h"

namespace {

namespace format = clip::history_format;
using Status = format::Read::Status;

void checkRead(const format::Read& read) {
    require(read.buffersRead >= 0 && read.buffersRead <= clip::kBufferCount);
    require(read.contents.clipCount >= 0 && read.contents.clipCount < clip::kBufferCount - 1);
    for (int n = read.buffersRead; n < clip::kBufferCount; ++n) {
        require(read.contents.buffers[std::size_t(n)].isEmpty());
    }
    if (read.status == Status::Intact) {
        require(read.buffersRead == clip::kBufferCount);
    }
    if (read.status == Status::Newer) {
        require(read.buffersRead == 0 && read.contents == clip::HistoryContents{});
    }
}

/// A history whose buffers are the pieces of bytes between 0xFF bytes (never part of UTF-8).
clip::HistoryContents historyOf(std::string_view bytes) {
    clip::HistoryContents contents;
    contents.clipCount = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 17;
    std::size_t n = 0;
    std::size_t from = 0;
    while (n < contents.buffers.size() && from <= bytes.size()) {
        const std::size_t end = std::min(bytes.find('\xFF', from), bytes.size());
        const std::string_view piece = bytes.substr(from, end - from);
        contents.buffers[n++] =
            platform::heldUtf8(QByteArray(piece.data(), qsizetype(piece.size())));
        from = end + 1;
    }
    return contents;
}

/// True when read holds the first buffers of contents and nothing else.
bool isBeginningOf(const format::Read& read, const clip::HistoryContents& contents) {
    for (int n = 0; n < clip::kBufferCount; ++n) {
        const QByteArray expected =
            n < read.buffersRead ? contents.buffers[std::size_t(n)] : QByteArray();
        if (read.contents.buffers[std::size_t(n)] != expected) {
            return false;
        }
    }
    return true;
}

void checkAsTexts(std::string_view bytes) {
    const clip::HistoryContents contents = historyOf(bytes);
    const std::string encoded = format::encode(contents);
    const format::Read read = format::parse(encoded);
    require(read.status == Status::Intact && read.contents == contents);

    // A cut and a changed byte at places the input chooses.
    const std::size_t at = bytes.size() < 2
                               ? 0
                               : (static_cast<unsigned char>(bytes[1]) * 7919u +
                                  (bytes.size() > 2 ? static_cast<unsigned char>(bytes[2]) : 0u)) %
                                     encoded.size();
    const format::Read cut = format::parse(std::string_view(encoded).substr(0, at));
    require(cut.status == Status::Damaged && isBeginningOf(cut, contents));
    std::string changed = encoded;
    changed[at] = char(changed[at] ^ (bytes.size() > 3 ? (bytes[3] | 1) : 1));
    const format::Read damaged = format::parse(changed);
    require(damaged.status != Status::Intact || damaged.contents == contents);
    if (damaged.status != Status::Newer) {
        require(isBeginningOf(damaged, contents));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const format::Read whole = format::parse(bytes);
    checkRead(whole);

    // A file cut short reads as a beginning of what the whole file gives.
    const format::Read cut = format::parse(bytes.substr(0, size / 2));
    checkRead(cut);
    if (whole.status != Status::Newer) {
        require(cut.buffersRead <= whole.buffersRead);
        for (int n = 0; n < cut.buffersRead; ++n) {
            require(cut.contents.buffers[std::size_t(n)] == whole.contents.buffers[std::size_t(n)]);
        }
    }

    if (whole.status != Status::Newer) {
        const std::string again = format::encode(whole.contents);
        const format::Read reread = format::parse(again);
        require(reread.status == Status::Intact);
        require(reread.contents == whole.contents);
        require(format::encode(reread.contents) == again);
    }

    checkAsTexts(bytes);
    return 0;
}
