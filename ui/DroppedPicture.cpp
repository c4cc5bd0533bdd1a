#include "ui/DroppedPicture.h"

#include "util/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>
#include <QtEndian>

#include <memory>
#include <utility>

namespace vz {
namespace {

// The raw image types taken from a drop, in order of preference, each decoded only as its type.
constexpr std::pair<const char*, const char*> offeredImageTypes[] = {
    {"image/png", "png"}, {"image/jpeg", "jpeg"}, {"image/bmp", "bmp"}, {"image/gif", "gif"}};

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

enum class Reading { Header, Whole };

// libpng allocates each chunk whole before it reads it, trusting its length: forty bytes that
// claim a 2 GiB text chunk cost 2 GiB and seconds. So every chunk that libpng will read must fit
// in the bytes that are there: those before the image data for the header, all for a decode.
bool pngChunksFit(QIODevice& device, Reading reading)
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
        if (type == "IEND" || (type == "IDAT" && reading == Reading::Header)) {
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

// Our own checks, before Qt's reader sees the bytes.
bool bytesFit(QIODevice& device, const QByteArray& format, Reading reading)
{
    if (device.size() > maxDroppedBytes)
        return false;
    if (format == "png")
        return pngChunksFit(device, reading);
    if (format == "gif")
        return gifScreenFits(device);
    return true;
}

bool headerFits(QIODevice& device, const QByteArray& format)
{
    if (!bytesFit(device, format, Reading::Header))
        return false;
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    return withinCap(reader.size());
}

QImage decodeBounded(QIODevice& device, const QByteArray& format)
{
    if (!bytesFit(device, format, Reading::Whole))
        return {};
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    if (!withinCap(reader.size()))
        return {};
    // The limit is Qt's, for the whole program; the catalogue's own pictures are far smaller.
    QImageReader::setAllocationLimit(allocationLimitMiB);
    const QImage image = reader.read();
    return withinCap(image.size()) ? image : QImage();
}

// A local file named by a URL; see openRegularFile.
std::unique_ptr<QFile> openLocalFile(const QUrl& url)
{
    // A file URL that names another host names a file on another machine.
    if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == QLatin1String("localhost")))
        return {};
    return openRegularFile(url.path());
}

// Hands each image the data offers, as a device and the one format to read it as, to `take`, in
// order of preference, until `take` returns true; returns whether it did.
template <typename Take>
bool forEachOfferedImage(const QMimeData& data, Take take)
{
    for (const auto& [type, format] : offeredImageTypes) {
        if (!data.hasFormat(QLatin1String(type)))
            continue;
        QByteArray bytes = data.data(QLatin1String(type));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        if (take(buffer, QByteArray(format)))
            return true;
    }
    if (!data.hasUrls())
        return false;
    for (const QUrl& url : data.urls()) {
        const std::unique_ptr<QFile> file = openLocalFile(url);
        if (!file)
            continue;
        const QByteArray format = QImageReader::imageFormat(file.get());
        if (fileFormats.contains(format) && take(*file, format))
            return true;
    }
    return false;
}

// A picture object put in the data by this program itself, already decoded. Data that Qt made
// from another program's offer is a subclass of QMimeData whose imageData() decodes offered bytes
// in full, so it is never asked.
QImage imageObject(const QMimeData& data)
{
    if (data.metaObject() != &QMimeData::staticMetaObject || !data.hasImage())
        return {};
    const QVariant image = data.imageData();
    return image.metaType() == QMetaType::fromType<QImage>() ? image.value<QImage>() : QImage();
}

}  // namespace

bool canBecomePicture(const QMimeData& data)
{
    return forEachOfferedImage(data, headerFits) || withinCap(imageObject(data).size());
}

Picture pictureFromDrop(const QMimeData& data)
{
    QImage image;
    forEachOfferedImage(data, [&image](QIODevice& device, const QByteArray& format) {
        image = decodeBounded(device, format);
        return !image.isNull();
    });
    if (image.isNull()) {
        image = imageObject(data);
        if (!withinCap(image.size()))
            return {};
    }
    // Handed over, the image converts in place where it can: a large picture is not held twice.
    return std::make_shared<const QPixmap>(QPixmap::fromImage(std::move(image)));
}

}  // namespace vz
