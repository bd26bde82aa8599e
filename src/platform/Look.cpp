/*
 * Builds the colours and fonts that keep widgets independent of the desktop's theme.
 * programPalette() makes the palette that useProgramPalette() installs for the application, while
 * setColors() and setBoxColors() start from a widget's current palette and overwrite roles in it,
 * so a role they leave alone keeps its earlier colour. All of them fill the three colour groups
 * first and grey the disabled text last, because the group loop would otherwise turn it back to
 * the normal text colour. The font functions share one helper.
 */
#include "platform/Look.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

namespace platform {

namespace {

// Given as red, green, blue, unlike the header's constants: the 0x80 here is the blue part.
constexpr QRgb kSelection = qRgb(0x00, 0x00, 0x80);
constexpr QRgb kDisabledText = qRgb(0x80, 0x80, 0x80);

}  // namespace

QPalette programPalette() {
    constexpr QRgb grey = fromBgr(kLightGrey);
    constexpr QRgb paleGrey = fromBgr(kPaleGrey);
    constexpr QRgb black = fromBgr(kBlack);
    constexpr QRgb white = fromBgr(kWhite);
    // Every role, so that none is left to a dark desktop theme; bevels as on the old
    // desktop: a white light edge, grey and black shadows.
    constexpr struct {
        QPalette::ColorRole role;
        QRgb colour;
    } roles[] = {{QPalette::Window, grey},
                 {QPalette::WindowText, black},
                 {QPalette::Button, grey},
                 {QPalette::ButtonText, black},
                 {QPalette::Base, white},
                 {QPalette::AlternateBase, paleGrey},
                 {QPalette::Text, black},
                 {QPalette::BrightText, white},
                 {QPalette::PlaceholderText, kDisabledText},
                 {QPalette::Light, white},
                 {QPalette::Midlight, paleGrey},
                 {QPalette::Mid, qRgb(0xA0, 0xA0, 0xA0)},
                 {QPalette::Dark, qRgb(0x80, 0x80, 0x80)},
                 {QPalette::Shadow, black},
                 {QPalette::Highlight, kSelection},
                 {QPalette::HighlightedText, white},
                 {QPalette::Link, qRgb(0x00, 0x00, 0xFF)},
                 {QPalette::LinkVisited, qRgb(0x80, 0x00, 0x80)},
                 {QPalette::ToolTipBase, qRgb(0xFF, 0xFF, 0xE1)},
                 {QPalette::ToolTipText, black}};
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto& r : roles) {
            palette.setColor(group, r.role, QColor(r.colour));
        }
    }
    // Must follow the loop above, which has just given the Disabled group the same black text as
    // the other two.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role, QColor(kDisabledText));
    }
    return palette;
}

void useProgramPalette() {
    const QPalette palette = programPalette();
    // Also drops the theme's own palettes for menus, menu bars, item views and the like.
    QApplication::setPalette(palette);
    // Tooltips draw with a palette that QToolTip keeps for itself, so it is set separately.
    QToolTip::setPalette(palette);
}

// Both colours are QRgb, so a constant from the header must go through fromBgr() first. The
// compiler can't tell the two apart, as both are unsigned integers: kFocusRed (0x0000C0) passed
// raw would come out blue.
void setColors(QWidget* widget, QRgb background, QRgb text) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (auto role :
             {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase}) {
            palette.setColor(group, role, QColor(background));
        }
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            palette.setColor(group, role, QColor(text));
        }
        palette.setColor(group, QPalette::Highlight, QColor(kSelection));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(kDisabledText));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(kDisabledText));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(kDisabledText));
    widget->setPalette(palette);
    // A plain child widget doesn't paint its own Window colour by default; without this the
    // parent's background would show through.
    widget->setAutoFillBackground(true);
}

// Unlike setColors(), this greys only Text when the widget is disabled, and it leaves
// AlternateBase and the auto-fill flag as they were.
void setBoxColors(QWidget* widget) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Window, QColor(fromBgr(kLightGrey)));
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::Button, QColor(fromBgr(kLightGrey)));
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(kSelection));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(kDisabledText));
    widget->setPalette(palette);
}

// The family names passed in are generic, so the style hint steers Qt to a fitting face where no
// family of that name is installed. The size is set as a floating-point value because a whole
// number of points would lose the fraction of a size such as 9.75.
static QFont face(const char* family, QFont::StyleHint hint, double points, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont sansFont(double points, bool bold) {
    return face("Sans Serif", QFont::SansSerif, points, bold);
}

QFont serifFont(double points, bool bold) {
    return face("Serif", QFont::Serif, points, bold);
}

QFont systemFont(double points) {
    return sansFont(points, true);
}

}  // namespace platform
