#include "picker/PickerDialog.h"
#include "picker/Texts.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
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
#include "picker/PickerRules.h"
#include "platform/Look.h"
#include "platform/Platform.h"

namespace picker {

namespace {

constexpr int kPathRole = Qt::UserRole;

template <typename W>
W* make(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The directory tree is always fully open: no expand marks beside the entries.
class DirTree final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
};

bool enterable(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

PickerDialog::PickerDialog(platform::Platform& platform, platform::PickerExchange& exchange,
                           QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),  // no system menu
      platform_(platform),
      exchange_(&exchange) {
    setObjectName(QStringLiteral("modlg"));
    platform_.windowOrder.useDialogFrame(this);
    setWindowTitle(app::titleText);
    setFont(platform::sansFont(8.25));
    const QRgb grey = platform::fromBgr(platform::kLightGrey);
    const QRgb black = platform::fromBgr(platform::kBlack);
    platform::setColors(this, grey, black);
    const platform::ScreenMetrics& screen = platform.screen;
    setFixedSize(screen.toPixels(3225), screen.toPixels(4785));

    Frame1 = make<QFrame>(this, "Frame1");
    Frame1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Frame1->setGeometry(screen.toPixels(QRect(0, 0, 3255, 4815)));
    platform::setColors(Frame1, grey, black);

    pat = make<QLineEdit>(Frame1, "pat");
    pat->setGeometry(screen.toPixels(QRect(900, 180, 2055, 285)));
    pat->setAccessibleName(QStringLiteral("File pattern"));
    pat->setText(allFiles);

    Drive1 = make<QComboBox>(Frame1, "Drive1");
    Drive1->setGeometry(screen.toPixels(QRect(120, 480, 2775, 315)));
    Drive1->setAccessibleName(QStringLiteral("Drives"));

    Label1[0] = make<QLabel>(Frame1, "Label10");
    Label1[0]->setGeometry(screen.toPixels(QRect(120, 840, 1095, 255)));
    Label1[0]->setText(QStringLiteral("&Directories"));

    Dir1 = make<DirTree>(Frame1, "Dir1");
    Dir1->setGeometry(screen.toPixels(QRect(120, 1080, 2895, 1380)));
    Dir1->setAccessibleName(QStringLiteral("Directories"));
    Dir1->setHeaderHidden(true);
    Dir1->setColumnCount(1);
    Dir1->setRootIsDecorated(false);
    Dir1->setItemsExpandable(false);
    Dir1->setIndentation(screen.toPixels(120));
    Label1[0]->setBuddy(Dir1);

    Label2 = make<QLabel>(Frame1, "Label2");
    Label2->setGeometry(screen.toPixels(QRect(120, 2520, 2295, 255)));
    Label2->setText(kFilesLabel);

    File1 = make<QListWidget>(Frame1, "File1");
    File1->setGeometry(screen.toPixels(QRect(120, 2820, 2895, 1005)));
    File1->setAccessibleName(QStringLiteral("Files"));
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    Label2->setBuddy(File1);

    // The message line lies over the file list; it is shown only while it has a text.
    Label3 = make<QLabel>(Frame1, "Label3");
    Label3->setGeometry(screen.toPixels(QRect(60, 3060, 3015, 795)));
    Label3->setAccessibleName(QStringLiteral("Message"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    Label3->setFont(platform::sansFont(9.75));
    platform::setColors(Label3, grey, platform::fromBgr(platform::kRed));
    Label3->hide();

    cncl = make<QPushButton>(Frame1, "cncl");
    cncl->setGeometry(screen.toPixels(QRect(120, 3900, 735, 375)));
    cncl->setText(QStringLiteral("&Cancel"));

    mdir = make<QPushButton>(Frame1, "mdir");
    mdir->setGeometry(screen.toPixels(QRect(1140, 3960, 795, 315)));
    mdir->setText(QStringLiteral("MkDir"));
    mdir->setEnabled(false);

    Cmd_Disp = make<QPushButton>(Frame1, "Cmd_Disp");
    Cmd_Disp->setGeometry(screen.toPixels(QRect(2160, 3900, 855, 375)));
    Cmd_Disp->setText(QStringLiteral("&Ok"));
    Cmd_Disp->setDefault(true);

    Combo1 = make<QComboBox>(Frame1, "Combo1");
    Combo1->setGeometry(screen.toPixels(QRect(180, 4380, 2895, 300)));
    Combo1->setAccessibleName(QStringLiteral("Chosen directories"));
    Combo1->setEditable(false);

    for (QWidget* box : std::initializer_list<QWidget*>{pat, Drive1, Dir1, File1, Combo1}) {
        platform::setBoxColors(box);
    }
    for (QWidget* button : std::initializer_list<QWidget*>{cncl, mdir, Cmd_Disp}) {
        platform::setColors(button, grey, black);
    }

    setTabOrder(pat, Drive1);
    setTabOrder(Drive1, Dir1);
    setTabOrder(Dir1, File1);
    setTabOrder(File1, cncl);
    setTabOrder(cncl, mdir);
    setTabOrder(mdir, Cmd_Disp);
    setTabOrder(Cmd_Disp, Combo1);

    connect(Drive1, &QComboBox::currentIndexChanged, this, &PickerDialog::driveChosen);
    connect(Dir1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { dirClicked(item); });
    connect(pat, &QLineEdit::textChanged, this, &PickerDialog::patternChanged);
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { okClicked(); });
    connect(Cmd_Disp, &QPushButton::clicked, this, &PickerDialog::okClicked);
    connect(Combo1, &QComboBox::activated, this, &PickerDialog::historyChosen);
    connect(cncl, &QPushButton::clicked, this, &PickerDialog::cancelClicked);
    connect(mdir, &QPushButton::clicked, this, &PickerDialog::mkDirClicked);

    fillDrives();
    filePattern_ = pat->text();
    if (!setDirPath(QDir::currentPath())) {
        setDirPath(QDir::rootPath());
    }
    app::CenterForm(this, screen);

    if (!exchange.pickerMessage.isEmpty()) {
        setMessage(exchange.pickerMessage);
        exchange.pickerMessage.clear();
    }
    modeSetup();
}

void PickerDialog::modeSetup() {
    const ModeSetup setup = decideMode(exchange_->pickerPattern);
    exchange_->pickerCancelled = false;
    exchange_->pickerPattern = setup.pickerPattern;
    dirMode_ = setup.dirMode;
    Combo1->setEnabled(dirMode_);
    mdir->setEnabled(dirMode_);
    pat->setEnabled(!dirMode_);
    File1->setEnabled(!dirMode_);
    Label2->setText(setup.label2Text);
    {
        const QSignalBlocker quiet(pat);
        pat->setText(setup.patText);
    }
    patternChanged(pat->text());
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
    while (!setDirPath(path) && path != QDir::rootPath()) {
        path = QFileInfo(path).path();
    }
    modeSetup();
}

void PickerDialog::fillDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && !roots.contains(volume.rootPath())) {
            roots.push_back(volume.rootPath());
        }
    }
    if (!roots.contains(QDir::rootPath())) {
        roots.push_back(QDir::rootPath());
    }
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        if ((a == QDir::rootPath()) != (b == QDir::rootPath())) {
            return a == QDir::rootPath();
        }
        return a < b;
    });
    const QSignalBlocker quiet(Drive1);
    Drive1->clear();
    for (const QString& root : roots) {
        Drive1->addItem(root, root);
    }
}

