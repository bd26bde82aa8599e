#pragma once

#include <QDialog>
#include <QProcessEnvironment>
#include <QStringList>

#include "help/HelpSession.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace platform {
struct Platform;
}

namespace help {

class IconBox;

/// The help viewer window `hlp`: the viewer layer, the "Search Topics" panel and the edit
/// panel over it. All file work is done by HelpSession; the window shows its state.
///
/// Create it with new: it deletes itself when it closes ("&Exit help", Esc outside the edit
/// screen, the window manager's close), so every opening starts afresh. Without waiting: show().
/// Modal over a parent: construct with that parent and call exec(), which returns once the viewer
/// closes (the window is deleted then). When the help file had to be created (or cannot be read),
/// the constructor shows the message, opened() is false, the window never appears (show()
/// and exec() do nothing) and it deletes itself; the rest of the program carries on.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(platform::Platform& platform, const QString& programDir, QWidget* parent = nullptr);

    /// False when the viewer closed at its start (see above).
    bool opened() const { return opened_; }

    const HelpSession& session() const { return session_; }

    /// The environment the text editor is chosen from (the process's own by default).
    void setEnvironment(const QProcessEnvironment& environment) { environment_ = environment; }

    int exec() override;
    void setVisible(bool visible) override;
    void done(int result) override;

    // The viewer layer.
    QGroupBox* top;
    QLabel* topic;
    QListWidget* message;
    QPushButton* Command8;  // "&Print"
    QPushButton* Command9;  // "&Next"
    QPushButton* Command1;  // "&Topics"
    QPushButton* okdk;      // "&Exit help"
    IconBox* Picture2;      // double-click: a new topic

    // The "Search Topics" panel.
    QGroupBox* searchimage;
    QLabel* Label4;
    QListWidget* List1;
    QPushButton* Command2;  // "&Cancel"
    QPushButton* Command7;  // "&Next"
    QPushButton* Select;    // "&Select"
    IconBox* Picture1;      // double-click: the edit panel

    // The edit panel.
    QGroupBox* inputimage;
    QLineEdit* Text1;
    QPlainTextEdit* list2;
    QPushButton* Command6;  // "Edit" / "OK Fine"
    QPushButton* Command5;  // "Import"
    QPushButton* Command3;  // "&Cancel"
    QPushButton* ault;      // "&Ok"
    IconBox* Picture3;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void place(QWidget* widget, int left, int top, int width, int height) const;
    QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left,
                        int top, int width, int height);
    void render();
    void say(const QString& text);

    void externalEditToggle();
    void print();
    void import();

    platform::Platform& platform_;
    HelpSession session_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QStringList shownTopics_;
    bool opened_ = false;
};

}  // namespace help
