/*
 * Turns images into the complete bytes of BMP, GIF, ICO and JPEG files, held in memory.
 * Full-colour pixels become palette indices in toIndexed, using a fixed palette or one that
 * medianCutPalette derives from the image. The BMP and GIF writers accept just that indexed form,
 * whereas the icon writer does the mapping itself and JPEG takes the colours directly. BMP and ICO
 * share the row packing, info header and colour table, while GIF sends its indices through an LZW
 * coder. Nothing is kept between calls, and steps that could depend on hash order are sorted, so
 * equal input gives equal palettes.
 */
#include "Encoders.h"

#include <QBuffer>
#include <QHash>
#include <QImageWriter>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace vz::art {

namespace {

// Low byte first, whatever the machine's own byte order: 298 is 0x012a and becomes 2a 01. Bits
// above the sixteenth are dropped.
void putLe16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void putLe32(QByteArray& out, quint32 value)
{
    putLe16(out, int(value & 0xffff));
    putLe16(out, int(value >> 16));
}

// Rounds the row up to whole 32-bit units: 10 pixels at 4 bits are 40 bits, which take 8 bytes.
// Also used with 1 bit for the icon masks.
int rowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

// Packs one row of palette indices at 4 or 8 bits per pixel, padded to 4 bytes.
QByteArray packRow(const QImage& indexed, int y, int bitsPerPixel)
{
    // The zeros serve as padding, and the 4-bit case needs them because it ORs each half byte into
    // place.
    QByteArray row(rowBytes(indexed.width(), bitsPerPixel), '\0');
    const uchar* pixels = indexed.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x) {
        // At 4 bits the left pixel takes the high half: indices 3 and 10 make 0x3a. An index above
        // 15 would lose its upper bits, so the palette must fit the depth.
        if (bitsPerPixel == 8)
            row[x] = char(pixels[x]);
        else
            row[x / 2] = char(uchar(row[x / 2]) | (x % 2 ? pixels[x] & 0x0f : (pixels[x] & 0x0f) << 4));
    }
    return row;
}

// The 40-byte BITMAPINFOHEADER; `storedHeight` is doubled inside icons.
void putInfoHeader(QByteArray& out, int width, int storedHeight, int bitsPerPixel, int imageBytes,
                   int coloursUsed)
{
    putLe32(out, 40);
    putLe32(out, quint32(width));
    putLe32(out, quint32(storedHeight));
    putLe16(out, 1);
    putLe16(out, bitsPerPixel);
    putLe32(out, 0);  // no compression
    putLe32(out, quint32(imageBytes));
    putLe32(out, 0);  // resolution: none given
    putLe32(out, 0);
    // Zero here means the full table for the bit depth; icons pass 0 and still write 16 entries.
    putLe32(out, quint32(coloursUsed));
    putLe32(out, 0);
}

