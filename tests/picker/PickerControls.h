#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <stdexcept>

#include "support/Controls.h"

namespace picker_test {

/// The picker dialog's controls by their design names, for the fixtures that show it.
class PickerControls {
protected:
    QLineEdit* pat() const { return control<QLineEdit>("pat"); }
    QComboBox* Drive1() const { return control<QComboBox>("Drive1"); }
    QTreeWidget* Dir1() const { return control<QTreeWidget>("Dir1"); }
    QLabel* Label2() const { return control<QLabel>("Label2"); }
    QListWidget* File1() const { return control<QListWidget>("File1"); }
    QLabel* Label3() const { return control<QLabel>("Label3"); }
    QPushButton* cncl() const { return control<QPushButton>("cncl"); }
    QPushButton* mdir() const { return control<QPushButton>("mdir"); }
    QPushButton* Cmd_Disp() const { return control<QPushButton>("Cmd_Disp"); }
    QComboBox* Combo1() const { return control<QComboBox>("Combo1"); }

    /// The dialog whose controls these are; the fixture sets it once the dialog is made.
    const QWidget* picker = nullptr;

private:
    template <class Control>
    Control* control(const char* name) const {
        if (picker == nullptr) {
            throw std::logic_error("the picker is not made yet");
        }
        return support::control<Control>(*picker, QString::fromLatin1(name));
    }
};

}  // namespace picker_test
