#pragma once

#include <QComboBox>

#include "platform/AccessibleControls.h"

namespace platform {

/// A drop-down list that a screen reader calls by its accessible name, its choice being its
/// value: on Linux Qt names a plain list after its choice and leaves the name to a label beside
/// it, which the list the design has does not have.
class NamedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit NamedComboBox(QWidget* parent = nullptr) : QComboBox(parent) {
        installAccessibleControls();
    }
};

}  // namespace platform
