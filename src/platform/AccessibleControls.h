#pragma once

class QWidget;

namespace platform {

/// Makes the program's own controls known to screen readers: a label-button is a button that
/// can be pressed (it never takes the keyboard focus, so a screen reader's press is the only way
/// to it without a mouse), and a message line is an alert whose name is its text. Installed
/// once, by the first such control made.
void installAccessibleControls();

/// Keeps a control that is never shown (a drag carrier) out of what screen readers list: it
/// becomes a window of its own, still a child of its form, that nothing ever shows.
void keepFromScreenReaders(QWidget* hidden);

}  // namespace platform
