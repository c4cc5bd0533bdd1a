/*
 * Turns fuzz bytes into a drag-and-drop offer and checks that what the hover promises agrees with
 * what the drop takes. The first byte picks data types, the second picks URLs, the third picks a
 * file suffix and a display size, and the rest is the payload. checkDrop runs the offer through
 * OfferedPicture, then examines each offered place separately and compares the two. It returns an
 * empty string when all rules hold, otherwise a message naming the broken one. Inputs share one
 * scratch folder.
 */
#include "FuzzInputs.h"

#include "ui/DroppedPicture.h"
#include "ui/OfferedPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <sys/stat.h>

#include <functional>

namespace vz::fuzz {
namespace {

// Bit n of the first byte selects entry n, so the order matters: imageTypeBits covers the first
// four, and a seventh entry would collide with pictureObjectBit.
constexpr const char* rawTypes[] = {"image/png", "image/jpeg", "image/bmp", "image/gif", "application/x-qt-image",
                                    "text/plain"};
constexpr int imageTypeBits = 0x0F;  // the types whose bytes may become a picture
constexpr int pictureObjectBit = 0x40;

// Picture objects are already decoded: only their size matters, so a few sizes at the edges do.
const QSize objectSizes[] = {{}, {0, 3}, {1, 1}, {4096, 1}, {1, 4096}, {4097, 1}, {1, 4097}};

// What a picture is shown within: none, a symbol's size, a sliver each way.
const QSize fits[] = {{}, {68, 73}, {1, 1}, {4096, 1}, {1, 4096}, {3, 300}};

// Bits of the second byte, which may be combined. vanishBit shares that byte but adds no URL; it
// removes the scratch file once the answer is in.
enum UrlBit { pipeUrl = 1, folderUrl = 2, missingUrl = 4, remoteUrl = 8, otherHostUrl = 16, scratchUrl = 32 };
constexpr int vanishBit = 64;

// Eight entries, so the low three bits of the third byte index them exactly. The suffix is chosen
// apart from the payload, so name and content may disagree.
constexpr const char* suffixes[] = {".png", ".jpg", ".bmp", ".gif", ".ico", ".txt", ".wav", ""};

// The pipe and the folder stay from one input to the next; nobody ever writes to the pipe.
void prepareFixtures(const QDir& scratch)
{
    // Opening a pipe for reading blocks until a writer opens it, so code that tried to read this
    // one as a picture would hang.
    const QString pipe = scratch.filePath("pipe.png");
    if (!QFileInfo::exists(pipe))
        ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
    scratch.mkpath("folder.png");
}

}  // namespace

QString checkDrop(const QByteArray& input, const QString& scratchPath)
{
    // Three selector bytes are needed; a shorter input counts as passed. With exactly three the
    // payload is empty.
    if (input.size() < 3)
        return {};
    const QDir scratch(scratchPath);
    prepareFixtures(scratch);
    const int types = static_cast<quint8>(input[0]);
    const int urls = static_cast<quint8>(input[1]);
    const QString file = scratch.filePath(QStringLiteral("drop") + QLatin1String(suffixes[input[2] & 7]));
    const QByteArray payload = input.mid(3);

    QMimeData data;
    // Every chosen type gets the same payload, so PNG bytes may well be offered as image/jpeg.
    for (int bit = 0; bit < int(std::size(rawTypes)); ++bit)
        if (types & (1 << bit))
            data.setData(QLatin1String(rawTypes[bit]), payload);
    QSize objectSize;
    if (types & pictureObjectBit) {
        // A first payload byte of 10 gives 10 % 7 = 3, the 4096 x 1 object. The default size is
        // invalid and yields a null image, as does 0 x 3.
        objectSize = objectSizes[(payload.isEmpty() ? 0 : quint8(payload[0])) % std::size(objectSizes)];
        data.setImageData(objectSize.isValid() ? QImage(objectSize, QImage::Format_Mono) : QImage());
    }
    QList<QUrl> list;
    if (urls & pipeUrl)
        list << QUrl::fromLocalFile(scratch.filePath("pipe.png"));
    if (urls & folderUrl)
        list << QUrl::fromLocalFile(scratch.filePath("folder.png"));
    if (urls & missingUrl)
        list << QUrl::fromLocalFile(scratch.filePath("missing.png"));
    if (urls & remoteUrl)
        list << QUrl(QStringLiteral("http://example.com/drop.png"));
    // The same path under another host. The file is really written below, so a reader that ignored
    // the host would find a picture there.
    if (urls & otherHostUrl) {
        QUrl elsewhere = QUrl::fromLocalFile(file);
        elsewhere.setHost(QStringLiteral("elsewhere.example.com"));
        list << elsewhere;
    }
    QFile::remove(file);
    if (urls & (scratchUrl | otherHostUrl)) {
        // The file is closed at the end of this block, so the payload is written out before
        // anything reads it.
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(payload) != payload.size())
            return QStringLiteral("could not write the scratch file");
    }
    if (urls & scratchUrl)
        list << QUrl::fromLocalFile(file);
    if (!list.isEmpty())
        data.setUrls(list);

