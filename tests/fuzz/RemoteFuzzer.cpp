// Any bytes as a request, as a reply and as a buffer's text: the request parser accepts only
// what a client would send and reads back what it accepts; a reply reads the same however its
// bytes are cut up and never hands on more than it got; any text streams through the chunks
// unchanged; and a list line is always one line of three fields.
#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "app/RemoteProtocol.h"

#include "FuzzSupport.h"

namespace {

using namespace app::remote;

void checkRequest(QByteArrayView bytes) {
    const ParsedRequest parsed = parseRequest(bytes);
    if (parsed.status == ParsedRequest::Status::Incomplete) {
        require(!bytes.contains('\n') && bytes.size() < kMaxRequestBytes);
    }
    if (parsed.status != ParsedRequest::Status::Ready) {
        return;
    }
    require(parsed.request.buffer >= 0 && parsed.request.buffer < kBufferCount);
    const ParsedRequest again = parseRequest(requestLine(parsed.request));
    require(again.status == ParsedRequest::Status::Ready && again.request == parsed.request);
}

struct Read {
    ReplyReader::Status status;
    ErrorKind error;
    QByteArray text;
};

Read readReply(QByteArrayView bytes, qsizetype step) {
    Read result;
    ReplyReader reader([&](QByteArrayView piece) { result.text += piece; });
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        reader.feed(bytes.sliced(at, std::min(step, bytes.size() - at)));
    }
    result.status = reader.status();
    result.error = reader.error();
    return result;
}

void checkReply(QByteArrayView bytes, qsizetype step) {
    const Read whole = readReply(bytes, std::max<qsizetype>(bytes.size(), 1));
    const Read cut = readReply(bytes, step);
    require(whole.status == cut.status && whole.error == cut.error && whole.text == cut.text);
    require(whole.text.size() <= bytes.size());
}

void checkText(const QString& text, qsizetype chunkBytes, qsizetype step) {
    ReplyWriter writer(text.toUtf8(), chunkBytes);
    QByteArray wire;
    while (!writer.atEnd()) {
        wire += writer.next();
    }
    require(writer.next().isEmpty());
    const Read read = readReply(wire, step);
    require(read.status == ReplyReader::Status::Done);
    require(read.text == text.toUtf8());
}

void checkListLine(const QString& text) {
    const QString line = listLine(17, text.size(), text.toUtf8());
    require(line.endsWith(QLatin1Char('\n')) && line.count(QLatin1Char('\n')) == 1);
    require(line.count(QLatin1Char('\t')) == 2);
    const QString preview = line.section(QLatin1Char('\t'), 2).chopped(1);
    require(preview.toUcs4().size() <= kPreviewCharacters + 1);
    for (const uint c : preview.toUcs4()) {
        require(QChar::category(c) != QChar::Other_Control);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype step = size > 0 ? data[0] % 16 + 1 : 1;
    checkRequest(bytes);
    checkReply(bytes, step);
    const QString text = QString::fromUtf8(bytes);
    checkText(text, step, size > 1 ? data[1] % 32 + 1 : 1);
    checkListLine(text);
    return 0;
}