// Writes exactly `entries` colours, in the order blue, green, red, zero. A short palette is filled
// up with black, because the offsets computed by the callers count on the full length.
void putColourTable(QByteArray& out, const QList<QRgb>& palette, int entries)
{
    for (int i = 0; i < entries; ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
}

// A group of distinct colours for the median cut. The boxes together hold each colour of the image
// once, and splitting moves colours without losing any.
struct ColourBox {
    std::vector<std::pair<QRgb, int>> colours;  // colour and its pixel count

    int channel(QRgb colour, int which) const
    {
        return which == 0 ? qRed(colour) : which == 1 ? qGreen(colour) : qBlue(colour);
    }
    int range(int which) const
    {
        int low = 255, high = 0;
        for (const auto& [colour, count] : colours) {
            low = std::min(low, channel(colour, which));
            high = std::max(high, channel(colour, which));
        }
        return high - low;
    }
    // On a tie the first channel wins, in the order red, green, blue, which keeps the choice
    // repeatable.
    int widestChannel() const
    {
        const std::array<int, 3> ranges{range(0), range(1), range(2)};
        return int(std::max_element(ranges.begin(), ranges.end()) - ranges.begin());
    }
    qint64 pixels() const
    {
        qint64 total = 0;
        for (const auto& entry : colours)
            total += entry.second;
        return total;
    }
    // The mean weighted by pixel count, rounded to nearest by adding half the total: reds 10 and
    // 13 with one pixel each give (23 + 1) / 2 = 12. The box must not be empty, since the total is
    // the divisor.
    QRgb average() const
    {
        qint64 sums[3] = {0, 0, 0};
        const qint64 total = pixels();
        for (const auto& [colour, count] : colours) {
            sums[0] += qint64(qRed(colour)) * count;
            sums[1] += qint64(qGreen(colour)) * count;
            sums[2] += qint64(qBlue(colour)) * count;
        }
        return qRgb(int((sums[0] + total / 2) / total), int((sums[1] + total / 2) / total),
                    int((sums[2] + total / 2) / total));
    }
};

// A squared distance, good for comparing only, in which green differences weigh most and blue
// least. Its largest value, 585225, fits an int easily.
int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// The strict comparison keeps the lowest index on a tie. The palette needs at least one entry for
// the result to be a valid index.
int nearest(const QList<QRgb>& palette, QRgb colour)
{
    int best = 0;
    for (int i = 1; i < palette.size(); ++i)
        if (distance(palette[i], colour) < distance(palette[best], colour))
            best = i;
    return best;
}

// Variable-width LZW of GIF, codes packed least significant bit first.
class LzwWriter {
public:
    // An object encodes one image: reset clears the table but not the output bytes or pending
    // bits, so a second encode would append to the first.
    explicit LzwWriter(int minimumCodeSize) : m_minimum(minimumCodeSize) { reset(); }

    QByteArray encode(const QByteArray& indices)
    {
        // The stream opens with a clear code, so the decoder starts from an empty table. `indices`
        // must not be empty, as the first one is read straight away.
        put(clearCode());
        int prefix = uchar(indices[0]);
        for (qsizetype i = 1; i < indices.size(); ++i) {
            const int next = uchar(indices[i]);
            // `prefix` is the code of the longest run matched so far. While the run plus the next
            // index is known, it just grows; otherwise its code goes out and the longer run gets a
            // new one. The input 5, 5, 5 writes 5, stores the pair as 258, then matches that pair
            // and writes 258.
            const auto found = m_table.constFind(key(prefix, next));
            if (found != m_table.constEnd()) {
                prefix = *found;
                continue;
            }
            put(prefix);
            if (m_nextCode < maxCodes) {
                // The width grows when the code about to be assigned no longer fits, for example
                // 512 at 9 bits. The prefix was written before this, still at the old width; the
                // decoder's table runs one entry behind, so it widens at the same point.
                if (m_nextCode == (1 << m_width))
                    ++m_width;
                m_table.insert(key(prefix, next), m_nextCode++);
            } else {
                // All 4096 codes are used up. The clear code must go out before reset, while the
                // width is still the 12 bits the decoder expects.
                put(clearCode());
                reset();
            }
            prefix = next;
        }
        put(prefix);
        put(clearCode() + 1);
        // The last partial byte is filled with zero bits at the top.
        if (m_bitCount > 0)
            m_bytes.append(char(m_bits & 0xff));
        return m_bytes;
    }

private:
    static constexpr int maxCodes = 4096;

    int clearCode() const { return 1 << m_minimum; }
    // Unique as long as `next` is below 256: it fills the low 8 bits and the prefix code sits
    // above them.
    static int key(int prefix, int next) { return (prefix << 8) | next; }

    void reset()
    {
        m_table.clear();
        m_width = m_minimum + 1;
        // The two codes after the plain indices are reserved for clear and end. With a minimum of
        // 8 they are 256 and 257, so new runs start at 258, with 9 bits.
        m_nextCode = clearCode() + 2;
    }

    void put(int code)
    {
        // At most 7 bits wait from earlier calls and a code adds up to 12, so 32 bits are plenty.
        // Code 256 at 9 bits into an empty buffer writes one zero byte and leaves a single 1 bit
        // waiting.
        m_bits |= quint32(code) << m_bitCount;
        m_bitCount += m_width;
        while (m_bitCount >= 8) {
            m_bytes.append(char(m_bits & 0xff));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }

    int m_minimum;
    int m_width = 0;
    int m_nextCode = 0;
    // Maps a prefix code and the index after it to the code of the longer run.
    QHash<int, int> m_table;
    quint32 m_bits = 0;
    int m_bitCount = 0;
    QByteArray m_bytes;
};

}  // namespace

// Black must stay at index 0: encodeIco gives that index to masked pixels, and black is the colour
// that leaves the screen unchanged there.
QList<QRgb> windowsPalette()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QList<QRgb> medianCutPalette(const QImage& image, int count)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The alpha byte is forced to full, so equal colours share one histogram entry.
        for (int x = 0; x < rgb.width(); ++x)
            ++histogram[line[x] | 0xff000000u];
    }
    // All colours start in one box. The image needs at least one pixel, or the average at the end
    // would divide by zero.
    std::vector<ColourBox> boxes(1);
    for (auto it = histogram.constBegin(); it != histogram.constEnd(); ++it)
        boxes[0].colours.emplace_back(it.key(), it.value());
    // The hash's order changes from run to run; sorting keeps the palette the same.
    std::sort(boxes[0].colours.begin(), boxes[0].colours.end());

    while (int(boxes.size()) < count) {
        // Split the box whose widest channel, weighted by its pixels, is largest.
        auto widest = boxes.end();
        // The square root tempers the pixel count: a range of 40 over 10000 pixels scores 4000 and
        // beats a range of 200 over 100 pixels, with 2000. Single-colour boxes are skipped, so an
        // image of 5 colours yields 5 entries even when 16 are asked for.
        double widestScore = 0;
        for (auto box = boxes.begin(); box != boxes.end(); ++box) {
            if (box->colours.size() < 2)
                continue;
            const double score = double(box->range(box->widestChannel())) * std::sqrt(double(box->pixels()));
            if (score > widestScore) {
                widestScore = score;
                widest = box;
            }
        }
        if (widest == boxes.end())
            break;
        const int which = widest->widestChannel();
        auto& colours = widest->colours;
        // A stable sort keeps colours with equal channel values in their earlier order, so the
        // split is the same on every run.
        std::stable_sort(colours.begin(), colours.end(), [&](const auto& a, const auto& b) {
            return widest->channel(a.first, which) < widest->channel(b.first, which);
        });
        const qint64 half = widest->pixels() / 2;
        qint64 running = 0;
        // `cut` is the number of colours left in the lower box. It stays between 1 and size - 1,
        // so neither part is empty. Counts 5, 1, 1, 1 have a half of 4 and cut after the first
        // colour; counts 1, 1, 1, 5 cut after the third.
        size_t cut = 1;
        for (; cut < colours.size() - 1; ++cut) {
            running += colours[cut - 1].second;
            if (running >= half)
                break;
        }
        // The upper part is copied out before the erase, and push_back comes last because it may
        // move the boxes in memory, leaving `widest` and `colours` dangling.
        ColourBox upper;
        upper.colours.assign(colours.begin() + qsizetype(cut), colours.end());
        colours.erase(colours.begin() + qsizetype(cut), colours.end());
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const auto& box : boxes)
        palette.append(box.average());
    return palette;
}

