#pragma once

#include <array>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMainWindow;
class QObject;
class QScrollBar;
class QTimer;
class QWidget;

namespace platform {
class FitLabel;
class FormBuilder;
class LabelButton;
class MessageLine;
class ReSize;
class ScreenMetrics;
}  // namespace platform

namespace clip {

class BufferBox;

/// The controls of the main window "pastoro", under their design names: three rows that view
/// the clip buffers, the scroll bar, the printer icon, the status and message lines, the menus
/// and the timers.
class MainForm {
public:
    static constexpr int kRows = 3;

    /// Builds every control in the window, its menus and its timers.
    void setupUi(QMainWindow* window, const platform::ScreenMetrics& screen);

    platform::ReSize* ReSize1 = nullptr;  // scales every control with the window

    // The rows, element k in row k.
    std::array<QLabel*, kRows> Label2{};                 // "Buf:", or "Part:" for a part shown
    std::array<platform::LabelButton*, kRows> c{};       // the buffer number: focuses the row
    std::array<platform::LabelButton*, kRows> cut{};     // "Cut"
    std::array<platform::LabelButton*, kRows> cop{};     // "Copy"
    std::array<platform::LabelButton*, kRows> paste{};   // "Paste"
    std::array<platform::LabelButton*, kRows> s{};       // "Select all"
    std::array<platform::LabelButton*, kRows> Label1{};  // "Save"
    std::array<platform::LabelButton*, kRows> del{};     // "Delete"
    std::array<platform::FitLabel*, kRows> info{};       // the length of the buffer shown
    std::array<BufferBox*, kRows> t{};                   // the buffer shown
    std::array<QFrame*, kRows> Shape1{};                 // the focus bar behind the strip

    QScrollBar* VScroll1 = nullptr;           // the first buffer shown
    platform::LabelButton* Image1 = nullptr;  // the printer: prints what is clicked or dropped
    QLabel* where = nullptr;                  // the status line
    platform::MessageLine* er = nullptr;      // the message line: a long file name shrinks to fit
    QLineEdit* Text1 = nullptr;  // carries the dragged text; the user never works in it

    QAction* menuopen = nullptr;   // "O&pen"
    QAction* menusave = nullptr;   // "&Save buffer": the focused box's selection to its file
    QAction* menuprint = nullptr;  // "P&rint buffer": the focused box's selection printed
    QAction* menuexit = nullptr;   // "&Exit"
    QAction* menucut = nullptr;
    QAction* menucopy = nullptr;
    QAction* menupaste = nullptr;
    QAction* menudelete = nullptr;
    QAction* menuall = nullptr;       // "&Select all"
    QAction* menufind = nullptr;      // "&Find..."
    QAction* menufindnext = nullptr;  // "Find &next"
    QAction* menuring = nullptr;      // "&Ring bell on new clip"
    QAction* menuann = nullptr;       // "&annotate Date and Time"
    QAction* menumin = nullptr;       // "M&inimize on startup"
    QAction* menukeep = nullptr;      // "&Keep history"
    QAction* menutray = nullptr;      // "Sh&ow in tray"
    QAction* menusel = nullptr;       // "Capture &selection"
    QAction* menupasting = nullptr;   // "&Paste after choosing"
    QAction* menuauto = nullptr;      // "Start &with the desktop"
    QAction* menupopupkey = nullptr;  // "Pop-&up key..."
    QAction* menucald = nullptr;      // "Calen&dar"
    QAction* menucalc = nullptr;      // "&Calculator"
    QAction* menustay = nullptr;      // "S&tay on top"
    QAction* menuindex = nullptr;     // "&Index"

    QTimer* Timer1 = nullptr;  // polls the clipboard
    QTimer* Timer2 = nullptr;  // blinks the icon after a capture
    QTimer* Timer3 = nullptr;  // ends the short full selection after a click on a number
    QTimer* Timer4 = nullptr;  // blanks the message line

private:
    void makeRows(platform::FormBuilder& builder);
    /// Row k's alignments, frames and number: what its rows cannot say.
    void setRowLook(int k);
    void makeOtherControls(platform::FormBuilder& builder);
    void makeTimers(QObject* window);
};

}  // namespace clip
