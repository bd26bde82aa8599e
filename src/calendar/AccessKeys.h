#pragma once

#include <QStringList>

class QMenuBar;
class QWidget;

namespace calendar {

/// The captions with an access key each: the first letter of a caption that no caption before
/// it has taken ("Jan", "Mar", "May" give "&Jan", "&Mar", "Ma&y"); none where every letter is
/// taken.
QStringList withOwnAccessKeys(const QStringList& captions);

/// Gives each access key (Alt + underlined letter) of a window one meaning per press.
/// - A letter that a menu title of menubar underlines opens that menu; buttons underlining
///   the same letter give their key up.
/// - Buttons sharing a letter take turns, in the window's focus order (the Tab order, with the
///   buttons that Tab skips in their places): a press goes to the first of them, or, while the
///   focus is on one of them, to the next one (after the last, the first again). That button
///   gets the focus and is pressed.
/// Call it once the captions are set; a caption changed later brings back its own key.
void ShareAccessKeys(QWidget* window, const QMenuBar* menubar);

}  // namespace calendar
