#include "clip/ClipHistory.h"

#include "clip/TextCount.h"

#include <algorithm>

namespace clip {

bool HistoryContents::isEmpty() const {
    return clipCount == 0 && std::all_of(buffers.begin(), buffers.end(),
                                         [](const QString& b) { return b.isEmpty(); });
}

void ClipHistory::restore(const HistoryContents& contents) {
    for (int n = 0; n < historyLimit; ++n) {
        setBuffer(n, contents.buffers[std::size_t(n)]);
    }
    clipCount_ = std::clamp(contents.clipCount, 0, historyLimit - 2);
}

void ClipHistory::setBuffer(int n, const QString& text) {
    clipBuffers_.at(std::size_t(n)) = text;
    ++revisions_.at(std::size_t(n));
}

bool ClipHistory::CaptureClip(const QString& newText, const QString& annotation) {
    for (int i = clipCount_; i >= 0; --i) {
        clipBuffers_[std::size_t(i) + 1] = clipBuffers_[std::size_t(i)];
        ++revisions_[std::size_t(i) + 1];
    }
    if (!annotation.isEmpty()) {
        clipBuffers_[1] = annotation + clipBuffers_[1];
    }
    setBuffer(0, newText);
    ++clipCount_;
    if (clipCount_ + 1 == historyLimit) {
        clipCount_ = 0;
        return true;
    }
    return false;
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
        cache.count = clip::characterCount(buffer(n));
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
    return number + QStringLiteral(" Chars.");
}

}  // namespace clip
