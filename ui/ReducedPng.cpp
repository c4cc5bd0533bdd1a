#include "ui/ReducedPng.h"

#include <QIODevice>
#include <QtEndian>

#include <png.h>
#include <zlib.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vz {
namespace {

// libpng's errors end the read by longjmp. Between each setjmp below and any libpng call that may
// jump, no object with a destructor is alive in that function: what needs freeing belongs to the
// caller.

void readFromDevice(png_structp png, png_bytep out, std::size_t length)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->read(reinterpret_cast<char*>(out), qint64(length)) != qint64(length))
        png_error(png, "the data ends early");
}

void ignoreWarning(png_structp, png_const_charp) {}

void endRead(png_structp png, png_const_charp) { png_longjmp(png, 1); }

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int channels = 0;  // of the rows as libpng gives them: 3 (RGB) or 4 (RGBA)
    int passes = 1;
};

// Reads up to the image data and sets libpng to give every row as 8-bit RGB, or RGBA where the
// picture has transparency.
bool readHeader(png_structp png, png_infop info, Header* header)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    header->width = png_get_image_width(png, info);
    header->height = png_get_image_height(png, info);
    png_set_scale_16(png);
    png_set_expand(png);  // palettes, gray of 1, 2 or 4 bits, and transparency chunks
    png_set_gray_to_rgb(png);
    header->passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    header->channels = png_get_channels(png, info);
    return (header->channels == 3 || header->channels == 4) &&
           png_get_rowbytes(png, info) == std::size_t(header->width) * std::size_t(header->channels);
}

// The shown picture, from the rows as they come: each source row is added into the shown row it
// falls in, colours weighted by their opacity, and each shown row written out once it is complete.
class Reducer {
public:
    Reducer(QSize source, QSize shown, int channels)
        : source_(source), channels_(channels), image_(shown, QImage::Format_ARGB32_Premultiplied),
          columnOf_(std::size_t(source.width())), columnWidth_(std::size_t(shown.width())),
          sums_(std::size_t(shown.width()) * 4)
    {
        for (int x = 0; x < source.width(); ++x) {
            columnOf_[std::size_t(x)] = int(qint64(x) * shown.width() / source.width());
            ++columnWidth_[std::size_t(columnOf_[std::size_t(x)])];
        }
    }

    bool valid() const { return !image_.isNull(); }

    void addRow(int y, const png_byte* pixels)
    {
        const int row = rowOf(y);
        if (channels_ == 4)
            for (int x = 0; x < source_.width(); ++x, pixels += 4) {
                std::uint64_t* sum = &sums_[std::size_t(columnOf_[std::size_t(x)]) * 4];
                const unsigned alpha = pixels[3];
                sum[0] += pixels[0] * alpha;
                sum[1] += pixels[1] * alpha;
                sum[2] += pixels[2] * alpha;
                sum[3] += alpha;
            }
        else
            for (int x = 0; x < source_.width(); ++x, pixels += 3) {
                std::uint64_t* sum = &sums_[std::size_t(columnOf_[std::size_t(x)]) * 4];
                sum[0] += pixels[0] * 255u;
                sum[1] += pixels[1] * 255u;
                sum[2] += pixels[2] * 255u;
                sum[3] += 255u;
            }
        ++rowsIn_;
        if (y + 1 == source_.height() || rowOf(y + 1) != row)
            writeRow(row);
    }

    QImage take() { return std::move(image_); }

private:
    int rowOf(int y) const { return int(qint64(y) * image_.height() / source_.height()); }

    void writeRow(int row)
    {
        auto* out = reinterpret_cast<QRgb*>(image_.scanLine(row));
        for (int x = 0; x < image_.width(); ++x) {
            std::uint64_t* sum = &sums_[std::size_t(x) * 4];
            const std::uint64_t count = std::uint64_t(columnWidth_[std::size_t(x)]) * rowsIn_;
            const auto colour = [&](int channel) { return int((sum[channel] + count * 255 / 2) / (count * 255)); };
            out[x] = qRgba(colour(0), colour(1), colour(2), int((sum[3] + count / 2) / count));
            sum[0] = sum[1] = sum[2] = sum[3] = 0;
        }
        rowsIn_ = 0;
    }

