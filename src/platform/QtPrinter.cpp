#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include "platform/QtPlatform.h"

namespace platform {

namespace {

QByteArray crlfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool isLinePrinter(const QString& device) {
    return device.trimmed().compare(QLatin1String("LPT1"), Qt::CaseInsensitive) == 0;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const bool written = file.write(bytes) == bytes.size();
    return file.flush() && written;
}

}  // namespace

bool QtPrinter::printText(const QString& text, QString* errorText) {
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    if (queue.isNull()) {
        if (errorText != nullptr) {
            *errorText = QStringLiteral("No printer is set up.");
        }
        return false;
    }
    QPrinter printer(queue, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Pastoro"));
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (errorText != nullptr) {
            *errorText = QStringLiteral("The printer did not accept the job.");
        }
        return false;
    }
    const QFontMetrics metrics(painter.font(), &printer);
    const QRect page = painter.viewport();
    int y = metrics.ascent();
    // One line per text line, from the top left; lines are not wrapped.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (y + metrics.descent() > page.height()) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, line);
        y += metrics.lineSpacing();
    }
    return painter.end();
}

bool QtPrinter::writeLines(const QString& device, const QStringList& lines) {
    const QByteArray bytes = crlfLines(lines);
    if (!isLinePrinter(device)) {
        return writeFile(device, bytes);
    }
    const QString redirect = qEnvironmentVariable("PASTORO_LPT1");
    if (!redirect.isEmpty()) {
        return writeFile(redirect, bytes);
    }
    // The default queue as a plain-text job.
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-s"), QStringLiteral("-o"),
                                    QStringLiteral("document-format=text/plain")});
    if (!lp.waitForStarted(5000)) {
        return false;
    }
    lp.write(bytes);
    lp.closeWriteChannel();
    return lp.waitForFinished(15000) && lp.exitStatus() == QProcess::NormalExit &&
           lp.exitCode() == 0;
}

}  // namespace platform
