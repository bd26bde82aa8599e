#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <cstdint>

class QWidget;

namespace platform {

/// A colour written as &H00BBGGRR (blue, green, red bytes).
constexpr QRgb fromBgr(std::uint32_t bgr) {
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The program's colours, every one of them, in the &H00BBGGRR notation of the design.
inline constexpr std::uint32_t kLightGrey = 0xC0C0C0;   // windows, buttons, labels
inline constexpr std::uint32_t kPaleGrey = 0xE0E0E0;    // the calculator, the help topic frame
inline constexpr std::uint32_t kRed = 0x0000FF;         // messages
inline constexpr std::uint32_t kFocusRed = 0x0000C0;    // the main window's focus bar
inline constexpr std::uint32_t kDarkRed = 0x000080;     // headings, Sundays, the day mark
inline constexpr std::uint32_t kBlue = 0xC00000;        // the help topic's title
inline constexpr std::uint32_t kDarkBlue = 0x800000;    // the calendar's other days, its headings
inline constexpr std::uint32_t kPartYellow = 0xC0F4FF;  // a box that shows part of its buffer
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;

/// The program's own palette in every role and colour group: light grey windows and buttons,
/// white boxes, black text, a navy selection. Nothing is left to the desktop's theme.
QPalette programPalette();

/// Gives the whole application the program's palette, so that every window, its menu bar and
/// menus, its tooltips and the boxes it opens look alike on a light and on a dark desktop.
/// Call once, right after the QApplication is made.
void useProgramPalette();

/// Sets the whole palette of a widget (window, base, button and all text roles) so that a
/// dark desktop theme can never leave light text on a light background.
void setColors(QWidget* widget, QRgb background, QRgb text);

/// Colours for editable boxes and lists: white base with black text, on a given window colour.
void setBoxColors(QWidget* widget);

/// The desktop's sans-serif face ("MS Sans Serif" on the old desktop) at a point size.
QFont sansFont(double points, bool bold = false);
/// The desktop's serif face ("MS Serif").
QFont serifFont(double points, bool bold = false);
/// The bold face the old desktop called "System".
QFont systemFont(double points = 9.75);

}  // namespace platform
