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
#include <type_traits>

class QAction;
class QFont;
class QMenu;
class QMenuBar;

namespace platform {

class ReSize;
class ScreenMetrics;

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

/// One control of a form, as the design's control table gives it. Its type is the form
/// member's that FormBuilder::make fills.
struct FormRow {
    const char* name;     // object name; a control array's element k is named name + k
    const char* caption;  // its text, or a group's title; "" for none
    QRect twips;          // left, top, width, height inside its container
    FontSpec font = {};
    ColourSpec colours = {};
    const char* container = nullptr;   // name of the row that holds it; null for the form
    const char* accessible = nullptr;  // the name a screen reader says, where the caption is not it
    // What a screen reader says a control is whose name is the text it shows now (a display, a
    // heading): the shown text stays its name, so that each new value is heard.
    const char* described = nullptr;
};

/// A fault in a form's own table (a name it lacks, a container not made yet), found the first
/// time the form is made: ends the program, naming the row and the fault. Called while a table
/// is compiled, the table does not compile.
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
/// its font and colours, at its design rectangle. Captions and spoken names are translated in
/// the translation context given (the form's class name, as the table marks them with
/// QT_TRANSLATE_NOOP); without one they stay as the table has them.
class FormBuilder {
public:
    /// Puts a control at a rectangle given in twips.
    using Placement = std::function<void(QWidget* control, const QRect& twips)>;

    FormBuilder(QWidget* form, Placement placement, const char* context = nullptr);

    /// Makes the row's control as a Control in its container. Index >= 0 makes element index
    /// of an array, named name + index.
    template <class Control>
    Control* make(const FormRow& row, int index = -1) {
        return adopt(new Control(container(row)), row, index);
    }
    /// Makes the row's control into a form member, of the member's type.
    template <class Control>
    void make(Control*& member, const FormRow& row, int index = -1) {
        member = make<Control>(row, index);
    }

    /// Gives a control the form makes itself (one whose constructor takes more than its
    /// parent) the row's name, caption, look and place. Make it with container(row) as its
    /// parent.
    template <class Control>
    Control* adopt(Control* control, const FormRow& row, int index = -1) {
        apply(control, row, index);
        return control;
    }

    /// The widget a row's control belongs in: the form, or the control its container names.
    QWidget* container(const FormRow& row) const;

private:
    void apply(QWidget* control, const FormRow& row, int index);

    QString text(const char* source) const;

    QWidget* form_;
    Placement placement_;
    const char* context_;
    QHash<QString, QWidget*> made_;
};

enum class MenuKind { Menu, Item, Check, Separator };

/// What a line of a menu table says, whatever form it belongs to. A Menu line opens a menu on
/// the menu bar; the lines after it are its items, up to the next Menu line. Every menu and
/// item gets its name as object name.
struct MenuLine {
    MenuKind kind;
    const char* name;
    const char* caption;
    QKeyCombination shortcut = {};  // works while the window is active
};

/// Adds a line to the bar: a Menu line's menu becomes `menu`, an item goes into `menu`.
/// Returns the item made, or null for a Menu or Separator line. The caption is translated in
/// `context` where one is given.
QAction* addMenuLine(QMenuBar* bar, QMenu*& menu, const MenuLine& line,
                     const char* context = nullptr);

/// One line of a form's menu table, with the form member that keeps its menu or item.
template <class Form>
struct MenuRow : MenuLine {
    using Item = QAction* Form::*;
    using Menu = QMenu* Form::*;

    constexpr MenuRow(MenuKind kind, const char* name, const char* caption, Item item = nullptr,
                      QKeyCombination shortcut = {})
        : MenuLine{kind, name, caption, shortcut}, item(item) {
        if (item != nullptr && (kind == MenuKind::Menu || kind == MenuKind::Separator)) {
            formFault(name, "only an item fills an item member");
        }
    }
    constexpr MenuRow(MenuKind kind, const char* name, const char* caption, Menu menu)
        : MenuLine{kind, name, caption}, menu(menu) {
        if (kind != MenuKind::Menu) {
            formFault(name, "only a menu fills a menu member");
        }
    }

    Item item = nullptr;
    Menu menu = nullptr;
};

/// Adds the rows' menus to the bar, in order, and fills the form members the rows name.
template <class Form>
void addMenus(QMenuBar* bar, std::type_identity_t<std::span<const MenuRow<Form>>> rows, Form& form,
              const char* context = nullptr) {
    QMenu* menu = nullptr;
    for (const MenuRow<Form>& row : rows) {
        QAction* item = addMenuLine(bar, menu, row, context);
        if (row.menu != nullptr) {
            form.*row.menu = menu;
        }
        if (row.item != nullptr) {
            form.*row.item = item;
        }
    }
}

/// Places controls at fixed pixels, for a form that keeps its size.
FormBuilder::Placement fixedPlacement(const ScreenMetrics& screen);
/// Places controls through a ReSize, so that they scale with the form.
FormBuilder::Placement scaledPlacement(ReSize& resize);

}  // namespace platform
