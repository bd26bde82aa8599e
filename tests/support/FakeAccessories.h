#pragma once

#include <QList>

#include "app/Accessories.h"

class QWidget;

namespace fake {

/// Counts what a window asks of the accessories, and opens none.
class Accessories final : public app::Accessories {
public:
    void showCalendar() override { ++calendar; }
    void showCalculator() override { ++calculator; }
    void showHelp(QWidget* modalParent) override { helpParents.push_back(modalParent); }
    int calendar = 0;
    int calculator = 0;
    QList<QWidget*> helpParents;
};

}  // namespace fake