QImage toIndexed(const QImage& image, const QList<QRgb>& palette, bool dither)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // Each distinct colour is searched for once. This holds because the result depends on nothing
    // but the colour and the fixed palette.
    QHash<QRgb, int> cache;
    auto lookUp = [&](QRgb colour) {
        auto it = cache.constFind(colour);
        if (it == cache.constEnd())
            it = cache.insert(colour, nearest(palette, colour));
        return *it;
    };
    // Error carried to the current and the next row, per channel, when dithering.
    std::vector<std::array<int, 3>> thisRow(size_t(rgb.width() + 2)), nextRow(size_t(rgb.width() + 2));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // After the swap below, this buffer holds the errors of a row already finished, so it must
        // be emptied before new ones are added.
        std::fill(nextRow.begin(), nextRow.end(), std::array<int, 3>{0, 0, 0});
        for (int x = 0; x < rgb.width(); ++x) {
            QRgb colour = line[x] | 0xff000000u;
            if (dither) {
                // Pixel x uses cell x + 1. The spare cell at each end takes the error that falls
                // outside the row, so the edges need no tests. Sums are kept in sixteenths and
                // divided when read.
                const auto& carried = thisRow[size_t(x + 1)];
                colour = qRgb(std::clamp(qRed(colour) + carried[0] / 16, 0, 255),
                              std::clamp(qGreen(colour) + carried[1] / 16, 0, 255),
                              std::clamp(qBlue(colour) + carried[2] / 16, 0, 255));
            }
            const int index = lookUp(colour);
            out[x] = uchar(index);
            if (dither) {
                const int error[3] = {qRed(colour) - qRed(palette[index]), qGreen(colour) - qGreen(palette[index]),
                                      qBlue(colour) - qBlue(palette[index])};
                // The weights 7, 3, 5 and 1 add up to 16, so an error of 32 gives 14 to the right,
                // then 6, 10 and 2 to the three pixels below.
                for (int c = 0; c < 3; ++c) {
                    thisRow[size_t(x + 2)][size_t(c)] += error[c] * 7;
                    nextRow[size_t(x)][size_t(c)] += error[c] * 3;
                    nextRow[size_t(x + 1)][size_t(c)] += error[c] * 5;
                    nextRow[size_t(x + 2)][size_t(c)] += error[c];
                }
            }
        }
        std::swap(thisRow, nextRow);
    }
    return indexed;
}

