#include "help/HelpWindow.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/SharedValues.h"
#include "app/WindowHelpers.h"
#include "help/EditorCommand.h"
#include "help/IconBox.h"
#include "platform/ChoiceList.h"
#include "platform/Look.h"
#include "platform/Platform.h"

namespace help {

namespace {

constexpr int kClientWidth = 8265;
constexpr int kClientHeight = 3915;
constexpr int kPanelWidth = 8295;
constexpr int kPanelHeight = 3975;

constexpr std::uint32_t kFrameGrey = 0xE0E0E0;
constexpr std::uint32_t kDarkRed = 0x000080;
constexpr std::uint32_t kBlue = 0xC00000;

QRgb bgr(std::uint32_t colour) {
    return platform::fromBgr(colour);
}

}  // namespace

HelpWindow::HelpWindow(platform::Platform& platform, const QString& programDir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      platform_(platform),
      session_(programDir) {
    setObjectName(QStringLiteral("hlp"));
    platform_.windowOrder.useDialogFrame(this);
    setAttribute(Qt::WA_DeleteOnClose);
    build();

    const HelpFile::OpenResult result = session_.OpenHelpFile();
    if (result != HelpFile::OpenResult::Opened) {
        // Only the viewer closes: the program and its captured history carry on.
        platform_.dialogs.message(parentWidget(), app::titleText, HelpSession::openMessage(result));
        deleteLater();
        return;
    }
    opened_ = true;
    setWindowTitle(app::titleText);
    app::CenterForm(this, platform_.screen);
    session_.ShowTopic(QString());
    render();
}

void HelpWindow::place(QWidget* widget, int left, int top, int width, int height) const {
    widget->setGeometry(platform_.screen.toPixels(QRect(left, top, width, height)));
}

QPushButton* HelpWindow::button(QWidget* parent, const QString& name, const QString& text, int left,
                                int top, int width, int height) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // No default button: Return in the topic list or a text box must not print or append.
    b->setAutoDefault(false);
    platform::setColors(b, bgr(platform::kLightGrey), bgr(platform::kBlack));
    place(b, left, top, width, height);
    return b;
}

void HelpWindow::build() {
    setFixedSize(platform_.screen.toPixels(kClientWidth), platform_.screen.toPixels(kClientHeight));
    platform::setColors(this, bgr(platform::kLightGrey), bgr(platform::kBlack));

    // The viewer layer, always underneath.
    top = new QGroupBox(QStringLiteral("Topic"), this);
    top->setObjectName(QStringLiteral("top"));
    platform::setColors(top, bgr(kFrameGrey), bgr(kDarkRed));
    top->setFont(platform::sansFont(9.75));
    place(top, 1560, 240, 3855, 855);

    topic = new QLabel(top);
    topic->setObjectName(QStringLiteral("topic"));
    topic->setAlignment(Qt::AlignCenter);
    topic->setFont(platform::sansFont(12));
    platform::setColors(topic, bgr(kFrameGrey), bgr(kBlue));
    topic->setAccessibleName(QStringLiteral("Topic title"));
    place(topic, 0, 360, 3855, 495);

    message = new platform::ChoiceList(this);
    message->setObjectName(QStringLiteral("message"));
    platform::setColors(message, bgr(platform::kLightGrey), bgr(platform::kBlack));
    message->setAccessibleName(QStringLiteral("Topic text"));
    // Help text is written in a text editor: a fixed-pitch face keeps its columns aligned.
    message->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    message->setSelectionMode(QAbstractItemView::SingleSelection);
    place(message, 240, 1200, 7335, 1590);

    Command8 =
        button(this, QStringLiteral("Command8"), QStringLiteral("&Print"), 240, 2880, 1095, 495);
    Command9 =
        button(this, QStringLiteral("Command9"), QStringLiteral("&Next"), 2040, 2880, 1335, 495);
    Command1 =
        button(this, QStringLiteral("Command1"), QStringLiteral("&Topics"), 4320, 2880, 1215, 495);
    okdk =
        button(this, QStringLiteral("okdk"), QStringLiteral("&Exit help"), 6360, 2880, 1095, 495);

    Picture2 = new IconBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAccessibleName(QStringLiteral("New topic"));
    place(Picture2, 360, 360, 735, 735);

    // The "Search Topics" panel.
    searchimage = new QGroupBox(QStringLiteral("Search Topics"), this);
    searchimage->setObjectName(QStringLiteral("searchimage"));
    platform::setColors(searchimage, bgr(platform::kLightGrey), bgr(platform::kBlack));
    place(searchimage, 0, 0, kPanelWidth, kPanelHeight);

    Label4 = new QLabel(QStringLiteral("List of topics:"), searchimage);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(platform::sansFont(12));
    platform::setColors(Label4, bgr(platform::kLightGrey), bgr(platform::kRed));
    place(Label4, 1080, 840, 2415, 255);

    List1 = new platform::ChoiceList(searchimage);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("List of topics"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->installEventFilter(this);
    platform::setBoxColors(List1);
    place(List1, 360, 1200, 7335, 1980);

    Command2 = button(searchimage, QStringLiteral("Command2"), QStringLiteral("&Cancel"), 2040,
                      3240, 1095, 495);
    Command7 = button(searchimage, QStringLiteral("Command7"), QStringLiteral("&Next"), 4200, 3240,
                      1215, 495);
    Select = button(searchimage, QStringLiteral("Select"), QStringLiteral("&Select"), 6120, 3240,
                    1215, 495);

    Picture1 = new IconBox(searchimage);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Edit screen"));
    place(Picture1, 360, 480, 615, 615);

    // The edit panel, above the search panel.
    inputimage = new QGroupBox(QStringLiteral("Yea ole programmer edit screen."), this);
    inputimage->setObjectName(QStringLiteral("inputimage"));
    platform::setColors(inputimage, bgr(platform::kRed), bgr(platform::kBlack));
    place(inputimage, 0, 0, kPanelWidth, kPanelHeight);

    Text1 = new QLineEdit(QStringLiteral(" "), inputimage);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Topic title"));
    platform::setBoxColors(Text1);
    place(Text1, 1680, 600, 3255, 375);

    list2 = new QPlainTextEdit(QStringLiteral(" "), inputimage);
    list2->setObjectName(QStringLiteral("list2"));
    list2->setAccessibleName(QStringLiteral("Topic text"));
    list2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list2->setLineWrapMode(QPlainTextEdit::NoWrap);
    platform::setBoxColors(list2);
    list2->installEventFilter(this);
    list2->viewport()->installEventFilter(this);
    list2->viewport()->setMouseTracking(true);
    place(list2, 300, 1200, 7335, 1575);

    Command6 =
        button(inputimage, QStringLiteral("Command6"), QStringLiteral("Edit"), 300, 2880, 975, 495);
    Command5 = button(inputimage, QStringLiteral("Command5"), QStringLiteral("Import"), 1320, 2880,
                      1095, 495);
    Command3 = button(inputimage, QStringLiteral("Command3"), QStringLiteral("&Cancel"), 4920, 2880,
                      1095, 495);
    ault = button(inputimage, QStringLiteral("ault"), QStringLiteral("&Ok"), 6120, 2880, 1335, 495);

    Picture3 = new IconBox(inputimage);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setAccessibleName(QStringLiteral("Help editor"));
    place(Picture3, 360, 480, 615, 615);

    searchimage->hide();
    inputimage->hide();
    inputimage->raise();

    // Commands.
    connect(Command1, &QPushButton::clicked, this, [this] {
        session_.ListTopics();
        render();
    });
    for (QPushButton* next : {Command9, Command7}) {
        connect(next, &QPushButton::clicked, this, [this] {
            session_.NextTopic();
            render();
        });
    }
    connect(Select, &QPushButton::clicked, this, [this] {
        session_.SelectTopic();
        render();
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] {
        session_.SelectTopic();
        render();
    });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = List1->selectedItems();
        session_.selectEntry(chosen.isEmpty() ? -1 : List1->row(chosen.front()));
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        session_.hideSearch();
        render();
    });
    connect(Picture2, &IconBox::doubleClicked, this, [this] {
        Text1->clear();
        list2->clear();
        session_.showEdit();
        render();
    });
    connect(Picture1, &IconBox::doubleClicked, this, [this] {
        session_.showEdit();
        render();
    });
    connect(ault, &QPushButton::clicked, this, [this] {
        say(session_.AppendTopic(Text1->text(), list2->toPlainText()));
        render();
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        session_.hidePanels();
        render();
    });
    connect(Command5, &QPushButton::clicked, this, &HelpWindow::import);
    connect(Command6, &QPushButton::clicked, this, &HelpWindow::externalEditToggle);
    connect(Command8, &QPushButton::clicked, this, &HelpWindow::print);
    connect(okdk, &QPushButton::clicked, this, &QWidget::close);
}

