#pragma once

#include <QListWidget>

namespace platform {

/// A list box on which no row looks chosen until one is. Qt makes the first row the current
/// one when a list takes the keyboard focus and draws it with a band even though nothing is
/// selected; this list keeps no current row then, so Down from no selection selects the first.
class ChoiceList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace platform
