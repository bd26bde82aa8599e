#include "platform/FormRow.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>

#include "platform/ChoiceList.h"
#include "platform/FitLabel.h"
#include "platform/LabelButton.h"
#include "platform/Look.h"
#include "platform/ReSize.h"
#include "platform/ScreenMetrics.h"

namespace platform {

namespace {

QWidget* makeOfKind(ControlKind kind, QWidget* parent) {
    switch (kind) {
        case ControlKind::Label:
            return new QLabel(parent);
        case ControlKind::FitLabel:
            return new FitLabel(QString(), parent);
        case ControlKind::LabelButton:
            return new LabelButton(QString(), parent);
        case ControlKind::Button:
            return new QPushButton(parent);
        case ControlKind::LineEdit:
            return new QLineEdit(parent);
        case ControlKind::TextBox:
            return new QPlainTextEdit(parent);
        case ControlKind::List:
            return new QListWidget(parent);
        case ControlKind::ChoiceList:
            return new ChoiceList(parent);
        case ControlKind::ComboBox:
            return new QComboBox(parent);
        case ControlKind::Group:
            return new QGroupBox(parent);
        case ControlKind::Shape:
            return new QFrame(parent);
        case ControlKind::VScrollBar:
            return new QScrollBar(Qt::Vertical, parent);
        case ControlKind::Custom:
            break;
    }
    return nullptr;
}

void setCaption(QWidget* control, const QString& caption) {
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(caption);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        box->setPlainText(caption);
    } else if (control->metaObject()->indexOfProperty("text") >= 0) {
        control->setProperty("text", caption);
    }
}

void setColours(QWidget* control, const ColourSpec& colours) {
    switch (colours.kind) {
        case ColourSpec::Kind::Inherit:
            break;
        case ColourSpec::Kind::Set:
            setColors(control, fromBgr(colours.back), fromBgr(colours.text));
            break;
        case ColourSpec::Kind::Box:
            setBoxColors(control);
            break;
    }
}

}  // namespace

QFont FontSpec::font() const {
    switch (face) {
        case Face::Sans:
            return sansFont(points, bold);
        case Face::Serif:
            return serifFont(points, bold);
        case Face::Fixed:
            return QFontDatabase::systemFont(QFontDatabase::FixedFont);
        case Face::Inherit:
            break;
    }
    return QFont();
}

void formFault(std::string_view name, const char* fault) {
    std::fprintf(stderr, "form row %.*s: %s\n", int(name.size()), name.data(), fault);
    std::abort();
}

FormBuilder::FormBuilder(QWidget* form, Placement placement)
    : form_(form), placement_(std::move(placement)) {}

QWidget* FormBuilder::make(const FormRow& row, int index) {
    QWidget* control = makeOfKind(row.kind, container(row));
    if (control == nullptr) {
        formFault(row.name, "a Custom row is made by its form");
    }
    apply(control, row, index);
    return control;
}

QWidget* FormBuilder::container(const FormRow& row) const {
    if (row.container == nullptr) {
        return form_;
    }
    QWidget* holder = made_.value(QString::fromLatin1(row.container));
    if (holder == nullptr) {
        formFault(row.name, "its container is not made before it");
    }
    return holder;
}

void FormBuilder::apply(QWidget* control, const FormRow& row, int index) {
    const QString name = index < 0 ? QString::fromLatin1(row.name)
                                   : QString::fromLatin1(row.name) + QString::number(index);
    control->setObjectName(name);
    // A new control is empty already; setting no text leaves a box that counts its edits (and
    // a picture) as it was.
    if (*row.caption != '\0') {
        setCaption(control, QString::fromUtf8(row.caption));
    }
    if (row.font.face != FontSpec::Face::Inherit) {
        control->setFont(row.font.font());
    }
    setColours(control, row.colours);
    if (row.accessible != nullptr) {
        control->setAccessibleName(QString::fromUtf8(row.accessible));
    }
    placement_(control, row.twips);
    made_.insert(name, control);
}

void addMenus(QMenuBar* bar, std::span<const MenuRow> rows) {
    QMenu* menu = nullptr;
    for (const MenuRow& row : rows) {
        const QString caption = QString::fromUtf8(row.caption);
        if (row.kind == MenuRow::Kind::Menu) {
            menu = bar->addMenu(caption);
            menu->setObjectName(QString::fromLatin1(row.name));
            continue;
        }
        if (menu == nullptr) {
            formFault(row.name, "a menu item before any menu");
        }
        if (row.kind == MenuRow::Kind::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(row.name));
        item->setCheckable(row.kind == MenuRow::Kind::Check);
        if (row.shortcut.key() != Qt::Key_unknown) {
            item->setShortcut(QKeySequence(row.shortcut));
            item->setShortcutContext(Qt::WindowShortcut);
        }
    }
}

FormBuilder::Placement fixedPlacement(const ScreenMetrics& screen) {
    return [&screen](QWidget* control, const QRect& twips) {
        control->setGeometry(screen.toPixels(twips));
    };
}

FormBuilder::Placement scaledPlacement(ReSize& resize) {
    return [&resize](QWidget* control, const QRect& twips) { resize.place(control, twips); };
}

}  // namespace platform
