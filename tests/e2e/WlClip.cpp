// Drives the Wayland clipboard backend directly, for end-to-end checks and figures.
//   pastoro_wl_clip watch [--hash] [--probe] [--set-file PATH]
//                                               prints each change and each read; puts the
//                                               text of PATH on the clipboard after the first
//   pastoro_wl_clip set TEXT [--probe]          offers TEXT until another content replaces it
//   pastoro_wl_clip set-file PATH [--probe]     the same with the text of a file (UTF-8)
//   pastoro_wl_clip set-secret TEXT             offers TEXT as text/plain marked secret the
//                                               way password managers do
//   pastoro_wl_clip endless [BYTES_PER_S]       owns the clipboard and answers each request
//                                               by writing without end (0: at full speed)
//   pastoro_wl_clip slow SECONDS TEXT           answers each request with TEXT, SECONDS late
//   pastoro_wl_clip dying TEXT                  writes half of TEXT, then dies on the spot
// (the last three: see HostileSource.h for what they report)
// Lines on stdout: "ready PROTOCOL", "changed COUNT",
// "read change=N kind=K bytes=B time=MICROS [gap=MS] [md5=HEX] text=FIRST40", and in the set
// modes "replaced [gap=MS]" before leaving. With --probe a 20 ms timer runs, and `gap` is the
// longest time the event loop went without running it since the previous line that showed it.
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "HostileSource.h"
#include "platform/Utf8Text.h"
#include "platform/wayland/WaylandClipboard.h"

namespace {

using platform::ClipRead;

int quitPipe[2] = {-1, -1};

void onQuitSignal(int) {
    const char one = 1;
    (void)!write(quitPipe[1], &one, 1);
}

/// Leaves the event loop on SIGTERM or SIGINT, so the backend closes down as in the program.
void quitOnSignals(QCoreApplication& app) {
    if (pipe(quitPipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    signal(SIGTERM, onQuitSignal);
    signal(SIGINT, onQuitSignal);
}

/// Watches the event loop with a 20 ms timer and keeps the longest gap between its ticks.
class StallProbe {
public:
    StallProbe() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longest_ = std::max(longest_, sinceTick_.restart()); });
        sinceTick_.start();
        timer_.start();
    }
    /// Forgets the gaps so far, the one still open too.
    void reset() {
        longest_ = 0;
        sinceTick_.restart();
    }
    /// The longest gap since the last call, counting the one still open.
    qint64 takeLongest() {
        const qint64 longest = std::max(longest_, sinceTick_.elapsed());
        longest_ = 0;
        return longest;
    }

private:
    QTimer timer_;
    QElapsedTimer sinceTick_;
    qint64 longest_ = 0;
};

const char* kindName(ClipRead::Kind kind) {
    switch (kind) {
        case ClipRead::Kind::Text:
            return "text";
        case ClipRead::Kind::NoText:
            return "notext";
        case ClipRead::Kind::Secret:
            return "secret";
        case ClipRead::Kind::Unanswered:
            return "unanswered";
        case ClipRead::Kind::OwnerGone:
            return "gone";
        case ClipRead::Kind::TooLarge:
            return "toolarge";
    }
    return "?";
}

QString firstChars(const QString& text) {
    QString shown = text.left(40);
    shown.replace('\\', QStringLiteral("\\\\"));
    shown.replace('\n', QStringLiteral("\\n"));
    shown.replace('\r', QStringLiteral("\\r"));
    shown.replace('\t', QStringLiteral("\\t"));
    return shown;
}

long long nowMicros() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

void say(const QString& line) {
    std::fputs(qPrintable(line + '\n'), stdout);
    std::fflush(stdout);
}

