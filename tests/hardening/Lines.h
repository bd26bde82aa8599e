#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

namespace hardening {

/// The lines of a text without their line ends (LF, or CR LF).
inline QList<QByteArray> linesOf(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.pop_back();
    }
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    return lines;
}

/// True when every line of before is found in after, in the same order.
inline bool keepsEveryLine(const QByteArray& before, const QByteArray& after) {
    const QList<QByteArray> old = linesOf(before);
    const QList<QByteArray> now = linesOf(after);
    qsizetype at = 0;
    for (const QByteArray& line : old) {
        while (at < now.size() && now[at] != line) {
            ++at;
        }
        if (at == now.size()) {
            return false;
        }
        ++at;
    }
    return true;
}

/// Random bytes, the same for a seed.
inline QByteArray garbage(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) {
        byte = char(random.bounded(256));
    }
    return bytes;
}

}  // namespace hardening
