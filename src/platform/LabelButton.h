#pragma once

#include <QLabel>

namespace platform {

/// A label that acts as a button: it emits clicked() on a left click and never takes the
/// keyboard focus, so the focus stays in the box the user worked in last.
class LabelButton : public QLabel {
    Q_OBJECT
public:
    explicit LabelButton(const QString& text, QWidget* parent = nullptr);
    explicit LabelButton(QWidget* parent = nullptr) : LabelButton(QString(), parent) {}

signals:
    void clicked();
    /// The mouse moved over the label (for status lines).
    void hovered();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
};

}  // namespace platform
