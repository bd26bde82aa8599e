/*
 * Lets the user browse to a file or directory and hands the result back through the shared
 * exchange object, which brings in the request pattern and takes out the picked path or the cancel
 * flag. dirPath_ is written only by setDirPath, which checks the directory first and then rebuilds
 * the tree, the file list and the drive selection from it. modeSetup reads the request again at
 * creation, show and activation, so the mode follows the exchange in use. Controls changed from
 * code have their signals blocked where the handler would otherwise change the directory or
 * refresh twice.
 */
#include "picker/PickerDialog.h"
#include "picker/Texts.h"
#include "platform/ChoiceList.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "app/SharedValues.h"
#include "app/WindowHelpers.h"
#include "picker/PickerForm.h"
#include "picker/PickerRules.h"
#include "platform/Platform.h"

namespace picker {

namespace {

constexpr int kPathRole = Qt::UserRole;

// Listing a directory needs read permission and reaching its entries needs execute permission, so
// both are asked for. A path that does not exist fails at isDir().
bool enterable(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

PickerDialog::PickerDialog(platform::Platform& platform, platform::PickerExchange& exchange,
                           QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),  // no system menu
      ui_(std::make_unique<PickerForm>()),
      platform_(platform),
      exchange_(&exchange) {
    platform_.windowOrder.useDialogFrame(this);
    ui_->setupUi(this, platform.screen);
    connectControls();

    // The drives must be listed before the first setDirPath, because syncDriveToDir looks for the
    // directory's volume among the entries of Drive1.
    fillDrives();
    // Taken before setDirPath, whose refreshFiles filters by this member and not by the control.
    filePattern_ = ui_->pat->text();
    if (!setDirPath(QDir::currentPath())) {
        setDirPath(QDir::rootPath());
    }
    app::CenterForm(this, platform.screen);

    if (!exchange.pickerMessage.isEmpty()) {
        setMessage(exchange.pickerMessage);
        exchange.pickerMessage.clear();
    }
    modeSetup();
}

PickerDialog::~PickerDialog() = default;

void PickerDialog::connectControls() {
    connect(ui_->Drive1, &QComboBox::currentIndexChanged, this, &PickerDialog::onDrive1Changed);
    connect(ui_->Dir1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { onDir1Clicked(item); });
    connect(ui_->pat, &QLineEdit::textChanged, this, &PickerDialog::onPatChanged);
    connect(ui_->File1, &QListWidget::itemDoubleClicked, this, [this] { onCmd_DispClicked(); });
    connect(ui_->Cmd_Disp, &QPushButton::clicked, this, &PickerDialog::onCmd_DispClicked);
    // activated comes only from the user's own choice, even of the entry already shown, so adding
    // to the history in code does not close the dialog.
    connect(ui_->Combo1, &QComboBox::activated, this, &PickerDialog::onCombo1Activated);
    connect(ui_->cncl, &QPushButton::clicked, this, &PickerDialog::onCnclClicked);
    connect(ui_->mdir, &QPushButton::clicked, this, &PickerDialog::onMdirClicked);
}

void PickerDialog::modeSetup() {
    const ModeSetup setup = decideMode(exchange_->pickerPattern);
    exchange_->pickerCancelled = false;
    // The normalised request is written back: an empty one becomes "*.*", and running this again
    // on the result decides the same.
    exchange_->pickerPattern = setup.pickerPattern;
    dirMode_ = setup.dirMode;
    ui_->Combo1->setEnabled(dirMode_);
    ui_->mdir->setEnabled(dirMode_);
    ui_->pat->setEnabled(!dirMode_);
    ui_->File1->setEnabled(!dirMode_);
    ui_->Label2->setText(setup.label2Text);
    {
        // setText is silent here because onPatChanged is called below in any case. That gives
        // exactly one refresh, also when the text is the same as before and Qt would send no
        // signal.
        const QSignalBlocker quiet(ui_->pat);
        ui_->pat->setText(setup.patText);
    }
    onPatChanged(ui_->pat->text());
    platform_.windowOrder.setTopmost(this, true);
}

bool PickerDialog::event(QEvent* event) {
    // A late activation can arrive after the dialog hid itself; the result must stay as it is.
    if (event->type() == QEvent::WindowActivate && isVisible()) {
        modeSetup();
    }
    return QDialog::event(event);
}

void PickerDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // While hidden, volumes may have come or gone and the directory may have been removed:
    // show what is there now, from the nearest directory that still exists.
    fillDrives();
    QString path = dirPath_;
    // Climbs one level per failure: with "/a/b/c" and "/a/b" both gone, it tries those two and
    // settles on "/a". The comparison with the root ends the climb even if the root cannot be
    // entered.
    while (!setDirPath(path) && path != QDir::rootPath()) {
        path = QFileInfo(path).path();
    }
    modeSetup();
}

void PickerDialog::fillDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Several mounts can share one root path, and each path is listed once.
        if (volume.isValid() && !roots.contains(volume.rootPath())) {
            roots.push_back(volume.rootPath());
        }
    }
    if (!roots.contains(QDir::rootPath())) {
        roots.push_back(QDir::rootPath());
    }
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        // True when exactly one of the two is the root, which then sorts first. The rest compare
        // as text: "/mnt", "/", "/home" become "/", "/home", "/mnt".
        if ((a == QDir::rootPath()) != (b == QDir::rootPath())) {
            return a == QDir::rootPath();
        }
        return a < b;
    });
    // Clearing and refilling moves the current index, and without the block onDrive1Changed would
    // jump to the root of the first volume.
    const QSignalBlocker quiet(ui_->Drive1);
    ui_->Drive1->clear();
    for (const QString& root : roots) {
        ui_->Drive1->addItem(root, root);
    }
}