QByteArray encodeBmp(const QImage& indexed, int bitsPerPixel)
{
    if (indexed.format() != QImage::Format_Indexed8 || (bitsPerPixel != 4 && bitsPerPixel != 8))
        throw std::invalid_argument("encodeBmp needs an indexed image and 4 or 8 bits per pixel");
    const int entries = 1 << bitsPerPixel;
    const int imageBytes = rowBytes(indexed.width(), bitsPerPixel) * indexed.height();
    // File header, info header and table come before the pixels: 118 bytes at 4 bits, 1078 at 8.
    // The table must have exactly `entries` colours for this to hold.
    const int pixelOffset = 14 + 40 + entries * 4;

    QByteArray out("BM");
    putLe32(out, quint32(pixelOffset + imageBytes));
    putLe32(out, 0);
    putLe32(out, quint32(pixelOffset));
    putInfoHeader(out, indexed.width(), indexed.height(), bitsPerPixel, imageBytes, entries);
    putColourTable(out, indexed.colorTable(), entries);
    // A positive height in the header means the bottom row is stored first.
    for (int y = indexed.height() - 1; y >= 0; --y)
        out.append(packRow(indexed, y, bitsPerPixel));
    return out;
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(quality);
    // Both options are switched off to keep to a plain, non-progressive stream.
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        throw std::runtime_error(writer.errorString().toStdString());
    return bytes;
}

