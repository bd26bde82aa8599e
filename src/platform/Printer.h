#pragma once

#include <QString>
#include <QStringList>

namespace platform {

/// The default print queue and the line printer device "LPT1".
class Printer {
public:
    virtual ~Printer() = default;

    /// Prints the text as one job on the default queue, in the printer's default font from the
    /// top left of the page; its line breaks start new lines. Returns false and an error text
    /// (for the user) when there is no queue or the job failed. The fake records the text.
    virtual bool printText(const QString& text, QString* errorText) = 0;

    /// Writes lines, each ended by CR LF, to a line device: "LPT1" (any case) is the default
    /// print queue as a plain-text job (or the file the PASTORO_LPT1 environment variable names);
    /// any other name is a file path, created or replaced. Lines written before a failure stay
    /// written. Returns false on failure. The fake records device and lines.
    virtual bool writeLines(const QString& device, const QStringList& lines) = 0;
};

}  // namespace platform
