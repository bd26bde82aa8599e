#pragma once

#include <array>

class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace platform {
class ChoiceList;
class ScreenMetrics;
}  // namespace platform

namespace picker {

/// The controls of the picker dialog `modlg` under their design names, and their look. All of
/// them sit on `Frame1`, which fills the fixed-size dialog.
class PickerForm {
public:
    /// Gives the dialog its name, title, font, colours and size, and builds every control.
    void setupUi(QDialog* modlg, const platform::ScreenMetrics& screen);

    QFrame* Frame1 = nullptr;
    QLineEdit* pat = nullptr;            // the file pattern, "*.*"
    QComboBox* Drive1 = nullptr;         // the mounted volumes
    std::array<QLabel*, 1> Label1 = {};  // "&Directories"
    QTreeWidget* Dir1 = nullptr;         // the current path and its subdirectories
    QLabel* Label2 = nullptr;            // "Files:" or "Enter directory path:"
    platform::ChoiceList* File1 = nullptr;
    QLabel* Label3 = nullptr;         // the message line, over File1; hidden while empty
    QPushButton* cncl = nullptr;      // "&Cancel"
    QPushButton* mdir = nullptr;      // "MkDir"
    QPushButton* Cmd_Disp = nullptr;  // "&Ok"
    QComboBox* Combo1 = nullptr;      // the directories chosen in this run
};

}  // namespace picker
