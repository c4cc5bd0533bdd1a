// The two window icons, drawn pixel by pixel in the sixteen standard colours.

#include "Artwork.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace vz::art {

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor grey(128, 128, 128);
const QColor yellow(255, 255, 0);
const QColor olive(128, 128, 0);
const QColor red(255, 0, 0);
const QColor darkRed(128, 0, 0);

// Points outside the image count as transparent, so callers may ask about neighbours of border
// pixels, and a shape touching the border still has an edge there.
bool opaque(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) > 0;
}

// Light from the upper left: a white rim on the upper-left edges and a grey shadow cast to the right
// (and, with `shadowBelow`, downward too).
QImage withRelief(const QImage& drawn, bool whiteRim, bool shadowBelow)
{
    // Every test reads `drawn` and only the copy is written. Testing the copy instead would let a
    // fresh grey pixel count as opaque for its right neighbour, and the shadow would run on to the
    // end of the row.
    QImage result = drawn;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (opaque(drawn, x, y)) {
                // Only black pixels take the rim, so the yellow and olive of the desk keep their
                // colour even at its outer edge. A pixel qualifies when its left or its upper
                // neighbour is transparent.
                if (whiteRim && (!opaque(drawn, x - 1, y) || !opaque(drawn, x, y - 1)) && drawn.pixel(x, y) == black.rgb())
                    result.setPixel(x, y, white.rgb());
            } else if (opaque(drawn, x - 1, y) || (shadowBelow && opaque(drawn, x - 1, y - 1))) {
                result.setPixel(x, y, grey.rgb());
            }
        }
    }
    return result;
}

QImage transparentCanvas(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The thinker at his desk, one character a pixel: K black, Y yellow, O olive, '.' transparent.
// The white rim and the grey shadow are added afterwards.
const char* const thinker32[] = {
    "................................",
    "................................",
    "...........KKKKK................",
    ".........KKKKKKKKK..............",
    "........KKKKKKKKKKK.............",
    "........KKKKKKKKKKK.............",
    ".......KKKKKKKKKKKK.............",
    ".......KKKKKKKKKKKK.............",
    "......KKKKKKKKKKKKK.............",
    ".....KKKKKKKKKKKKK..............",
    ".....KKKKKKKKKKKKK..............",
    ".....KKK.KKKKKKKK...............",
    ".....KKK..KKKKKK................",
    ".....KKK....KKK.................",
    ".....KKK.KKKKKKKKKKKK...........",
    ".....KKK.KKKKKKKKKKKKK..........",
    ".....KKK.KKKKKKKKKKKKKKKKKKKKK..",
    "....KKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    "..OOOOOOOOOOOOOOOOOOOOOOOOOOOO..",
    "..YYYYOYYYYYOYYYYYOYYYYYOYYYYY..",
    "..YYYYOYYYYYOYYYYYOYYYYYOYYYYY..",
    "..YOOOOOOOOOOOOOOOOOOOOOOOOOOY..",
    "..YYYYYYYOYYYYYOYYYYYOYYYYYOYY..",
    "..YYYYYYYOYYYYYOYYYYYOYYYYYOYY..",
    "..YOOOOOOOOOOOOOOOOOOOOOOOOOOY..",
    "..YYYYOYYYYYOYYYYYOYYYYYOYYYYY..",
    "..YYYYOYYYYYOYYYYYOYYYYYOYYYYY..",
    "..OOOOOOOOOOOOOOOOOOOOOOOOOOOO..",
    "....OO....................OO....",
    "....OO....................OO....",
    "....OO....................OO....",
    "................................",
};

const char* const thinker16[] = {
    "................",
    "......KKK.......",
    ".....KKKKK......",
    "....KKKKKK......",
    "...KKKKKKK......",
    "...KK.KKK.......",
    "...KK..K........",
    "...KK.KKKKK.....",
    "..KKKKKKKKKKKKK.",
    ".OOOOOOOOOOOOOO.",
    ".YYYOYYYOYYYOYY.",
    ".YOOOOOOOOOOOOY.",
    ".YYYYYOYYYOYYYY.",
    ".OOOOOOOOOOOOOO.",
    "..OO.......OO...",
    "..OO.......OO...",
};

// Turns a character map into an image, one pixel a character. Each map must hold `size` rows of
// `size` characters, since the loops index it without further checks.
QImage fromRows(const char* const* rows, int size)
{
    QImage image = transparentCanvas(size);
    // The length of the first row tells whether the map suits the size: asking for 24 picks the
    // 32-pixel map in drawTitleIcon(), 32 differs from 24, and this throws before a pixel is read.
    if (std::strlen(rows[0]) != size_t(size))
        throw std::invalid_argument("the thinker is drawn at 16 and 32 pixels only");
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            switch (rows[y][x]) {
            case 'K': image.setPixel(x, y, black.rgb()); break;
            case 'Y': image.setPixel(x, y, yellow.rgb()); break;
            case 'O': image.setPixel(x, y, olive.rgb()); break;
            // Any other character leaves the pixel transparent, as the canvas was filled.
            default: break;
            }
        }
    }
    return image;
}

}  // namespace

