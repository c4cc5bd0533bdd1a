/*
 * Shared drawing aids: Qt colours and fonts are built from plain values, text is handled as an
 * outline, a font size is searched for, and noise and blank images are made. drawCentredText()
 * fills the very path that centredTextPath() returns, so a width measured on the one holds for the
 * other.
 */
#include "Artwork.h"

#include <QPainterPath>

#include <stdexcept>

namespace vz::art {

QColor colour(const sequence::Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QFont pixelFont(const QString& family, int pixelSize, int weight, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath centredTextPath(const QString& text, const QFont& font, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centring goes by the bounds of the outline, not by the baseline or the advance width.
    return path.translated(centre - path.boundingRect().center());
}

void drawCentredText(QPainter& painter, const QString& text, const QFont& font, QPointF centre,
                     const QBrush& brush)
{
    painter.fillPath(centredTextPath(text, font, centre), brush);
}

int fittingPixelSize(int start, int smallest, const std::function<bool(int)>& fits, const QString& what)
{
    // Both ends are tried; a start below `smallest` tries nothing and throws.
    for (int size = start; size >= smallest; --size)
        if (fits(size))
            return size;
    throw std::runtime_error(
        QStringLiteral("\"%1\" does not fit at %2 pixels or more").arg(what).arg(smallest).toStdString());
}

// A state of zero would stay zero for good; dividing by 2^32 keeps the result below 1.
double Noise::unit()
{
    // xorshift32
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return double(m_state) / 4294967296.0;
}

QImage canvas(int width, int height, const QColor& ground)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(ground);
    return image;
}

}  // namespace vz::art
