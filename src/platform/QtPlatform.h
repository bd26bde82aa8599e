#pragma once

#include <QLockFile>
#include <memory>

#include "platform/ClipReadScheduler.h"
#include "platform/Platform.h"
#include "platform/PrintQueue.h"

class QClipboard;

namespace platform {

/// Message and input boxes. A window manager shows an empty title as the program's file name,
/// so a box asked for without a title carries the program's own title instead. Each box has a
/// dialog frame, is wide enough for its title, and hands the focus back to its parent's window
/// when it closes.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QString untitled) : untitled_(std::move(untitled)) {}
    void message(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
    QString input(QWidget* parent, const QString& prompt, const QString& title,
                  const QString& defaultAnswer) override;
    std::optional<QKeySequence> key(QWidget* parent, const QString& prompt, const QString& title,
                                    const QKeySequence& current) override;

    /// The width in pixels a box needs to show the whole title in its window manager's frame.
    static int titleRoom(const QString& title);

private:
    /// Room beside the title for the frame's icon, close button and margins, in line heights.
    static constexpr int kTitleButtons = 4;
    QString titled(const QString& title) const { return title.isEmpty() ? untitled_ : title; }
    QString untitled_;
};

/// The clipboard through Qt's own QClipboard, for platforms other than X11. Qt reads it in
/// the window's thread, so an owner that does not answer can hold the window up to Qt's own
/// timeout; on X11 the program uses X11Clipboard instead.
class QtClipboard final : public Clipboard {
public:
    QtClipboard();
    void start() override;
    bool setText(const QString& text) override;
    QString text() const override { return QString::fromUtf8(known_); }

private:
    void follow(const ClipReadScheduler::Step& step);
    void readFor(quint64 change);

    QClipboard* clipboard_;
    ClipReadScheduler scheduler_;
    /// As UTF-8, shared with the read that brought it.
    QByteArray known_;
};

class QtBeeper final : public Beeper {
public:
    void beep() override;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class QtProcess final : public Process {
public:
    bool anotherCopyRunning(const QString& programDir) override;
    /// The socket to the running copy is the program's own (RealProcess asks over it).
    bool showOtherCopy(const QString&) override { return false; }
    bool startedFromTerminal() const override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void end(int exitCode) override;

private:
    std::unique_ptr<QLockFile> lock_;
};

class QtWindowOrder final : public WindowOrder {
public:
    void setTopmost(QWidget* window, bool topmost) override;
    void useDialogFrame(QWidget* window) override;
    void restoreWithoutFocus(QWidget* window) override;
};

class QtScreenMetrics final : public ScreenMetrics {
public:
    double logicalDpi() const override;
    QSize screenPixels() const override;
    QPoint screenOrigin() const override;
    QRect usableArea(const QWidget* window) const override;
    int textWidth(const QFont& font, const QString& text) const override;
};

/// Print jobs on a PrintQueue: text jobs in a process of textJobProgram, a program whose main()
/// starts with textjob::runIfAsked() (the running program itself); "LPT1" jobs through `lp`;
/// files written in this process. Without a textJobProgram text jobs fail (tests that only
/// write files).
class QtPrinter final : public Printer {
public:
    explicit QtPrinter(QString textJobProgram);
    void printText(const QString& text, PrintReply reply) override;
    void writeLines(const QString& device, const QStringList& lines, PrintReply reply) override;

private:
    QString textJobProgram_;
    PrintQueue queue_;
};

}  // namespace platform
