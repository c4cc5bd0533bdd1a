// The castle-and-moat plan and its answer, in ink on speckled paper.

#include "Artwork.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vz::art {

namespace {

const QColor ink(22, 20, 18);

// Beige paper with darker specks, turning greener and darker toward the left edge.
QImage paper(int width, int height, std::uint32_t seed)
{
    QImage image(width, height, QImage::Format_ARGB32);
    Noise noise(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // toLeft is 1 at the left edge and reaches 0 at x = 110; squaring it makes the tint
            // fade gently. At x = 55 it is 0.5, so g is 0.25 and red drops by 27.5, from 230 to
            // about 202 before the grain.
            const double toLeft = std::clamp(1.0 - x / 110.0, 0.0, 1.0);
            const double g = toLeft * toLeft;
            // One grain value serves all three channels, so a pixel gets lighter or darker without
            // changing its hue.
            const double grain = noise.between(-6, 6);
            const int r = int(230 - 110 * g + grain), gr = int(216 - 76 * g + grain), b = int(178 - 88 * g + grain);
            image.setPixel(x, y, qRgb(std::clamp(r, 0, 255), std::clamp(gr, 0, 255), std::clamp(b, 0, 255)));
        }
    }
    QPainter painter(&image);
    // One speck per 90 pixels: 400 by 298 gives 1324. Two may land on the same pixel, so the count
    // is an upper limit.
    for (int i = 0; i < width * height / 90; ++i)
        painter.fillRect(QRect(noise.below(width), noise.below(height), 1, 1),
                         noise.unit() < 0.7 ? QColor(176, 160, 124) : QColor(120, 110, 90));
    return image;
}