    // Read as a box reads it while the drag hovers; the drop takes what was read. The file may go
    // once the answer is in, which then changes nothing.
    const QSize fit = fits[(quint8(input[2]) >> 3) % std::size(fits)];
    // The third byte's upper five bits choose the fit: 10 gives suffix 10 & 7 = 2, .bmp, and fit
    // 10 >> 3 = 1, 68 x 73. The promise is noted before waiting, the answer before the file may
    // vanish.
    OfferedPicture offer(data, fit);
    const bool promised = offer.promisesCopy();
    offer.waitForAnswer();
    const bool hoverTakes = offer.answer() == OfferedPicture::Answer::Good;

    // Each place the offer names, looked at on its own: whether its header promises a picture, and
    // whether it then reads as one.
    bool headerPromises = false;
    bool promisedPlaceReads = false;
    // A place is read only if its header promises a picture. These looks must come before the file
    // is removed below.
    const auto place = [&](bool promises, const std::function<QImage()>& read) {
        headerPromises = headerPromises || promises;
        promisedPlaceReads = promisedPlaceReads || (promises && !read().isNull());
    };
    for (const QString& path : offeredLocalFiles(data))
        place(fileHeaderPromisesPicture(path), [&] { return pictureFromFiles({path}, fit); });
    for (const auto& [type, format] : offeredImageTypes)
        if (data.hasFormat(QLatin1String(type)))
            place(bytesHeaderPromisesPicture(payload, format), [&, format = format] {
                return pictureFromBytes(payload, format, fit);
            });
    const QImage object = offeredPictureObject(data);
    if (!object.isNull())
        place(objectPromisesPicture(object), [&] { return pictureFromObject(object, fit); });

    if (urls & vanishBit)
        QFile::remove(file);
    const Picture picture = offer.picture();

    if (promised && !headerPromises)
        return QStringLiteral("a copy was promised for an offer whose header promises no picture");
    if (picture && !headerPromises)
        return QStringLiteral("the drop took a picture from an offer whose header promises none");
    // A good header may precede a damaged body, so refusing a promised picture is an error only if
    // some promising place does read.
    if (promised && !picture && promisedPlaceReads)
        return QStringLiteral("a promised picture was refused, but a place that promised it reads");
    if (!promised && offer.answer() != OfferedPicture::Answer::Bad)
        return QStringLiteral("an offer that promised nothing was read");
    if (offer.answer() == OfferedPicture::Answer::Reading)
        return QStringLiteral("no answer after waiting for it");
    if (bool(picture) != hoverTakes)
        return QStringLiteral("the hover promised what the drop did not do");
    if (picture && (picture->isNull() || picture->width() > maxDroppedSide || picture->height() > maxDroppedSide))
        return QStringLiteral("the drop took a picture of %1 x %2").arg(picture->width()).arg(picture->height());
    // An empty fit sets no limit. Within 68 x 73, a picture 69 wide is reported.
    if (picture && !fit.isEmpty() && (picture->width() > fit.width() || picture->height() > fit.height()))
        return QStringLiteral("a picture of %1 x %2 shown within %3 x %4")
            .arg(picture->width())
            .arg(picture->height())
            .arg(fit.width())
            .arg(fit.height());
    // objectSize stays invalid, and so empty, when no picture object was offered; this is then
    // false.
    const bool objectServes = !objectSize.isEmpty() && objectSize.width() <= maxDroppedSide &&
                              objectSize.height() <= maxDroppedSide;
    if (objectServes && !picture)
        return QStringLiteral("the drop refused a picture object of %1 x %2")
            .arg(objectSize.width())
            .arg(objectSize.height());
    // Text, the pipe, the folder and the remote URLs never count as sources. With only text/plain
    // and the other host's URL, even a valid PNG payload must yield no picture.
    const bool besidesTheFileMayServe = (types & imageTypeBits) != 0 || objectServes;
    if (!besidesTheFileMayServe && (urls & scratchUrl) == 0 && picture)
        return QStringLiteral("the drop took a picture from data that holds none");
    return {};
}

}  // namespace vz::fuzz
