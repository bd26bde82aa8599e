/*
 * Drops the current row that Qt sets on focus, if none was current before and nothing is selected.
 */
#include "platform/ChoiceList.h"

namespace platform {

void ChoiceList::focusInEvent(QFocusEvent* event) {
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (!hadCurrent && selectedItems().isEmpty() && currentIndex().isValid()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

}  // namespace platform