void PickerDialog::syncDriveToDir() {
    // The volume holding the directory: the longest mount point above it.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < ui_->Drive1->count(); ++i) {
        const QString root = ui_->Drive1->itemData(i).toString();
        // The closing slash keeps "/mnt/usb" from claiming "/mnt/usb2/docs". For "/mnt/usb/docs"
        // both "/" and "/mnt/usb" hold it, and the longer one wins. A directory that is itself a
        // mount point has no closing slash, hence the separate equality test.
        const bool holds = dirPath_ == root || dirPath_.startsWith(directoryResult(root));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    // Unblocked, the new index would come back through onDrive1Changed and replace the directory
    // by its volume's root.
    const QSignalBlocker quiet(ui_->Drive1);
    ui_->Drive1->setCurrentIndex(best);
}

bool PickerDialog::setDirPath(const QString& path) {
    // Gives an absolute path without "..", doubled slashes or a closing slash (except for the
    // root). onCmd_DispClicked compares tree entries with dirPath_ as plain text and relies on
    // this form.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (!enterable(clean)) {
        return false;
    }
    dirPath_ = clean;
    refreshDirs();
    refreshFiles();
    syncDriveToDir();
    return true;
}

void PickerDialog::refreshDirs() {
    ui_->Dir1->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    auto* item = new QTreeWidgetItem(ui_->Dir1, {QDir::rootPath()});
    item->setIcon(0, open);
    item->setData(0, kPathRole, QDir::rootPath());
    QString walked = QDir::rootPath();
    // For "/usr/share" this nests "usr" under the root and "share" under "usr", with walked going
    // from "/usr" to "/usr/share". For the root there are no parts, and item stays the root entry.
    for (const QString& part : dirPath_.split(u'/', Qt::SkipEmptyParts)) {
        walked = joinPath(walked, part);
        item = new QTreeWidgetItem(item, {part});
        item->setIcon(0, open);
        item->setData(0, kPathRole, walked);
    }
    QTreeWidgetItem* current = item;

    const QStringList subdirs = QDir(dirPath_).entryList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QString& name : subdirs) {
        auto* child = new QTreeWidgetItem(current, {name});
        child->setIcon(0, closed);
        child->setData(0, kPathRole, joinPath(dirPath_, name));
    }
    ui_->Dir1->expandAll();
    // The highlight has to rest on the current directory after a rebuild, because
    // onCmd_DispClicked takes any other highlight as a request to open that entry.
    ui_->Dir1->setCurrentItem(current);
    ui_->Dir1->scrollToItem(current);
}

