#pragma once

class QWidget;

namespace platform {
class ScreenMetrics;
}

namespace app {

/// Before a window is first shown the window manager has not framed it, so its size and place
/// can only be set for its inside. Once the frame is known (shortly after the first show) this
/// sets them again for the window as the user sees it: the frame at `fraction` of the usable
/// screen area when fraction > 0, and centred. Nothing happens where no frame ever comes.
void placeWhenFramed(QWidget* window, const platform::ScreenMetrics& screen, double fraction = 0);

}  // namespace app
