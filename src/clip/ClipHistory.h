#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>

namespace clip {

inline constexpr int kBufferCount = 18;

/// What a history holds: the buffers (UTF-8), newest first, and the capture count.
struct HistoryContents {
    std::array<QByteArray, kBufferCount> buffers{};
    int clipCount = 0;

    bool operator==(const HistoryContents&) const = default;
    bool isEmpty() const;
};

/// The numbered clip buffers: buffer 0 is the text taken from the clipboard last, buffers 1 to
/// 17 the history, newest first. Each buffer is held once, as UTF-8 (valid, as heldUtf8 makes
/// it), and shared with whoever else holds the same text; views decode what they show.
class ClipHistory {
public:
    static constexpr int historyLimit = kBufferCount;

    /// Buffer n as held: valid UTF-8.
    const QByteArray& bytes(int n) const { return clipBuffers_.at(std::size_t(n)); }
    /// Buffer n decoded: a full copy, for callers that need a QString of all of it.
    QString text(int n) const;

    /// Replaces a buffer (edits written back from a box, the start-up text) with valid UTF-8.
    void setBytes(int n, const QByteArray& utf8);
    /// Replaces a buffer with a text, encoded once.
    void setBuffer(int n, const QString& text) { setBytes(n, text.toUtf8()); }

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
    bool CaptureClip(const QByteArray& newText, const QString& annotation);

    /// Brings buffer n back to the top (chosen to be pasted again): it becomes buffer 0 and
    /// the buffers above its old place move down one. No clip is added: the count, the other
    /// buffers and their lengths stay.
    void bringToTop(int n);

    /// The first line a clip gets when date and time annotation is on:
    /// "12-21-1994 14:05:09" and a line end.
    static QString annotation(const QDateTime& moment);

    /// A number as text with a leading blank unless negative (" 5", "-5").
    static QString numberText(qint64 n);

    /// A buffer's length for its row: " 1234 Chars."; beyond 999,999,999 a short form
    /// (" 1.2 G Chars.") so that the label keeps its size.
    static QString lengthText(qint64 n);

private:
    std::array<QByteArray, historyLimit> clipBuffers_{};
    std::array<quint64, historyLimit> revisions_{};
    int clipCount_ = 0;
    struct CountCache {
        quint64 revision = ~quint64(0);
        qsizetype count = 0;
    };
    mutable std::array<CountCache, historyLimit> counts_{};
};

}  // namespace clip
