#pragma once

#include <QAbstractItemModel>
#include <QComboBox>
#include <QListWidget>
#include <QStringList>

namespace support {

/// The texts of a model's rows, top to bottom.
inline QStringList itemTexts(const QAbstractItemModel* model) {
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        texts.push_back(model->index(row, 0).data().toString());
    }
    return texts;
}

/// The texts of a list's items or of a drop-down's entries, top to bottom.
inline QStringList itemTexts(const QListWidget* list) {
    return itemTexts(list->model());
}
inline QStringList itemTexts(const QComboBox* combo) {
    return itemTexts(combo->model());
}

}  // namespace support
