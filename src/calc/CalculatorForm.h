#pragma once

#include <QRect>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMainWindow;
class QMenu;
class QPushButton;
class QWidget;

namespace platform {
class ReSize;
class ScreenMetrics;
}  // namespace platform

namespace calc {

/// The value list's place in twips: at open, beside the tape, and alone once the tape is put
/// away.
inline constexpr QRect kValueListAtOpen{3600, 300, 1935, 1785};
inline constexpr QRect kValueListTracing{3600, 300, 1935, 810};
inline constexpr QRect kValueListAlone{3600, 300, 1935, 2000};

/// The calculator's controls under their design names, made by setupUi from the form's table.
class CalculatorForm {
public:
    /// Gives the window its look and menu and makes every control in its client area.
    void setupUi(QMainWindow* window, const platform::ScreenMetrics& screen);

    QMenu* menuopt = nullptr;      // "&Options"
    QAction* menuindex = nullptr;  // "&Help"
    QAction* menustay = nullptr;   // "&Stay on top"

    QWidget* client = nullptr;  // the central widget that holds the controls
    platform::ReSize* ReSize1 = nullptr;
    QLabel* Readout = nullptr;  // the display
    std::array<QPushButton*, 10> number{};
    QPushButton* Decimal = nullptr;
    QPushButton* Cancel = nullptr;           // "C"
    QPushButton* CancelEntry = nullptr;      // "CE"
    std::array<QPushButton*, 5> Operator{};  // "/", "+", "X", "-", "="
    QPushButton* past = nullptr;             // "&Paste"
    QPushButton* cop = nullptr;              // "&Copy"
    QPushButton* byby = nullptr;             // "&Exit"
    QPushButton* Command5 = nullptr;         // "&Delete"
    QPushButton* Command1 = nullptr;         // "&Trace"
    QListWidget* List1 = nullptr;            // the value list
    QListWidget* List2 = nullptr;            // the tape
    QPushButton* Command2 = nullptr;         // "&Note"
    QPushButton* Command3 = nullptr;         // "&Save"
    QGroupBox* Frame1 = nullptr;             // "Math"
    QPushButton* Command10 = nullptr;        // "sq"
    QPushButton* Command7 = nullptr;         // "sqr"
    QPushButton* Command8 = nullptr;         // "abs"
    QPushButton* Command9 = nullptr;         // "int"
    QLabel* Picture1 = nullptr;              // holds the drag icon, never shown
    QLabel* Label1 = nullptr;                // carries a dragged value, never shown

private:
    void makeClient(QMainWindow* window, const platform::ScreenMetrics& screen);
    void makeControls();
    void setLook();
};

}  // namespace calc
