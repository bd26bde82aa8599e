/*
 * Checks the bevel drawing pixel by pixel. Each test paints on a green image through paint(), then
 * compares one-pixel rings around or inside a rectangle with the expected light and dark colours.
 * around() picks the ring, expectRing() checks its four edges, and expectRingUntouched() shows
 * where drawing stopped. The cases cover the rings outside a control, the rings inside a window's
 * edge, the limits on width and inset, and the state of the painter afterwards.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "draw/Bevel.h"

namespace draw {
namespace {

// Differs from the black, grey and white of the bevels, so a pixel nobody painted is recognised by
// its colour.
const QRgb kBackground = qRgb(0, 200, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kWhite = qRgb(255, 255, 255);

QImage paint(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBackground);
    // Declared after the image, so it is destroyed first: a paint device must outlive its painter.
    QPainter painter(&image);
    draw(painter);
    return image;
}

// Checks every pixel of the ring along the outline: top edge and left edge light, right
// edge and bottom edge dark, so the top-left and bottom-left corners are light and the
// top-right and bottom-right corners dark.
void expectRing(const QImage& image, const QRect& outline, QRgb light, QRgb dark) {
    // The failing line lies in this helper, so the trace tells which ring was being checked.
    SCOPED_TRACE(testing::Message() << "ring " << outline.x() << "," << outline.y() << " to "
                                    << outline.right() << "," << outline.bottom());
    // QRect::right() and bottom() are the last pixels inside, not one past them: x 20 with width
    // 30 ends at 49. Hence the loop includes both ends.
    for (int x = outline.left(); x <= outline.right(); ++x) {
        const QRgb top = x < outline.right() ? light : dark;
        const QRgb bottom = x > outline.left() ? dark : light;
        ASSERT_EQ(image.pixel(x, outline.top()), top) << "top x " << x;
        ASSERT_EQ(image.pixel(x, outline.bottom()), bottom) << "bottom x " << x;
    }
    // The corners were checked with the top and bottom edges, so the rows between them are enough.
    for (int y = outline.top() + 1; y < outline.bottom(); ++y) {
        ASSERT_EQ(image.pixel(outline.left(), y), light) << "left y " << y;
        ASSERT_EQ(image.pixel(outline.right(), y), dark) << "right y " << y;
    }
}

// Covers just this one ring; pixels farther in or out need their own call.
void expectRingUntouched(const QImage& image, const QRect& outline) {
    expectRing(image, outline, kBackground, kBackground);
}

// The outline i pixels outside a rectangle (negative i: inside).
QRect around(const QRect& r, int i) {
    // With i = 1 the rectangle at 20,15 of 30 by 20 becomes one at 19,14 of 32 by 22.
    return r.adjusted(-i, -i, i, i);
}

TEST(DrawBevel, RingsAroundTheControlWithClampedWidth) {
    struct Case {
        // blackRing is the distance of the extra black outline from the control, with 0 for none.
        int width, rings, blackRing;
    };
    // Widths are held to 1 to 8, so -5 draws one ring and 9 draws eight. From width 3 on a black
    // outline follows just outside the last ring: at 4 for width 3, at 9 for width 8.
    const Case cases[] = {{0, 1, 0}, {-5, 1, 0}, {1, 1, 0}, {2, 2, 0},
                          {3, 3, 4}, {8, 8, 9},  {9, 8, 9}};
    const QRect control(20, 15, 30, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        // Large enough for the farthest ring checked, 10 pixels out: columns 10 to 59 and rows 5
        // to 44.
        const QImage image = paint({80, 70}, [&](QPainter& p) {
            DrawBevel(p, control, QStringLiteral("raised"), c.width);
        });
        for (int i = 1; i <= c.rings; ++i) {
            expectRing(image, around(control, i), kWhite, kGrey);
        }
        if (c.blackRing != 0) {
            expectRing(image, around(control, c.blackRing), kBlack, kBlack);
        }
        // The first ring beyond everything drawn: 3 for width 2, 10 for width 8.
        expectRingUntouched(image,
                            around(control, c.blackRing != 0 ? c.blackRing + 1 : c.rings + 1));
        expectRingUntouched(image, control);  // the control itself is left alone
        expectRingUntouched(image, around(control, -1));
    }
}

TEST(DrawBevel, StyleChoosesTheEdgeColoursInAnyCase) {
    struct Case {
        const char* style;
        QRgb light, dark;
    };
    // Sunken swaps the two colours of raised. A style that is neither, the empty one included,
    // gives black on all four edges.
    const Case cases[] = {
        {"raised", kWhite, kGrey}, {"RaIsEd", kWhite, kGrey}, {"sunken", kGrey, kWhite},
        {"SUNKEN", kGrey, kWhite}, {"flat", kBlack, kBlack},  {"", kBlack, kBlack},
    };
    const QRect control(10, 10, 5, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const QImage image = paint(
            {30, 30}, [&](QPainter& p) { DrawBevel(p, control, QString::fromLatin1(c.style), 2); });
        expectRing(image, around(control, 1), c.light, c.dark);
        expectRing(image, around(control, 2), c.light, c.dark);
    }
}

TEST(DrawFormBevel, BorderedWindowGetsARaisedFrameOutsideASunkenOne) {
    const QImage image = paint({200, 150}, [](QPainter& p) {
        // Width 2 at inset 0 fills rings 0 and 1 from the edge, so the second call starts at inset
        // 2 to continue without a gap or overlap.
        DrawFormBevel(p, {200, 150}, BorderKind::FixedSingle, QStringLiteral("raised"), 2, 0);
        DrawFormBevel(p, {200, 150}, BorderKind::FixedSingle, QStringLiteral("sunken"), 2, 2);
    });
    const QRect client(0, 0, 200, 150);
    expectRing(image, client, kWhite, kGrey);  // columns 0..199, rows 0..149
    expectRing(image, around(client, -1), kWhite, kGrey);
    expectRing(image, around(client, -2), kGrey, kWhite);
    expectRing(image, around(client, -3), kGrey, kWhite);
    expectRingUntouched(image, around(client, -4));
}

TEST(DrawFormBevel, EveryBorderedKindDrawsTheSameRings) {
    const auto draw = [](BorderKind kind) {
        return paint({40, 30}, [kind](QPainter& p) {
            DrawFormBevel(p, {40, 30}, kind, QStringLiteral("sunken"), 3, 1);
        });
    };
    // One kind is checked in detail below; the others only have to give an equal image.
    const QImage single = draw(BorderKind::FixedSingle);
    EXPECT_EQ(draw(BorderKind::Sizable), single);
    EXPECT_EQ(draw(BorderKind::FixedDouble), single);
    const QRect client(0, 0, 40, 30);
    // Inset 1 leaves the outermost ring free, and width 3 then fills rings 1 to 3.
    expectRingUntouched(single, client);
    for (int i = 1; i <= 3; ++i) {
        expectRing(single, around(client, -i), kGrey, kWhite);
    }
    expectRingUntouched(single, around(client, -4));
}

TEST(DrawFormBevel, BorderlessWindowGetsABlackFrameAndRingsInsideIt) {
    const QRect client(0, 0, 60, 40);
    const QImage oneRing = paint({60, 40}, [](QPainter& p) {
        DrawFormBevel(p, {60, 40}, BorderKind::None, QStringLiteral("sunken"), 1, 0);
    });
    // Without a border the outermost ring becomes a black frame, which moves the bevel one pixel
    // further in than in a bordered window.
    expectRing(oneRing, client, kBlack, kBlack);
    expectRing(oneRing, around(client, -1), kGrey, kWhite);
    expectRingUntouched(oneRing, around(client, -2));

    const QImage inset = paint({60, 40}, [](QPainter& p) {
        DrawFormBevel(p, {60, 40}, BorderKind::None, QStringLiteral("raised"), 2, 3);
    });
    expectRing(inset, client, kBlack, kBlack);
    // Inset 3 is counted from inside the black frame: rings 1 to 3 stay green and the two bevel
    // rings land on 4 and 5.
    expectRingUntouched(inset, around(client, -3));
    expectRing(inset, around(client, -4), kWhite, kGrey);
    expectRing(inset, around(client, -5), kWhite, kGrey);
    expectRingUntouched(inset, around(client, -6));
}

TEST(DrawFormBevel, WidthAndInsetAreClamped) {
    const auto draw = [](BorderKind kind, int width, int inset) {
        return paint({60, 50}, [=](QPainter& p) {
            DrawFormBevel(p, {60, 50}, kind, QStringLiteral("raised"), width, inset);
        });
    };
    for (BorderKind kind : {BorderKind::None, BorderKind::Sizable}) {
        // The inset is held to 0 to 8 and the width to 1 to 8, with or without a border.
        EXPECT_EQ(draw(kind, 2, 12), draw(kind, 2, 8));
        EXPECT_EQ(draw(kind, 2, -4), draw(kind, 2, 0));
        EXPECT_EQ(draw(kind, 0, 1), draw(kind, 1, 1));
        EXPECT_EQ(draw(kind, 9, 1), draw(kind, 8, 1));
        // Shows that 8 is still a value of its own; a limit of 7 would pass the comparisons above.
        EXPECT_NE(draw(kind, 2, 8), draw(kind, 2, 7));
    }
}

TEST(DrawFormBevel, ToolWindowsGetNothing) {
    // Not even the black frame of a borderless window is drawn for these kinds.
    for (BorderKind kind : {BorderKind::FixedToolWindow, BorderKind::SizableToolWindow}) {
        const QImage image = paint({30, 30}, [kind](QPainter& p) {
            DrawFormBevel(p, {30, 30}, kind, QStringLiteral("raised"), 2, 0);
        });
        QImage blank(30, 30, QImage::Format_RGB32);
        blank.fill(kBackground);
        EXPECT_EQ(image, blank);
    }
}

TEST(Bevels, DrawInPixelsAndLeaveThePainterAsItWas) {
    const QRect control(20, 20, 10, 10);
    QTransform transformBefore;
    QPen penBefore;
    QTransform transformAfter;
    QPen penAfter;
    const QImage image = paint({80, 80}, [&](QPainter& p) {
        // Drawn in the painter's own coordinates, the rings would be moved and thickened by this
        // scale; the checks below expect them at unscaled pixels, one pixel wide.
        p.scale(3, 2);
        p.setPen(QPen(Qt::blue, 5));
        // Read inside the callback, because the painter exists only while paint() runs.
        transformBefore = p.transform();
        penBefore = p.pen();
        DrawBevel(p, control, QStringLiteral("sunken"), 3);
        DrawFormBevel(p, {80, 80}, BorderKind::Sizable, QStringLiteral("raised"), 1, 0);
        transformAfter = p.transform();
        penAfter = p.pen();
    });
    EXPECT_EQ(transformAfter, transformBefore);
    EXPECT_EQ(penAfter, penBefore);
    expectRing(image, around(control, 1), kGrey, kWhite);
    // Width 3 puts the black outline at ring 4, as for an unscaled painter.
    expectRing(image, around(control, 4), kBlack, kBlack);
    expectRing(image, QRect(0, 0, 80, 80), kWhite, kGrey);
}

}  // namespace
}  // namespace draw
