#pragma once

#include <QDialog>
#include <QProcessEnvironment>
#include <QStringList>
#include <memory>

#include "help/HelpSession.h"

class QPushButton;

namespace platform {
struct Platform;
}

namespace help {

class HelpForm;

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
    ~HelpWindow() override;

    /// False when the viewer closed at its start (see above).
    bool opened() const { return opened_; }

    const HelpSession& session() const { return session_; }

    /// The environment the text editor is chosen from (the process's own by default).
    void setEnvironment(const QProcessEnvironment& environment) { environment_ = environment; }

    int exec() override;
    void setVisible(bool visible) override;
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void connectCommands();
    void render();
    void setAccessKey(QPushButton* key, bool live);
    /// The Cancel button of the panel on top; none on the bare viewer.
    QPushButton* cancelOnTop() const;
    void say(const QString& text);

    void onCommand1Clicked();  // Topics
    void onCommand9Clicked();  // Next, on either layer
    void onCommand8Clicked();  // Print
    void onSelectClicked();
    void onList1SelectionChanged();
    void onCommand2Clicked();        // Cancel the search panel
    void onPicture2DoubleClicked();  // a new topic
    void onPicture1DoubleClicked();  // the edit panel
    void onAultClicked();            // Ok: append the topic
    void onCommand3Clicked();        // Cancel the edit panel
    void onCommand5Clicked();        // Import
    void onCommand6Clicked();        // Edit / OK Fine: the external editor

    std::unique_ptr<HelpForm> ui_;
    platform::Platform& platform_;
    HelpSession session_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QStringList shownTopics_;
    bool opened_ = false;
};

}  // namespace help
