#pragma once

class QListWidget;
class QWidget;

namespace platform {
class ScreenMetrics;
}

namespace app {

/// Places a window at the centre of the screen.
void CenterForm(QWidget* window, const platform::ScreenMetrics& screen);

/// Lets a list scroll sideways over the width of that many capital W letters (at most 5000)
/// in the list's font.
void SetListHScroll(QListWidget* list, int characters, const platform::ScreenMetrics& screen);

/// The horizontal extent in pixels that SetListHScroll gives a list (for tests and callers).
int listHScrollExtent(const QWidget* list, int characters, const platform::ScreenMetrics& screen);

}  // namespace app
