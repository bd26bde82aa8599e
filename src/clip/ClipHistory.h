#pragma once

#include <QDateTime>
#include <QString>
#include <array>

namespace clip {

inline constexpr int kBufferCount = 18;

/// What a history holds: the buffers, newest first, and the capture count.
struct HistoryContents {
    std::array<QString, kBufferCount> buffers{};
    int clipCount = 0;

    bool operator==(const HistoryContents&) const = default;
    bool isEmpty() const;
};

/// The numbered clip buffers: buffer 0 is the text taken from the clipboard last, buffers 1 to
/// 17 the history, newest first.
class ClipHistory {
public:
    static constexpr int historyLimit = kBufferCount;

    const QString& buffer(int n) const { return clipBuffers_.at(std::size_t(n)); }
    /// Replaces a buffer (edits written back from a box, the start-up text).
    void setBuffer(int n, const QString& text);

    /// A buffer's length in characters (code points), counted once per revision.
    qsizetype characterCount(int n) const;

    /// Counts changes of a buffer, so views can tell whether they still show its text.
    quint64 revision(int n) const { return revisions_.at(std::size_t(n)); }

    /// Captures since start or since the last restart of the count.
    int clipCount() const { return clipCount_; }

    /// A copy of the buffers and the count (cheap: the texts are shared until one changes).
    HistoryContents contents() const { return {clipBuffers_, clipCount_}; }
    /// Takes a kept history back (its count below historyLimit - 1); every buffer changes.
    void restore(const HistoryContents& contents);

    /// Takes a new clipboard text: shifts the history down as far as the count reaches, puts
    /// buffer 0 (after the annotation, when one is given) into buffer 1, and the new text into
    /// buffer 0. Returns true when the count just reached the limit and restarted at 0.
    bool CaptureClip(const QString& newText, const QString& annotation);

    /// The first line a clip gets when date and time annotation is on:
    /// "12-21-1994 14:05:09" and a line end.
    static QString annotation(const QDateTime& moment);

    /// A number as text with a leading blank unless negative (" 5", "-5").
    static QString numberText(qint64 n);

    /// A buffer's length for its row: " 1234 Chars."; beyond 999,999,999 a short form
    /// (" 1.2 G Chars.") so that the label keeps its size.
    static QString lengthText(qint64 n);

private:
    std::array<QString, historyLimit> clipBuffers_{};
    std::array<quint64, historyLimit> revisions_{};
    int clipCount_ = 0;
    struct CountCache {
        quint64 revision = ~quint64(0);
        qsizetype count = 0;
    };
    mutable std::array<CountCache, historyLimit> counts_{};
};

}  // namespace clip
