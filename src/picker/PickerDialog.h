#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "platform/Picker.h"

class QTreeWidgetItem;

namespace platform {
struct Platform;
}

namespace picker {

class PickerForm;

/// The modal dialog `modlg` that picks a file (file mode) or a directory (the request "?dir").
///
/// The directory list `Dir1` is a tree of the current path: the root, each directory down to
/// the current one, and the current directory's subdirectories beneath it. A click opens an
/// entry at once; an entry highlighted with the keys opens with "&Ok". Hidden files and
/// directories are not listed. The drive list `Drive1` holds the mounted volumes, root first.
///
/// Once created the dialog is only hidden and shown again, so it keeps its directory, pattern
/// field and history list; each show lists the volumes afresh and falls back to the nearest
/// directory that still exists. Closing it by the window manager or with Escape counts as
/// "&Cancel".
class PickerDialog : public QDialog {
    Q_OBJECT
public:
    /// Creates the dialog for a first request: takes the one-time message out of the exchange
    /// and sets the mode up.
    PickerDialog(platform::Platform& platform, platform::PickerExchange& exchange,
                 QWidget* parent = nullptr);
    ~PickerDialog() override;

    /// Uses another exchange for the next show (the message is only shown at creation).
    void useExchange(platform::PickerExchange& exchange) { exchange_ = &exchange; }

    /// Applies the request: mode, enabled controls, pattern, always-on-top band. Runs at
    /// creation and every time the dialog is shown or becomes the active window.
    void modeSetup();

    /// Makes a directory the current one of `Dir1` and `File1` and refreshes both lists and the
    /// drive list. A missing or unreadable directory leaves everything as it was (false).
    bool setDirPath(const QString& path);
    QString dirPath() const { return dirPath_; }
    bool dirMode() const { return dirMode_; }

    /// Window-manager close and Escape: the same as "&Cancel".
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void connectControls();

    void onDrive1Changed(int index);
    void onDir1Clicked(QTreeWidgetItem* item);
    void onPatChanged(const QString& text);
    void onCmd_DispClicked();           // "&Ok"
    void onCombo1Activated(int index);  // a directory chosen from the history
    void onCnclClicked();               // "&Cancel"
    void onMdirClicked();               // "MkDir"

    void fillDrives();
    void syncDriveToDir();
    void refreshDirs();
    void refreshFiles();
    void setMessage(const QString& text);
    void finish();

    std::unique_ptr<PickerForm> ui_;
    platform::Platform& platform_;
    platform::PickerExchange* exchange_ = nullptr;
    QString dirPath_;
    QString filePattern_;
    bool dirMode_ = false;
};

}  // namespace picker
