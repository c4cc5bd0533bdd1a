#pragma once

// Small writers for the file forms the catalogue keeps: palette BMP, GIF with a transparent
// colour, and two-image 16-colour ICO. JPEG goes through Qt's own writer.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

#include <vector>

namespace vz::art {

// The sixteen standard colours of the classic Windows palette, in their usual order.
QList<QRgb> windowsPalette();

// A palette of at most `count` colours that suits the image (median cut).
QList<QRgb> medianCutPalette(const QImage& image, int count);

// Maps every pixel to its nearest palette colour; with `dither`, spreads the error (Floyd-Steinberg).
QImage toIndexed(const QImage& image, const QList<QRgb>& palette, bool dither = false);

// Uncompressed bottom-up BMP with a 40-byte info header; 4 or 8 bits per pixel, full colour table.
QByteArray encodeBmp(const QImage& indexed, int bitsPerPixel);

// Baseline JPEG, 4:2:0, through Qt's writer.
QByteArray encodeJpeg(const QImage& image, int quality = 90);

// One-image GIF, 256-entry global table, colour index `transparentIndex` marked transparent.
QByteArray encodeGif(const QImage& indexed, int transparentIndex);

// An icon of 16-colour images; a pixel with alpha below one half is masked out (transparent).
QByteArray encodeIco(const std::vector<QImage>& images);

}  // namespace vz::art
