#pragma once

#include <QByteArray>
#include <QMimeData>
#include <QString>

namespace platform::x11 {

/// A text as this program offers it on the X11 clipboard. Qt's xcb plugin offers a target for
/// each format listed, and answers UTF8_STRING, STRING and TEXT alike from "text/plain"
/// whenever that is held, STRING and TEXT as Latin-1 with "?" for what Latin-1 lacks. So
/// "text/plain" is held but not listed (listing it would offer TEXT and STRING whatever the
/// text): the targets offered are UTF8_STRING and text/plain;charset=utf-8, both answered in
/// UTF-8, and STRING only when the text is all Latin-1. TEXT, which Qt would answer in
/// Latin-1 typed TEXT, and COMPOUND_TEXT, which it cannot answer, are not offered.
class TextOffer final : public QMimeData {
public:
    /// The text as valid UTF-8, shared, not copied.
    explicit TextOffer(const QByteArray& utf8);

    /// The text as the reads of it hold it: shared, never copied.
    const QByteArray& utf8() const { return utf8_; }

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    static bool isText(const QString& mimeType);

    QByteArray utf8_;
    bool latin1_;
};

}  // namespace platform::x11
