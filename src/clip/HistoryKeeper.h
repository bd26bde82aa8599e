#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "clip/HistoryFile.h"

namespace clip {

class BackgroundTask;
class ClipHistory;

/// Keeps a history in Pastoro.his while the user wants it kept: reads it at start, writes it
/// off the window's thread after each change (one write at a time, at most one a gap while
/// changes stream) and at exit, and deletes it when the user stops keeping it. Problems with
/// the file are reported once each through report, in words short enough for a message line;
/// the detail for its tooltip says why too ("History can't be kept here: disk full").
class HistoryKeeper : public QObject {
    Q_OBJECT
public:
    using Report = std::function<void(const QString& text, const QString& detail)>;

    static constexpr std::chrono::milliseconds kWriteGap{1000};

    HistoryKeeper(std::filesystem::path programDir, ClipHistory& history, Report report,
                  std::chrono::milliseconds gap = kWriteGap);
    ~HistoryKeeper() override;

    /// At start, with keeping on: puts the kept history into the history and keeps from now
    /// on. A damaged file is set aside (what was read is written back soon); a newer version's
    /// or an unreadable file is left as it is and nothing is written this run. True when a
    /// history with content came back.
    bool restore();
    /// The same, with the file read off the window's thread: `done` hears the answer on the
    /// window's thread once the history is in.
    void restoreInBackground(std::function<void(bool restored)> done);

    /// The user asked for keeping: the history is written at once, and from now on.
    void startKeeping();
    /// The user stopped keeping: the file and every copy of it go at once, and nothing more is
    /// written.
    void stopKeeping();

    /// The history changed (a capture): written at once, or a gap after the last write began.
    void historyChanged();

    /// At exit: writes the history as it is now and waits for that up to bound. False when it
    /// failed or did not end in time (the old file then stays).
    bool finish(std::chrono::milliseconds bound);

    bool keeping() const { return mode_ == Mode::Keeping; }
    /// Writes begun so far (tests see the coalescing with it).
    int writesStarted() const { return writesStarted_; }
    const HistoryFile& file() const { return file_; }

private:
    /// Finished: the last write of the run was made; the file stays as it is from now on.
    enum class Mode { Off, Keeping, LeftAlone, Finished };

    bool restoreFrom(HistoryFile::Loaded loaded);
    void writeWhenDue();
    void startWrite();
    void cancelWrite();
    void removeFiles();
    void writeFinished(bool ok);
    void reportCannotKeep(const std::error_code& why);

    HistoryFile file_;
    ClipHistory& history_;
    Report report_;
    std::chrono::milliseconds gap_;
    Mode mode_ = Mode::Off;
    bool pending_ = false;
    bool failureReported_ = false;
    bool writeCancelled_ = false;
    int writesStarted_ = 0;
    QElapsedTimer sinceWriteBegan_;
    QTimer gapTimer_;
    std::unique_ptr<BackgroundTask> running_;
    std::unique_ptr<BackgroundTask> reading_;  ///< the kept history read at start
    /// Why the running write failed, set on its thread before it ends.
    std::shared_ptr<std::error_code> writeError_;
};

}  // namespace clip
