// The five-hats line-up and the river-crossing scene.

#include "Artwork.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace vz::art {

namespace {

const QColor silhouette(0, 0, 0);
const QColor lineUpBlue(0, 0, 255);
const QColor shirtWhite(255, 255, 255);
const QColor speckBlue(110, 140, 255);

// A man in profile facing left, about 34 wide and 124 high from `origin`.
void drawMan(QPainter& painter, QPointF origin)
{
    // The shift of origin, the pen and the brushes last only until restore(); without the pair,
    // each further man would be shifted by the sum of all the origins before him.
    painter.save();
    painter.translate(origin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(silhouette);

    // One closed outline, with y growing downward: from the crown down the back, round both shoes
    // and up the front to the face.
    QPainterPath figure;
    figure.moveTo(18, 0);                       // crown
    figure.cubicTo(24, 0, 27, 5, 26.5, 11);     // back of the head
    figure.cubicTo(26, 15, 23, 18, 22, 20);
    figure.lineTo(22.5, 25);                    // nape
    figure.cubicTo(26, 26, 28, 28, 28, 32);     // shoulder
    figure.cubicTo(28.5, 42, 27.5, 52, 26, 60); // back
    figure.cubicTo(27, 63, 27, 67, 25.5, 70);   // seat
    figure.lineTo(23, 94);                      // back leg
    figure.lineTo(24.5, 118);
    figure.lineTo(26, 119.5);
    figure.lineTo(26, 124);
    figure.lineTo(13, 124);                     // back shoe
    figure.lineTo(14, 119);
    figure.lineTo(16, 118);
    figure.lineTo(16.5, 96);
    // The outline climbs between the shoes to y 96 and comes down again, so the ground shows
    // between the legs.
    figure.lineTo(14.5, 96);                    // between the legs
    figure.lineTo(12, 118);
    figure.lineTo(13, 121);
    figure.lineTo(13, 124);
    figure.lineTo(2, 124);                      // front shoe, toes to the left
    figure.cubicTo(1, 122, 3, 120, 6, 119.5);
    figure.lineTo(8.5, 94);                     // front leg
    figure.lineTo(10, 68);
    figure.cubicTo(8.5, 60, 8, 52, 8.5, 46);    // belly
    figure.cubicTo(7.5, 40, 8, 34, 9.5, 30);    // chest
    figure.cubicTo(10.5, 28, 12, 26.5, 13.5, 26);
    figure.lineTo(14, 21);                      // throat
    figure.cubicTo(12, 21, 10, 20, 10, 18.5);   // chin
    figure.lineTo(9.5, 16.5);
    figure.lineTo(8.5, 15.5);                   // lips
    figure.lineTo(9.5, 14.5);
    figure.lineTo(9, 13.5);
    figure.lineTo(6.5, 13);                     // nose
    figure.lineTo(9.5, 8);
    figure.cubicTo(9.5, 4, 12, 0, 18, 0);       // brow and forehead
    figure.closeSubpath();
    painter.drawPath(figure);

    // The white shirt front at the chest, between the jacket's lapels.
    QPainterPath shirt;
    shirt.moveTo(12.5, 26.5);
    shirt.lineTo(16.5, 27);
    shirt.lineTo(12.5, 44);
    shirt.cubicTo(10.5, 40, 10, 34, 10.5, 30.5);
    shirt.closeSubpath();
    // Painted after the figure, since the shirt lies wholly on top of the black.
    painter.setBrush(shirtWhite);
    painter.drawPath(shirt);
    painter.restore();
}

}  // namespace

// Holds each colour that drawThreeMen() paints with, so a colour added there has to be added here
// too. The rest is padded with black to 256 entries.
QList<QRgb> menPalette()
{
    QList<QRgb> palette{silhouette.rgb(), lineUpBlue.rgb(), shirtWhite.rgb(), speckBlue.rgb()};
    while (palette.size() < 256)
        palette.append(qRgb(0, 0, 0));
    return palette;
}

QImage drawThreeMen()
{
    QImage image = canvas(138, 132, lineUpBlue);
    QPainter painter(&image);
    // Smoothing would mix in shades between the four colours, which the palette does not hold.
    painter.setRenderHint(QPainter::Antialiasing, false);
    Noise noise(3);
    // The specks go down before the men, who cover any that fall behind them.
    for (int i = 0; i < 14; ++i)
        painter.fillRect(QRect(noise.below(136), 122 + noise.below(9), 1 + noise.below(2), 1), speckBlue);
    // The men start at x 8, 50 and 92; 42 apart leaves a gap between figures under 30 wide. Their
    // soles come to y 5 + 124 = 129, inside the height of 132.
    for (int man = 0; man < 3; ++man)
        drawMan(painter, QPointF(8 + man * 42, 5));
    return image;
}

// Paints from back to front, so each later object covers what it overlaps: sky, river, bank,
// chick, photograph, sack, and the hand last. Only the word on the sack depends on the language,
// and the call throws if that word cannot be made to fit.
QImage drawRiverScene(const PictureWords& words)
{
    QImage image = canvas(420, 200, QColor(20, 40, 140));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Noise noise(11);

    // Sky, darkest at the upper left, with the sun right of the middle.
    const int riverTop = 66, bankTop = 150;
    // The gradient runs along the slanting line from (0, 0) to (300, 90); what lies past its end
    // keeps the last colour.
    QLinearGradient sky(0, 0, 300, 90);
    sky.setColorAt(0.0, QColor(4, 10, 60));
    sky.setColorAt(0.6, QColor(20, 60, 170));
    sky.setColorAt(1.0, QColor(50, 110, 220));
    painter.fillRect(QRect(0, 0, 420, riverTop), sky);
    const QPointF sun(262, 24);
    // The glow ends fully transparent at 60 pixels, so filling the whole sky with it changes only
    // the part near the sun. It would reach down to y 84, but the filled area stops at the river.
    QRadialGradient glow(sun, 60);
    glow.setColorAt(0.0, QColor(255, 255, 240, 255));
    glow.setColorAt(0.2, QColor(255, 250, 210, 230));
    glow.setColorAt(0.45, QColor(200, 220, 255, 90));
    glow.setColorAt(1.0, QColor(120, 170, 255, 0));
    painter.fillRect(QRect(0, 0, 420, riverTop), glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(sun, 11, 11);

    // The river: streaks of blue, white and brown.
    painter.fillRect(QRect(0, riverTop, 420, bankTop - riverTop), QColor(30, 70, 160));
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 430; ++i) {
        const int y = riverTop + noise.below(bankTop - riverTop);
        // Subtracting 20 lets a streak begin left of the canvas, so that some are cut off by the
        // edge. Streaks, glitter and grass draw on one generator in turn, so one more or one fewer
        // number taken here changes everything painted with it afterwards.
        const int x = noise.below(440) - 20, length = 10 + noise.below(70);
        // One number settles the kind of streak: 58 per cent are blue, 12 white, 18 brown and the
        // remaining 12 dark blue.
        const double pick = noise.unit();
        const QColor streak = pick < 0.58  ? QColor(40 + noise.below(50), 90 + noise.below(60), 190 + noise.below(60))
                              : pick < 0.7 ? QColor(225, 236, 255)
                              : pick < 0.88 ? QColor(110 + noise.below(40), 78 + noise.below(20), 45)
                                            : QColor(10, 30, 100);
        // White streaks are half as long: a pick of 0.65 turns a length of 50 into 25. The bounds
        // 0.58 and 0.7 repeat those of the colour choice and must change with them.
        painter.fillRect(QRect(x, y, pick >= 0.58 && pick < 0.7 ? length / 2 : length, 1 + noise.below(2)), streak);
    }
    // The sun's glitter on the water under it.
    for (int i = 0; i < 40; ++i)
        painter.fillRect(QRect(int(sun.x()) - 30 + noise.below(60), riverTop + 2 + noise.below(30), 4 + noise.below(10), 1),
                         QColor(255, 255, 230));

    // The bank.
    QLinearGradient grass(0, bankTop, 0, 200);
    grass.setColorAt(0.0, QColor(60, 200, 40));
    grass.setColorAt(1.0, QColor(30, 160, 20));
    painter.fillRect(QRect(0, bankTop, 420, 50), grass);
    for (int i = 0; i < 500; ++i) {
        const int x = noise.below(420), y = bankTop + noise.below(50);
        // Each blade is one pixel wide and light or dark green with an even chance.
        painter.fillRect(QRect(x, y, 1, 2 + noise.below(3)), noise.unit() < 0.5 ? QColor(110, 230, 70) : QColor(20, 120, 20));
    }
    // Smoothing was off for the streaks and blades; the curves from here on need it.
    painter.setRenderHint(QPainter::Antialiasing);

    // A small yellow chick.
    painter.setPen(QPen(QColor(170, 120, 0), 1));
    painter.setBrush(QColor(255, 220, 30));
    painter.drawEllipse(QPointF(60, 178), 15, 12);
    painter.drawEllipse(QPointF(44, 164), 9, 9);
    painter.setBrush(QColor(245, 200, 20));
    painter.drawEllipse(QPointF(64, 176), 8, 6);  // wing
    // The beak and the eye have no outline; the legs below need a pen again.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 130, 0));
    painter.drawPolygon(QPolygonF({{36, 163}, {28, 166}, {36, 168}}));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(42, 161), 1.6, 1.6);
    painter.setPen(QPen(QColor(230, 110, 0), 2));
    painter.drawLine(QPointF(56, 189), QPointF(54, 196));
    painter.drawLine(QPointF(64, 189), QPointF(66, 196));

