// The sequence puzzle: its strip, blank box and six symbols, and the solved row.

#include "Artwork.h"

#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vz::art {

using namespace vz::sequence;

namespace {

const QColor cream(248, 238, 196);
const QColor tipRed(150, 10, 10);
const QColor numberBlue(10, 20, 150);

QFont serifCapitals() { return pixelFont("Nimbus Roman", 19, QFont::Bold); }
QFont sansCapitals() { return pixelFont("Liberation Sans", 18, QFont::Bold); }

QPointF toPointF(Point p) { return {double(p.x), double(p.y)}; }

// The stroke between two letters, stopping short of each letter by `clearance`.
QLineF strokeBetween(QPointF from, QPointF to, double clearance)
{
    // The two points must differ, because their distance is the divisor below. The clearance is
    // taken off both ends, so it must also stay under half that distance or the stroke would turn
    // round. For symbol 1 the letters are 48 pixels apart and the clearance is 10, which leaves
    // 28.
    QLineF line(from, to);
    const double length = line.length();
    const QPointF unit = (to - from) / length;
    return {from + unit * clearance, to - unit * clearance};
}

// The cream stroke of a symbol, with its red tip at the lower end (the left end when level).
void drawSymbolStroke(QPainter& painter, QLineF stroke)
{
    // Image y grows downward, so the larger y is the lower end. The margin of 0.5 treats a stroke
    // as level in spite of rounding.
    const bool firstIsTip = std::abs(stroke.dy()) < 0.5 ? stroke.x1() < stroke.x2() : stroke.y1() > stroke.y2();
    // After the swap p1 is the tip, which the last step relies on. Symbol 1 has its X on top, so
    // its stroke arrives top end first and is turned round to put the red at the Y.
    if (!firstIsTip)
        stroke = QLineF(stroke.p2(), stroke.p1());
    // The wider dark line goes first and the cream one over it, leaving a rim of 0.9 pixels on
    // either side.
    painter.setPen(QPen(QColor(120, 100, 30), 4.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(stroke);
    painter.setPen(QPen(cream, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(stroke);
    const QPointF unit = (stroke.p2() - stroke.p1()) / stroke.length();
    painter.setPen(QPen(tipRed, 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(stroke.p1(), stroke.p1() + unit * 5));
}

// Gap in pixels from a letter's centre to the stroke's end, chosen by the direction of the bar.
double clearanceFor(int xEndDegrees) { return isLevel(xEndDegrees) ? 8.5 : isUpright(xEndDegrees) ? 10 : 10.5; }

void drawStripBar(QPainter& painter, int left)
{
    // With a pen one pixel wide, the half-pixel inset puts the outline on whole pixels, so it
    // stays sharp under antialiasing and the bar covers exactly barWidth by barHeight.
    const QRectF bar(left + 0.5, strip.barTop + 0.5, strip.barWidth - 1, strip.barHeight - 1);
    painter.setPen(QPen(QColor(70, 52, 10), 1));
    painter.setBrush(cream);
    painter.drawRect(bar);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(left + 2, strip.barTop + 2, 3, strip.barHeight - 4), QColor(20, 40, 200));
    painter.fillRect(QRect(left + 5, strip.barTop + 2, 3, strip.barHeight - 4), QColor(210, 20, 20));
    // A little shade under the cream, as a bar of card would have.
    painter.fillRect(QRect(left + 9, strip.barTop + strip.barHeight - 3, strip.barWidth - 11, 1),
                     QColor(222, 205, 150));
}

}  // namespace

QImage drawStrip()
{
    QImage image = canvas(strip.width, strip.height, colour(stripGround));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int left : strip.barLeft)
        drawStripBar(painter, left);

    const QFont font = serifCapitals();
    // Only the printed positions get letters; the other bars stay bare for the boxes that stand
    // over them. The bar at position 7 has its middle at 358 + 27 = 385 and points to 180 degrees,
    // so its X is centred at (385, 78) and its Y above it at (385, 52).
    for (const PrintedBar& bar : printedBars) {
        const QPointF x = toPointF(stripLetter(bar, true));
        const QPointF y = toPointF(stripLetter(bar, false));
        drawCentredText(painter, "X", font, x, Qt::black);
        drawCentredText(painter, "Y", font, y, Qt::black);
        const QPointF middle = (x + y) / 2;
        const QPointF unit = (y - x) / QLineF(x, y).length();
        painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap));
        // The dash is 10 pixels long whichever way the bar points, unlike the strokes of the
        // symbols, whose length follows from the clearance.
        painter.drawLine(QLineF(middle - unit * 5, middle + unit * 5));
    }

    // A few specks of dust on the lowest row.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int x : {37, 151, 262, 339, 447, 509})
        painter.fillRect(QRect(x, strip.height - 1, 2, 1), QColor(60, 55, 10));
    return image;
}

QImage drawBlankBox() { return canvas(56, 60, colour(blankBoxGround)); }

// Paints from back to front: the trace on symbol 6, the stroke, the letters, then the number.
QImage drawSymbol(const Symbol& symbol)
{
    QImage image = canvas(symbol.width, symbol.height, colour(symbol.ground));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF x = toPointF(symbolLetter(symbol, true));
    const QPointF y = toPointF(symbolLetter(symbol, false));
    const QFont font = serifCapitals();

    if (symbol.number == 6) {
        // The faint trace of a Y, left over from an earlier drawing.
        QColor trace = colour(symbol.ground).darker(108);
        // A factor of 108 darkens the ground by only about 7 per cent, so the letter barely shows.
        drawCentredText(painter, "Y", font, QPointF(10, 62), trace);
    }
    drawSymbolStroke(painter, strokeBetween(x, y, clearanceFor(symbol.xEndDegrees)));
    drawCentredText(painter, "X", font, x, Qt::black);
    drawCentredText(painter, "Y", font, y, Qt::black);
    drawCentredText(painter, QString::number(symbol.number), pixelFont("DejaVu Sans", 13, QFont::Bold),
                    toPointF(symbol.numberAt), numberBlue);
    return image;
}

// Draws all nine positions with the attitude that rowAttitude() gives, and numbers those which a
// symbol fills.
QImage drawSolvedRow()
{
    QImage image = canvas(solvedRow.width, solvedRow.height, colour(solvedRowGround));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont letters = sansCapitals();
    const QFont numbers = pixelFont("Liberation Sans", 15, QFont::Bold);
    const QFont smallNumbers = pixelFont("Liberation Sans", 11, QFont::Bold);

    for (int position = 1; position <= positions; ++position) {
        // The same sum as in solvedRowBarCentre(), so the base line and the letters share one
        // middle: 31 for position 1, 519 for position 9.
        const int cellMiddle = solvedRow.firstCellLeft + (position - 1) * solvedRow.cellWidth + solvedRow.cellWidth / 2;
        painter.fillRect(QRect(cellMiddle - solvedRow.baseLineWidth / 2, solvedRow.baseLineTop,
                               solvedRow.baseLineWidth, 3),
                         Qt::black);

        const int attitude = rowAttitude(position);
        const QPointF x = toPointF(solvedRowLetter(position, attitude, true));
        const QPointF y = toPointF(solvedRowLetter(position, attitude, false));
        drawCentredText(painter, "X", letters, x, Qt::black);
        drawCentredText(painter, "Y", letters, y, Qt::black);
        painter.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::FlatCap));
        // The extra 2 shortens the stroke at both ends. An upright bar has its letters 36 pixels
        // apart and a clearance of 12, leaving a stroke of 12.
        painter.drawLine(strokeBetween(x, y, clearanceFor(attitude) + 2));