    QSize source_;
    int channels_;
    QImage image_;
    std::vector<int> columnOf_;     // the shown column of each source column
    std::vector<int> columnWidth_;  // how many source columns each shown one covers
    std::vector<std::uint64_t> sums_;
    int rowsIn_ = 0;
};

// Reads the rows straight into the reducer, one buffer of a row long.
bool readRows(png_structp png, Reducer* reducer, png_bytep row, png_uint_32 height)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, row, nullptr);
        reducer->addRow(int(y), row);
    }
    png_read_end(png, nullptr);
    return true;
}

// Reads every pass of an interlaced picture into `rows`, one pointer a row of the whole.
bool readInterlaced(png_structp png, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

// The common kind of a photograph's PNG (RGB or RGBA of 8 or 16 bits a channel, not interlaced,
// with no colour made transparent) is read here through zlib directly, on two threads: one reads
// the chunks and inflates the rows, the other undoes the rows' filters and reduces them. With
// libpng, which does both on one thread, these two halves of the work came one after the other.
// Every other kind is left to libpng.

// What the rows that filters are undone in hold after their end.
constexpr std::size_t rowPadding = 8;

#ifdef __SSE2__
// The Paeth filter undone a pixel at a time, its bytes side by side in 16-bit lanes: each pixel
// needs the one to its left undone first, so the bytes of one pixel are all that can go together.
// Eight bytes are read at a time, so both rows must have `rowPadding` bytes after their end.
template <int pixelBytes>
void undoPaeth(png_bytep row, png_const_bytep above, std::size_t length)
{
    const auto load = [](png_const_bytep bytes) {
        std::uint64_t value;
        std::memcpy(&value, bytes, sizeof value);
        return _mm_unpacklo_epi8(_mm_cvtsi64_si128(qint64(value)), _mm_setzero_si128());
    };
    const __m128i zero = _mm_setzero_si128();
    const auto magnitude = [&](__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(zero, value)); };
    __m128i left = load(row);
    __m128i corner = load(above);
    for (std::size_t i = pixelBytes; i + pixelBytes <= length; i += pixelBytes) {
        const __m128i up = load(above + i);
        const __m128i toLeft = magnitude(_mm_sub_epi16(up, corner));   // |p - left|
        const __m128i toUp = magnitude(_mm_sub_epi16(left, corner));   // |p - up|
        const __m128i toCorner = magnitude(_mm_sub_epi16(_mm_add_epi16(left, up), _mm_add_epi16(corner, corner)));
        const __m128i notLeft = _mm_or_si128(_mm_cmpgt_epi16(toLeft, toUp), _mm_cmpgt_epi16(toLeft, toCorner));
        const __m128i cornerNotUp = _mm_cmpgt_epi16(toUp, toCorner);
        const __m128i upOrCorner = _mm_or_si128(_mm_and_si128(cornerNotUp, corner), _mm_andnot_si128(cornerNotUp, up));
        const __m128i nearest = _mm_or_si128(_mm_and_si128(notLeft, upOrCorner), _mm_andnot_si128(notLeft, left));
        const __m128i undone = _mm_and_si128(_mm_add_epi16(load(row + i), nearest), _mm_set1_epi16(0xFF));
        const std::uint64_t value = std::uint64_t(_mm_cvtsi128_si64(_mm_packus_epi16(undone, zero)));
        std::memcpy(row + i, &value, pixelBytes);
        left = undone;
        corner = up;
    }
}
#endif

