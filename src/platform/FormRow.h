#pragma once

#include <QHash>
#include <QKeyCombination>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

class QFont;
class QMenuBar;

namespace platform {

class ReSize;
class ScreenMetrics;

/// What kind of control a row of a form table makes.
enum class ControlKind {
    Label,        // QLabel
    FitLabel,     // platform::FitLabel: a label whose font shrinks to fit
    LabelButton,  // platform::LabelButton: a label that acts as a button
    Button,       // QPushButton
    LineEdit,     // QLineEdit
    TextBox,      // QPlainTextEdit
    List,         // QListWidget
    ChoiceList,   // platform::ChoiceList
    ComboBox,     // QComboBox
    Group,        // QGroupBox (the caption is its title)
    Shape,        // QFrame: a plain filled rectangle
    VScrollBar,   // QScrollBar, vertical
    Custom,       // made by the form itself, then given the row's name, look and place
};

/// A row's font. The default keeps the font the control inherits from its container.
struct FontSpec {
    enum class Face { Inherit, Sans, Serif, Fixed } face = Face::Inherit;
    double points = 0;
    bool bold = false;

    static constexpr FontSpec sans(double points, bool bold = false) {
        return {Face::Sans, points, bold};
    }
    static constexpr FontSpec serif(double points, bool bold = false) {
        return {Face::Serif, points, bold};
    }
    /// The bold face the old desktop called "System".
    static constexpr FontSpec system(double points = 9.75) { return {Face::Sans, points, true}; }
    /// The desktop's fixed-pitch face at its own size.
    static constexpr FontSpec fixed() { return {Face::Fixed, 0, false}; }

    QFont font() const;
};

/// A row's colours, written as &H00BBGGRR like the design's. The default keeps the container's.
struct ColourSpec {
    enum class Kind { Inherit, Set, Box } kind = Kind::Inherit;
    std::uint32_t back = 0;
    std::uint32_t text = 0;

    /// Background and text in every role (platform::setColors).
    static constexpr ColourSpec of(std::uint32_t back, std::uint32_t text) {
        return {Kind::Set, back, text};
    }
    /// An editable box or list: white with black text (platform::setBoxColors).
    static constexpr ColourSpec box() { return {Kind::Box, 0, 0}; }
};

/// One control of a form, as the design's control table gives it.
struct FormRow {
    ControlKind kind;
    const char* name;     // object name; a control array's element k is named name + k
    const char* caption;  // its text, or a group's title; "" for none
    QRect twips;          // left, top, width, height inside its container
    FontSpec font = {};
    ColourSpec colours = {};
    const char* container = nullptr;   // name of the row that holds it; null for the form
    const char* accessible = nullptr;  // the name a screen reader says, where the caption is not it
};

/// A fault in a form's own table (a name it lacks, a row of the wrong kind), found the first
/// time the form is made: ends the program, naming the row and the fault.
[[noreturn]] void formFault(std::string_view name, const char* fault);

/// A form table's row of a control, or of element `element` of a control array (its rows stand
/// in index order). Called in a constant expression, a name the table lacks does not compile;
/// at run time it ends the program with the name.
template <std::size_t N>
constexpr const FormRow& formRow(const FormRow (&table)[N], std::string_view name,
                                 int element = 0) {
    for (const FormRow& row : table) {
        if (std::string_view(row.name) == name && element-- == 0) {
            return row;
        }
    }
    formFault(name, "no such row");
}

/// Makes a form's controls from its table rows: each in its container, named, captioned, with
/// its font and colours, at its design rectangle.
class FormBuilder {
public:
    /// Puts a control at a rectangle given in twips.
    using Placement = std::function<void(QWidget* control, const QRect& twips)>;

    FormBuilder(QWidget* form, Placement placement);

    /// Makes the row's control (any kind but Custom). Index >= 0 makes element index of an
    /// array, named name + index.
    QWidget* make(const FormRow& row, int index = -1);
    template <class Control>
    Control* make(const FormRow& row, int index = -1) {
        return checked<Control>(make(row, index), row);
    }

    /// Gives a control made by the form (a Custom row's) the row's name, caption, look and
    /// place. Make it with container(row) as its parent.
    template <class Control>
    Control* adopt(Control* control, const FormRow& row, int index = -1) {
        apply(control, row, index);
        return control;
    }

    /// The widget a row's control belongs in: the form, or the control its container names.
    QWidget* container(const FormRow& row) const;

private:
    void apply(QWidget* control, const FormRow& row, int index);
    template <class Control>
    static Control* checked(QWidget* made, const FormRow& row) {
        auto* control = qobject_cast<Control*>(made);
        if (control == nullptr) {
            formFault(row.name, "not of the kind its table says");
        }
        return control;
    }

    QWidget* form_;
    Placement placement_;
    QHash<QString, QWidget*> made_;
};

/// One line of a form's menu table. A Menu row opens a menu on the menu bar; the rows after it
/// are its items, up to the next Menu row. Every menu and item gets its name as object name.
struct MenuRow {
    enum class Kind { Menu, Item, Check, Separator } kind;
    const char* name;
    const char* caption;
    QKeyCombination shortcut = {};  // works while the window is active
};

/// Adds the rows' menus to the bar, in order.
void addMenus(QMenuBar* bar, std::span<const MenuRow> rows);

/// A menu (QMenu) or item (QAction) that addMenus made, found by its name; a name the table
/// lacks ends the program with the name.
template <class Part>
Part* menuPart(const QWidget& bar, const char* name) {
    auto* part = bar.findChild<Part*>(QString::fromLatin1(name));
    if (part == nullptr) {
        formFault(name, "no such menu or item");
    }
    return part;
}

/// Places controls at fixed pixels, for a form that keeps its size.
FormBuilder::Placement fixedPlacement(const ScreenMetrics& screen);
/// Places controls through a ReSize, so that they scale with the form.
FormBuilder::Placement scaledPlacement(ReSize& resize);

}  // namespace platform
