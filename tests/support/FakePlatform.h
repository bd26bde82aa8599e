#pragma once

#include <QDateTime>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "platform/Platform.h"

namespace fake {

/// Records messages and answers input boxes from a script.
class Dialogs final : public platform::Dialogs {
public:
    struct Message {
        QString title, text;
        Icon icon;
    };
    struct Question {
        QString prompt, title, defaultAnswer;
    };

    void message(QWidget*, const QString& title, const QString& text, Icon icon) override {
        messages.push_back({title, text, icon});
        if (onMessage) {
            onMessage();
        }
    }
    QString input(QWidget*, const QString& prompt, const QString& title,
                  const QString& defaultAnswer) override {
        questions.push_back({prompt, title, defaultAnswer});
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
    std::optional<QKeySequence> key(QWidget*, const QString& prompt, const QString& title,
                                    const QKeySequence& current) override {
        keyQuestions.push_back({prompt, title, current.toString()});
        return keyAnswers.isEmpty() ? std::nullopt : keyAnswers.dequeue();
    }

    QList<Message> messages;
    QList<Question> questions;
    QQueue<QString> answers;
    QList<Question> keyQuestions;  ///< defaultAnswer: the current key's text
    QQueue<std::optional<QKeySequence>> keyAnswers;
    std::function<void()> onMessage;
};

/// A clipboard in memory whose reads finish at once: every change is announced and its
/// result delivered before the call that made it returns, as a real backend would a moment
/// later.
class Clipboard final : public platform::Clipboard {
public:
    using Kind = platform::ClipRead::Kind;

    void start() override {
        started = true;
        deliver(readNow());
    }
    bool setText(const QString& text) override {
        if (failWrites) {
            return false;
        }
        text_ = text;
        secret_ = false;
        announce(readNow());
        return true;
    }
    QString text() const override { return QString::fromUtf8(known_); }
    /// Changes announced so far (the seam does not count them; this fake does).
    quint64 changeCount() const { return changes_; }

    /// Another program copied text (optionally marked secret).
    void copyFromOutside(const QString& text, bool secret = false) {
        text_ = text;
        secret_ = secret;
        announce(readNow());
    }
    /// The owner quit and its content went with it.
    void ownerQuits() {
        text_.clear();
        secret_ = false;
        announce({0, Kind::OwnerGone, {}});
    }
    /// A new owner that never answers: its read is given up.
    void ownerNeverAnswers() {
        text_.clear();
        announce({0, Kind::Unanswered, {}});
    }
    /// A change the platform does not announce.
    void changeSilently(const QString& text) { text_ = text; }
    QString peek() const { return text_; }

    int reads = 0;
    bool failWrites = false;
    bool started = false;

private:
    platform::ClipRead readNow() {
        ++reads;
        if (secret_) {
            return {0, Kind::Secret, {}};
        }
        return {0, text_.isEmpty() ? Kind::NoText : Kind::Text, text_.toUtf8()};
    }
    void announce(platform::ClipRead read) {
        ++changes_;
        deliver(read);
    }
    void deliver(platform::ClipRead read) {
        read.change = changes_;
        platform::keepKnownText(known_, read);
        emit readFinished(read);
    }
    QString text_;
    QByteArray known_;
    bool secret_ = false;
    quint64 changes_ = 0;
};

class Beeper final : public platform::Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

class Clock final : public platform::Clock {
public:
    QDateTime now() const override { return moment; }
    QDateTime moment{QDate(1994, 12, 21), QTime(14, 5, 9)};
};

class Process final : public platform::Process {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    bool anotherCopyRunning(const QString&) override { return otherCopy; }
    bool showOtherCopy(const QString&) override {
        ++showRequests;
        return otherCopyShows;
    }
    bool startedFromTerminal() const override { return fromTerminal; }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        started.push_back({program, arguments});
        return startSucceeds;
    }
    void end(int exitCode) override { endedWith.push_back(exitCode); }

