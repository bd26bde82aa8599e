#include "app/DragCarrier.h"

#include <QMimeData>

namespace app {

QMimeData* DragCarrier::toMime() const {
    auto* mime = new QMimeData;
    mime->setText(text);
    QByteArray tag;
    switch (source) {
        case Source::BufferRow:
            tag = "row:" + QByteArray::number(row);
            break;
        case Source::Calculator:
            tag = "calculator";
            break;
        case Source::Outside:
            break;
    }
    if (!tag.isEmpty()) {
        mime->setData(QString::fromLatin1(kCarrierMimeType), tag);
    }
    return mime;
}

std::optional<DragCarrier> DragCarrier::fromMime(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasText()) {
        return std::nullopt;
    }
    DragCarrier carrier;
    carrier.text = mime->text();
    const QByteArray tag = mime->data(QString::fromLatin1(kCarrierMimeType));
    if (tag == "calculator") {
        carrier.source = Source::Calculator;
    } else if (tag.startsWith("row:")) {
        bool ok = false;
        const int row = tag.mid(4).toInt(&ok);
        if (ok) {
            carrier.source = Source::BufferRow;
            carrier.row = row;
        }
    }
    return carrier;
}

}  // namespace app
