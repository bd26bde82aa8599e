/*
 * Gives tests typed pointers to the widgets of a help window. Constructing the struct runs the
 * member initializers, and each one looks up a widget by its type and object name below the given
 * object. The pointers are plain and own nothing, so they are of use only while the window and its
 * widgets exist.
 */
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "help/IconBox.h"
#include "support/Controls.h"

namespace fake {

/// A help viewer's controls, found once by their design names (a missing one throws).
struct HelpControls {
    explicit HelpControls(const QObject& hlp) : hlp(hlp) {}

    // Has to stay above the pointers: members are initialised in the order of their declaration,
    // and find() reads this one for each lookup.
    const QObject& hlp;
    QGroupBox* top = find<QGroupBox>("top");
    QLabel* topic = find<QLabel>("topic");
    QListWidget* message = find<QListWidget>("message");
    QPushButton* Command8 = find<QPushButton>("Command8");  // "&Print"
    QPushButton* Command9 = find<QPushButton>("Command9");  // "&Next"
    QPushButton* Command1 = find<QPushButton>("Command1");  // "&Topics"
    QPushButton* okdk = find<QPushButton>("okdk");          // "&Exit help"
    help::IconBox* Picture2 = find<help::IconBox>("Picture2");
    QGroupBox* searchimage = find<QGroupBox>("searchimage");
    QLabel* Label4 = find<QLabel>("Label4");  // "List of topics:"
    QListWidget* List1 = find<QListWidget>("List1");
    QPushButton* Command2 = find<QPushButton>("Command2");  // "&Cancel"
    // Shares its caption with Command9, as Command2 does with Command3, so a caption would not
    // tell them apart; the object name does.
    QPushButton* Command7 = find<QPushButton>("Command7");  // "&Next"
    QPushButton* Select = find<QPushButton>("Select");
    help::IconBox* Picture1 = find<help::IconBox>("Picture1");
    QGroupBox* inputimage = find<QGroupBox>("inputimage");
    QLineEdit* Text1 = find<QLineEdit>("Text1");
    QPlainTextEdit* list2 = find<QPlainTextEdit>("list2");
    QPushButton* Command6 = find<QPushButton>("Command6");  // "Edit" / "OK Fine"
    QPushButton* Command5 = find<QPushButton>("Command5");  // "Import"
    QPushButton* Command3 = find<QPushButton>("Command3");  // "&Cancel"
    QPushButton* ault = find<QPushButton>("ault");          // "&Ok"

private:
    template <class Control>
    Control* find(const char* name) const {
        // The name becomes a QString here, so the initializers above can pass plain literals.
        return support::control<Control>(hlp, QString::fromLatin1(name));
    }
};

}  // namespace fake