template <int pixelBytes>
void undoFilter(int filter, png_bytep row, png_const_bytep above, std::size_t length)
{
    switch (filter) {
    case 1:
        for (std::size_t i = pixelBytes; i < length; ++i)
            row[i] = png_byte(row[i] + row[i - pixelBytes]);
        break;
    case 2:
        for (std::size_t i = 0; i < length; ++i)
            row[i] = png_byte(row[i] + above[i]);
        break;
    case 3:
        for (std::size_t i = 0; i < pixelBytes; ++i)
            row[i] = png_byte(row[i] + (above[i] >> 1));
        for (std::size_t i = pixelBytes; i < length; ++i)
            row[i] = png_byte(row[i] + ((row[i - pixelBytes] + above[i]) >> 1));
        break;
    case 4:
        for (std::size_t i = 0; i < pixelBytes; ++i)
            row[i] = png_byte(row[i] + above[i]);
#ifdef __SSE2__
        undoPaeth<pixelBytes>(row, above, length);
#else
        for (std::size_t i = pixelBytes; i < length; ++i) {
            const int left = row[i - pixelBytes], up = above[i], corner = above[i - pixelBytes];
            const int toLeft = std::abs(up - corner), toUp = std::abs(left - corner);
            const int toCorner = std::abs(left + up - 2 * corner);
            const int nearest = toLeft <= toUp && toLeft <= toCorner ? left : toUp <= toCorner ? up : corner;
            row[i] = png_byte(row[i] + nearest);
        }
#endif
        break;
    default: break;
    }
}

void undoFilter(int filter, png_bytep row, png_const_bytep above, std::size_t length, int pixelBytes)
{
    switch (pixelBytes) {
    case 3: undoFilter<3>(filter, row, above, length); break;
    case 4: undoFilter<4>(filter, row, above, length); break;
    case 6: undoFilter<6>(filter, row, above, length); break;
    default: undoFilter<8>(filter, row, above, length); break;
    }
}

// Rows handed from the thread that inflates them to the thread that undoes their filters, a few
// dozen at a time.
class RowPipe {
public:
    // Each row is `rowBytes` long, and followed by rowPadding bytes of its own.
    RowPipe(std::size_t rowBytes, std::size_t rows)
        : rowBytes_(rowBytes + rowPadding), slots_(rows), buffer_(rowBytes_ * rows)
    {
    }

    // The inflating side: a free row to fill (null once the other side has stopped), then its word
    // that it is filled; at the end, whether all went well.
    png_bytep freeRow()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopped_ || produced_ - consumed_ < slots_; });
        return stopped_ ? nullptr : &buffer_[(produced_ % slots_) * rowBytes_];
    }
    void rowFilled()
    {
        const std::lock_guard lock(mutex_);
        ++produced_;
        changed_.notify_all();
    }
    void finish(bool good)
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        good_ = good;
        changed_.notify_all();
    }

    // The undoing side: the next row, null when there is none; then its word that it is done with it.
    png_bytep nextRow()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return finished_ || consumed_ < produced_; });
        return consumed_ < produced_ ? &buffer_[(consumed_ % slots_) * rowBytes_] : nullptr;
    }
    void rowDone()
    {
        const std::lock_guard lock(mutex_);
        ++consumed_;
        changed_.notify_all();
    }
    // Waits until the inflating side has ended, and says whether all went well there.
    bool finishedWell()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return finished_; });
        return good_;
    }
    void stop()
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    const std::size_t rowBytes_;
    const std::size_t slots_;
    std::vector<png_byte> buffer_;
    std::size_t produced_ = 0;
    std::size_t consumed_ = 0;
    bool finished_ = false;
    bool good_ = false;
    bool stopped_ = false;
};