/// The text of a file, read as UTF-8.
bool readText(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pastoro_wl_clip: cannot read %s\n", qPrintable(path));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

/// The misbehaving owners; null when `mode` names none.
std::optional<e2e::HostileSource::Behaviour> hostileBehaviour(const QStringList& args) {
    using Manner = e2e::HostileSource::Manner;
    const QString& mode = args[0];
    if (mode == QLatin1String("endless") && args.size() <= 2) {
        return e2e::HostileSource::Behaviour{Manner::Endless, {}, args.value(1).toLongLong()};
    }
    if (mode == QLatin1String("slow") && args.size() == 3) {
        return e2e::HostileSource::Behaviour{Manner::Slow, args[2].toUtf8(), 0,
                                             int(args[1].toDouble() * 1000)};
    }
    if (mode == QLatin1String("dying") && args.size() == 2) {
        return e2e::HostileSource::Behaviour{Manner::Dying, args[1].toUtf8()};
    }
    return std::nullopt;
}

int usage() {
    std::fputs(
        "usage: pastoro_wl_clip watch [--hash] [--probe] | set TEXT [--probe] |\n"
        "       set-file PATH [--probe] | set-secret TEXT |\n"
        "       endless [BYTES_PER_S] | slow SECONDS TEXT | dying TEXT\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        return usage();
    }
    const QString mode = args[0];
    if (const auto behaviour = hostileBehaviour(args)) {
        auto source = e2e::HostileSource::open(*behaviour);
        if (!source || !source->own()) {
            return 1;
        }
        say(QStringLiteral("ready"));
        return app.exec();
    }
    const bool watching = mode == QLatin1String("watch");
    const bool hash = args.contains(QStringLiteral("--hash"));
    const bool probing = args.contains(QStringLiteral("--probe"));
    const qsizetype setFileAt = args.indexOf(QStringLiteral("--set-file"));
    const QString fileToSet = watching && setFileAt > 0 ? args.value(setFileAt + 1) : QString();
    if (!watching && args.size() != 2 + int(probing)) {
        return usage();
    }
    quitOnSignals(app);

    platform::wayland::Refusal whyNot;
    std::unique_ptr<platform::WaylandClipboard> clipboard =
        platform::WaylandClipboard::open(&whyNot);
    if (!clipboard) {
        std::fprintf(stderr, "pastoro_wl_clip: %s\n", qPrintable(whyNot.reason));
        return 1;
    }
    std::unique_ptr<StallProbe> probe;
    if (probing) {
        probe = std::make_unique<StallProbe>();
    }
    QObject::connect(clipboard.get(), &platform::WaylandClipboard::accessLost,
                     [&](const QString& why) {
                         std::fprintf(stderr, "pastoro_wl_clip: %s\n", qPrintable(why));
                         app.exit(1);
                     });
    const auto gap = [&probe] {
        return probe ? QStringLiteral(" gap=%1").arg(probe->takeLongest()) : QString();
    };

    if (watching) {
        QString textToSet;
        if (!fileToSet.isEmpty() && !readText(fileToSet, textToSet)) {
            return 1;
        }
        QObject::connect(
            clipboard.get(), &platform::Clipboard::readFinished, [&](const ClipRead& read) {
                const long long time = nowMicros();
                const QString stall = gap();  // before this handler's own work
                QString line = QStringLiteral("read change=%1 kind=%2 bytes=%3 time=%4")
                                   .arg(read.change)
                                   .arg(QLatin1String(kindName(read.kind)))
                                   .arg(read.utf8.size())
                                   .arg(time) +
                               stall;
                if (hash) {
                    line +=
                        QStringLiteral(" md5=") +
                        QString::fromLatin1(
                            QCryptographicHash::hash(read.utf8, QCryptographicHash::Md5).toHex());
                }
                // 40 characters are at most 160 bytes: a text of hundreds of MB is not decoded.
                say(line + QStringLiteral(" text=") +
                    firstChars(platform::beginningOfUtf8(read.utf8, 160)));
                if (!textToSet.isNull()) {
                    // The program's own copy, read back on the same event loop.
                    say(clipboard->setText(std::exchange(textToSet, QString())) ? "set"
                                                                                : "set refused");
                }
                if (probe) {
                    probe->reset();  // the gaps count the backend's work, not this printing
                }
            });
        say(QStringLiteral("ready ") + clipboard->protocol());
        clipboard->start();
        return app.exec();
    }

    QObject::connect(clipboard.get(), &platform::WaylandClipboard::ownContentReplaced, [&] {
        say(QStringLiteral("replaced") + gap());
        app.quit();
    });
    bool offered = false;
    if (mode == QLatin1String("set")) {
        offered = clipboard->setText(args[1]);
    } else if (mode == QLatin1String("set-file")) {
        QString text;
        if (!readText(args[1], text)) {
            return 1;
        }
        offered = clipboard->setText(text);
    } else if (mode == QLatin1String("set-secret")) {
        offered = clipboard->offer(
            {{"text/plain", args[1].toUtf8()}, {"x-kde-passwordManagerHint", "secret"}});
    } else {
        return usage();
    }
    if (!offered) {
        std::fputs("pastoro_wl_clip: the compositor refused the content\n", stderr);
        return 1;
    }
    if (probe) {
        probe->reset();
    }
    say(QStringLiteral("ready ") + clipboard->protocol());
    return app.exec();
}
