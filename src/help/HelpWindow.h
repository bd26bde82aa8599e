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
/// Create it with new: it deletes itself when it closes ("&Exit help", Esc on the bare viewer,
/// the window manager's close), so every opening starts afresh. Without waiting: show().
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
    QGroupBox* top = nullptr;
    QLabel* topic = nullptr;
    QListWidget* message = nullptr;
    QPushButton* Command8 = nullptr;  // "&Print"
    QPushButton* Command9 = nullptr;  // "&Next"
    QPushButton* Command1 = nullptr;  // "&Topics"
    QPushButton* okdk = nullptr;      // "&Exit help"
    IconBox* Picture2 = nullptr;      // double-click: a new topic

    // The "Search Topics" panel.
    QGroupBox* searchimage = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command2 = nullptr;  // "&Cancel"
    QPushButton* Command7 = nullptr;  // "&Next"
    QPushButton* Select = nullptr;    // "&Select"
    IconBox* Picture1 = nullptr;      // double-click: the edit panel

    // The edit panel.
    QGroupBox* inputimage = nullptr;
    QLineEdit* Text1 = nullptr;
    QPlainTextEdit* list2 = nullptr;
    QPushButton* Command6 = nullptr;  // "Edit" / "OK Fine"
    QPushButton* Command5 = nullptr;  // "Import"
    QPushButton* Command3 = nullptr;  // "&Cancel"
    QPushButton* ault = nullptr;      // "&Ok"
    IconBox* Picture3 = nullptr;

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
    void setAccessKey(QPushButton* key, bool live);
    /// The Cancel button of the panel on top; none on the bare viewer.
    QPushButton* cancelOnTop() const;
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