    // A framed photograph of a fox's head.
    const QRectF frame(168, 140, 74, 56);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 70, 30));
    painter.drawRect(frame);
    painter.setBrush(QColor(200, 160, 90));
    painter.drawRect(frame.adjusted(3, 3, -3, -3));
    // The steps of 3 and 6 pixels nest three rectangles: a border of 74 by 56, a mount of 68 by 50
    // and a picture of 62 by 44.
    const QRectF photo = frame.adjusted(6, 6, -6, -6);
    painter.fillRect(photo, QColor(150, 170, 130));
    painter.save();
    // The chin reaches y 192 but the photograph ends at 190, so the clip keeps it off the frame.
    // restore() has to lift the clip, or nothing painted afterwards would show outside the
    // photograph.
    painter.setClipRect(photo);
    // The head is laid out around this point, and its left and right halves differ only in the
    // sign of x.
    const QPointF fox = photo.center() + QPointF(0, 4);
    painter.setBrush(QColor(200, 95, 25));
    painter.drawPolygon(QPolygonF({fox + QPointF(-20, -6), fox + QPointF(-14, -24), fox + QPointF(-6, -12)}));
    painter.drawPolygon(QPolygonF({fox + QPointF(20, -6), fox + QPointF(14, -24), fox + QPointF(6, -12)}));
    painter.drawPolygon(QPolygonF({fox + QPointF(-21, -8), fox + QPointF(21, -8), fox + QPointF(0, 20)}));
    painter.setBrush(QColor(245, 235, 220));
    painter.drawPolygon(QPolygonF({fox + QPointF(-19, 0), fox + QPointF(-6, 6), fox + QPointF(0, 20), fox + QPointF(-6, 14)}));
    painter.drawPolygon(QPolygonF({fox + QPointF(19, 0), fox + QPointF(6, 6), fox + QPointF(0, 20), fox + QPointF(6, 14)}));
    painter.setBrush(QColor(60, 30, 10));
    painter.drawPolygon(QPolygonF({fox + QPointF(-15, -8), fox + QPointF(-14, -20), fox + QPointF(-9, -11)}));
    painter.drawPolygon(QPolygonF({fox + QPointF(15, -8), fox + QPointF(14, -20), fox + QPointF(9, -11)}));
    painter.setBrush(Qt::black);
    painter.drawEllipse(fox + QPointF(0, 18), 3, 2.2);
    painter.drawEllipse(fox + QPointF(-8, -2), 2, 1.5);
    painter.drawEllipse(fox + QPointF(8, -2), 2, 1.5);
    painter.restore();

    // A gloved hand reaching down from the right holds a red sack of grain.
    QPainterPath sack;
    sack.moveTo(318, 138);
    sack.cubicTo(300, 160, 296, 192, 312, 197);
    sack.lineTo(372, 197);
    sack.cubicTo(388, 192, 384, 160, 364, 138);
    sack.closeSubpath();
    QLinearGradient sackShade(300, 140, 385, 197);
    sackShade.setColorAt(0.0, QColor(235, 40, 40));
    sackShade.setColorAt(1.0, QColor(150, 10, 16));
    painter.setPen(QPen(QColor(110, 0, 0), 1.2));
    painter.setBrush(sackShade);
    painter.drawPath(sack);
    // The neck's lower edge is the sack's upper one, from (318, 138) to (364, 138); the tie is
    // drawn over that seam and hides it.
    QPainterPath neck;  // the gathered neck above the tie
    neck.moveTo(322, 124);
    neck.lineTo(360, 124);
    neck.lineTo(364, 138);
    neck.lineTo(318, 138);
    neck.closeSubpath();
    painter.drawPath(neck);
    painter.setPen(QPen(QColor(230, 200, 120), 3));
    painter.drawLine(QPointF(318, 137), QPointF(364, 137));
    // The word keeps clear of the sack's sides, which curve in below it.
    const int grainSize = fittingPixelSize(17, 12, [&](int pixels) {
        // Position does not affect the width, so the word is measured at the origin. Sizes from 17
        // down to 12 are tried, and the first no wider than 64 pixels is taken.
        return centredTextPath(words.grain, pixelFont("Liberation Sans", pixels, QFont::Bold), QPointF())
                   .boundingRect().width() <= 64;
    }, words.grain);
    // Family and weight must be those used for measuring, or the width found does not hold.
    // Centred on 341, a word of 64 pixels spans 309 to 373.
    drawCentredText(painter, words.grain, pixelFont("Liberation Sans", grainSize, QFont::Bold), QPointF(341, 172),
                    Qt::white);

    painter.setPen(QPen(QColor(150, 150, 160), 1));
    painter.setBrush(QColor(250, 250, 250));
    // The last curve returns to the starting point, so the outline is complete without closing the
    // path. The glove overlaps the top of the neck, which makes it seem to grip the sack.
    QPainterPath glove;
    glove.moveTo(330, 126);
    glove.cubicTo(326, 112, 334, 104, 348, 104);
    glove.lineTo(368, 100);
    glove.lineTo(372, 120);
    glove.cubicTo(366, 130, 350, 132, 330, 126);
    painter.drawPath(glove);
    // Three short lines at x 334, 341 and 348 part the fingers.
    for (int finger = 0; finger < 3; ++finger)
        painter.drawLine(QPointF(334 + finger * 7, 126), QPointF(336 + finger * 7, 116));
    painter.setBrush(QColor(30, 60, 200));
    painter.setPen(QPen(QColor(10, 30, 120), 1));
    painter.drawPolygon(QPolygonF({{364, 96}, {382, 90}, {388, 112}, {370, 122}}));
    painter.setBrush(QColor(20, 40, 150));
    // The sleeve joins the cuff along its right edge and runs to x 424, past the canvas width of
    // 420, so the arm leaves the picture without a gap.
    painter.drawPolygon(QPolygonF({{382, 90}, {424, 70}, {424, 100}, {388, 112}}));
    return image;
}

}  // namespace vz::art
