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

/// A copy passed the most one read takes (kTransferCeiling): it was not captured.
inline const QString kClipTooLargeText = QStringLiteral("Copy over 512 MiB: not captured.");

/// The pop-up history: the tray menu's line that opens it, its name and its filter's hint.
inline const QString kTraySearchText = QStringLiteral("&Search...");
inline const QString kPopupName = QStringLiteral("Pastoro: choose a clip");
inline const QString kPopupFilterHint = QStringLiteral("Type to filter, 0-9 to choose");
inline const QString kPopupListName = QStringLiteral("Buffers");
inline const QString kPopupPreviewName = QStringLiteral("First lines of the buffer");
/// Another program holds the pop-up's global key, %1 (told once for each key).
inline const QString kShortcutTakenText = QStringLiteral("%1 is taken by another program.");
/// Options, Pop-up key...: the box that asks for the key.
inline const QString kPopupKeyPrompt =
    QStringLiteral("Key that opens the pop-up history from any program:");

/// Show in tray is checked on a desktop without a tray (told once, on the status line).
inline const QString kNoTrayText = QStringLiteral("No tray on this desktop.");

/// Said once after start on a Wayland desktop without data-control (GNOME); its tooltip says
/// more.
inline const QString kWaylandFocusNotice = QStringLiteral("Wayland copies need the focus.");
inline const QString kWaylandFocusDetail = QStringLiteral(
    "This desktop may let Pastoro see copies made in Wayland programs only while one of its "
    "windows has the focus (some pass them on anyway); copies in X11 programs are always "
    "seen.");

/// Said once when the compositor ends its clipboard and the X11 one is watched instead; its
/// tooltip says more.
inline const QString kWaylandLostNotice = QStringLiteral("Wayland clipboard lost: using X11.");
inline const QString kWaylandLostDetail = QStringLiteral(
    "The compositor ended Pastoro's access to its clipboard. The X11 clipboard is watched "
    "now: copies in Wayland programs may reach it only while a Pastoro window has the focus.");

inline const QString kNoPrinterText = QStringLiteral("No printer is set up.");
inline const QString kPrintRefusedText = QStringLiteral("The printer did not accept the job.");
inline const QString kPrintFailedText = QStringLiteral("Not printed: the printer failed.");
inline const QString kPrinterSilentText = QStringLiteral("The printer did not answer.");

/// Kept history: what the message line says of the history file.
inline const QString kHistoryDamagedText = QStringLiteral("History damaged: part restored");
inline const QString kHistoryCannotKeepText = QStringLiteral("History can't be kept here");
inline const QString kHistoryNewerText = QStringLiteral("Newer history file left alone");

/// kHistoryCannotKeepText with why, for its tooltip ("History can't be kept here: disk full"):
/// with a reason it no longer fits the message line.
inline QString historyCannotKeepText(const QString& reason) {
    return kHistoryCannotKeepText + QStringLiteral(": ") + reason;
}

/// Exit could not save the settings file (%1: its path).
inline const QString kSettingsNotSavedToText =
    QStringLiteral("The settings could not be saved to %1; the file there is left as it was.");
/// The same with why (%2: "disk full").
inline const QString kSettingsNotSavedToBecauseText =
    QStringLiteral("The settings could not be saved to %1 (%2); the file there is left as it was.");

inline QString settingsNotSavedToText(const QString& path, const QString& reason) {
    return reason.isEmpty() ? kSettingsNotSavedToText.arg(path)
                            : kSettingsNotSavedToBecauseText.arg(path, reason);
}

/// Options, Start with the desktop could not write or remove the autostart entry (%1: why).
inline const QString kAutostartNotChangedText =
    QStringLiteral("The desktop's autostart entry could not be changed (%1).");

// The status line: what the mouse is over.
inline const QString kBufferStatus = QStringLiteral("Buffer ");  // the buffer number follows
inline const QString kPrinterStatus = QStringLiteral("Drag and drop to LPT");
inline const QString kFoundInBufferStatus = QStringLiteral("Found in buffer %1");

/// What a row's label button says on the status line (the buffer number follows; null: the
/// line stays as it is), and the name a screen reader gives it.
struct RowLabelWords {
    const char* status;
    const char* action;
};
inline constexpr RowLabelWords kFocusWords{"Focus to Buffer ", "Focus buffer"};
inline constexpr RowLabelWords kCutWords{"Cut from Buffer ", "Cut"};
inline constexpr RowLabelWords kCopyWords{"Copy from Buffer ", "Copy"};
inline constexpr RowLabelWords kPasteWords{"Paste to  Buffer ", "Paste"};
inline constexpr RowLabelWords kSelectAllWords{"Select all in Buffer ", "Select all"};
inline constexpr RowLabelWords kSaveWords{"Save Buffer ", "Save"};
inline constexpr RowLabelWords kDeleteWords{nullptr, "Delete"};

// The names a screen reader gives a row's other controls (%1: the buffer shown).
inline const QString kRowSuffix = QStringLiteral(", buffer %1");
inline const QString kBoxName = QStringLiteral("Buffer %1");
inline const QString kLengthName = QStringLiteral("Length of buffer %1");

// A row's label ("Buf:", or "Part:" when its box shows only the beginning of the buffer), and
// what its tooltips say.
inline const QString kWholeRowLabel = QStringLiteral("Buf:");
inline const QString kPartRowLabel = QStringLiteral("Part:");
inline const QString kPartNote = QStringLiteral(
    "Only the beginning of this buffer is shown, read-only; the whole buffer is kept.");
inline const QString kCharactersTip = QStringLiteral("%1 characters");

/// The title after a capture; the count of clips follows.
inline const QString kClipsTitle = QStringLiteral("Clips: ");

// The tray icon's tooltip (%1: the count of clips; the folder whose history it is follows on a
// line of its own) and its menu's fixed lines.
inline const QString kTrayToolTip = QStringLiteral("Pastoro: %1 clips");
inline const QString kTrayToolTipOne = QStringLiteral("Pastoro: 1 clip");
inline const QString kTrayShowText = QStringLiteral("Show &Pastoro");
inline const QString kTrayExitText = QStringLiteral("E&xit");

/// Every fixed text the message line shows (a saved file's name follows kWrittenToText).
inline QStringList messageLineTexts() {
    return {kNotActiveText,      kNoSelectionText,       kNothingToDeleteText,  kNothingToPasteText,
            kSameBufferText,     kTooLargeToEditText,    kPrintNoSelectionText, kFileTooLargeText,
            kLineTooLongText,    kNoPrinterText,         kPrintRefusedText,     kPrintFailedText,
            kPrinterSilentText,  kWaylandFocusNotice,    kNotFoundText,         kFoundPastShownText,
            kHistoryDamagedText, kHistoryCannotKeepText, kHistoryNewerText,     kClipTooLargeText,
            kWaylandLostNotice};
}

}  // namespace clip
