#pragma once

#include <QStringList>
#include <optional>

#include "platform/Printer.h"

namespace platform {

/// A text print job run in a process of its own (the program starts itself again), so that a
/// print service that never answers holds up only that process, which can be killed.
namespace textjob {

/// The arguments that start the job in a program: the text comes on standard input (UTF-8),
/// the font is the one the job prints in (QFont::toString).
QStringList arguments(const QString& font);

/// When argv asks for a text print job, runs it and returns the process's exit code; otherwise
/// nullopt. A program that hands its own path to QtPrinter calls this first thing in main(),
/// before it builds its QApplication.
std::optional<int> runIfAsked(int argc, char** argv);

/// The outcome a job's exit code stands for.
PrintOutcome outcomeOf(int exitCode);

}  // namespace textjob
}  // namespace platform