// Reads the chunks that follow the header chunk and inflates the image data into `rows` rows of
// the pipe, each with its filter byte first, checking every image data chunk's checksum; ends as
// soon as the last row and the checksum of the chunk it came in are read.
bool inflateRows(QIODevice& device, RowPipe& pipe, std::size_t rowBytes, quint32 rows)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, inflateEnd);
    std::vector<char> input(64 * 1024);
    quint32 rowsDone = 0;
    png_bytep row = nullptr;
    std::size_t filled = 0;
    bool streamEnded = false;
    for (;;) {
        char chunk[8];
        if (device.read(chunk, 8) != 8)
            return false;
        const quint32 length = qFromBigEndian<quint32>(chunk);
        const QByteArrayView type(chunk + 4, 4);
        if (type != "IDAT") {
            // Before the last row: a critical chunk of no picture of this kind, or the end.
            if (!(chunk[4] & 0x20) && type != "PLTE")
                return false;
            if (!device.seek(device.pos() + qint64(length) + 4))
                return false;
            continue;
        }
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk + 4), 4);
        for (quint32 left = length; left > 0;) {
            const qint64 piece = device.read(input.data(), qMin<qint64>(left, qint64(input.size())));
            if (piece <= 0)
                return false;
            left -= quint32(piece);
            crc = crc32(crc, reinterpret_cast<const Bytef*>(input.data()), uInt(piece));
            stream.next_in = reinterpret_cast<Bytef*>(input.data());
            stream.avail_in = uInt(piece);
            while (stream.avail_in > 0 && rowsDone < rows && !streamEnded) {
                if (!row && !(row = pipe.freeRow()))
                    return false;
                stream.next_out = row + filled;
                stream.avail_out = uInt(rowBytes + 1 - filled);
                const int status = inflate(&stream, Z_NO_FLUSH);
                if (status == Z_STREAM_END)
                    streamEnded = true;
                else if (status != Z_OK && status != Z_BUF_ERROR)
                    return false;
                filled = rowBytes + 1 - stream.avail_out;
                if (filled == rowBytes + 1) {
                    pipe.rowFilled();
                    ++rowsDone;
                    row = nullptr;
                    filled = 0;
                }
            }
        }
        char stored[4];
        if (device.read(stored, 4) != 4 || crc != qFromBigEndian<quint32>(stored))
            return false;
        if (rowsDone == rows)
            return true;
        if (streamEnded)
            return false;  // the data ends before the last row
    }
}

