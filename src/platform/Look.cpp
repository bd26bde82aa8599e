#include "platform/Look.h"

#include <QPalette>
#include <QWidget>

namespace platform {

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
        palette.setColor(group, QPalette::Highlight, QColor(0x00, 0x00, 0x80));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setBoxColors(QWidget* widget) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Window, QColor(fromBgr(kLightGrey)));
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::Button, QColor(fromBgr(kLightGrey)));
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(0x00, 0x00, 0x80));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    widget->setPalette(palette);
}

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
