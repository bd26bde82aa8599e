#include "app/WindowHelpers.h"

#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

#include "app/FramePlacement.h"
#include "platform/ScreenMetrics.h"

namespace app {

void CenterForm(QWidget* window, const platform::ScreenMetrics& screen) {
    const QSize area = screen.screenPixels();
    const QPoint origin = screen.screenOrigin();
    const QSize frame = window->frameGeometry().size();
    window->move(origin.x() + std::max(0, area.width() / 2 - frame.width() / 2),
                 origin.y() + std::max(0, area.height() / 2 - frame.height() / 2));
    // Not framed yet: centre it again once the window manager has added the frame.
    placeWhenFramed(window, screen);
}

int listHScrollExtent(const QWidget* list, int characters, const platform::ScreenMetrics& screen) {
    const int n = std::clamp(characters, 0, 5000);
    return screen.textWidth(list->font(), QString(n, QLatin1Char('W')));
}

namespace {

const char* const kExtentProperty = "pastoroHScrollExtent";

// Widens the range the list worked out from its items to the extent asked for.
void keepExtent(QListWidget* list) {
    QScrollBar* bar = list->horizontalScrollBar();
    const int wanted =
        std::max(0, list->property(kExtentProperty).toInt() - list->viewport()->width());
    if (bar->maximum() < wanted) {
        bar->setRange(bar->minimum(), wanted);
    }
}

}  // namespace

void SetListHScroll(QListWidget* list, int characters, const platform::ScreenMetrics& screen) {
    const int extent = listHScrollExtent(list, characters, screen);
    // The list scrolls per pixel over that extent beyond its visible width.
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QScrollBar* bar = list->horizontalScrollBar();
    // The list sets its own range from its items whenever it lays them out (shown, resized,
    // items changed): widen it again each time.
    const bool hooked = list->property(kExtentProperty).isValid();
    list->setProperty(kExtentProperty, extent);
    if (!hooked) {
        QObject::connect(bar, &QScrollBar::rangeChanged, list, [list] { keepExtent(list); });
    }
    const int visible = list->viewport()->width();
    bar->setRange(0, std::max(0, extent - visible));
}

}  // namespace app
