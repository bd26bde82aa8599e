#pragma once

#include <QLabel>

namespace help {

/// A small picture box showing the help icon; a double-click is its command.
class IconBox : public QLabel {
    Q_OBJECT
public:
    explicit IconBox(QWidget* parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

/// The help icon: a closed book with a question mark, drawn at the given size.
QPixmap helpIcon(int size);

}  // namespace help
