#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace support {

/// A window's control found by its object name (a control array's element k is name + k).
/// A missing control throws, so the test fails with the name instead of crashing.
template <class Control>
Control* control(const QObject& window, const QString& name) {
    auto* found = window.findChild<Control*>(name);
    if (found == nullptr) {
        throw std::runtime_error("no control named " + name.toStdString() + " of that kind in " +
                                 window.objectName().toStdString());
    }
    return found;
}

template <class Control>
Control* control(const QObject& window, const QString& name, int index) {
    return control<Control>(window, name + QString::number(index));
}

}  // namespace support