        // The six symbols have six different attitudes, so the first match is the only one:
        // position 2 has 315 degrees and finds symbol 6.
        const auto symbol = std::find_if(symbols.begin(), symbols.end(),
                                         [&](const Symbol& s) { return s.xEndDegrees == attitude; });
        const bool printed = std::any_of(printedBars.begin(), printedBars.end(),
                                         [&](const PrintedBar& bar) { return bar.position == position; });
        // Printed bars carry no number. The test for end() must come before the symbol is used
        // below.
        if (printed || symbol == symbols.end())
            continue;
        const QString number = QString::number(symbol->number);
        if (isLevel(attitude)) {
            drawCentredText(painter, number, numbers, QPointF(cellMiddle, x.y() - 22), Qt::black);
        } else if (isUpright(attitude)) {
            // The number goes to the upper right of the top letter, in the smaller font.
            const QPointF top = x.y() < y.y() ? x : y;
            drawCentredText(painter, number, smallNumbers, top + QPointF(10, -7), Qt::black);
        } else {
            // Beside the raised letter, on the side toward the middle of the cell.
            const QPointF raised = x.y() < y.y() ? x : y;
            // At position 4 the cell's middle is 214 and the raised X stands at (228, 43), so the
            // number moves left to (213, 40).
            const double inward = raised.x() < cellMiddle ? 1 : -1;
            drawCentredText(painter, number, numbers, raised + QPointF(inward * 15, -3), Qt::black);
        }
    }
    return image;
}

}  // namespace vz::art
