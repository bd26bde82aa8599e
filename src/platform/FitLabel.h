#pragma once

#include <QLabel>

namespace platform {

/// A one-line label whose text is drawn in a smaller font when it would not fit, so a long
/// number is never cut off, whatever the size the form gives the label.
class FitLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    /// The font the text is drawn in at the label's current width.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
