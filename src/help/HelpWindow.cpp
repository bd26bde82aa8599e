#include "help/HelpWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <utility>

#include "app/SharedValues.h"
#include "app/WindowHelpers.h"
#include "help/EditorCommand.h"
#include "help/HelpForm.h"
#include "help/IconBox.h"
#include "help/Texts.h"
#include "platform/ChoiceList.h"
#include "platform/Platform.h"

namespace help {

HelpWindow::HelpWindow(platform::Platform& platform, const QString& programDir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<HelpForm>()),
      platform_(platform),
      session_(programDir) {
    setObjectName(QStringLiteral("hlp"));
    platform_.windowOrder.useDialogFrame(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui_->setupUi(this, platform_.screen);
    ui_->List1->installEventFilter(this);
    // The pointer over the body box gives it the keys (see eventFilter).
    ui_->list2->installEventFilter(this);
    ui_->list2->viewport()->installEventFilter(this);
    ui_->list2->viewport()->setMouseTracking(true);
    connectCommands();

    const HelpFile::OpenResult result = session_.OpenHelpFile();
    if (result != HelpFile::OpenResult::Opened) {
        // Only the viewer closes: the program and its captured history carry on.
        platform_.dialogs.message(parentWidget(), app::titleText, HelpSession::openMessage(result));
        deleteLater();
        return;
    }
    opened_ = true;
    setWindowTitle(app::titleText);
    setAccessibleName(kHelpWindowName);
    setAccessibleDescription(kHelpWindowName);
    app::CenterForm(this, platform_.screen);
    session_.ShowTopic(QString());
    render();
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::connectCommands() {
    using Handler = void (HelpWindow::*)();
    const std::pair<QPushButton*, Handler> buttons[] = {
        {ui_->Command8, &HelpWindow::onCommand8Clicked},
        {ui_->Command9, &HelpWindow::onCommand9Clicked},
        {ui_->Command1, &HelpWindow::onCommand1Clicked},
        {ui_->Command2, &HelpWindow::onCommand2Clicked},
        {ui_->Command7, &HelpWindow::onCommand9Clicked},  // both Next buttons share one index
        {ui_->Select, &HelpWindow::onSelectClicked},
        {ui_->Command6, &HelpWindow::onCommand6Clicked},
        {ui_->Command5, &HelpWindow::onCommand5Clicked},
        {ui_->Command3, &HelpWindow::onCommand3Clicked},
        {ui_->ault, &HelpWindow::onAultClicked},
    };
    for (const auto& [button, handler] : buttons) {
        connect(button, &QPushButton::clicked, this, handler);
    }
    connect(ui_->okdk, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->List1, &QListWidget::itemDoubleClicked, this, &HelpWindow::onSelectClicked);
    connect(ui_->List1, &QListWidget::itemSelectionChanged, this,
            &HelpWindow::onList1SelectionChanged);
    connect(ui_->Picture2, &IconBox::doubleClicked, this, &HelpWindow::onPicture2DoubleClicked);
    connect(ui_->Picture1, &IconBox::doubleClicked, this, &HelpWindow::onPicture1DoubleClicked);
}

void HelpWindow::onCommand1Clicked() {
    session_.ListTopics();
    render();
}

void HelpWindow::onCommand9Clicked() {
    session_.NextTopic();
    render();
}

void HelpWindow::onSelectClicked() {
    session_.SelectTopic();
    render();
}

void HelpWindow::onList1SelectionChanged() {
    const QList<QListWidgetItem*> chosen = ui_->List1->selectedItems();
    session_.selectEntry(chosen.isEmpty() ? -1 : ui_->List1->row(chosen.front()));
}

void HelpWindow::onCommand2Clicked() {
    session_.hideSearch();
    render();
}

void HelpWindow::onPicture2DoubleClicked() {
    ui_->Text1->clear();
    ui_->list2->clear();
    session_.showEdit();
    render();
}

void HelpWindow::onPicture1DoubleClicked() {
    session_.showEdit();
    render();
}

void HelpWindow::onAultClicked() {
    say(session_.AppendTopic(ui_->Text1->text(), ui_->list2->toPlainText()));
    render();
}

void HelpWindow::onCommand3Clicked() {
    session_.hidePanels();
    render();
}

void HelpWindow::render() {
    const ViewerState& state = session_.state();
    {
        const QSignalBlocker blocker(ui_->List1);
        if (shownTopics_ != state.topicList) {
            ui_->List1->clear();
            ui_->List1->addItems(shownLines(state.topicList));
            shownTopics_ = state.topicList;
        }
        if (state.selectedTopic >= 0) {
            ui_->List1->setCurrentRow(state.selectedTopic);
        } else {
            ui_->List1->clearSelection();
            ui_->List1->setCurrentItem(nullptr);
        }
    }
    ui_->topic->setText(shownLines({state.topic}, 1000).front());
    ui_->message->clear();
    ui_->message->addItems(shownLines(state.message));
    const bool searchOpens = state.searchVisible && ui_->searchimage->isHidden();
    const bool editOpens = state.editVisible && ui_->inputimage->isHidden();
    ui_->searchimage->setVisible(state.searchVisible);
    ui_->inputimage->setVisible(state.editVisible);
    ui_->Command6->setText(QCoreApplication::translate(
        "HelpForm", state.externalEdit ? kEditDoneCaption : kEditCaption));

    // A covered layer's buttons give up their access keys: two "&Next" or "&Cancel" buttons
    // would cancel each other out, and "&Print" must not print from under the topic list.
    const bool viewing = !state.searchVisible && !state.editVisible;
    for (QPushButton* key : {ui_->Command8, ui_->Command9, ui_->Command1, ui_->okdk}) {
        setAccessKey(key, viewing);
    }
    for (QPushButton* key : {ui_->Command2, ui_->Command7, ui_->Select}) {
        setAccessKey(key, state.searchVisible && !state.editVisible);
    }
    // The keyboard goes to the panel that has just opened, not to a list beneath it.
    if (editOpens) {
        ui_->Text1->setFocus();
    } else if (searchOpens) {
        ui_->List1->setFocus();
    }
}

void HelpWindow::setAccessKey(QPushButton* key, bool live) {
    key->setShortcut(live ? QKeySequence::mnemonic(key->text()) : QKeySequence());
}

void HelpWindow::say(const QString& text) {
    if (!text.isEmpty()) {
        platform_.dialogs.message(this, app::titleText, text);
    }
}

void HelpWindow::onCommand6Clicked() {
    if (session_.state().externalEdit) {
        // Back from the editor: lookups read the edited file from its top.
        session_.setExternalEdit(false);
        render();
        return;
    }
    const QString path = QFileInfo(session_.file().path()).absoluteFilePath();
    bool started = false;
    for (const Command& command : editorCommands(environment_, path)) {
        if (platform_.process.startProgram(command.program, command.arguments)) {
            started = true;
            break;
        }
    }
    if (!started) {
        say(kCantStartEditorText);
        return;
    }
    session_.setExternalEdit(true);
    render();
}

void HelpWindow::onCommand8Clicked() {
    // Whatever the line printer answers, printing is not reported: the outcome is dropped.
    platform_.printer.writeLines(QStringLiteral("LPT1"),
                                 session_.printLines(platform_.clock.now().date()), {});
}

void HelpWindow::onCommand5Clicked() {
    const auto pickFile = [this]() -> std::optional<QString> {
        platform::PickerExchange exchange;
        exchange.pickerPattern = QStringLiteral("*.*");
        platform_.picker.pick(this, exchange);
        if (exchange.pickerCancelled) {
            return std::nullopt;
        }
        return exchange.pickedPath;
    };
    say(session_.ImportHelpText(pickFile, ui_->Text1->text()));
    render();
}

int HelpWindow::exec() {
    if (!opened_) {
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void HelpWindow::setVisible(bool visible) {
    if (visible && !opened_) {
        return;  // the viewer closed at its start
    }
    QDialog::setVisible(visible);
}

void HelpWindow::done(int result) {
    QDialog::done(result);
    // Hidden is closed: the next opening builds a new viewer on the file as it is then.
    // (exec() clears the attribute while it runs and deletes the window itself.)
    if (testAttribute(Qt::WA_DeleteOnClose)) {
        deleteLater();
    }
}

bool HelpWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        platform_.windowOrder.setTopmost(this, true);
    }
    return QDialog::event(event);
}

QPushButton* HelpWindow::cancelOnTop() const {
    const ViewerState& state = session_.state();
    if (state.editVisible) {
        return ui_->Command3;
    }
    if (state.searchVisible) {
        return ui_->Command2;
    }
    return nullptr;
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    // Return presses the button that has the focus (none is a default button, so Return in
    // a box or the topic list never prints or appends).
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && plain && focused != nullptr) {
        focused->click();
        return;
    }
    // Esc closes what is on top: a panel as its Cancel does (a topic being typed stays in the
    // boxes for the edit screen's next visit); only the bare viewer closes.
    if (key == Qt::Key_Escape && plain) {
        if (QPushButton* cancel = cancelOnTop()) {
            cancel->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return on a title picks it, as a double-click does.
            onSelectClicked();
            return true;
        }
    }
    if ((watched == ui_->list2 || watched == ui_->list2->viewport()) &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        ui_->list2->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace help
