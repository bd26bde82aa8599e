#pragma once

#include <QAccessible>
#include <QObject>
#include <stdexcept>
#include <string>

namespace support {

/// The accessible interface of a widget, or an exception naming it.
inline QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (face == nullptr) {
        throw std::runtime_error("no accessible interface for " +
                                 object->objectName().toStdString());
    }
    return face;
}

}  // namespace support