void HelpWindow::render() {
    const ViewerState& state = session_.state();
    {
        const QSignalBlocker blocker(List1);
        if (shownTopics_ != state.topicList) {
            List1->clear();
            List1->addItems(shownLines(state.topicList));
            shownTopics_ = state.topicList;
        }
        if (state.selectedTopic >= 0) {
            List1->setCurrentRow(state.selectedTopic);
        } else {
            List1->clearSelection();
            List1->setCurrentItem(nullptr);
        }
    }
    topic->setText(shownLines({state.topic}, 1000).front());
    message->clear();
    message->addItems(shownLines(state.message));
    const bool searchOpens = state.searchVisible && searchimage->isHidden();
    const bool editOpens = state.editVisible && inputimage->isHidden();
    searchimage->setVisible(state.searchVisible);
    inputimage->setVisible(state.editVisible);
    Command6->setText(state.externalEdit ? QStringLiteral("OK Fine") : QStringLiteral("Edit"));

    // A covered layer's buttons give up their access keys: two "&Next" or "&Cancel" buttons
    // would cancel each other out, and "&Print" must not print from under the topic list.
    const bool viewing = !state.searchVisible && !state.editVisible;
    for (QPushButton* key : {Command8, Command9, Command1, okdk}) {
        setAccessKey(key, viewing);
    }
    for (QPushButton* key : {Command2, Command7, Select}) {
        setAccessKey(key, state.searchVisible && !state.editVisible);
    }
    // The keyboard goes to the panel that has just opened, not to a list beneath it.
    if (editOpens) {
        Text1->setFocus();
    } else if (searchOpens) {
        List1->setFocus();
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

void HelpWindow::externalEditToggle() {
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
        say(texts::cantStartEditor);
        return;
    }
    session_.setExternalEdit(true);
    render();
}

void HelpWindow::print() {
    // Whatever the line printer answers, printing is not reported: the outcome is dropped.
    platform_.printer.writeLines(QStringLiteral("LPT1"),
                                 session_.printLines(platform_.clock.now().date()), {});
}

void HelpWindow::import() {
    const auto pickFile = [this]() -> std::optional<QString> {
        platform::PickerExchange exchange;
        exchange.pickerPattern = QStringLiteral("*.*");
        platform_.picker.pick(this, exchange);
        if (exchange.pickerCancelled) {
            return std::nullopt;
        }
        return exchange.pickedPath;
    };
    say(session_.ImportHelpText(pickFile, Text1->text()));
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
        return Command3;
    }
    if (state.searchVisible) {
        return Command2;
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
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return on a title picks it, as a double-click does.
            session_.SelectTopic();
            render();
            return true;
        }
    }
    // Events can arrive while the controls are still being built.
    if (list2 != nullptr && (watched == list2 || watched == list2->viewport()) &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        list2->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace help
