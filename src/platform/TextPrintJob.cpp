#include "platform/TextPrintJob.h"

#include <sys/prctl.h>
#include <unistd.h>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace platform::textjob {

namespace {

const char kFlag[] = "--print-text-job";

enum ExitCode : int { kPrinted = 0, kNoQueue = 3, kRefused = 4, kFailed = 5 };

// One line per step tells the waiting program that the print service still answers.
void progress() {
    std::fputs(".\n", stdout);
    std::fflush(stdout);
}

int print(const QString& text, const QFont& font) {
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    if (queue.isNull()) {
        return kNoQueue;
    }
    progress();
    QPrinter printer(queue, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Pastoro"));
    QPainter painter;
    if (!painter.begin(&printer)) {
        return kRefused;
    }
    progress();
    painter.setFont(font);
    const QFontMetrics metrics(painter.font(), &printer);
    const QRect page = painter.viewport();
    int y = metrics.ascent();
    // One line per text line, from the top left; lines are not wrapped.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (y + metrics.descent() > page.height()) {
            printer.newPage();
            progress();
            y = metrics.ascent();
        }
        painter.drawText(0, y, line);
        y += metrics.lineSpacing();
    }
    return painter.end() ? kPrinted : kFailed;
}

}  // namespace

QStringList arguments(const QString& font) {
    return {QString::fromLatin1(kFlag), font};
}

std::optional<int> runIfAsked(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], kFlag) != 0) {
        return std::nullopt;
    }
    // Should the program that waits for the job die first, the job goes with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Printing needs fonts, not the display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    const QGuiApplication application(qtArgc, argv);
    QFile input;
    if (!input.open(STDIN_FILENO, QIODevice::ReadOnly)) {
        return kFailed;
    }
    const QString text = QString::fromUtf8(input.readAll());
    QFont font = QGuiApplication::font();
    font.fromString(QString::fromLocal8Bit(argv[2]));
    return print(text, font);
}

PrintOutcome outcomeOf(int exitCode) {
    switch (exitCode) {
        case kPrinted:
            return PrintOutcome::Printed;
        case kNoQueue:
            return PrintOutcome::NoQueue;
        case kRefused:
            return PrintOutcome::Refused;
        default:
            return PrintOutcome::Failed;
    }
}

}  // namespace platform::textjob