// A slightly unsteady line, as drawn by hand with a ruler that slipped a little.
void handLine(QPainter& painter, QPointF from, QPointF to, Noise& noise, double width = 2.0)
{
    // The ends must differ, because the normal is divided by the length. A line of 60 pixels is
    // cut into 10 steps; very short ones still get 2, so there is at least one inner point to
    // move.
    const QLineF line(from, to);
    const int steps = std::max(2, int(line.length() / 6));
    const QPointF normal = QPointF(-line.dy(), line.dx()) / line.length();
    QPainterPath path(from);
    double drift = 0;
    for (int i = 1; i <= steps; ++i) {
        // The drift is a random walk, not fresh noise for each point: it moves by at most 0.35 per
        // step and stays within 0.9 pixels of the true line, so the stroke wanders instead of
        // trembling.
        drift = std::clamp(drift + noise.between(-0.35, 0.35), -0.9, 0.9);
        const double t = double(i) / steps;
        // The last point takes no drift, so the stroke ends exactly at `to` and neighbouring
        // strokes meet at their corners.
        path.lineTo(from + (to - from) * t + normal * (i == steps ? 0 : drift));
    }
    // arrowHead and drawPlank leave a solid brush behind, and drawPath would fill the bent path
    // with it. Pen and brush are therefore set here on each call, and stay changed for the caller.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

// Goes round clockwise, each side starting where the previous one ended. The sides share one noise
// source, so their wobbles differ.
void handRect(QPainter& painter, const QRectF& rect, Noise& noise, double width = 2.0)
{
    handLine(painter, rect.topLeft(), rect.topRight(), noise, width);
    handLine(painter, rect.topRight(), rect.bottomRight(), noise, width);
    handLine(painter, rect.bottomRight(), rect.bottomLeft(), noise, width);
    handLine(painter, rect.bottomLeft(), rect.topLeft(), noise, width);
}

// `direction` may have any length except zero. The triangle is 8 pixels long and 7 wide: a tip at
// (31, 150) pointing left has its base at x = 39, from y = 146.5 to 153.5.
void arrowHead(QPainter& painter, QPointF tip, QPointF direction)
{
    const QPointF unit = direction / std::hypot(direction.x(), direction.y());
    const QPointF side(-unit.y(), unit.x());
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(QPolygonF({tip, tip - unit * 8 + side * 3.5, tip - unit * 8 - side * 3.5}));
}

// Each head points away from the other end, so a and b are the outermost points of the arrow. The
// shaft goes first and the heads cover its ends.
void doubleArrow(QPainter& painter, QPointF a, QPointF b, Noise& noise)
{
    handLine(painter, a, b, noise, 1.4);
    arrowHead(painter, a, a - b);
    arrowHead(painter, b, b - a);
}

void handText(QPainter& painter, const QString& text, int pixelSize, QPointF centre)
{
    drawCentredText(painter, text, pixelFont("Z003", pixelSize, QFont::Bold), centre, ink);
}

// The castle face-on: two crenellated towers joined by a lower wall with windows and a doorway.
void drawCastle(QPainter& painter, const QRectF& area, Noise& noise)
{
    // All main parts are shares of `area`, so the castle scales with it, but window sizes and the
    // spacing of the tower windows are fixed pixels. An area 92 wide and 96 high gives towers 22
    // wide, with tops 11.5 below the area's top, which leaves room for merlons 4.4 high.
    const double towerWidth = area.width() * 0.24;
    const double wallTop = area.top() + area.height() * 0.38;
    const double towerTop = area.top() + area.height() * 0.12;
    const double merlon = towerWidth / 5;
    for (double towerLeft : {area.left(), area.right() - towerWidth}) {
        const QRectF tower(towerLeft, towerTop, towerWidth, area.bottom() - towerTop);
        // Up the left side, along the crenellations, down the right side.
        QPolygonF outline{tower.bottomLeft()};
        // Five equal slots, with 0, 2 and 4 raised. Each slot adds its two top corners; where the
        // height changes, the next slot starts at the same x, which gives the upright edge.
        for (int m = 0; m < 5; ++m) {
            const double x = tower.left() + m * merlon;
            const double top = m % 2 == 0 ? tower.top() - merlon : tower.top();
            outline << QPointF(x, top) << QPointF(x + merlon, top);
        }
        outline << tower.bottomRight();
        // The outline stays open at the bottom; the ground line at the end closes both towers.
        for (int i = 0; i + 1 < outline.size(); ++i)
            handLine(painter, outline[i], outline[i + 1], noise, 1.8);
        for (int w = 0; w < 2; ++w)
            handRect(painter, QRectF(tower.center().x() - 3, tower.top() + 10 + w * 22, 6, 10), noise, 1.3);
    }
    const QRectF wall(area.left() + towerWidth, wallTop, area.width() - 2 * towerWidth, area.bottom() - wallTop);
    handLine(painter, wall.topLeft(), wall.topRight(), noise);
    // Seven slots with merlons on 1, 3 and 5, so the wall starts and ends with a gap beside the
    // towers.
    const double merlonWall = wall.width() / 7;
    for (int m = 1; m < 7; m += 2)
        handRect(painter, QRectF(wall.left() + m * merlonWall, wall.top() - merlonWall * 0.8, merlonWall, merlonWall * 0.8),
                 noise, 1.4);
    for (int w = 0; w < 3; ++w)
        handRect(painter, QRectF(wall.left() + wall.width() * (0.2 + w * 0.25) - 3, wall.top() + 8, 6, 8), noise, 1.3);
    const QRectF door(wall.center().x() - wall.width() * 0.14, wall.bottom() - wall.height() * 0.45,
                      wall.width() * 0.28, wall.height() * 0.45);
    handRect(painter, door, noise, 1.6);
    // The hatching strokes run past the door and are cut by the clip. Without the restore, the
    // ground line below would be clipped to the door too.
    painter.save();
    painter.setClipRect(door);
    // Each stroke goes as far right as it goes up, giving 45 degrees. Starting one door height to
    // the left is what fills the upper left corner.
    for (double d = -door.height(); d < door.width(); d += 4)
        handLine(painter, QPointF(door.left() + d, door.bottom()), QPointF(door.left() + d + door.height(), door.top()), noise,
                 1.0);
    painter.restore();
    handLine(painter, QPointF(area.left() - 4, area.bottom()), QPointF(area.right() + 4, area.bottom()), noise);
}

// `width` is the full width, and `side` reaches from the axis to one long edge. The ends must
// differ. Fill, grain and outline are drawn in that order so the ink lies on top.
void drawPlank(QPainter& painter, QPointF from, QPointF to, double width, Noise& noise)
{
    const QLineF axis(from, to);
    const QPointF side = QPointF(-axis.dy(), axis.dx()) / axis.length() * (width / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 170, 110));
    painter.drawPolygon(QPolygonF({from + side, to + side, to - side, from - side}));
    // Offsets are shares of the full width, measured from the axis: on a plank 20 wide, 0.3 lies 6
    // pixels to one side and -0.45 lies 9 to the other.
    for (double offset : {-0.45, -0.1, 0.3}) {  // wood grain
        const QPointF shift = side * offset * 2;
        painter.setPen(QPen(QColor(140, 96, 50), 1.0));
        painter.drawLine(QLineF(from + shift + (to - from) * 0.05, to + shift - (to - from) * 0.1));
    }
    handLine(painter, from + side, to + side, noise, 1.6);
    handLine(painter, to + side, to - side, noise, 1.6);
    handLine(painter, to - side, from - side, noise, 1.6);
    handLine(painter, from - side, from + side, noise, 1.6);
}

}  // namespace

