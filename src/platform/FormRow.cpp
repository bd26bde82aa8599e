/*
 * Builds a form's controls and menus from table rows. Each control takes its parent from the
 * controls made so far, then gets its name, look and rectangle, and is entered in that same map,
 * so a container's row must come before the rows inside it. Menu lines depend on order too: an
 * item joins the menu opened last. A table that breaks either order ends the program.
 */
#include "platform/FormRow.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <cstdio>
#include <cstdlib>

#include "platform/Look.h"
#include "platform/ReSize.h"
#include "platform/ScreenMetrics.h"

namespace platform {

namespace {

// Group boxes and plain text edits have no "text" property, so they are handled first. A control
// that matches no branch keeps no caption, without a fault.
void setCaption(QWidget* control, const QString& caption) {
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(caption);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        box->setPlainText(caption);
    } else if (control->metaObject()->indexOfProperty("text") >= 0) {
        control->setProperty("text", caption);
    }
}

QString translated(const char* context, const char* source) {
    return context == nullptr ? QString::fromUtf8(source)
                              : QCoreApplication::translate(context, source);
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

// Points and bold count only for Sans and Serif; Fixed keeps the desktop's own size.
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
    // The length is passed along because a string_view need not end in a null byte.
    std::fprintf(stderr, "form row %.*s: %s\n", int(name.size()), name.data(), fault);
    std::abort();
}

FormBuilder::FormBuilder(QWidget* form, Placement placement, const char* context)
    : form_(form), placement_(std::move(placement)), context_(context) {}

QString FormBuilder::text(const char* source) const {
    return translated(context_, source);
}

QWidget* FormBuilder::container(const FormRow& row) const {
    if (row.container == nullptr) {
        return form_;
    }
    // The lookup uses the full object name, so an array element is named as a container with its
    // index.
    QWidget* holder = made_.value(QString::fromLatin1(row.container));
    if (holder == nullptr) {
        formFault(row.name, "its container is not made before it");
    }
    return holder;
}

void FormBuilder::apply(QWidget* control, const FormRow& row, int index) {
    // A row named "cell" with index 2 gives "cell2"; with -1 it stays "cell".
    const QString name = index < 0 ? QString::fromLatin1(row.name)
                                   : QString::fromLatin1(row.name) + QString::number(index);
    control->setObjectName(name);
    // A new control is empty already; setting no text leaves a box that counts its edits (and
    // a picture) as it was.
    if (*row.caption != '\0') {
        setCaption(control, text(row.caption));
    }
    if (row.font.face != FontSpec::Face::Inherit) {
        control->setFont(row.font.font());
    }
    setColours(control, row.colours);
    if (row.accessible != nullptr) {
        control->setAccessibleName(text(row.accessible));
    }
    if (row.described != nullptr) {
        control->setAccessibleDescription(text(row.described));
    }
    placement_(control, row.twips);
    // A name used twice maps to the later control.
    made_.insert(name, control);
}

// The caller keeps `menu` between calls: a Menu line replaces it, and the lines after it add to
// it.
QAction* addMenuLine(QMenuBar* bar, QMenu*& menu, const MenuLine& line, const char* context) {
    const QString caption = translated(context, line.caption);
    if (line.kind == MenuKind::Menu) {
        menu = bar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(line.name));
        return nullptr;
    }
    if (menu == nullptr) {
        formFault(line.name, "a menu item before any menu");
    }
    if (line.kind == MenuKind::Separator) {
        menu->addSeparator();
        return nullptr;
    }
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(line.name));
    item->setCheckable(line.kind == MenuKind::Check);
    // Key_unknown is what a default QKeyCombination holds, so it means no shortcut.
    if (line.shortcut.key() != Qt::Key_unknown) {
        item->setShortcut(QKeySequence(line.shortcut));
        item->setShortcutContext(Qt::WindowShortcut);
    }
    return item;
}

// The screen is captured by reference and must outlive each copy of the placement, the builder's
// included.
FormBuilder::Placement fixedPlacement(const ScreenMetrics& screen) {
    return [&screen](QWidget* control, const QRect& twips) {
        control->setGeometry(screen.toPixels(twips));
    };
}

// The same lifetime rule holds for `resize`.
FormBuilder::Placement scaledPlacement(ReSize& resize) {
    return [&resize](QWidget* control, const QRect& twips) { resize.place(control, twips); };
}

}  // namespace platform
