#pragma once

#include <QString>
#include <QStringList>

namespace clip {

// The main window's own texts: its message line, and the one prompt of its commands.

inline const QString kNotActiveText = QStringLiteral("Not the active buffer!");
inline const QString kNoSelectionText = QStringLiteral("No text selected.");
inline const QString kNothingToDeleteText = QStringLiteral("No text to delete.");
inline const QString kNothingToPasteText = QStringLiteral("Nothing to paste!");
inline const QString kSameBufferText = QStringLiteral("Not to same buffer!");
/// A box that shows only the beginning of a huge buffer is never written back, so changes to it
/// would be lost: they are refused.
inline const QString kTooLargeToEditText = QStringLiteral("Too large to change here.");

inline const QString kFileExistsPrompt =
    QStringLiteral("This file already exists enter new filename: ");
inline const QString kWrittenToText = QStringLiteral("written to ");
inline const QString kPrintNoSelectionText = QStringLiteral("No text selected");
/// Files a box could show only in part are not opened (the README gives the limits).
inline const QString kFileTooLargeText = QStringLiteral("File over 1 MiB: not opened.");
inline const QString kLineTooLongText = QStringLiteral("Line too long: not opened.");

/// Edit Find's prompt, and its answers on the message line.
inline const QString kFindPrompt = QStringLiteral("Find text:");
inline const QString kNotFoundText = QStringLiteral("Not found.");
/// The match lies beyond the beginning a box shows of a huge buffer: it cannot be selected.
inline const QString kFoundPastShownText = QStringLiteral("Found past the part shown.");

/// Show in tray is checked on a desktop without a tray (told once, on the status line).
inline const QString kNoTrayText = QStringLiteral("No tray on this desktop.");

/// Said once after start on a Wayland desktop without data-control (GNOME); its tooltip says
/// more.
inline const QString kWaylandFocusNotice = QStringLiteral("Wayland copies need the focus.");
inline const QString kWaylandFocusDetail = QStringLiteral(
    "This desktop lets Pastoro see copies made in Wayland programs only while "
    "one of its windows has the focus; copies in X11 programs are always seen.");

inline const QString kNoPrinterText = QStringLiteral("No printer is set up.");
inline const QString kPrintRefusedText = QStringLiteral("The printer did not accept the job.");
inline const QString kPrintFailedText = QStringLiteral("Not printed: the printer failed.");
inline const QString kPrinterSilentText = QStringLiteral("The printer did not answer.");

/// Every fixed text the message line shows (a saved file's name follows kWrittenToText).
inline QStringList messageLineTexts() {
    return {kNotActiveText,     kNoSelectionText,    kNothingToDeleteText,  kNothingToPasteText,
            kSameBufferText,    kTooLargeToEditText, kPrintNoSelectionText, kFileTooLargeText,
            kLineTooLongText,   kNoPrinterText,      kPrintRefusedText,     kPrintFailedText,
            kPrinterSilentText, kWaylandFocusNotice, kNotFoundText,         kFoundPastShownText};
}

}  // namespace clip