QByteArray encodeGif(const QImage& indexed, int transparentIndex)
{
    if (indexed.format() != QImage::Format_Indexed8)
        throw std::invalid_argument("encodeGif needs an indexed image");
    QByteArray out("GIF89a");
    putLe16(out, indexed.width());
    putLe16(out, indexed.height());
    out.append(char(0xf7));  // global table of 256 entries, 8-bit colour resolution
    out.append(char(0));     // background index
    out.append(char(0));     // no aspect ratio
    const QList<QRgb> palette = indexed.colorTable();
    // The flag byte above announces 256 colours, so a shorter palette is filled with black. The
    // order here is red, green, blue, the reverse of the BMP table.
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    // Graphic control extension: no disposal, no delay, a transparent colour.
    out.append("\x21\xf9\x04\x01\x00\x00", 6);
    // Stored in one byte, so the index must lie between 0 and 255.
    out.append(char(transparentIndex));
    out.append('\0');
    // Image descriptor: the whole screen, no local table, not interlaced.
    out.append(char(0x2c));
    putLe16(out, 0);
    putLe16(out, 0);
    putLe16(out, indexed.width());
    putLe16(out, indexed.height());
    out.append('\0');

    QByteArray indices;
    // Copies just `width` bytes of each row, because QImage pads its scan lines to 4 bytes and the
    // padding would shift the picture.
    for (int y = 0; y < indexed.height(); ++y)
        indices.append(reinterpret_cast<const char*>(indexed.constScanLine(y)), indexed.width());
    const int minimumCodeSize = 8;
    const QByteArray data = LzwWriter(minimumCodeSize).encode(indices);
    out.append(char(minimumCodeSize));
    // GIF data travels in blocks of at most 255 bytes, each after its length: 600 bytes become
    // 255, 255 and 90. The zero written after the loop is the empty block that ends the data.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append('\0');
    out.append(char(0x3b));
    return out;
}

QByteArray encodeIco(const std::vector<QImage>& images)
{
    const QList<QRgb> palette = windowsPalette();
    std::vector<QByteArray> bodies;
    for (const QImage& source : images) {
        const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
        const QImage indexed = toIndexed(argb, palette);
        const int width = argb.width(), height = argb.height();
        const int maskRowBytes = rowBytes(width, 1);
        // Colour rows plus mask rows: a 32 by 32 image takes (16 + 4) * 32 = 640 bytes. A 16-pixel
        // mask row also takes 4 bytes, though 2 would hold its bits.
        const int imageBytes = (rowBytes(width, 4) + maskRowBytes) * height;

        QByteArray body;
        // The doubled height counts the colour rows and the mask rows together, so 32 is stored as
        // 64.
        putInfoHeader(body, width, height * 2, 4, imageBytes, 0);
        putColourTable(body, palette, 16);
        QByteArray masks;
        for (int y = height - 1; y >= 0; --y) {
            // A copy of the row, so blanking masked pixels leaves `indexed` untouched. Colours and
            // masks are built in the same bottom-up order, but the masks are held back until all
            // colour rows are written.
            QImage row = indexed.copy(0, y, width, 1);
            QByteArray mask(maskRowBytes, '\0');
            for (int x = 0; x < width; ++x) {
                // Alpha 127 is masked and 128 is drawn. The leftmost pixel is the highest bit of
                // its byte: x = 10 sets 0x20 in byte 1.
                if (qAlpha(argb.pixel(x, y)) < 128) {
                    row.scanLine(0)[x] = 0;  // masked pixels draw nothing
                    mask[x / 8] = char(uchar(mask[x / 8]) | (0x80 >> (x % 8)));
                }
            }
            body.append(packRow(row, 0, 4));
            masks.append(mask);
        }
        body.append(masks);
        bodies.push_back(body);
    }

    QByteArray out;
    putLe16(out, 0);
    putLe16(out, 1);  // an icon
    putLe16(out, int(images.size()));
    // The bodies start after the 6-byte header and one 16-byte entry per image, so at 38 for two
    // images.
    int offset = 6 + 16 * int(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // One byte per side: 256 wraps to 0, which the icon format reads as 256. Larger sizes
        // cannot be expressed.
        out.append(char(images[i].width() & 0xff));
        out.append(char(images[i].height() & 0xff));
        out.append(char(16));  // colours
        out.append('\0');
        putLe16(out, 0);  // planes and bit count are left to the image's own header
        putLe16(out, 0);
        putLe32(out, quint32(bodies[i].size()));
        putLe32(out, quint32(offset));
        offset += int(bodies[i].size());
    }
    // The bodies must follow in the order of their entries, with nothing between them, since the
    // offsets were added up that way.
    for (const QByteArray& body : bodies)
        out.append(body);
    return out;
}

}  // namespace vz::art
