// The main window through a screen reader's eyes, and its commands from the keyboard alone.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "BufferWindowFixture.h"
#include "support/Accessible.h"

namespace cliptest {
namespace {

using AccessibleWindowTest = WindowFixture;

struct Seen {
    const char* control;
    QAccessible::Role role;
    QString name;
    QString description;
    bool pressable;
};

TEST_F(AccessibleWindowTest, EveryControlSaysWhatItIsAndWhatItShows) {
    setBuffers({"zero", "one", "two", "three"}, 1);
    window->ShowMessage("Nothing to paste!");
    fake::hover(button("s", 1));
    const Seen kControls[] = {
        {"t0", QAccessible::EditableText, "Buffer 1", "", false},
        {"c0", QAccessible::Button, "Focus buffer, buffer 1", "", true},
        {"Label12", QAccessible::Button, "Save, buffer 3", "", true},
        {"del1", QAccessible::Button, "Delete, buffer 2", "", true},
        {"Image1", QAccessible::Button, "Print", "", true},
        // Shown texts are names, so a change is heard; what the control is, is its description.
        {"info2", QAccessible::StaticText, " 5 Chars.", "Length of buffer 3", false},
        {"where", QAccessible::StaticText, "Select all in Buffer 2", "Status line", false},
        {"er", QAccessible::AlertMessage, "Nothing to paste!", "Messages", false},
        {"VScroll1", QAccessible::ScrollBar, "Buffer view", "", false},
    };
    for (const Seen& c : kControls) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* face = support::accessible(control(c.control));
        EXPECT_EQ(face->role(), c.role);
        EXPECT_EQ(face->text(QAccessible::Name), c.name);
        EXPECT_EQ(face->text(QAccessible::Description), c.description);
        QAccessibleActionInterface* actions = face->actionInterface();
        const bool pressable = actions != nullptr && actions->actionNames().contains(
                                                         QAccessibleActionInterface::pressAction());
        EXPECT_EQ(pressable, c.pressable);
    }
    // The label-buttons stay out of the Tab cycle: the focus stays in the box worked in.
    for (const char* name : {"c", "cut", "cop", "paste", "s", "Label1", "del"}) {
        EXPECT_EQ(button(name, 0)->focusPolicy(), Qt::NoFocus) << name;
    }
    EXPECT_EQ(Image1()->focusPolicy(), Qt::NoFocus);
}

// A screen reader reads a name again when Qt says it changed: the name is what is shown now.
TEST_F(AccessibleWindowTest, NamesFollowTheShownTexts) {
    setBuffers({"zero", "one", "two"});
    const auto name = [](QWidget* control) {
        return support::accessible(control)->text(QAccessible::Name);
    };
    focus(Focus::Row0);
    QTest::keyClicks(t(0), "!!");
    EXPECT_EQ(name(info(0)), " 6 Chars.");
    fake::hover(button("cop", 1));
    EXPECT_EQ(name(where()), "Copy from Buffer 1");
    focus(Focus::ScrollBar);
    click(button("paste", 0));
    EXPECT_EQ(name(er()), "Not the active buffer!");
    tick(4);
    EXPECT_EQ(name(er()), "");
}

TEST_F(AccessibleWindowTest, AScreenReaderPressesTheRowButtonsAndThePrinter) {
    setBuffers({"zero", "one", "two"});
    focus(Focus::Row1);
    support::accessible(button("s", 1))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selected(1), "one");
    support::accessible(button("Label1", 1))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(home.read("pastoro.01"), "one\r\n");
    support::accessible(Image1())->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(fakes.printer.printed, QStringList{"one"});
}

// Ctrl+S and Ctrl+P act on the focused box as its row's Save and the printer icon do.
TEST_F(AccessibleWindowTest, SaveAndPrintFromTheKeyboard) {
    setBuffers({"zero", "one", "two", "three"}, 1);
    focus(Focus::Row2);
    QTest::keyClick(t(2), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(t(2), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(home.read("pastoro.03"), "three\r\n");
    EXPECT_EQ(message(), "written to pastoro.03");
    QTest::keyClick(t(2), Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(fakes.printer.printed, QStringList{"three"});

    // Without a focused box neither writes nor prints anything.
    focus(Focus::ScrollBar);
    QTest::keyClick(VScroll1(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(message(), "Not the active buffer!");
    QTest::keyClick(VScroll1(), Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(message(), "No text selected");
    EXPECT_EQ(fakes.printer.printed, QStringList{"three"});
}

}  // namespace
}  // namespace cliptest
