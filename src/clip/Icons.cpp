/*
 * Paints the folder icons and the printer picture with QPainter, so no image files are needed.
 * Every drawing works on a grid of 32 by 32 units; paint scales that grid to the wanted pixel size
 * and runs the drawing on a transparent pixmap, and iconOf repeats this for a set of sizes.
 */
#include "clip/Icons.h"

#include <QPainter>
#include <QPainterPath>

namespace clip {

namespace {

const QColor kOutline(0x5a, 0x44, 0x00);
const QColor kFolderBack(0xe8, 0xb8, 0x20);
const QColor kFolderFront(0xff, 0xd8, 0x40);

using Painter = void (*)(QPainter&);

QPixmap paint(int size, Painter draw) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 64 one grid unit is 2 pixels, and the outline of 1.2 becomes 2.4, as pens scale too.
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    return pixmap;
}

// Leaves its outline pen set, which both folder drawings go on to use for their front.
void folderBack(QPainter& p) {
    QPainterPath back;
    back.moveTo(2, 8);
    back.lineTo(11, 8);
    back.lineTo(14, 11);
    back.lineTo(29, 11);
    back.lineTo(29, 27);
    back.lineTo(2, 27);
    back.closeSubpath();
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(kFolderBack);
    p.drawPath(back);
}

void closedFolder(QPainter& p) {
    folderBack(p);
    p.setBrush(kFolderFront);
    p.drawRoundedRect(QRectF(2, 13, 27, 14), 1.5, 1.5);
}

void openFolder(QPainter& p) {
    folderBack(p);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 6, 18, 14));
    QPainterPath front;
    front.moveTo(7, 15);
    front.lineTo(31, 15);
    front.lineTo(26, 27);
    front.lineTo(2, 27);
    front.closeSubpath();
    p.setBrush(kFolderFront);
    p.drawPath(front);
}

// Later shapes cover earlier ones, so the order matters: the body from y 11 hides the lower end of
// the paper, which reaches y 13.
void printer(QPainter& p) {
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));  // paper going in
    p.setBrush(QColor(0xa0, 0xa0, 0xa0));
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);  // body
    p.setBrush(QColor(0x60, 0x60, 0x60));
    p.drawRect(QRectF(7, 20, 18, 3));  // slot
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 22, 14, 7));  // page coming out
    p.setPen(QPen(Qt::black, 0.8));
    p.drawLine(QLineF(11, 25, 21, 25));
    p.drawLine(QLineF(11, 27, 19, 27));
    p.setBrush(QColor(0x00, 0xc0, 0x00));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(24, 14, 3, 3));
}

QIcon iconOf(Painter draw) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        icon.addPixmap(paint(size, draw));
    }
    return icon;
}

}  // namespace

QIcon closedFolderIcon() {
    return iconOf(closedFolder);
}
QIcon openFolderIcon() {
    return iconOf(openFolder);
}
QPixmap printerPixmap(int size) {
    return paint(size, printer);
}

}  // namespace clip
