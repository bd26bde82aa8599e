#include "app/WindowHelpers.h"

#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

#include "platform/ScreenMetrics.h"

namespace app {

void CenterForm(QWidget* window, const platform::ScreenMetrics& screen) {
    const QSize area = screen.screenPixels();
    const QSize frame = window->frameGeometry().size();
    window->move(std::max(0, area.width() / 2 - frame.width() / 2),
                 std::max(0, area.height() / 2 - frame.height() / 2));
}

int listHScrollExtent(const QWidget* list, int characters, const platform::ScreenMetrics& screen) {
    const int n = std::clamp(characters, 0, 5000);
    return screen.textWidth(list->font(), QString(n, QLatin1Char('W')));
}

void SetListHScroll(QListWidget* list, int characters, const platform::ScreenMetrics& screen) {
    const int extent = listHScrollExtent(list, characters, screen);
    // The list scrolls per pixel over that extent beyond its visible width.
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QScrollBar* bar = list->horizontalScrollBar();
    const int visible = list->viewport()->width();
    bar->setRange(0, std::max(0, extent - visible));
}

}  // namespace app
