/*
 * Keeps clip texts in numbered slots and moves them on a capture or a recall. Each slot's revision
 * grows whenever its content is set or moved, and a cached character count holds only while its
 * stored revision equals the slot's. Moves therefore carry counts along and restamp them, while
 * revisions stay with their slots.
 */
#include "clip/ClipHistory.h"

#include <QCoreApplication>

#include "clip/TextCount.h"
#include "platform/Utf8Text.h"

#include <algorithm>

namespace clip {

bool HistoryContents::isEmpty() const {
    // A zero count alone is not enough: it restarts at 0 while the buffers are still full.
    return clipCount == 0 && std::all_of(buffers.begin(), buffers.end(),
                                         [](const QByteArray& b) { return b.isEmpty(); });
}

void ClipHistory::restore(const HistoryContents& contents) {
    for (int n = 0; n < historyLimit; ++n) {
        setBytes(n, contents.buffers[std::size_t(n)]);
    }
    // At most 16, because the next capture writes up to slot count + 1 and 17 is the last.
    clipCount_ = std::clamp(contents.clipCount, 0, historyLimit - 2);
}

QString ClipHistory::text(int n) const {
    return platform::textOfUtf8(bytes(n));
}

void ClipHistory::setBytes(int n, const QByteArray& utf8) {
    clipBuffers_.at(std::size_t(n)) = utf8;
    ++revisions_.at(std::size_t(n));
}

bool ClipHistory::CaptureClip(const QByteArray& newText, const QString& annotation) {
    // Runs from the highest slot down so none is overwritten before it is copied: with a count of
    // 2, slots 2, 1, 0 move to 3, 2, 1 and the rest stay.
    for (int i = clipCount_; i >= 0; --i) {
        const auto from = std::size_t(i);
        clipBuffers_[from + 1] = clipBuffers_[from];
        ++revisions_[from + 1];
        // A count moves with its text, so a shift never makes the history count again.
        const bool counted = counts_[from].revision == revisions_[from];
        counts_[from + 1] = {counted ? revisions_[from + 1] : ~quint64(0), counts_[from].count};
    }
    if (!annotation.isEmpty()) {
        clipBuffers_[1] = annotation.toUtf8() + clipBuffers_[1];
        // The shift already stamped this count with slot 1's revision, so the added characters
        // must be counted here.
        counts_[1].count += clip::characterCount(annotation);
    }
    setBytes(0, newText);
    ++clipCount_;
    // Reached at count 17; after the restart the next capture replaces only slots 0 and 1.
    if (clipCount_ + 1 == historyLimit) {
        clipCount_ = 0;
        return true;
    }
    return false;
}

void ClipHistory::bringToTop(int n) {
    if (n <= 0 || n >= historyLimit) {
        return;
    }
    const auto end = std::size_t(n) + 1;
    // A count moves with its text, as in a shift.
    std::array<bool, historyLimit> counted{};
    for (std::size_t i = 0; i < end; ++i) {
        counted[i] = counts_[i].revision == revisions_[i];
    }
    // With n = 2, A B C becomes C A B.
    std::rotate(clipBuffers_.begin(), clipBuffers_.begin() + n, clipBuffers_.begin() + n + 1);
    std::rotate(counts_.begin(), counts_.begin() + n, counts_.begin() + n + 1);
    std::rotate(counted.begin(), counted.begin() + n, counted.begin() + n + 1);
    for (std::size_t i = 0; i < end; ++i) {
        ++revisions_[i];
        counts_[i].revision = counted[i] ? revisions_[i] : ~quint64(0);
    }
}

QString ClipHistory::annotation(const QDateTime& moment) {
    return moment.toString(QStringLiteral("MM-dd-yyyy HH:mm:ss")) + QLatin1Char('\n');
}

QString ClipHistory::numberText(qint64 n) {
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

qsizetype ClipHistory::characterCount(int n) const {
    CountCache& cache = counts_.at(std::size_t(n));
    if (cache.revision != revision(n)) {
        cache.count = clip::characterCount(QByteArrayView(bytes(n)));
        cache.revision = revision(n);
    }
    return cache.count;
}

QString ClipHistory::lengthText(qint64 n) {
    constexpr qint64 kWholeUpTo = 999'999'999;
    const QString number =
        n <= kWholeUpTo
            ? numberText(n)
            : QLatin1Char(' ') + QString::number(double(n) / 1e9, 'f', 1) + QStringLiteral(" G");
    return number + QCoreApplication::translate("clip", " Chars.");
}

}  // namespace clip
