#include "ui/ReducedPng.h"

#include <QIODevice>

#include <png.h>

#include <cstdint>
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
