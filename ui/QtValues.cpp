#include "ui/QtValues.h"

#include <cmath>

namespace vz {

int toPixels(int twips) { return static_cast<int>(std::lround(twips / double(twipsPerPixel))); }

QColor qColor(const Colour& colour)
{
    if (!colour.system)
        return QColor::fromRgb(static_cast<QRgb>(colour.rgb));
    // The classic desktop scheme the pages were designed against.
    switch (*colour.system) {
    case SystemColour::WindowBackground: return QColor(0xFF, 0xFF, 0xFF);
    case SystemColour::WindowText: return QColor(0x00, 0x00, 0x00);
    case SystemColour::ButtonFace: return QColor(0xC0, 0xC0, 0xC0);
    case SystemColour::ButtonText: return QColor(0x00, 0x00, 0x00);
    }
    return {};
}

QFont qFont(const Font& font)
{
    // Both old faces map to one free sans face; a point is taken at 96 dpi, so 8.25 pt is 11 px.
    QFont result(QStringLiteral("Liberation Sans"));
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    // The old sans face runs narrower than its free stand-in; condensed a little, every title
    // keeps to the lines its label was laid out for.
    if (font.face == FontFace::MsSansSerif)
        result.setStretch(90);
    return result;
}

}  // namespace vz
