#pragma once

// The drawings of every catalogue picture, as full-colour images of their exact pixel size. The
// generator's main turns them into files of the catalogue's formats.

#include "PictureWords.h"
#include "SequenceGeometry.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRgb>

#include <cstdint>
#include <functional>

namespace vz::art {

// ---- Helpers shared by the drawings ---------------------------------------------------------

QColor colour(const sequence::Rgb& rgb);

QFont pixelFont(const QString& family, int pixelSize, int weight = QFont::Normal, bool italic = false);

// Fills the outline of `text` with its ink box centred on `centre` (not its advance box), so that
// letters land exactly where the geometry puts them.
void drawCentredText(QPainter& painter, const QString& text, const QFont& font, QPointF centre,
                     const QBrush& brush);

// The outline of `text` with its ink box centred on `centre`.
QPainterPath centredTextPath(const QString& text, const QFont& font, QPointF centre);

// The largest pixel size, from `start` down to `smallest`, at which `fits` holds. A text that fits
// at none of them stops the generator (std::runtime_error naming `what`): a picture never cuts its
// words, nor shrinks them past reading.
int fittingPixelSize(int start, int smallest, const std::function<bool(int)>& fits, const QString& what);

// A small deterministic random source, so every run writes the same pictures.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    double unit();                        // in [0, 1)
    double between(double low, double high) { return low + (high - low) * unit(); }
    int below(int limit) { return int(unit() * limit); }

private:
    std::uint32_t m_state;
};

QImage canvas(int width, int height, const QColor& ground);

// ---- The pictures ---------------------------------------------------------------------------

QImage drawTitleIcon(int size);
QImage drawPageIcon(int size);
QImage drawTitleArtwork();         // Form1.Picture1
QImage drawAboutThisProgram(const PictureWords& words);  // Form1.Image1
QImage drawQuestionMark();
QImage drawStrip();                // love1.Picture1
QImage drawBlankBox();
QImage drawSymbol(const sequence::Symbol& symbol);
QImage drawSolvedRow();            // About_Midi.Picture1
QImage drawThreeMen();             // love3.Picture1, in the colours of menPalette()
QImage drawRiverScene(const PictureWords& words);        // love4.Picture1
QImage drawCastlePuzzle();         // Love6.Picture2
QImage drawCastleAnswer(const PictureWords& words);      // Score3.Picture1
QImage drawAuthorBanner(const PictureWords& words);      // frm_AboutBox.Image1

// Fixed palettes for the pictures of 16 colours, and the GIF's.
QList<QRgb> titleArtworkPalette();
QList<QRgb> aboutThisProgramPalette();
QList<QRgb> paperPalette();
QList<QRgb> menPalette();          // index 0 is the silhouettes' transparent colour

}  // namespace vz::art
