#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace platform::wayland {

/// A content Pastoro puts on the clipboard and serves to readers: a text, offered in every
/// text type and encoded for each on demand, or explicit parts (type and bytes).
class ServedContent {
public:
    using Part = QPair<QByteArray, QByteArray>;

    static ServedContent ofText(const QString& text);
    static ServedContent ofParts(QList<Part> parts);

    /// The types on offer, most wanted first.
    QByteArrayList types() const;
    /// The bytes to send for `type`; none when it is not on offer.
    std::optional<QByteArray> bytesFor(const QByteArray& type) const;

private:
    QList<Part> parts_;
    bool isText_ = false;
    QString text_;
    QByteArray utf8_;
};

}  // namespace platform::wayland
