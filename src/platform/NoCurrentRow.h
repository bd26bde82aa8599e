#pragma once

#include <QAbstractItemView>
#include <QModelIndex>

namespace platform {

/// Leaves a list without a current row until the user or the program picks one. Otherwise
/// the list makes its first row current when it gets the focus and draws it with a pale band,
/// so it looks chosen while nothing is selected. Afterwards the first Down selects the
/// first row. Call it once the list is filled and any row meant to open selected is set (a
/// list holding a current row keeps it), and again after the list was cleared and refilled.
inline void startWithoutCurrentRow(QAbstractItemView* list) {
    if (!list->currentIndex().isValid()) {
        list->setCurrentIndex(QModelIndex());
    }
}

}  // namespace platform