void PickerDialog::refreshFiles() {
    ui_->File1->clear();
    QDir dir(dirPath_);
    dir.setNameFilters(nameFilters(filePattern_));
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    ui_->File1->addItems(dir.entryList());
}

void PickerDialog::setMessage(const QString& text) {
    ui_->Label3->setText(text);
    // The label lies over part of the file list, so an empty text hides it and uncovers the rows
    // beneath.
    ui_->Label3->setVisible(!text.isEmpty());
    ui_->Label3->raise();
}

void PickerDialog::finish() {
    setMessage(QString());
    done(QDialog::Accepted);
}

void PickerDialog::onDrive1Changed(int index) {
    if (index < 0 || !setDirPath(ui_->Drive1->itemData(index).toString())) {
        syncDriveToDir();  // the volume is not ready: back to the directory's own
    }
}

void PickerDialog::onDir1Clicked(QTreeWidgetItem* item) {
    if (item != nullptr) {
        // The path is copied out of the item before the call, since refreshDirs deletes every item
        // of the tree, this one included.
        setDirPath(item->data(0, kPathRole).toString());
    }
}

void PickerDialog::onPatChanged(const QString& text) {
    filePattern_ = text;
    refreshFiles();
}

// Works in two steps: a highlighted directory other than the current one is only opened, and the
// dialog stays up. With the highlight on the current directory it returns that directory or the
// selected file. A double click on a file takes the same route.
void PickerDialog::onCmd_DispClicked() {
    if (const QTreeWidgetItem* highlighted = ui_->Dir1->currentItem()) {
        const QString entry = highlighted->data(0, kPathRole).toString();
        if (entry != dirPath_) {
            if (!setDirPath(entry)) {
                refreshDirs();  // the entry is gone: show what is there now
            }
            return;
        }
    }
    if (dirMode_) {
        exchange_->pickedPath = directoryResult(dirPath_);
        dirMode_ = false;
        ui_->Combo1->addItem(exchange_->pickedPath);
        finish();
        return;
    }
    // Asks for the selection and not the current row, since a row can be current without being
    // selected. With nothing selected the dialog beeps and stays open.
    const QList<QListWidgetItem*> chosen = ui_->File1->selectedItems();
    if (chosen.isEmpty()) {
        platform_.beeper.beep();
        return;
    }
    exchange_->pickedPath = joinPath(dirPath_, chosen.front()->text());
    finish();
}

void PickerDialog::onCombo1Activated(int index) {
    if (index < 0 || index >= ui_->Combo1->count()) {
        return;
    }
    exchange_->pickedPath = ui_->Combo1->itemText(index);
    // The message is a one-time text: it must not come back at the next show.
    finish();
}

void PickerDialog::onCnclClicked() {
    exchange_->pickerCancelled = true;
    setMessage(QString());
    // Calls done() directly: reject() is overridden to come here, so going through it would never
    // end.
    done(QDialog::Rejected);
}

void PickerDialog::reject() {
    onCnclClicked();
}

void PickerDialog::onMdirClicked() {
    const QString name =
        platform_.dialogs.input(this, kDirectoryNamePrompt, app::titleText, QString());
    if (name.isEmpty()) {
        return;
    }
    const QString path = joinPath(dirPath_, name);
    exchange_->pickedPath = path;
    // The result of mkdir is not needed: it also reports failure for a directory that already
    // exists, and setDirPath then simply opens it. Only one level is made, so "a/b" fails where
    // "a" is missing.
    QDir().mkdir(path);
    // Where the directory could not be made (and does not exist), the lists stay as they were.
    setDirPath(path);
}

}  // namespace picker
