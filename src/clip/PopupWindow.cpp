/*
 * Shows the clip buffers in a frameless pop-up with a filter, a list and a preview, and reports
 * the buffer chosen through a hook. The filter keeps the focus, and its key presses pass through
 * takeKey(), which moves in the list, chooses, closes, or leaves the key to the line edit. Changed
 * text goes to the search, whose callback stores the snapshot and fills the list, and the current
 * row decides the preview. Hiding stops the search and clears the snapshot, so openAt() lists
 * afresh each time.
 */
#include "clip/PopupWindow.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "clip/ClipHistory.h"
#include "clip/PopupPlacement.h"
#include "clip/PopupSearch.h"
#include "clip/Texts.h"
#include "platform/ScreenMetrics.h"

namespace clip {

namespace {

// The pop-up's size in twips: room for a line of kPopupLineLimit characters and its preview.
constexpr QSize kPopupTwips(10800, 5400);

enum Column { kBufferColumn, kLineColumn, kLengthColumn };

/// The buffer a digit key stands for, or -1.
int digitOf(const QKeyEvent& key) {
    const QString text = key.text();
    // Shift is let through because some keyboard layouts type digits with it. With Ctrl or Alt the
    // key is no digit: Ctrl+3 gives -1.
    if (text.size() != 1 || !text[0].isDigit() ||
        (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != 0) {
        return -1;
    }
    return text[0].digitValue();
}

/// The rows: number, line and length, one per buffer; the keys stay with the filter.
QTreeWidget* makeList(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("popuplist"));
    list->setAccessibleName(kPopupListName);
    list->setColumnCount(3);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setFocusPolicy(Qt::NoFocus);
    QHeaderView* header = list->header();
    // Without this the length column would also take spare width; the line column alone is to
    // stretch.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kBufferColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kLineColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kLengthColumn, QHeaderView::ResizeToContents);
    return list;
}

QPlainTextEdit* makePreview(QWidget* parent) {
    auto* preview = new QPlainTextEdit(parent);
    preview->setObjectName(QStringLiteral("popuppreview"));
    preview->setAccessibleName(kPopupPreviewName);
    preview->setReadOnly(true);
    preview->setFocusPolicy(Qt::NoFocus);
    preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    return preview;
}

// Home and End belong to the list here, so they do not move the cursor in the filter; Left and
// Right still do.
bool movesInList(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

}  // namespace

PopupWindow::PopupWindow(const platform::ScreenMetrics& screen, Hooks hooks)
    : QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint),
      screen_(screen),
      hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("popup"));
    setAccessibleName(kPopupName);
    setWindowTitle(kPopupName);
    setFrameStyle(QFrame::Box | QFrame::Plain);  // no window manager frames it

    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("popupfilter"));
    filter_->setPlaceholderText(kPopupFilterHint);
    filter_->setAccessibleName(kPopupFilterHint);
    filter_->installEventFilter(this);

    list_ = makeList(this);
    preview_ = makePreview(this);
    auto* rows = new QHBoxLayout;
    rows->addWidget(list_, 3);
    rows->addWidget(preview_, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(filter_);
    layout->addLayout(rows);

    // The callback fills the list and the preview, so both are made before the search.
    search_ = std::make_unique<PopupSearch>(
        this, [this] { return hooks_.snapshot(); },
        [this](const PopupSnapshot& searched, const std::vector<PopupRow>& found) {
            // Stored before showRows(), which ends by reading the preview's text from it.
            shown_ = searched;
            showRows(found);
            // The waiting Enter is used up by the first rows that arrive, even when there are none
            // to choose from, so it cannot choose from a later listing.
            if (std::exchange(chooseOnRows_, false) && selectedBuffer() >= 0) {
                choose(selectedBuffer());
            }
        });
    connect(filter_, &QLineEdit::textChanged, this,
            [this](const QString& text) { search_->search(text); });
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { showPreview(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        choose(item->data(kBufferColumn, Qt::UserRole).toInt());
    });
}

PopupWindow::~PopupWindow() = default;