QImage drawTitleIcon(int size)
{
    // The relief is worked out after the map is painted, because it needs the finished outline;
    // here the shadow falls to the right only.
    return withRelief(fromRows(size == 16 ? thinker16 : thinker32, size), true, false);
}

// Draws a heart at any size by testing each pixel's centre against the curve (x² + y² - 1)³ =
// x²y³, then colours it by its place in the canvas.
QImage drawPageIcon(int size)
{
    QImage image = transparentCanvas(size);
    // The canvas spans 2.7 units whatever its size, so at 32 pixels one pixel is about 0.084
    // units.
    const double unit = 2.7 / size;  // heart coordinates per pixel
    auto inside = [&](int px, int py) {
        // Beyond the canvas counts as outside, which makes a heart pixel on the border an edge
        // pixel.
        if (px < 0 || py < 0 || px >= size || py >= size)
            return false;
        const double x = (px + 0.5) * unit - 1.3;
        // Image rows grow downward but the curve's y grows upward, hence the subtraction; the
        // factor 1.05 makes the heart slightly flatter than the plain curve.
        const double y = 1.25 - (py + 0.5) * unit * 1.05;
        const double r = x * x + y * y - 1;
        return r * r * r - x * x * y * y * y <= 0;
    };
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            if (!inside(px, py))
                continue;
            const bool edge = !inside(px - 1, py) || !inside(px + 1, py) || !inside(px, py - 1) || !inside(px, py + 1);
            const double x = (px + 0.5) / size, y = (py + 0.5) / size;
            const double shade = x + y;  // grows toward the lower right
            QColor colour = red;
            // The first match wins: black outline, then the white glint, then the shading. Above
            // 1.22 the shade is solid dark red; from 1.0 to 1.22 it is a chequerboard that blends
            // the two reds. At size 32, pixel (18, 16) has shade 35/32 = 1.09 and an even sum, so
            // it is dark red, while (19, 16) has an odd sum and stays red.
            if (edge)
                colour = black;
            else if (std::pow((x - 0.29) / 0.09, 2) + std::pow((y - 0.27) / 0.06, 2) < 1)
                colour = white;
            else if (shade > 1.22 || (shade > 1.0 && (px + py) % 2 == 0))
                colour = darkRed;
            image.setPixel(px, py, colour.rgb());
        }
    }
    // Its shadow, one pixel to the right and below.
    QImage shaded = image;
    // The test uses the heart's own shape and not the painted pixels, so the shadow stays one
    // pixel deep and never covers the heart.
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px)
            if (!inside(px, py) && inside(px - 1, py - 1))
                shaded.setPixel(px, py, grey.rgb());
    return shaded;
}

}  // namespace vz::art