    bool otherCopy = false;
    bool otherCopyShows = false;
    bool fromTerminal = true;
    int showRequests = 0;
    bool startSucceeds = true;
    QList<Start> started;
    QList<int> endedWith;
};

class WindowOrder final : public platform::WindowOrder {
public:
    void setTopmost(QWidget* window, bool topmost) override {
        band[window] = topmost;
        ++calls;
    }
    void useDialogFrame(QWidget* window) override { framed.insert(window); }
    void restoreWithoutFocus(QWidget* window) override {
        window->showNormal();
        restoredWithoutFocus.append(window);
    }
    bool isTopmost(QWidget* window) const { return band.value(window, false); }
    QHash<QWidget*, bool> band;
    int calls = 0;
    QSet<QWidget*> framed;
    QList<QWidget*> restoredWithoutFocus;
};

class ScreenMetrics final : public platform::ScreenMetrics {
public:
    double logicalDpi() const override { return dpi; }
    QSize screenPixels() const override { return pixels; }
    QPoint screenOrigin() const override { return origin; }
    QRect usableArea(const QWidget* window) const override {
        return areaOf.value(window != nullptr ? window->window() : nullptr, {origin, pixels});
    }
    int textWidth(const QFont& font, const QString& text) const override;
    double dpi = 96.0;
    QSize pixels{1600, 1200};
    QPoint origin;
    /// The usable area of the screen that shows a window; other windows get origin + pixels.
    QHash<const QWidget*, QRect> areaOf;
};

/// Answers every job with the outcome the test chose, the way the real printer does: later,
/// from the event loop. With holdOutcomes the outcomes wait for releaseHeld(), as they do for a
/// slow print service.
class Printer final : public platform::Printer {
public:
    struct LineJob {
        QString device;
        QStringList lines;
    };
    void printText(const QString& text, platform::PrintReply reply) override {
        if (outcome == platform::PrintOutcome::Printed) {
            printed.push_back(text);
        }
        answer(std::move(reply));
    }
    void writeLines(const QString& device, const QStringList& lines,
                    platform::PrintReply reply) override {
        lineJobs.push_back({device, lines});
        answer(std::move(reply));
    }
    /// Sends the outcomes held so far, in the order of their jobs.
    void releaseHeld() {
        for (const auto& [reply, jobOutcome] : held_) {
            reply.send(jobOutcome);
        }
        held_.clear();
    }

    platform::PrintOutcome outcome = platform::PrintOutcome::Printed;
    bool holdOutcomes = false;
    QStringList printed;  // the texts of the jobs that printed
    QList<LineJob> lineJobs;

private:
    void answer(platform::PrintReply reply) {
        if (holdOutcomes) {
            held_.push_back({std::move(reply), outcome});
        } else {
            reply.send(outcome);
        }
    }
    QList<std::pair<platform::PrintReply, platform::PrintOutcome>> held_;
};

/// Answers the picker from a script: each call takes the next answer.
class Picker final : public platform::Picker {
public:
    struct Answer {
        QString path;
        bool cancelled = false;
    };
    void pick(QWidget*, platform::PickerExchange& exchange) override {
        requests.push_back(exchange.pickerPattern);
        if (answers.isEmpty()) {
            exchange.pickerCancelled = true;
            return;
        }
        const Answer answer = answers.dequeue();
        exchange.pickerCancelled = answer.cancelled;
        if (!answer.cancelled) {
            exchange.pickedPath = answer.path;
        }
    }
    QQueue<Answer> answers;
    QStringList requests;
};

/// Records what would be pasted into the program that had the focus.
class Paster final : public platform::Paster {
public:
    void rememberFocus() override { ++remembered; }
    bool pasteIntoRemembered(Key key) override {
        pasted.push_back(key);
        return canPaste;
    }
    int remembered = 0;
    QList<Key> pasted;
    bool canPaste = true;
};

/// Records the keys asked for; a key in takenKeys is held by another program, one in
/// missingKeys is not on the keyboard. press() is the desktop telling of the key pressed.
class GlobalShortcut final : public platform::GlobalShortcut {
public:
    void setKey(const QKeySequence& key) override {
        keys.push_back(key);
        const bool taken = takenKeys.contains(key);
        const bool missing = missingKeys.contains(key);
        held = taken || missing ? QKeySequence() : key;
        if (taken) {
            emit this->taken(key);
        } else if (missing) {
            emit notOnKeyboard(key);
        }
    }
    void press() { emit activated(); }
    QList<QKeySequence> keys;
    QKeySequence held;
    QList<QKeySequence> takenKeys;
    QList<QKeySequence> missingKeys;
};

/// All fakes together, and the Platform that hands them to windows.
struct FakePlatform {
    Dialogs dialogs;
    Clipboard clipboard;
    Beeper beeper;
    Clock clock;
    Process process;
    WindowOrder windowOrder;
    ScreenMetrics screen;
    Printer printer;
    Picker picker;
    Paster paster;
    GlobalShortcut shortcut;
    platform::Platform platform{dialogs, clipboard, beeper, clock,  process, windowOrder,
                                screen,  printer,   picker, paster, shortcut};
};

}  // namespace fake
