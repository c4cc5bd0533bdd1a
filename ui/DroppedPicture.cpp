#include "ui/DroppedPicture.h"

#include "ui/ReducedPng.h"
#include "util/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>
#include <QtEndian>

#include <memory>
#include <mutex>

namespace vz {
namespace {

// The formats taken from files, told by their content: each starts with a magic number, and its
// reader is fuzzed by the people who make it. The rest of what Qt's plug-ins read (TGA, MNG, PPM,
// XPM and others) is refused.
const QByteArrayList fileFormats{"png", "jpeg", "gif", "bmp", "ico", "webp", "tiff"};

// Room for the largest picture taken in the deepest format Qt's readers decode to (64 bits a
// pixel), so that a header that lies about the size cannot make a reader allocate more.
constexpr int allocationLimitMiB = maxDroppedSide * maxDroppedSide * 8 / (1024 * 1024);

// Twice what the largest picture taken needs uncompressed: more is no picture we want.
constexpr qint64 maxDroppedBytes = qint64(allocationLimitMiB) * 2 * 1024 * 1024;

bool withinCap(QSize size)
{
    return !size.isEmpty() && size.width() <= maxDroppedSide && size.height() <= maxDroppedSide;
}

// libpng allocates each chunk whole before it reads it, trusting its length: forty bytes that
// claim a 2 GiB text chunk cost 2 GiB and seconds. So every chunk that libpng will read must fit
// in the bytes that are there, up to the end chunk.
bool pngChunksFit(QIODevice& device)
{
    const qint64 start = device.pos();
    const qint64 end = device.size();
    qint64 at = start + 8;  // past the signature
    bool fits = false;
    while (at + 8 <= end) {
        char header[8];
        if (!device.seek(at) || device.read(header, 8) != 8)
            break;
        const quint32 length = qFromBigEndian<quint32>(header);
        const QByteArrayView type(header + 4, 4);
        at += 8;
        if (length > end - at)
            break;
        if (type == "IEND") {
            fits = true;
            break;
        }
        at += length + 4;  // the data and its checksum
    }
    device.seek(start);
    return fits;
}

// Qt's GIF reader gives the size of the first frame as the picture's, but decodes onto the logical
// screen: thirty bytes that claim a screen 30000 pixels high passed the size check and then cost
// 100 MB and most of a second, only to be refused. The screen must be within the limit too.
bool gifScreenFits(QIODevice& device)
{
    const QByteArray header = device.peek(10);  // signature, then width and height
    return header.size() == 10 && qFromLittleEndian<quint16>(header.constData() + 6) <= maxDroppedSide &&
           qFromLittleEndian<quint16>(header.constData() + 8) <= maxDroppedSide;
}

// The size that a PNG's header chunk gives, which comes first by the format's rule; empty when the
// bytes do not begin so. Read here because libpng, asked for the size, reads every chunk before the
// image data first.
QSize pngHeaderSize(QIODevice& device)
{
    const QByteArray head = device.peek(24);  // signature, the chunk's length and type, width, height
    if (head.size() < 24 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return {};
    const quint32 width = qFromBigEndian<quint32>(head.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(head.constData() + 20);
    if (width > quint32(maxDroppedSide) || height > quint32(maxDroppedSide))
        return {};
    return QSize(int(width), int(height));
}

// What the header says, without decoding: a picture of a size we take, in bytes no more than such
// a picture needs. The decode checks all of this again and more.
bool headerPromises(QIODevice& device, const QByteArray& format)
{
    if (device.size() > maxDroppedBytes)
        return false;
    if (format == "png")
        return withinCap(pngHeaderSize(device));
    if (format == "gif" && !gifScreenFits(device))
        return false;
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    return withinCap(reader.size());
}

// Our own checks, before Qt's reader sees the bytes.
bool bytesFit(QIODevice& device, const QByteArray& format)
{
    if (device.size() > maxDroppedBytes)
        return false;
    if (format == "png")
        return withinCap(pngHeaderSize(device)) && pngChunksFit(device);
    if (format == "gif")
        return gifScreenFits(device);
    return true;
}

QImage decodeBounded(QIODevice& device, const QByteArray& format, QSize fit)
{
    if (!bytesFit(device, format))
        return {};
    if (format == "png") {
        // Ours, row by row at 8 bits: Qt's holds a 16-bit picture whole at 8 bytes a pixel.
        const QSize shown = fittedSize(pngHeaderSize(device), fit);
        QImage image = readReducedPng(device, shown, maxDroppedSide);
        return image.size() == shown ? image : QImage();
    }
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!withinCap(size))
        return {};
    // A reader that can (JPEG, through libjpeg's own scaling) decodes straight at the smaller size;
    // the others scale after.
    const QSize shown = fittedSize(size, fit);
    if (shown != size)
        reader.setScaledSize(shown);
    static std::once_flag limited;
    // The limit is Qt's, for the whole program; the catalogue's own pictures are far smaller.
    std::call_once(limited, [] { QImageReader::setAllocationLimit(allocationLimitMiB); });
    const QImage image = reader.read();
    return image.size() == shown ? image : QImage();
}

}  // namespace

QSize fittedSize(QSize size, QSize fit)
{
    if (fit.isEmpty() || (size.width() <= fit.width() && size.height() <= fit.height()))
        return size;
    return size.scaled(fit, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QStringList offeredLocalFiles(const QMimeData& data)
{
    QStringList paths;
    if (!data.hasUrls())
        return paths;
    for (const QUrl& url : data.urls())
        // A file URL that names another host names a file on another machine.
        if (url.isLocalFile() && (url.host().isEmpty() || url.host() == QLatin1String("localhost")))
            paths << url.path();
    return paths;
}

// Data that Qt made from another program's offer is a subclass of QMimeData whose imageData()
// decodes offered bytes in full, so it is never asked.
QImage offeredPictureObject(const QMimeData& data)
{
    if (data.metaObject() != &QMimeData::staticMetaObject || !data.hasImage())
        return {};
    const QVariant image = data.imageData();
    return image.metaType() == QMetaType::fromType<QImage>() ? image.value<QImage>() : QImage();
}

bool fileHeaderPromisesPicture(const QString& path)
{
    const std::unique_ptr<QFile> file = openRegularFile(path);
    if (!file)
        return false;
    const QByteArray format = QImageReader::imageFormat(file.get());
    return fileFormats.contains(format) && headerPromises(*file, format);
}

bool bytesHeaderPromisesPicture(const QByteArray& bytes, const QByteArray& format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return headerPromises(buffer, format);
}

bool objectPromisesPicture(const QImage& image) { return withinCap(image.size()); }

QImage pictureFromFiles(const QStringList& paths, QSize fit)
{
    for (const QString& path : paths) {
        const std::unique_ptr<QFile> file = openRegularFile(path);
        if (!file)
            continue;
        const QByteArray format = QImageReader::imageFormat(file.get());
        if (!fileFormats.contains(format))
            continue;
        QImage image = decodeBounded(*file, format, fit);
        if (!image.isNull())
            return image;
    }
    return {};
}

QImage pictureFromBytes(const QByteArray& bytes, const QByteArray& format, QSize fit)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decodeBounded(buffer, format, fit);
}

QImage pictureFromObject(const QImage& image, QSize fit)
{
    if (!withinCap(image.size()))
        return {};
    const QSize shown = fittedSize(image.size(), fit);
    return shown == image.size() ? image : image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace vz
