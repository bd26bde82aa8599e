// Sends print jobs to the real printer of the platform layer, on the default queue, the way a
// window does, and keeps an event loop with a 20 ms timer running until every outcome is in.
// Usage: print_text_tool (text TEXT | lines TEXT)...
//   text: printText(TEXT); lines: writeLines("LPT1", the lines of TEXT).
// Prints "sent MS" (how long the calls took), "outcome K NAME MS" for job K as it arrives, and
// "stall MS" (the longest gap between two ticks of the timer). Exit 0 when every job printed.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "platform/QtPlatform.h"
#include "platform/TextPrintJob.h"

namespace {

const char* name(platform::PrintOutcome outcome) {
    switch (outcome) {
        case platform::PrintOutcome::Printed:
            return "Printed";
        case platform::PrintOutcome::NoQueue:
            return "NoQueue";
        case platform::PrintOutcome::Refused:
            return "Refused";
        case platform::PrintOutcome::Failed:
            return "Failed";
        case platform::PrintOutcome::NoAnswer:
            return "NoAnswer";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> printJob = platform::textjob::runIfAsked(argc, argv)) {
        return *printJob;
    }
    QApplication app(argc, argv);
    if (argc < 3 || argc % 2 == 0) {
        std::fputs("usage: print_text_tool (text TEXT | lines TEXT)...\n", stderr);
        return 2;
    }
    platform::QtPrinter printer(QCoreApplication::applicationFilePath());

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    QTimer ticker;
    ticker.setInterval(20);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
    });

    const int jobs = (argc - 1) / 2;
    int arrived = 0;
    bool allPrinted = true;
    clock.start();
    ticker.start();
    for (int k = 0; k < jobs; ++k) {
        const QString text = QString::fromLocal8Bit(argv[2 + 2 * k]);
        platform::PrintReply reply{&app, [&, k](platform::PrintOutcome outcome) {
                                       std::printf("outcome %d %s %lld\n", k + 1, name(outcome),
                                                   static_cast<long long>(clock.elapsed()));
                                       allPrinted &= outcome == platform::PrintOutcome::Printed;
                                       if (++arrived == jobs) {
                                           QCoreApplication::quit();
                                       }
                                   }};
        if (std::strcmp(argv[1 + 2 * k], "lines") == 0) {
            printer.writeLines(QStringLiteral("LPT1"), text.split(QLatin1Char('\n')),
                               std::move(reply));
        } else {
            printer.printText(text, std::move(reply));
        }
    }
    std::printf("sent %lld\n", static_cast<long long>(clock.elapsed()));
    QApplication::exec();
    const qint64 now = clock.elapsed();
    std::printf("stall %lld\n", static_cast<long long>(std::max(longestStall, now - lastTick)));
    return allPrinted ? 0 : 1;
}
