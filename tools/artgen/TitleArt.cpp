// The title form's two pictures, the question mark and the author's banner.

#include "Artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>
#include <numbers>

namespace vz::art {

namespace {

QColor grey(int level) { return QColor(level, level, level); }

// The greys climb from 22, which is also the canvas colour of the title picture, so the first
// entry is its background.
const int titleGreys[] = {22, 34, 47, 61, 76, 92, 109, 127, 146, 166, 187, 210, 234};

// Traces a path three times, wide and dim to narrow and bright, so its lines seem to glow.
void strokeGlowing(QPainter& painter, const QPainterPath& path)
{
    // drawPath fills as well as strokes, so a brush left in the painter would flood the letters
    // and loops.
    painter.setBrush(Qt::NoBrush);
    // The order matters: each narrower pass covers the middle of the one before. The 3.6 pass on
    // top of the 6.0 one leaves a dim rim of 1.2 pixels on either side.
    const struct { double width; int level; } passes[] = {{6.0, 40}, {3.6, 76}, {1.9, 146}, {0.9, 226}};
    for (const auto& pass : passes) {
        painter.setPen(QPen(grey(pass.level), pass.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
}

// A question mark's spine as a fine polyline: the hook from its open end at the lower left, over
// the top and round to the right, then in toward the middle and down the stem.
std::vector<QPointF> questionSpine()
{
    std::vector<QPointF> spine;
    const QPointF centre(160, 80);
    // The sweep runs from 201.6 degrees down to -50.4, which is 252 degrees in 200 steps. It
    // starts near (124.7, 89.2) and ends near (184.2, 99.3).
    const double from = std::numbers::pi * 1.12, to = -std::numbers::pi * 0.28;
    for (int i = 0; i <= 200; ++i) {
        const double angle = from + (to - from) * i / 200;
        // The sine is negated because y grows downward here; without that the hook would pass
        // under the centre instead of over the top.
        spine.push_back(centre + QPointF(std::cos(angle) * 38, -std::sin(angle) * 25));
    }
    // hookEnd must be a copy. The points added below change what back() means and may move the
    // vector's storage.
    const QPointF hookEnd = spine.back(), bend(160, 104), stemTop(160, 114), foot(160, 127);
    // A quadratic curve pulled toward bend; at s = 0.5 it is near (166, 105). The bend and stemTop
    // share x = 160, so the curve runs into the stem without a corner. Counting starts at 1
    // because the hook already holds the joint, and the stem's loop does the same.
    for (int i = 1; i <= 80; ++i) {
        const double s = i / 80.0;
        spine.push_back(hookEnd * (1 - s) * (1 - s) + bend * 2 * s * (1 - s) + stemTop * s * s);
    }
    for (int i = 1; i <= 20; ++i)
        spine.push_back(stemTop + (foot - stemTop) * (i / 20.0));
    return spine;
}

// A coil wound along a spine: one loop for every `pitch` pixels of its length.
QPainterPath coilAlong(const std::vector<QPointF>& spine, double pitch, double radius, double phase)
{
    QPainterPath coil;
    // The turn follows the length travelled rather than the point index, so loops keep an even
    // spacing although the spine's three parts have steps of different length.
    double travelled = 0;
    for (size_t i = 0; i < spine.size(); ++i) {
        if (i > 0)
            travelled += QLineF(spine[i - 1], spine[i]).length();
        // At pitch 11 and phase 0, 11 pixels of travel give one full turn. The pitch must not be
        // zero. The spine's points must also lie much closer together than the pitch, or the loops
        // turn into corners; questionSpine keeps its steps under a pixel.
        const double turn = travelled / pitch * 2 * std::numbers::pi + phase;
        // The radius swells and shrinks between 0.45 and 1.15 times the given one, about every 90
        // pixels of travel. For 6.5 that is roughly 2.9 to 7.5 pixels.
        const double r = radius * (0.8 + 0.35 * std::sin(travelled * 0.07 + phase));
        const QPointF point = spine[i] + QPointF(std::cos(turn) * r, std::sin(turn) * r * 0.85);
        if (i == 0)
            coil.moveTo(point);
        else
            coil.lineTo(point);
    }
    return coil;
}

}  // namespace

QList<QRgb> titleArtworkPalette()
{
    QList<QRgb> palette;
    for (int level : titleGreys)
        palette.append(qRgb(level, level, level));
    // The picture is stored with 4 bits per pixel, which address 16 entries. The 13 greys are
    // filled up with three more copies of the background grey, which add no new shade.
    while (palette.size() < 16)
        palette.append(palette.front());
    return palette;
}

QImage drawTitleArtwork()
{
    QImage image = canvas(320, 150, grey(22));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath title;
    const QFont titleFont = pixelFont("URW Gothic", 50, QFont::DemiBold);
    title.addText(0, 0, titleFont, "Vozarovoza");
    // The text is laid out at the origin first and then moved by its measured box, so its ink is
    // centred on (160, 27) whatever margins the font has.
    title = title.translated(QPointF(160, 27) - title.boundingRect().center());
    strokeGlowing(painter, title);

    // A tangle of curls that follows a question mark's spine.
    const std::vector<QPointF> spine = questionSpine();
    // The two coils share a spine but differ in pitch, radius and phase, so their loops cross
    // instead of lying on each other. The second is painted over the first.
    strokeGlowing(painter, coilAlong(spine, 11, 6.5, 0));
    strokeGlowing(painter, coilAlong(spine, 17, 4.5, 2.0));

    // The blob in the place of the dot.
    QPainterPath blob;
    // Eighty steps make a turn, so 240 make three. The i / 60 term widens the radius by 4 pixels
    // over the whole run, and the factor 1.3 keeps the wobble out of step with the turns, so no
    // turn retraces the last. The line starts at (165, 141) and ends near (167.5, 141).
    for (int i = 0; i <= 240; ++i) {
        const double a = i * 2 * std::numbers::pi / 80;
        const double r = 5 + 2.5 * std::sin(a * 1.3) + i / 60.0;
        const QPointF point(160 + std::cos(a) * r, 141 + std::sin(a) * r * 0.7);
        if (i == 0)
            blob.moveTo(point);
        else
            blob.lineTo(point);
    }
    strokeGlowing(painter, blob);
    return image;
}

QList<QRgb> aboutThisProgramPalette()
{
    QList<QRgb> palette;
    // These sixteen levels include each flat grey that drawAboutThisProgram paints: 123 for the
    // ground, 148, 132 and 74 for the slabs, 0 and 255 for the edges, 26 and 224 for the words. A
    // new grey there needs an entry here to be kept exactly.
    for (int level : {0, 26, 44, 60, 74, 92, 108, 123, 132, 148, 166, 184, 204, 224, 240, 255})
        palette.append(qRgb(level, level, level));
    return palette;
}

QImage drawAboutThisProgram(const PictureWords& words)
{
    QImage image = canvas(314, 105, grey(123));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A raised slab: its face, white edges toward the light, black ones away from it.
    auto slab = [&](const QPolygonF& outline, int level) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(grey(level));
        painter.drawPolygon(outline);
        for (int i = 0; i < outline.size(); ++i) {
            // The remainder brings the last corner back to the first, which closes the outline.
            const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
            // Edges facing up or left catch the light.
            const QPointF normal(b.y() - a.y(), a.x() - b.x());
            // This holds only for outlines listed clockwise as seen on screen. The first slab's
            // top edge gives (0, -90), sum -90, and is lit; its upper right slant gives (36, -32),
            // sum 4, and is black. Corners listed the other way round would swap light and shadow.
            const bool lit = normal.x() + normal.y() < 0;
            painter.setPen(QPen(lit ? grey(255) : grey(0), 2.0, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(a, b);
        }
    };
    // Each word in the script at its slab's size, or smaller where a longer word needs it to keep
    // within the room its slab leaves around the word's centre (turned as the word is).
    auto fitted = [](const QString& word, int size, QSizeF room, double angle) {
        QTransform turn;
        turn.rotate(angle);
        return pixelFont("Z003", fittingPixelSize(size, 20, [&](int pixels) {
            // The word is centred on the origin, turned, and only then measured, so the test sees
            // the upright box the tilted word really takes. A bar of 60 by 16 turned by 48 degrees
            // needs about 52 by 55.
            const QRectF ink = turn.map(centredTextPath(word, pixelFont("Z003", pixels), QPointF())).boundingRect();
            return ink.width() <= room.width() && ink.height() <= room.height();
        }, word));
    };
    const QString& first = words.aboutThisProgram[0];
    const QString& second = words.aboutThisProgram[1];
    const QString& third = words.aboutThisProgram[2];
    slab(QPolygonF({{6, 16}, {96, 16}, {128, 52}, {96, 88}, {6, 88}}), 148);
    // The room is centred on the word's own point: 96 wide around x = 62 covers 14 to 110. Moving
    // the point or reshaping the slab means choosing the room again.
    drawCentredText(painter, first, fitted(first, 40, {96, 64}, 0), QPointF(62, 52), grey(26));
    slab(QPolygonF({{112, 16}, {196, 16}, {226, 52}, {196, 88}, {112, 88}, {140, 52}}), 132);
    drawCentredText(painter, second, fitted(second, 40, {66, 64}, 0), QPointF(180, 52), grey(224));

    const QRectF block(234, 5, 74, 94);
    slab(QPolygonF(block), 74);
    // The 12 taken off leaves 6 pixels on each side, a room of 62 by 82. The angle must equal the
    // one passed to rotate below, or the word is measured in one position and drawn in another.
    const QFont blockFont = fitted(third, 27, block.size() - QSizeF(12, 12), 48);
    painter.save();
    // Moving first and turning second makes the word turn about the block's centre. The other way
    // round, the centre itself would swing away from the block.
    painter.translate(block.center());
    painter.rotate(48);
    drawCentredText(painter, third, blockFont, QPointF(0, 0), grey(26));
    painter.restore();
    return image;
}

QImage drawQuestionMark()
{
    QImage image = canvas(59, 74, QColor(0, 0, 255));
    const QRect inside(2, 2, 54, 70);  // frame: 2 pixels left, top and bottom, 3 at the right
    {
        // The inner block ends the painter before the image is returned.
        QPainter painter(&image);
        painter.fillRect(inside, QColor(123, 123, 255));
        // The clip keeps the blue frame whole: the sphere at (27, 4) with radius 3 reaches up to y
        // = 1 and is cut at 2.
        painter.setClipRect(inside);
        painter.setRenderHint(QPainter::Antialiasing);

        auto sphere = [&](QPointF centre, double radius) {
            // The focal point sits up and to the left by about 0.6 of the radius, still inside the
            // circle, which puts the highlight there.
            QRadialGradient gloss(centre, radius, centre - QPointF(radius * 0.4, radius * 0.45));
            gloss.setColorAt(0.0, QColor(250, 235, 255));
            gloss.setColorAt(0.25, QColor(190, 120, 240));
            gloss.setColorAt(0.75, QColor(120, 40, 190));
            gloss.setColorAt(1.0, QColor(70, 10, 120));
            painter.setPen(Qt::NoPen);
            painter.setBrush(gloss);
            painter.drawEllipse(centre, radius, radius);
        };
        // These spheres are painted before the mark and so lie behind it; the two at the end of
        // the block lie in front.
        for (const auto& [x, y, r] : {std::tuple{9.0, 10.0, 6.0}, {47.0, 8.0, 4.5}, {8.0, 44.0, 5.0},
                                      {48.0, 48.0, 7.0}, {14.0, 64.0, 4.0}, {44.0, 66.0, 3.5}, {27.0, 4.0, 3.0}})
            sphere(QPointF(x, y), r);

        QPainterPath mark;
        mark.moveTo(14, 26);
        mark.cubicTo(12, 8, 44, 6, 43, 24);
        mark.cubicTo(42, 34, 29, 36, 29, 46);
        // The stem runs on to y = 76, past the clip's lower edge at 72, so its flat end never
        // shows.
        mark.lineTo(29, 76);
        const QPainterPathStroker stroker(QPen(Qt::black, 10, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        // The stroker turns the centre line into a 10-pixel-wide outline that can be filled.
        // simplified() merges overlapping parts; otherwise the thin rim stroked at the end could
        // draw lines inside the shape.
        const QPainterPath solid = stroker.createStroke(mark).simplified();
        // The shaded sides first, stepping back to the lower right, then the lit face.
        for (int depth = 4; depth >= 1; --depth)
            painter.fillPath(solid.translated(depth, depth), QColor(170 - depth * 12, 160 - depth * 12, 96 - depth * 8));
        QLinearGradient face(QPointF(10, 5), QPointF(45, 70));
        face.setColorAt(0.0, QColor(250, 252, 255));
        face.setColorAt(1.0, QColor(196, 214, 250));
        painter.fillPath(solid, face);
        painter.strokePath(solid, QPen(QColor(90, 90, 60, 150), 0.8));

        sphere(QPointF(37, 33), 4.5);
        sphere(QPointF(22, 57), 4.0);
    }
    return image;
}

QImage drawAuthorBanner(const PictureWords& words)
{
    QImage image = canvas(450, 200, QColor(140, 150, 170));
    QPainter painter(&image);
    Noise noise(7);

    // Brushed metal: every row a little lighter or darker, with long streaks along it.
    const int metalWidth = 300;
    for (int y = 0; y < image.height(); ++y) {
        // The product of the sines stays within -1 and 1, so wave stays within 0 and 1.
        const double wave = 0.5 + 0.5 * std::sin(y * 0.11) * std::sin(y * 0.037 + 1);
        const double jitter = noise.between(-14, 14);
        QLinearGradient row(0, 0, metalWidth, 0);
        // In row 0 wave is 0.5, so with no jitter base is 158 and the row runs from (130, 142,
        // 170) through (164, 168, 180) to (148, 154, 172). The clamps keep each channel in the
        // range QColor accepts if these numbers are changed.
        const int base = int(128 + wave * 60 + jitter);
        row.setColorAt(0.0, QColor(std::clamp(base - 28, 0, 255), std::clamp(base - 16, 0, 255), std::clamp(base + 12, 0, 255)));
        row.setColorAt(0.55, QColor(std::clamp(base + 6, 0, 255), std::clamp(base + 10, 0, 255), std::clamp(base + 22, 0, 255)));
        row.setColorAt(1.0, QColor(std::clamp(base - 10, 0, 255), std::clamp(base - 4, 0, 255), std::clamp(base + 14, 0, 255)));
        painter.fillRect(QRect(0, y, metalWidth, 1), row);
        for (int streak = 0; streak < 3; ++streak) {
            const int start = noise.below(metalWidth), length = 20 + noise.below(120);
            painter.fillRect(QRect(start, y, length, 1), QColor(255, 255, 255, 18 + noise.below(30)));
        }
    }

    painter.setRenderHint(QPainter::Antialiasing);
    auto lettering = [&](const QString& text, const QFont& font, QPointF baseline) {
        QPainterPath path;
        path.addText(baseline, font, text);
        // The shadow goes first, so that the white letters cover all of it but the offset rim.
        painter.fillPath(path.translated(1.2, 1.2), QColor(30, 35, 60, 200));
        painter.fillPath(path, Qt::white);
    };
    const QFont heading = pixelFont("Liberation Sans", 15, QFont::Bold);
    // The three baselines are 18 pixels apart and end at 56, above the panel, whose border begins
    // at 64.
    lettering("Arvid Lindqvale", heading, QPointF(14, 20));
    lettering("27 Lantern Row, Brightmoor", heading, QPointF(14, 38));
    lettering("Example County EX1 2AB", heading, QPointF(14, 56));

    const QRectF panel(12, 66, 276, 54);
    painter.setPen(QPen(QColor(64, 24, 96), 4));
    painter.setBrush(QColor(186, 180, 208));
    painter.drawRect(panel);
    painter.setPen(QPen(QColor(226, 222, 240), 1));
    // The border's 4-pixel pen reaches 2 pixels into the panel, so a highlight 3 pixels in stays
    // clear of it.
    painter.drawLine(panel.topLeft() + QPointF(3, 3), panel.topRight() + QPointF(-3, 3));
    const QFont nameFont = pixelFont("URW Gothic", 38, QFont::Bold);
    const QPointF nameCentre = panel.center() + QPointF(0, 1);
    painter.fillPath(centredTextPath("Vozarovoza", nameFont, nameCentre + QPointF(2, 2)), QColor(40, 30, 90, 150));
    // The gradient spans the panel, not the letters, so they show only the middle of its range.
    QLinearGradient blue(0, panel.top(), 0, panel.bottom());
    blue.setColorAt(0.0, QColor(80, 140, 255));
    blue.setColorAt(1.0, QColor(10, 40, 235));
    painter.fillPath(centredTextPath("Vozarovoza", nameFont, nameCentre), blue);

    // The words end short of the portrait's frame, at their own size: none of them may shrink.
    auto fitting = [&](const QString& text, int pixels, double left) {
        const QFont font = pixelFont("Liberation Sans", pixels, QFont::Bold);
        // The largest and smallest size are the same and the test ignores its argument, so this
        // call is made only for the check, and its result is not used. Starting at 14, a text may
        // be 276 pixels wide; starting at 10, 280.
        fittingPixelSize(pixels, pixels, [&](int) { return left + QFontMetricsF(font).horizontalAdvance(text) <= 290; },
                         text);
        return font;
    };
    const QFont contact = pixelFont("Liberation Sans", 14, QFont::Bold);
    // The left edge is given twice, to the check and to the drawing; the two must stay equal.
    lettering(words.forSupport, fitting(words.forSupport, 14, 14), QPointF(14, 140));
    lettering("www.example.org/vozarovoza", contact, QPointF(26, 158));
    lettering("help@example.org", contact, QPointF(26, 175));
    lettering(words.smallPrint, fitting(words.smallPrint, 9, 10), QPointF(10, 194));

    // The portrait, in a bevelled frame.
    const QRect frame(304, 4, 142, 192);
    // Without smoothing, the one-pixel bevel lines fill exact pixels. QRect's right() and bottom()
    // name the last pixel inside, here 445 and 195.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Five nested rings, light above and left, dark below and right, make the frame look raised.
    // The dark lines come second and so take the two corners they share with the light ones.
    for (int i = 0; i < 5; ++i) {
        painter.setPen(QColor(235 - i * 12, 235 - i * 12, 245 - i * 10));
        painter.drawLine(frame.left() + i, frame.top() + i, frame.right() - i, frame.top() + i);
        painter.drawLine(frame.left() + i, frame.top() + i, frame.left() + i, frame.bottom() - i);
        painter.setPen(QColor(60 + i * 12, 64 + i * 12, 80 + i * 10));
        painter.drawLine(frame.left() + i, frame.bottom() - i, frame.right() - i, frame.bottom() - i);
        painter.drawLine(frame.right() - i, frame.top() + i, frame.right() - i, frame.bottom() - i);
    }
    // The inset of 5 matches the number of rings; change them together.
    const QRect photo = frame.adjusted(5, 5, -5, -5);
    // The clip lets the figure overrun its edges: the jacket reaches from x = 304 to 444, while
    // the photo covers 309 to 440.
    painter.setClipRect(photo);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient backdrop(QPointF(photo.center().x() - 10, photo.top() + 60), 150);
    backdrop.setColorAt(0.0, QColor(150, 175, 205));
    backdrop.setColorAt(1.0, QColor(45, 62, 96));
    painter.fillRect(photo, backdrop);

    // The figure's x values hang on cx, here 374, but nearly all its y values are absolute. Moving
    // the frame sideways carries the portrait along; moving it up or down does not.
    const double cx = photo.center().x();
    // Shoulders: a dark jacket over a white collar and a red tie.
    QPainterPath jacket;
    jacket.moveTo(cx - 70, photo.bottom() + 2);
    jacket.cubicTo(cx - 66, 150, cx - 40, 136, cx - 14, 132);
    jacket.lineTo(cx + 14, 132);
    jacket.cubicTo(cx + 40, 136, cx + 66, 150, cx + 70, photo.bottom() + 2);
    jacket.closeSubpath();
    QLinearGradient cloth(cx - 60, 130, cx + 60, 190);
    cloth.setColorAt(0.0, QColor(70, 78, 100));
    cloth.setColorAt(1.0, QColor(28, 30, 44));
    painter.fillPath(jacket, cloth);
    QPainterPath collar;
    collar.moveTo(cx - 15, 130);
    collar.lineTo(cx, 160);
    collar.lineTo(cx + 15, 130);
    collar.closeSubpath();
    painter.fillPath(collar, QColor(240, 240, 236));
    QPainterPath tie;
    tie.moveTo(cx - 4, 141);
    tie.lineTo(cx + 4, 141);
    tie.lineTo(cx + 6, 170);
    tie.lineTo(cx, 178);
    tie.lineTo(cx - 6, 170);
    tie.closeSubpath();
    painter.fillPath(tie, QColor(170, 30, 40));
    painter.fillRect(QRectF(cx - 5, 136, 10, 6), QColor(150, 24, 34));

    // Neck, ears and face, lit from the upper left.
    const QColor skin(232, 186, 150), skinShade(190, 136, 104);
    // The neck is painted after the tie and ends at 134, just above the knot at 136. Its top
    // disappears under the head.
    painter.fillRect(QRectF(cx - 11, 108, 22, 26), skinShade);
    // This holds for the ears, head and hair, which must have no outline. The ears come before the
    // head so that it covers their inner parts.
    painter.setPen(Qt::NoPen);
    painter.setBrush(skinShade);
    painter.drawEllipse(QPointF(cx - 29, 82), 6, 10);
    painter.drawEllipse(QPointF(cx + 29, 82), 6, 10);
    QRadialGradient face(QPointF(cx - 8, 70), 46);
    face.setColorAt(0.0, QColor(246, 206, 172));
    face.setColorAt(0.7, skin);
    face.setColorAt(1.0, skinShade);
    painter.setBrush(face);
    QPainterPath head;
    head.moveTo(cx - 28, 70);
    head.cubicTo(cx - 30, 30, cx + 30, 30, cx + 28, 70);
    head.cubicTo(cx + 28, 100, cx + 14, 120, cx, 121);
    head.cubicTo(cx - 14, 120, cx - 28, 100, cx - 28, 70);
    painter.drawPath(head);

    // Hair: short and brown, greying at the sides.
    QPainterPath hair;
    // The path goes over the crown and returns along the hairline to its starting point, so it
    // encloses only the hair.
    hair.moveTo(cx - 30, 78);
    hair.cubicTo(cx - 36, 30, cx - 10, 24, cx + 4, 28);
    hair.cubicTo(cx + 30, 28, cx + 38, 50, cx + 30, 78);
    hair.cubicTo(cx + 27, 62, cx + 24, 52, cx + 14, 50);
    hair.cubicTo(cx, 56, cx - 16, 50, cx - 22, 56);
    hair.cubicTo(cx - 26, 62, cx - 27, 70, cx - 30, 78);
    QLinearGradient hairShade(cx - 30, 30, cx + 30, 70);
    hairShade.setColorAt(0.0, QColor(112, 78, 48));
    hairShade.setColorAt(1.0, QColor(60, 40, 26));
    painter.setBrush(hairShade);
    painter.drawPath(hair);

    // Brows, eyes behind round spectacles, nose and a smile.
    painter.setPen(QPen(QColor(70, 48, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cx - 20, 64), QPointF(cx - 7, 62));
    painter.drawLine(QPointF(cx + 7, 62), QPointF(cx + 20, 64));
    painter.setPen(Qt::NoPen);
    // The whites mirror each other, but both irises shift by -0.5, so the eyes look the same way.
    for (double side : {-1.0, 1.0}) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(cx + side * 13, 73), 5, 3);
        painter.setBrush(QColor(60, 90, 120));
        painter.drawEllipse(QPointF(cx + side * 13 - 0.5, 73), 2.6, 2.6);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPointF(cx + side * 13 - 0.5, 73), 1.2, 1.2);
    }
    // The black brush of the pupils is still set here. Left in place, it would fill the lenses
    // over the eyes, and also the open curves of nose and smile.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 40, 48), 1.4));
    painter.drawEllipse(QPointF(cx - 13, 73), 9, 7.5);
    painter.drawEllipse(QPointF(cx + 13, 73), 9, 7.5);
    // The lenses' inner edges lie at cx - 4 and cx + 4, which is where the bridge begins and ends.
    painter.drawLine(QPointF(cx - 4, 72), QPointF(cx + 4, 72));
    painter.setPen(QPen(skinShade.darker(120), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(cx + 1, 78);
    nose.cubicTo(cx + 3, 88, cx + 6, 92, cx + 1, 95);
    nose.lineTo(cx - 5, 94);
    painter.drawPath(nose);
    painter.setPen(QPen(QColor(150, 60, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath smile;
    smile.moveTo(cx - 11, 103);
    smile.quadTo(cx, 111, cx + 11, 103);
    painter.drawPath(smile);
    return image;
}

}  // namespace vz::art
