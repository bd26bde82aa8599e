/*
 * Turns each print request into one job on a PrintQueue and passes the caller's reply along with
 * it. Text becomes a job for another process of the program, while lines are first joined into
 * bytes and then go to a file or to `lp`, depending on the device name. The helpers only describe
 * the work: building a job opens no file and starts no process.
 */
#include <QFile>
#include <QFont>
#include <QGuiApplication>

#include "platform/QtPlatform.h"
#include "platform/TextPrintJob.h"

namespace platform {

namespace {

// The last line is ended too: "a", "b" gives "a\r\nb\r\n". An empty list gives no bytes, which
// leaves a file job's target empty.
QByteArray crlfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

// " lpt1 " matches, but "LPT1:" does not and is taken as a file path.
bool isLinePrinter(const QString& device) {
    return device.trimmed().compare(QLatin1String("LPT1"), Qt::CaseInsensitive) == 0;
}

PrintQueue::Local fileJob(const QString& path, const QByteArray& bytes) {
    return [path, bytes] {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return PrintOutcome::Failed;
        }
        // A write may only fill QFile's buffer, so a full disk can show up first in the flush.
        // Both results must be good for the job to count as printed.
        const bool written = file.write(bytes) == bytes.size();
        return file.flush() && written ? PrintOutcome::Printed : PrintOutcome::Failed;
    };
}

// The default queue as a plain-text job, handed over by the print service's own client.
PrintQueue::Program lpJob(const QByteArray& bytes) {
    return {
        QStringLiteral("lp"),
        {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("document-format=text/plain")},
        bytes,
        [](int exitCode) { return exitCode == 0 ? PrintOutcome::Printed : PrintOutcome::Failed; }};
}

// In a copy of the program, in the font this one uses.
PrintQueue::Program textJob(const QString& program, const QString& text) {
    return {program, textjob::arguments(QGuiApplication::font().toString()), text.toUtf8(),
            textjob::outcomeOf};
}

}  // namespace

QtPrinter::QtPrinter(QString textJobProgram) : textJobProgram_(std::move(textJobProgram)) {}

void QtPrinter::printText(const QString& text, PrintReply reply) {
    if (textJobProgram_.isEmpty()) {
        // Even this certain failure goes through the queue, so the reply takes the same route as
        // for a real job.
        queue_.add(PrintQueue::Local([] { return PrintOutcome::Failed; }), std::move(reply));
        return;
    }
    queue_.add(textJob(textJobProgram_, text), std::move(reply));
}

void QtPrinter::writeLines(const QString& device, const QStringList& lines, PrintReply reply) {
    const QByteArray bytes = crlfLines(lines);
    if (!isLinePrinter(device)) {
        queue_.add(fileJob(device, bytes), std::move(reply));
        return;
    }
    const QString redirect = qEnvironmentVariable("PASTORO_LPT1");
    // Each job truncates the redirect file, so it holds only the lines of the latest one.
    if (!redirect.isEmpty()) {
        queue_.add(fileJob(redirect, bytes), std::move(reply));
        return;
    }
    queue_.add(lpJob(bytes), std::move(reply));
}

}  // namespace platform
