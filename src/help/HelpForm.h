#pragma once

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace platform {
class ChoiceList;
class ScreenMetrics;
}  // namespace platform

namespace help {

class IconBox;

/// The controls of the help viewer hlp, under their design names: the viewer layer, the
/// "Search Topics" panel over it and the edit panel over both. Only the look; the window
/// connects them.
class HelpForm {
public:
    /// Builds every control on hlp at fixed pixels, the panels hidden.
    void setupUi(QWidget* hlp, const platform::ScreenMetrics& screen);

    // The viewer layer, always underneath.
    QGroupBox* top = nullptr;  // "Topic"
    QLabel* topic = nullptr;
    platform::ChoiceList* message = nullptr;  // the topic's text
    QPushButton* Command8 = nullptr;          // "&Print"
    QPushButton* Command9 = nullptr;          // "&Next"
    QPushButton* Command1 = nullptr;          // "&Topics"
    QPushButton* okdk = nullptr;              // "&Exit help"
    IconBox* Picture2 = nullptr;              // double-click: a new topic

    // The "Search Topics" panel.
    QGroupBox* searchimage = nullptr;
    QLabel* Label4 = nullptr;               // "List of topics:"
    platform::ChoiceList* List1 = nullptr;  // the topic titles
    QPushButton* Command2 = nullptr;        // "&Cancel"
    QPushButton* Command7 = nullptr;        // "&Next"
    QPushButton* Select = nullptr;
    IconBox* Picture1 = nullptr;  // double-click: the edit panel

    // The edit panel ("Yea ole programmer edit screen.").
    QGroupBox* inputimage = nullptr;
    QLineEdit* Text1 = nullptr;       // the new topic's title
    QPlainTextEdit* list2 = nullptr;  // the new topic's text
    QPushButton* Command6 = nullptr;  // "Edit" / "OK Fine"
    QPushButton* Command5 = nullptr;  // "Import"
    QPushButton* Command3 = nullptr;  // "&Cancel"
    QPushButton* ault = nullptr;      // "&Ok"
    IconBox* Picture3 = nullptr;      // the edit panel's icon
};

}  // namespace help