void PopupWindow::openAt(QPoint pointer) {
    if (QScreen* pointerScreen = QGuiApplication::screenAt(pointer)) {
        setScreen(pointerScreen);  // the usable area asked for below is that screen's
    }
    const QSize size(screen_.toPixels(kPopupTwips.width()), screen_.toPixels(kPopupTwips.height()));
    setGeometry(popupPlace(pointer, size, screen_.usableArea(this)));
    // An Enter left waiting when the pop-up last closed must not choose from the new rows.
    chooseOnRows_ = false;
    // Clearing would start a search through textChanged, but only if there was text to clear. With
    // the signal blocked, the search below runs exactly once either way; an empty filter is listed
    // at once, so the rows are in place before the window shows.
    filter_->blockSignals(true);
    filter_->clear();
    filter_->blockSignals(false);
    search_->search(QString());
    // A pop-up grabs the keyboard as it shows: the program in use keeps the focus.
    show();
    raise();
    filter_->setFocus(Qt::PopupFocusReason);
}

// A hidden pop-up needs no update, as openAt() takes a new snapshot. For an open one the same
// filter is searched again, and the selection returns to the first row.
void PopupWindow::historyChanged() {
    if (isVisible()) {
        search_->search(filter_->text());
    }
}

bool PopupWindow::searching() const {
    return search_->running();
}

std::vector<int> PopupWindow::listedBuffers() const {
    std::vector<int> buffers;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        buffers.push_back(list_->topLevelItem(i)->data(kBufferColumn, Qt::UserRole).toInt());
    }
    return buffers;
}

// Gives -1 when no row is current, as with an empty list; callers check for it before they choose
// or index the texts.
int PopupWindow::selectedBuffer() const {
    const QTreeWidgetItem* item = list_->currentItem();
    return item != nullptr ? item->data(kBufferColumn, Qt::UserRole).toInt() : -1;
}

void PopupWindow::showRows(const std::vector<PopupRow>& rows) {
    list_->clear();
    for (const PopupRow& row : rows) {
        auto* item = new QTreeWidgetItem(
            list_, {QString::number(row.buffer), row.line, ClipHistory::lengthText(row.length)});
        // The number is kept as data beside its text, so that reading a row back needs no parsing.
        item->setData(kBufferColumn, Qt::UserRole, row.buffer);
        item->setTextAlignment(kLengthColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The first row becomes current, so Enter right after typing takes the first buffer that
    // matched.
    if (list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    // With no rows nothing becomes current, so this call is what blanks the preview.
    showPreview();
}

void PopupWindow::showPreview() {
    const int buffer = selectedBuffer();
    preview_->setPlainText(buffer < 0 ? QString()
                                      : popupPreview(shown_.buffers.texts[std::size_t(buffer)]));
}

bool PopupWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        // True keeps the key from the line edit; false lets it be typed as usual.
        return takeKey(static_cast<const QKeyEvent&>(*event));
    }
    return QFrame::eventFilter(watched, event);
}

bool PopupWindow::takeKey(const QKeyEvent& key) {
    if (movesInList(key.key())) {
        // The list never takes the focus, so it gets the key as an event of its own and moves its
        // current row by its usual rules.
        QKeyEvent forwarded(key.type(), key.key(), key.modifiers(), key.text());
        QCoreApplication::sendEvent(list_, &forwarded);
        return true;
    }
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The rows shown may still be those of the text typed before: the choice waits.
            if (search_->running()) {
                chooseOnRows_ = true;
            } else if (selectedBuffer() >= 0) {
                choose(selectedBuffer());
            }
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default:
            break;
    }
    const int digit = digitOf(key);
    // A digit chooses only while the filter is empty: 3 alone brings buffer 3, but after "a" it
    // makes the filter "a3". The rows are current here, since an empty filter is listed without a
    // background search.
    if (digit >= 0 && filter_->text().isEmpty()) {
        // Only a buffer that holds a text can be chosen.
        const std::vector<int> listed = listedBuffers();
        if (std::find(listed.begin(), listed.end(), digit) != listed.end()) {
            choose(digit);
        }
        // The digit of an empty buffer is swallowed too, so it neither chooses nor starts a
        // filter.
        return true;
    }
    return false;
}

void PopupWindow::choose(int buffer) {
    // Closing comes first, so the pop-up has given up the keyboard before the hook runs, which may
    // paste into the program in use.
    close();
    hooks_.choose(buffer);
}

void PopupWindow::hideEvent(QHideEvent* event) {
    // Escape, a choice and a click outside all end here; with the search dropped, a waiting Enter
    // cannot choose after the pop-up is gone.
    search_->stop();
    shown_ = {};  // the texts are not held on after the pop-up closes
    QFrame::hideEvent(event);
}

}  // namespace clip