void PickerDialog::syncDriveToDir() {
    // The volume holding the directory: the longest mount point above it.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString root = Drive1->itemData(i).toString();
        const bool holds = dirPath_ == root || dirPath_.startsWith(directoryResult(root));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    const QSignalBlocker quiet(Drive1);
    Drive1->setCurrentIndex(best);
}

bool PickerDialog::setDirPath(const QString& path) {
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
    Dir1->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    auto* item = new QTreeWidgetItem(Dir1, {QDir::rootPath()});
    item->setIcon(0, open);
    item->setData(0, kPathRole, QDir::rootPath());
    QString walked = QDir::rootPath();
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
    Dir1->expandAll();
    Dir1->setCurrentItem(current);
    Dir1->scrollToItem(current);
}

void PickerDialog::refreshFiles() {
    File1->clear();
    QDir dir(dirPath_);
    dir.setNameFilters(nameFilters(filePattern_));
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    File1->addItems(dir.entryList());
}

void PickerDialog::setMessage(const QString& text) {
    Label3->setText(text);
    Label3->setVisible(!text.isEmpty());
    Label3->raise();
}

void PickerDialog::finish() {
    setMessage(QString());
    done(QDialog::Accepted);
}

void PickerDialog::driveChosen(int index) {
    if (index < 0 || !setDirPath(Drive1->itemData(index).toString())) {
        syncDriveToDir();  // the volume is not ready: back to the directory's own
    }
}

void PickerDialog::dirClicked(QTreeWidgetItem* item) {
    if (item != nullptr) {
        setDirPath(item->data(0, kPathRole).toString());
    }
}

void PickerDialog::patternChanged(const QString& text) {
    filePattern_ = text;
    refreshFiles();
}

void PickerDialog::okClicked() {
    if (const QTreeWidgetItem* highlighted = Dir1->currentItem()) {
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
        Combo1->addItem(exchange_->pickedPath);
        finish();
        return;
    }
    const QList<QListWidgetItem*> chosen = File1->selectedItems();
    if (chosen.isEmpty()) {
        platform_.beeper.beep();
        return;
    }
    exchange_->pickedPath = joinPath(dirPath_, chosen.front()->text());
    finish();
}

void PickerDialog::historyChosen(int index) {
    if (index < 0 || index >= Combo1->count()) {
        return;
    }
    exchange_->pickedPath = Combo1->itemText(index);
    // The message is a one-time text: it must not come back at the next show.
    finish();
}

void PickerDialog::cancelClicked() {
    exchange_->pickerCancelled = true;
    setMessage(QString());
    done(QDialog::Rejected);
}

void PickerDialog::reject() {
    cancelClicked();
}

void PickerDialog::mkDirClicked() {
    const QString name =
        platform_.dialogs.input(this, kDirectoryNamePrompt, app::titleText, QString());
    if (name.isEmpty()) {
        return;
    }
    const QString path = joinPath(dirPath_, name);
    exchange_->pickedPath = path;
    QDir().mkdir(path);
    // Where the directory could not be made (and does not exist), the lists stay as they were.
    setDirPath(path);
}

}  // namespace picker