// The picture, reduced; null when broken; nothing when it is not of the common kind, the device
// then back where it was.
std::optional<QImage> readCommonPng(QIODevice& device, QSize shown, int maxSide)
{
    const qint64 start = device.pos();
    char head[33];  // the signature, then the header chunk: length, type, 13 bytes, checksum
    const bool read = device.read(head, sizeof head) == qint64(sizeof head);
    device.seek(start);
    if (!read || std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0 || qFromBigEndian<quint32>(head + 8) != 13 ||
        std::memcmp(head + 12, "IHDR", 4) != 0 ||
        crc32(0, reinterpret_cast<const Bytef*>(head + 12), 17) != qFromBigEndian<quint32>(head + 29))
        return std::nullopt;
    const quint32 width = qFromBigEndian<quint32>(head + 16), height = qFromBigEndian<quint32>(head + 20);
    const int depth = head[24], colours = head[25];
    if ((depth != 8 && depth != 16) || (colours != 2 && colours != 6) || head[26] || head[27] || head[28])
        return std::nullopt;
    if (width == 0 || height == 0 || width > quint32(maxSide) || height > quint32(maxSide))
        return QImage();
    const QSize source{int(width), int(height)};
    if (shown.isEmpty() || shown.width() > source.width() || shown.height() > source.height())
        return QImage();
    // The chunks before the image data: a colour made transparent is left to libpng.
    if (!device.seek(start + 33))
        return QImage();
    for (;;) {
        const QByteArray chunk = device.peek(8);
        if (chunk.size() < 8)
            return QImage();
        const QByteArray type = chunk.mid(4);
        if (type == "tRNS") {
            device.seek(start);
            return std::nullopt;
        }
        if (type == "IDAT")
            break;
        if (!(type[0] & 0x20) && type != "PLTE")
            return QImage();  // a critical chunk of no picture of this kind
        if (!device.seek(device.pos() + 12 + qFromBigEndian<quint32>(chunk.constData())))
            return QImage();
    }
    const int channels = colours == 2 ? 3 : 4;
    const int pixelBytes = channels * depth / 8;
    const std::size_t rowBytes = std::size_t(width) * std::size_t(pixelBytes);
    Reducer reducer(source, shown, channels);
    if (!reducer.valid())
        return QImage();
    RowPipe pipe(rowBytes + 1, 32);
    std::thread inflating([&] { pipe.finish(inflateRows(device, pipe, rowBytes, height)); });
    std::vector<png_byte> above(rowBytes + rowPadding);  // the row above, undone; zeros above the first
    std::vector<png_byte> narrowed(depth == 16 ? std::size_t(width) * std::size_t(channels) : 0);
    bool good = true;
    for (quint32 y = 0; y < height && good; ++y) {
        png_bytep row = pipe.nextRow();
        if (!row || row[0] > 4) {
            good = false;
            break;
        }
        undoFilter(row[0], row + 1, above.data(), rowBytes, pixelBytes);
        std::memcpy(above.data(), row + 1, rowBytes);
        pipe.rowDone();
        const png_byte* pixels = above.data();
        if (depth == 16) {
            for (std::size_t i = 0; i < narrowed.size(); ++i)
                narrowed[i] = png_byte((qFromBigEndian<quint16>(above.data() + 2 * i) * 255u + 32895u) >> 16);
            pixels = narrowed.data();
        }
        reducer.addRow(int(y), pixels);
    }
    if (!good)
        pipe.stop();
    good = pipe.finishedWell() && good;
    inflating.join();
    return good ? reducer.take() : QImage();
}

class PngRead {
public:
    explicit PngRead(QIODevice& device)
    {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, endRead, ignoreWarning);
        if (png_)
            info_ = png_create_info_struct(png_);
        if (info_)
            png_set_read_fn(png_, &device, readFromDevice);
    }
    ~PngRead() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

QImage readReducedPng(QIODevice& device, QSize shown, int maxSide)
{
    if (std::optional<QImage> common = readCommonPng(device, shown, maxSide))
        return *common;
    PngRead read(device);
    if (!read.info())
        return {};
    png_set_user_limits(read.png(), png_uint_32(maxSide), png_uint_32(maxSide));
    // No ancillary chunk of a picture we take needs more; libpng allocates each one whole.
    png_set_chunk_malloc_max(read.png(), 8 * 1024 * 1024);
    // Each chunk's checksum already guards the compressed data; zlib's own sum of it costs time.
    png_set_option(read.png(), PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    Header header;
    if (!readHeader(read.png(), read.info(), &header))
        return {};
    const QSize source(int(header.width), int(header.height));
    if (shown.isEmpty() || shown.width() > source.width() || shown.height() > source.height())
        return {};
    Reducer reducer(source, shown, header.channels);
    if (!reducer.valid())
        return {};
    const std::size_t rowBytes = std::size_t(header.width) * std::size_t(header.channels);
    if (header.passes == 1) {
        std::vector<png_byte> row(rowBytes);
        if (!readRows(read.png(), &reducer, row.data(), header.height))
            return {};
    } else {
        std::vector<png_byte> whole(rowBytes * header.height);
        std::vector<png_bytep> rows(header.height);
        for (std::size_t y = 0; y < rows.size(); ++y)
            rows[y] = whole.data() + y * rowBytes;
        if (!readInterlaced(read.png(), rows.data()))
            return {};
        for (std::size_t y = 0; y < rows.size(); ++y)
            reducer.addRow(int(y), rows[y]);
    }
    return reducer.take();
}

}  // namespace vz