// Entries 0, 3 and 12 equal the ink, the lighter speck and the plank fill used above. Change them
// together, or those flat areas will shift to a neighbouring colour.
QList<QRgb> paperPalette()
{
    return {qRgb(22, 20, 18),    qRgb(80, 74, 62),    qRgb(130, 122, 104), qRgb(176, 160, 124),
            qRgb(232, 218, 180), qRgb(222, 206, 166), qRgb(208, 194, 152), qRgb(192, 182, 140),
            qRgb(170, 170, 124), qRgb(150, 158, 110), qRgb(128, 146, 96),  qRgb(112, 136, 88),
            qRgb(214, 170, 110), qRgb(160, 116, 64),  qRgb(240, 230, 196), qRgb(196, 150, 96)};
}

QImage drawCastlePuzzle()
{
    QImage image = paper(400, 298, 21);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The lines have their own source, apart from the paper's seed, so changing the specks leaves
    // them alone. They all draw from it in turn, though: an added stroke alters the wobble of
    // those after it.
    Noise noise(5);

    // The island is centred, leaving 64 pixels of moat on every side. The planks further down are
    // 196 long, so they are not drawn to the plan's scale.
    const QRectF moat(28, 24, 248, 248), island(92, 88, 120, 120);
    handRect(painter, moat, noise, 2.4);
    handRect(painter, island, noise, 2.2);
    drawCastle(painter, island.adjusted(14, 14, -14, -10), noise);

    // The 3 pixels at each end keep the arrow tips off the moat and island lines.
    doubleArrow(painter, QPointF(moat.left() + 3, 150), QPointF(island.left() - 3, 150), noise);
    handText(painter, "10'", 20, QPointF((moat.left() + island.left()) / 2, 138));
    doubleArrow(painter, QPointF(152, island.bottom() + 3), QPointF(152, moat.bottom() - 3), noise);
    handText(painter, "10'", 20, QPointF(172, (island.bottom() + moat.bottom()) / 2));

    drawPlank(painter, QPointF(312, 40), QPointF(312, 236), 20, noise);
    drawPlank(painter, QPointF(342, 40), QPointF(342, 236), 20, noise);
    doubleArrow(painter, QPointF(378, 40), QPointF(378, 236), noise);
    handText(painter, QStringLiteral("9\u00bd"), 22, QPointF(396, 138));
    handText(painter, "9 1/2", 22, QPointF(327, 262));
    return image;
}

QImage drawCastleAnswer(const PictureWords& words)
{
    QImage image = paper(400, 368, 33);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Noise noise(9);

    // Two lines of bold lettering, as large as fits the width, and no smaller than the plan's lettering
    // can be read beside it.
    const QStringList& lines = words.castleAnswer;
    // Both lines must fit at the same size. The limit of 372, with the left margin of 12, leaves
    // 16 pixels free on the right.
    const int size = fittingPixelSize(20, 14, [&](int pixels) {
        const QFontMetrics metrics(pixelFont("Liberation Sans Narrow", pixels, QFont::Bold));
        return std::all_of(lines.begin(), lines.end(),
                           [&](const QString& line) { return metrics.horizontalAdvance(line) <= 372; });
    }, lines.join(' '));
    painter.setPen(QColor(30, 26, 22));
    painter.setFont(pixelFont("Liberation Sans Narrow", size, QFont::Bold));
    // The list must hold at least two lines. At size 20 the baselines are 24 and 47, which keeps
    // the lettering above the moat's top edge at 70.
    painter.drawText(QPointF(12, 24), lines[0]);
    painter.drawText(QPointF(12, 24 + size + 3), lines[1]);

    const QRectF moat(70, 70, 280, 280), island(146, 146, 128, 128);
    handRect(painter, moat, noise, 2.4);
    handRect(painter, island, noise, 2.2);
    drawCastle(painter, island.adjusted(15, 15, -15, -10), noise);

    // The first plank bridges the moat's outer corner; the second runs from its middle to the island.
    const QPointF firstFrom(moat.left() - 10, moat.bottom() - 78), firstTo(moat.left() + 78, moat.bottom() + 10);
    const QPointF middle = (firstFrom + firstTo) / 2;
    drawPlank(painter, firstFrom, firstTo, 11, noise);
    drawPlank(painter, middle, island.bottomLeft() + QPointF(8, -8), 11, noise);
    return image;
}

}  // namespace vz::art
