#pragma once

#include <QString>
#include <QStringList>

#include "platform/Text.h"

namespace clip {

// The main window's own texts: its message line, and the one prompt of its commands.

inline constexpr platform::Text kNotActiveText{"clip",
                                               QT_TRANSLATE_NOOP("clip", "Not the active buffer!")};
inline constexpr platform::Text kNoSelectionText{"clip",
                                                 QT_TRANSLATE_NOOP("clip", "No text selected.")};
inline constexpr platform::Text kNothingToDeleteText{
    "clip", QT_TRANSLATE_NOOP("clip", "No text to delete.")};
inline constexpr platform::Text kNothingToPasteText{"clip",
                                                    QT_TRANSLATE_NOOP("clip", "Nothing to paste!")};
inline constexpr platform::Text kSameBufferText{"clip",
                                                QT_TRANSLATE_NOOP("clip", "Not to same buffer!")};
/// A box that shows only the beginning of a huge buffer is never written back, so changes to it
/// would be lost: they are refused.
inline constexpr platform::Text kTooLargeToEditText{
    "clip", QT_TRANSLATE_NOOP("clip", "Too large to change here.")};

inline constexpr platform::Text kFileExistsPrompt{
    "clip", QT_TRANSLATE_NOOP("clip", "This file already exists enter new filename: ")};
inline constexpr platform::Text kWrittenToText{"clip", QT_TRANSLATE_NOOP("clip", "written to ")};
inline constexpr platform::Text kPrintNoSelectionText{
    "clip", QT_TRANSLATE_NOOP("clip", "No text selected")};
/// Files a box could show only in part are not opened (the README gives the limits).
inline constexpr platform::Text kFileTooLargeText{
    "clip", QT_TRANSLATE_NOOP("clip", "File over 1 MiB: not opened.")};
inline constexpr platform::Text kLineTooLongText{
    "clip", QT_TRANSLATE_NOOP("clip", "Line too long: not opened.")};

/// Edit Find's prompt, and its answers on the message line.
inline constexpr platform::Text kFindPrompt{"clip", QT_TRANSLATE_NOOP("clip", "Find text:")};
inline constexpr platform::Text kNotFoundText{"clip", QT_TRANSLATE_NOOP("clip", "Not found.")};
/// The match lies beyond the beginning a box shows of a huge buffer: it cannot be selected.
inline constexpr platform::Text kFoundPastShownText{
    "clip", QT_TRANSLATE_NOOP("clip", "Found past the part shown.")};

/// A copy passed the most one read takes (kTransferCeiling): it was not captured.
inline constexpr platform::Text kClipTooLargeText{
    "clip", QT_TRANSLATE_NOOP("clip", "Copy over 512 MiB: not captured.")};

/// The pop-up history: the tray menu's line that opens it, its name and its filter's hint.
inline constexpr platform::Text kTraySearchText{"clip", QT_TRANSLATE_NOOP("clip", "&Search...")};
inline constexpr platform::Text kPopupName{"clip",
                                           QT_TRANSLATE_NOOP("clip", "Pastoro: choose a clip")};
inline constexpr platform::Text kPopupFilterHint{
    "clip", QT_TRANSLATE_NOOP("clip", "Type to filter, 0-9 to choose")};
inline constexpr platform::Text kPopupListName{"clip", QT_TRANSLATE_NOOP("clip", "Buffers")};
inline constexpr platform::Text kPopupPreviewName{
    "clip", QT_TRANSLATE_NOOP("clip", "First lines of the buffer")};
/// Another program holds the pop-up's global key, %1 (told once for each key; short enough for
/// the message line).
inline constexpr platform::Text kShortcutTakenText{
    "clip", QT_TRANSLATE_NOOP("clip", "%1 is already in use.")};
/// The keyboard's map has no key for the pop-up's global key, %1 (told once for each key).
inline constexpr platform::Text kShortcutNotOnKeyboardText{
    "clip", QT_TRANSLATE_NOOP("clip", "%1: not on this keyboard.")};
/// Options, Pop-up key...: the box that asks for the key.
inline constexpr platform::Text kPopupKeyPrompt{
    "clip", QT_TRANSLATE_NOOP("clip", "Key that opens the pop-up history from any program:")};

/// Show in tray is checked on a desktop without a tray (told once, on the status line).
inline constexpr platform::Text kNoTrayText{"clip",
                                            QT_TRANSLATE_NOOP("clip", "No tray on this desktop.")};

/// Said once after start on a Wayland desktop without data-control (GNOME); its tooltip says
/// more.
inline constexpr platform::Text kWaylandFocusNotice{
    "clip", QT_TRANSLATE_NOOP("clip", "Wayland copies need the focus.")};
inline constexpr platform::Text kWaylandFocusDetail{
    "clip",
    QT_TRANSLATE_NOOP(
        "clip",
        "This desktop may let Pastoro see copies made in Wayland programs only while one of its "
        "windows has the focus (some pass them on anyway); copies in X11 programs are always "
        "seen.")};

/// Said once when the compositor ends its clipboard and the X11 one is watched instead; its
/// tooltip says more.
inline constexpr platform::Text kWaylandLostNotice{
    "clip", QT_TRANSLATE_NOOP("clip", "Wayland clipboard lost: using X11.")};
inline constexpr platform::Text kWaylandLostDetail{
    "clip",
    QT_TRANSLATE_NOOP(
        "clip",
        "The compositor ended Pastoro's access to its clipboard. The X11 clipboard is watched "
        "now: copies in Wayland programs may reach it only while a Pastoro window has the focus.")};

inline constexpr platform::Text kNoPrinterText{"clip",
                                               QT_TRANSLATE_NOOP("clip", "No printer is set up.")};
inline constexpr platform::Text kPrintRefusedText{
    "clip", QT_TRANSLATE_NOOP("clip", "The printer did not accept the job.")};
inline constexpr platform::Text kPrintFailedText{
    "clip", QT_TRANSLATE_NOOP("clip", "Not printed: the printer failed.")};
inline constexpr platform::Text kPrinterSilentText{
    "clip", QT_TRANSLATE_NOOP("clip", "The printer did not answer.")};

/// Kept history: what the message line says of the history file.
inline constexpr platform::Text kHistoryDamagedText{
    "clip", QT_TRANSLATE_NOOP("clip", "History damaged: part restored")};
inline constexpr platform::Text kHistoryCannotKeepText{
    "clip", QT_TRANSLATE_NOOP("clip", "History can't be kept here")};
inline constexpr platform::Text kHistoryNewerText{
    "clip", QT_TRANSLATE_NOOP("clip", "Newer history file left alone")};

/// kHistoryCannotKeepText with why, for its tooltip ("History can't be kept here: disk full"):
/// with a reason it no longer fits the message line.
inline QString historyCannotKeepText(const QString& reason) {
    return kHistoryCannotKeepText + QStringLiteral(": ") + reason;
}

/// Exit could not save the settings file (%1: its path).
inline constexpr platform::Text kSettingsNotSavedToText{
    "clip",
    QT_TRANSLATE_NOOP("clip",
                      "The settings could not be saved to %1; the file there is left as it was.")};
/// The same with why (%2: "disk full").
inline constexpr platform::Text kSettingsNotSavedToBecauseText{
    "clip",
    QT_TRANSLATE_NOOP(
        "clip", "The settings could not be saved to %1 (%2); the file there is left as it was.")};

inline QString settingsNotSavedToText(const QString& path, const QString& reason) {
    return reason.isEmpty() ? kSettingsNotSavedToText.arg(path)
                            : kSettingsNotSavedToBecauseText.arg(path, reason);
}

/// Options, Start with the desktop could not write or remove the autostart entry (%1: why).
inline constexpr platform::Text kAutostartNotChangedText{
    "clip", QT_TRANSLATE_NOOP("clip", "The desktop's autostart entry could not be changed (%1).")};

// The status line: what the mouse is over.
inline constexpr platform::Text kBufferStatus{
    "clip", QT_TRANSLATE_NOOP("clip", "Buffer ")};  // the buffer number follows
inline constexpr platform::Text kPrinterStatus{"clip",
                                               QT_TRANSLATE_NOOP("clip", "Drag and drop to LPT")};
inline constexpr platform::Text kFoundInBufferStatus{
    "clip", QT_TRANSLATE_NOOP("clip", "Found in buffer %1")};

/// What a row's label button says on the status line (the buffer number follows; null: the
/// line stays as it is), and the name a screen reader gives it; translated in the context
/// "clip" where they are shown.
struct RowLabelWords {
    const char* status;
    const char* action;
};
// clang-format off
inline constexpr RowLabelWords kFocusWords{QT_TRANSLATE_NOOP("clip", "Focus to Buffer "), QT_TRANSLATE_NOOP("clip", "Focus buffer")};
inline constexpr RowLabelWords kCutWords{QT_TRANSLATE_NOOP("clip", "Cut from Buffer "), QT_TRANSLATE_NOOP("clip", "Cut")};
inline constexpr RowLabelWords kCopyWords{QT_TRANSLATE_NOOP("clip", "Copy from Buffer "), QT_TRANSLATE_NOOP("clip", "Copy")};
inline constexpr RowLabelWords kPasteWords{QT_TRANSLATE_NOOP("clip", "Paste to  Buffer "), QT_TRANSLATE_NOOP("clip", "Paste")};
inline constexpr RowLabelWords kSelectAllWords{QT_TRANSLATE_NOOP("clip", "Select all in Buffer "), QT_TRANSLATE_NOOP("clip", "Select all")};
inline constexpr RowLabelWords kSaveWords{QT_TRANSLATE_NOOP("clip", "Save Buffer "), QT_TRANSLATE_NOOP("clip", "Save")};
inline constexpr RowLabelWords kDeleteWords{nullptr, QT_TRANSLATE_NOOP("clip", "Delete")};
// clang-format on

// The names a screen reader gives a row's other controls (%1: the buffer shown).
inline constexpr platform::Text kRowSuffix{"clip", QT_TRANSLATE_NOOP("clip", ", buffer %1")};
inline constexpr platform::Text kBoxName{"clip", QT_TRANSLATE_NOOP("clip", "Buffer %1")};
inline constexpr platform::Text kLengthName{"clip",
                                            QT_TRANSLATE_NOOP("clip", "Length of buffer %1")};

// A row's label ("Buf:", or "Part:" when its box shows only the beginning of the buffer), and
// what its tooltips say.
inline constexpr platform::Text kWholeRowLabel{"clip", QT_TRANSLATE_NOOP("clip", "Buf:")};
inline constexpr platform::Text kPartRowLabel{"clip", QT_TRANSLATE_NOOP("clip", "Part:")};
inline constexpr platform::Text kPartNote{
    "clip",
    QT_TRANSLATE_NOOP(
        "clip",
        "Only the beginning of this buffer is shown, read-only; the whole buffer is kept.")};
inline constexpr platform::Text kCharactersTip{"clip", QT_TRANSLATE_NOOP("clip", "%1 characters")};

/// The title after a capture; the count of clips follows.
inline constexpr platform::Text kClipsTitle{"clip", QT_TRANSLATE_NOOP("clip", "Clips: ")};

// The tray icon's tooltip (%1: the count of clips; the folder whose history it is follows on a
// line of its own) and its menu's fixed lines.
inline constexpr platform::Text kTrayToolTip{"clip",
                                             QT_TRANSLATE_NOOP("clip", "Pastoro: %1 clips")};
inline constexpr platform::Text kTrayToolTipOne{"clip",
                                                QT_TRANSLATE_NOOP("clip", "Pastoro: 1 clip")};
inline constexpr platform::Text kTrayShowText{"clip", QT_TRANSLATE_NOOP("clip", "Show &Pastoro")};
inline constexpr platform::Text kTrayExitText{"clip", QT_TRANSLATE_NOOP("clip", "E&xit")};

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
