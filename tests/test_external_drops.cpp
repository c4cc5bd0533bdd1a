// Pictures dragged onto the boxes from other programs: what the drag is told while it hovers, and
// what the drop does.

#include "support/ProgramFixture.h"
#include "ui/DroppedPicture.h"
#include "ui/OfferedPicture.h"
#include "ui/PictureBoxControl.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <QtEndian>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vz::test {
namespace {

// Gives a one-colour picture of the wanted size in any format Qt can write, held in memory only.
// The tests tell pictures apart by their size, so the content does not matter.
QByteArray encoded(QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray pngBytes(QSize size) { return encoded(size, "PNG"); }

QByteArray randomBytes(int count)
{
    // The seed is fixed, so every run gets the same bytes and a failure can be repeated.
    // bounded(256) yields 0 to 255, the full range of a byte.
    QRandomGenerator generator(20240607);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// A 1 x 1 PNG whose second chunk claims 2 GiB of text that is not there: a reader that believes
// it allocates the 2 GiB before it finds out.
QByteArray pngClaimingHugeText()
{
    // The 33 bytes are 8 of signature and 25 of header chunk: 4 for its length, 4 for its type, 13
    // of data and 4 of checksum.
    QByteArray bytes = pngBytes({1, 1}).left(33);  // the signature and the header chunk
    QByteArray length(4, '\0');
    // PNG stores lengths with the high byte first. The value stays just below the format's own
    // limit of 2^31 - 1, so the length is legal in itself and only the missing data gives it away.
    qToBigEndian<quint32>(0x7FFFFFF0, length.data());
    return bytes + length + "tEXtkey";
}

// The checksum PNG uses, worked out bit by bit without a table. When the lowest bit is set, 0 - 1
// wraps round to all ones and lets the polynomial through; otherwise the mask is zero and only the
// shift remains. Both the doctored header and the hand-written PNG chunks depend on it.
quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// The PNG with its header's height changed, the header's checksum made right again.
QByteArray pngClaimingRows(QByteArray png, quint32 rows)
{
    // The signature takes bytes 0 to 7, the chunk's length 8 to 11, its type 12 to 15, the width
    // 16 to 19 and the height 20 to 23. The checksum at 29 covers the 17 bytes of type and data
    // from 12 on, so it has to be worked out after the height is written.
    qToBigEndian(rows, png.data() + 20);
    qToBigEndian(crc32(QByteArrayView(png).sliced(12, 17)), png.data() + 29);
    return png;
}

// The PNG with its first image data chunk's checksum wrong.
QByteArray withBadDataChecksum(QByteArray png)
{
    // The four bytes before the type hold the chunk's length, and its checksum begins right after
    // the data, at data + 4 + length. The bytes passed in must contain an IDAT chunk.
    const qsizetype data = png.indexOf("IDAT");
    const quint32 length = qFromBigEndian<quint32>(png.constData() + data - 4);
    // XOR with a value other than zero changes the byte whatever it was, so the checksum is sure
    // to be wrong.
    png[data + 4 + length] = static_cast<char>(png[data + 4 + length] ^ 0x55);
    return png;
}

// An uncompressed 2 x 2 TGA whose colour map fields make its first six bytes an icon folder's:
// reserved 0, type 2 (cursor), one entry.
QByteArray tgaLikeAnIcon()
{
    // The length is passed along because the text is full of zero bytes, and the first of them
    // would otherwise end it.
    QByteArray tga("\x00\x00\x02\x00\x01\x00\x00\x00\x00\x00\x00\x00\x02\x00\x02\x00\x18\x00", 18);
    return tga + QByteArray(2 * 2 * 3, '\x7f');
}

// A GIF of one 2 x 2 frame on a logical screen of `width` x `height`.
QByteArray gifOnScreen(quint16 width, quint16 height)
{
    QByteArray bytes = "GIF89a";
    // Room for the two screen sizes, filled in below with the low byte first: a screen of 3 x 4
    // becomes 03 00 04 00.
    bytes += QByteArray(4, '\0');
    qToLittleEndian(width, bytes.data() + 6);
    qToLittleEndian(height, bytes.data() + 8);
    bytes += QByteArray("\x80\x00\x00" "\x00\x00\x00" "\xff\xff\xff", 9);  // two colours: black, white
    bytes += QByteArray("\x2c\x00\x00\x00\x00\x02\x00\x02\x00\x00", 10);     // a 2 x 2 frame at 0, 0
    bytes += QByteArray("\x02\x02\x44\x01\x00\x3b", 6);                        // its pixels, the end
    return bytes;
}

using MakeData = std::function<std::unique_ptr<QMimeData>(const QTemporaryDir& files)>;

// What the offer's kind and header say before it is read: a picture promised (and kept, or found
// broken), or none.
enum class Header { Promises, Lies, Refuses };

// The header and the full read are judged apart, because a drag entering a box is answered from
// the header alone. Three pairings occur in the table: Promises with a size, and Lies or Refuses
// without one.
struct DataCase {
    const char* what;
    MakeData make;
    std::optional<QSize> picture;  // what the read finds and the drop makes; none: refused
    Header header = Header::Promises;
    // Run after the hover has had its answer and before the button is let go. Only the test that
    // drags onto a box calls it; reading the offer directly ignores it.
    std::function<void(const QTemporaryDir& files)> betweenHoverAndDrop = {};
};

// The bytes are not checked against the format's name, which lets a row offer one kind of data
// under the name of another.
std::unique_ptr<QMimeData> withFormat(const QString& format, const QByteArray& bytes)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(format, bytes);
    return data;
}

QUrl writeFile(const QTemporaryDir& files, const QString& name, const QByteArray& bytes)
{
    // Opening for writing empties a file that is already there, so a second call under the same
    // name replaces the content. The file is closed, and its bytes written out, when the function
    // returns and before the URL is used.
    QFile file(files.filePath(name));
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
    // that gives one back.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return QUrl::fromLocalFile(file.fileName());
}

std::unique_ptr<QMimeData> withUrls(const QList<QUrl>& urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

std::unique_ptr<QMimeData> withFile(const QTemporaryDir& files, const QString& name, const QByteArray& bytes)
{
    return withUrls({writeFile(files, name, bytes)});
}

// The rows feed two tests: one reads the offer directly, the other drags it onto a box of the real
// page. Where a row offers several things, their sizes or kinds differ, so the size found tells
// which of them was taken.
const std::vector<DataCase> dataCases{
    {"PNG bytes", [](const QTemporaryDir&) { return withFormat("image/png", pngBytes({30, 20})); },
     QSize(30, 20)},
    {"a local PNG file", [](const QTemporaryDir& files) { return withFile(files, "a.png", pngBytes({24, 50})); },
     QSize(24, 50)},
    {"a local WebP file named .jpg",
     [](const QTemporaryDir& files) { return withFile(files, "a.jpg", encoded({7, 9}, "WEBP")); },
     QSize(7, 9)},
    {"a local TIFF file", [](const QTemporaryDir& files) { return withFile(files, "t.tif", encoded({5, 4}, "TIFF")); },
     QSize(5, 4)},
    {"a file URL naming this host",
     [](const QTemporaryDir& files) {
         // A file URL may name a host. "localhost" still means this machine, whereas the row with
         // another host is refused although a file lies at that very path here.
         QUrl url = writeFile(files, "here.png", pngBytes({5, 6}));
         url.setHost("localhost");
         return withUrls({url});
     },
     QSize(5, 6)},
    {"a picture object", [](const QTemporaryDir&) {
         // A picture object has already been decoded, so there is no file and no encoded header
         // behind the promise.
         auto data = std::make_unique<QMimeData>();
         data->setImageData(QImage(40, 12, QImage::Format_RGB32));
         return data;
     }, QSize(40, 12)},
    {"files: a text file, a folder, then a picture",
     [](const QTemporaryDir& files) {
         // The folder has a picture's suffix, so its name alone does not rule it out. Both it and
         // the text file must be passed over to reach the 11 x 3 picture.
         QDir(files.path()).mkdir("folder.png");
         return withUrls({writeFile(files, "notes.txt", "some words"), QUrl::fromLocalFile(files.filePath("folder.png")),
                          writeFile(files, "b.bmp", encoded({11, 3}, "BMP"))});
     },
     QSize(11, 3)},
    {"PNG bytes that are no picture, and a picture file",
     [](const QTemporaryDir& files) {
         // Bytes that are no picture must not spoil the offer as long as the file beside them can
         // be read.
         auto data = withFile(files, "c.jpeg", encoded({4, 4}, "JPEG"));
         data->setData("image/png", "no picture in here");
         return data;
     },
     QSize(4, 4)},
    {"garbage as PNG", [](const QTemporaryDir&) { return withFormat("image/png", "no picture in here"); },
     std::nullopt, Header::Refuses},
    {"truncated PNG", [](const QTemporaryDir&) { return withFormat("image/png", pngBytes({64, 64}).left(60)); },
     std::nullopt, Header::Lies},
    {"PNG too large", [](const QTemporaryDir&) { return withFormat("image/png", pngBytes({5000, 10})); },
     std::nullopt, Header::Refuses},
    {"a 5000 x 5000 PNG file",
     [](const QTemporaryDir& files) { return withFile(files, "huge.png", pngBytes({5000, 5000})); },
     std::nullopt, Header::Refuses},
    {"a GIF of 2 x 2 on a screen of 3 x 4", [](const QTemporaryDir&) { return withFormat("image/gif", gifOnScreen(3, 4)); },
     QSize(3, 4)},
    {"a GIF of 2 x 2 on a screen 30000 high",
     [](const QTemporaryDir&) { return withFormat("image/gif", gifOnScreen(2, 30000)); }, std::nullopt,
     Header::Refuses},
    {"PNG bytes claiming a 2 GiB text chunk",
     [](const QTemporaryDir&) { return withFormat("image/png", pngClaimingHugeText()); }, std::nullopt, Header::Lies},
    {"JPEG bytes offered as PNG", [](const QTemporaryDir&) { return withFormat("image/png", encoded({8, 8}, "JPEG")); },
     std::nullopt, Header::Refuses},
    {"random bytes as JPEG", [](const QTemporaryDir&) { return withFormat("image/jpeg", randomBytes(2048)); },
     std::nullopt, Header::Refuses},
    {"image bytes as an image object",
     [](const QTemporaryDir&) { return withFormat("application/x-qt-image", pngBytes({3, 3})); },
     std::nullopt, Header::Refuses},
    {"a local file that is no picture",
     [](const QTemporaryDir& files) { return withFile(files, "notes.png", "just some words"); }, std::nullopt,
     Header::Refuses},
    {"a plain text file", [](const QTemporaryDir& files) { return withFile(files, "notes.txt", "just some words"); },
     std::nullopt, Header::Refuses},
    {"a PPM file, which Qt reads but the boxes do not take",
     [](const QTemporaryDir& files) { return withFile(files, "p.ppm", encoded({6, 6}, "PPM")); },
     std::nullopt, Header::Refuses},
    {"files: a named pipe, a missing file and a folder",
     [](const QTemporaryDir& files) {
         // Opening a pipe for reading normally blocks until someone opens it for writing, and
         // nobody does here. A reader that opened it without looking at the kind of file first
         // would hang.
         mkfifo(qPrintable(files.filePath("pipe.png")), 0600);
         QDir(files.path()).mkdir("folder.png");
         return withUrls({QUrl::fromLocalFile(files.filePath("pipe.png")),
                          QUrl::fromLocalFile(files.filePath("missing.png")),
                          QUrl::fromLocalFile(files.filePath("folder.png"))});
     },
     std::nullopt, Header::Refuses},
    {"a remote picture", [](const QTemporaryDir&) { return withUrls({QUrl("http://example.com/a.png")}); },
     std::nullopt, Header::Refuses},
    {"a file URL naming another host",
     [](const QTemporaryDir& files) {
         QUrl url = writeFile(files, "there.png", pngBytes({5, 6}));
         url.setHost("elsewhere.example.com");
         return withUrls({url});
     },
     std::nullopt, Header::Refuses},
    {"plain text", [](const QTemporaryDir&) {
         auto data = std::make_unique<QMimeData>();
         data->setText("a picture");
         return data;
     }, std::nullopt, Header::Refuses},
    {"a PNG whose header claims more rows than its data holds",
     [](const QTemporaryDir&) { return withFormat("image/png", pngClaimingRows(pngBytes({16, 16}), 64)); },
     std::nullopt, Header::Lies},
    {"a PNG with a bad data checksum",
     [](const QTemporaryDir& files) { return withFile(files, "crc.png", withBadDataChecksum(pngBytes({16, 16}))); },
     std::nullopt, Header::Lies},
    {"a PNG file with a bad data checksum, and PNG bytes",
     [](const QTemporaryDir& files) {
         // The file's header promises a picture, but its data fails. The reader then has to go on
         // to the bytes, and the answer of 30 x 20, not 16 x 16, shows that it did.
         auto data = withFile(files, "crc-then-bytes.png", withBadDataChecksum(pngBytes({16, 16})));
         data->setData("image/png", pngBytes({30, 20}));
         return data;
     },
     QSize(30, 20)},
    {"an uncompressed TGA file that reads as an icon's header",
     [](const QTemporaryDir& files) { return withFile(files, "t.tga", tgaLikeAnIcon()); }, std::nullopt, Header::Lies},
    // The drop takes what the hover read and promised.
    {"a picture file that vanishes between hover and drop",
     [](const QTemporaryDir& files) { return withFile(files, "gone.png", pngBytes({9, 9})); }, QSize(9, 9),
     Header::Promises, [](const QTemporaryDir& files) { QFile::remove(files.filePath("gone.png")); }},
    {"a picture file replaced by a pipe between hover and drop",
     [](const QTemporaryDir& files) { return withFile(files, "swapped.png", pngBytes({9, 9})); }, QSize(9, 9),
     Header::Promises, [](const QTemporaryDir& files) {
         // The file has to go first, because mkfifo fails on a path that exists. A drop that
         // opened the path again would then meet a pipe without a writer.
         QFile::remove(files.filePath("swapped.png"));
         mkfifo(qPrintable(files.filePath("swapped.png")), 0600);
     }},
};

// What the data offers, read to the end as a box reads it, with nothing to fit.
struct Read {
    bool promised;
    OfferedPicture::Answer answer;
    Picture picture;
};

enum class Wait { RunningTheEventLoop, Blocked };

// Counts the events of its own kind that reach it.
class EventProbe : public QObject {
public:
    // QEvent::User is the first type Qt leaves to applications, so no event of Qt's own is counted
    // by mistake.
    static constexpr QEvent::Type kind = QEvent::User;
    int heard = 0;

protected:
    bool event(QEvent* event) override
    {
        // The comparison adds 1 or 0. The event is passed on either way, so the object otherwise
        // behaves as a plain QObject.
        heard += event->type() == kind;
        return QObject::event(event);
    }
};

Read readOffer(const QMimeData& data, Wait wait = Wait::RunningTheEventLoop)
{
    OfferedPicture offer(data, {});
    // Asked before any waiting, so that it tells what the header alone allowed and not how the
    // read ended.
    const bool promised = offer.promisesCopy();
    if (wait == Wait::Blocked) {
        // What the window system sends meanwhile waits too: here, an event posted before the wait.
        EventProbe probe;
        // The event queue takes ownership of the event, so it is not deleted here.
        QCoreApplication::postEvent(&probe, new QEvent(EventProbe::kind));
        offer.waitForAnswerBlocked();
        EXPECT_EQ(probe.heard, 0) << "an event was handled while the read was waited for";
        // Delivers only what waits for the probe. The count going from 0 to 1 shows that the event
        // had been held back during the wait and not lost.
        QCoreApplication::sendPostedEvents(&probe);
        EXPECT_EQ(probe.heard, 1);
    } else {
        offer.waitForAnswer();
    }
    return {promised, offer.answer(), offer.picture()};
}

TEST(OfferedPictures, TheAnswerAndThePictureAreOne)
{
    for (const Wait wait : {Wait::RunningTheEventLoop, Wait::Blocked})
        for (const DataCase& data : dataCases) {
            SCOPED_TRACE(data.what);
            SCOPED_TRACE(wait == Wait::Blocked ? "waited for blocked" : "waited for in the event loop");
            QTemporaryDir files;
            // Each row gets a folder of its own for each way of waiting, so the names of files,
            // folders and pipes cannot clash between rows.
            ASSERT_TRUE(files.isValid());
            const std::unique_ptr<QMimeData> mime = data.make(files);
            const Read read = readOffer(*mime, wait);
            EXPECT_EQ(read.promised, data.header != Header::Refuses);
            EXPECT_EQ(read.answer, data.picture ? OfferedPicture::Answer::Good : OfferedPicture::Answer::Bad);
            EXPECT_EQ(read.picture != nullptr, data.picture.has_value());
            // The expectations above do not stop the test, so both sides are checked again before
            // they are dereferenced.
            if (read.picture && data.picture) {
                EXPECT_EQ(read.picture->size(), *data.picture);
            }
        }
}

// Every picture of the program is a picture a user might drag back in: as a file, and as bytes
// under its own type where the boxes take that type.
TEST(PictureFromDrop, EveryPictureOfTheCatalogueIsTakenAsAFileAndAsItsBytes)
{
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QDir pictures(":/pictures");
    // A fixed count, 35 in all, keeps the loop from passing on an empty or incomplete folder. It
    // has to change when a picture is added or removed.
    ASSERT_EQ(pictures.entryList().size(), 19 + 4 * 4);  // and the four with words in four languages more
    for (const QString& name : pictures.entryList()) {
        SCOPED_TRACE(name.toStdString());
        QFile file(pictures.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Qt's own reader supplies the size to compare with, so no list of sizes has to be kept
        // here.
        const QSize size = QImage::fromData(bytes).size();

        const Picture fromFile = readOffer(*withFile(files, name, bytes)).picture;
        ASSERT_NE(fromFile, nullptr);
        EXPECT_EQ(fromFile->size(), size);

        const QString suffix = QFileInfo(name).suffix();
        // Icons are checked as files only.
        if (suffix == "ico")
            continue;
        // The suffix jpg is not the name of the type, which is image/jpeg. Other suffixes are used
        // as they stand, so gif becomes image/gif.
        const Picture fromBytes =
            readOffer(*withFormat(suffix == "jpg" ? QString("image/jpeg") : "image/" + suffix, bytes)).picture;
        ASSERT_NE(fromBytes, nullptr);
        EXPECT_EQ(fromBytes->size(), size);
    }
}

// A PNG is read at the size it is shown, each shown pixel the average of the pixels it covers
// (colours weighted by opacity), whatever its kind of pixels and depth.
TEST(PictureFromDrop, APngIsShownAsTheAverageOfThePixelsEachShownPixelCovers)
{
    QRandomGenerator generator(20261218);
    QImage source(12, 9, QImage::Format_ARGB32);
    // Every third column is made fully opaque and the others keep a random opacity, so a block to
    // be averaged mixes both.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, generator.generate() | (x % 3 == 0 ? 0xFF000000u : 0u));
    // Works out the expected picture the slow and plain way. The shown size must divide the
    // picture's size exactly: 12 x 9 shown as 4 x 3 gives blocks of 3 x 3 pixels, and shown as 1 x
    // 1 a single block of 108.
    const auto averaged = [](const QImage& image, QSize shown) {
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
        const int across = pixels.width() / shown.width();
        const int down = pixels.height() / shown.height();
        QImage expected(shown, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                double red = 0, green = 0, blue = 0, alpha = 0;
                for (int v = y * down; v < (y + 1) * down; ++v)
                    for (int u = x * across; u < (x + 1) * across; ++u) {
                        const QRgb pixel = pixels.pixel(u, v);
                        // Each colour is weighted by its opacity before it is added, so the hidden
                        // colour of a clear pixel does not tint the result.
                        red += qRed(pixel) * qAlpha(pixel) / 255.0;
                        green += qGreen(pixel) * qAlpha(pixel) / 255.0;
                        blue += qBlue(pixel) * qAlpha(pixel) / 255.0;
                        alpha += qAlpha(pixel);
                    }
                // Division is by the number of pixels and not by the summed opacity, because the
                // result is premultiplied. With three opaque pure red pixels and six clear ones,
                // red and opacity both add up to 765 and become 765 / 9 = 85.
                const double count = across * down;
                expected.setPixel(x, y, qRgba(qRound(red / count), qRound(green / count), qRound(blue / count),
                                              qRound(alpha / count)));
            }
        return expected;
    };
    struct Case {
        const char* what;
        QImage image;
    };
    // Converting the source before saving makes the writer produce different kinds of PNG: with
    // and without opacity, 8 and 16 bits, grey and palette.
    const std::vector<Case> cases{
        {"colours with transparency", source},
        {"opaque colours", source.convertToFormat(QImage::Format_RGB32)},
        {"16 bits a channel, with transparency", source.convertToFormat(QImage::Format_RGBA64)},
        {"grey", source.convertToFormat(QImage::Format_Grayscale8)},
        {"grey of 16 bits", source.convertToFormat(QImage::Format_Grayscale16)},
        {"a palette", source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)},
    };
    for (const Case& picture : cases) {
        SCOPED_TRACE(picture.what);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.image.save(&buffer, "PNG"));
        for (const QSize fit : {QSize(12, 9), QSize(4, 3), QSize(1, 1)}) {  // none, 3 x 3 and all in one
            const QSize shown = fittedSize(picture.image.size(), fit);
            // Both sides are compared premultiplied, the form in which the averages are worked
            // out.
            const QImage read = pictureFromBytes(png, "png", fit).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // What Qt's own reader makes of the file, averaged here.
            const QImage expected = averaged(QImage::fromData(png, "PNG"), shown);
            ASSERT_EQ(read.size(), shown) << fit.width() << " x " << fit.height();
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb got = read.pixel(x, y), want = expected.pixel(x, y);
                    // The four channels are taken out of the packed pixel by shifting. A
                    // difference of one step is allowed, since the two ways of averaging may round
                    // differently. The values are made int first, because an unsigned difference
                    // below zero would wrap round to a huge number.
                    for (const int shift : {16, 8, 0, 24})  // red, green, blue, opacity
                        EXPECT_LE(std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)), 1)
                            << "at " << x << ", " << y << " within " << fit.width() << " x " << fit.height();
                }
        }
    }
}

// A PNG written here row by row, each row with the next of the five filters in turn, so that every
// way of undoing a filter is met with pixels of every size: 8 or 16 bits a channel, RGB or RGBA.
TEST(PictureFromDrop, EveryFilterIsUndoneForEveryKindOfPixelThatIsReadApartFromLibpng)
{
    // Builds one PNG chunk: length, type, data, checksum. The length counts the data only, while
    // the checksum covers type and data but not the length.
    const auto chunk = [](const QByteArray& type, const QByteArray& data) {
        QByteArray bytes(4, '\0');
        qToBigEndian<quint32>(quint32(data.size()), bytes.data());
        QByteArray sum(4, '\0');
        qToBigEndian<quint32>(crc32(type + data), sum.data());
        return bytes + type + data + sum;
    };
    // PNG's fourth filter predicts with whichever neighbour lies closest to left + up - corner,
    // and a tie goes to left, then to up. With left 10, up 20 and corner 12 the sum is 18, the
    // distances are 8, 2 and 6, and up is chosen. The sum can leave the range of a byte, hence
    // int.
    const auto paeth = [](int left, int up, int corner) {
        const int p = left + up - corner;
        const int toLeft = std::abs(p - left), toUp = std::abs(p - up), toCorner = std::abs(p - corner);
        return toLeft <= toUp && toLeft <= toCorner ? left : toUp <= toCorner ? up : corner;
    };
    QRandomGenerator generator(5);
    // Eleven rows meet each of the five filters at least twice, and filter 0 a third time.
    const int width = 37, height = 11;
    for (const int depth : {8, 16}) {
        for (const bool alpha : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 bits, %2").arg(depth).arg(alpha ? "RGBA" : "RGB").toStdString());
            // The four combinations give pixels of 3, 4, 6 and 8 bytes, which is the distance the
            // filters look back.
            const int channels = alpha ? 4 : 3, pixelBytes = channels * depth / 8;
            // Smooth samples with some noise, as filters meet them in a photo.
            std::vector<QByteArray> rows;
            for (int y = 0; y < height; ++y) {
                QByteArray row(width * pixelBytes, '\0');
                // The values are made byte by byte, for 16 bit samples too. At i = 10 and y = 2
                // the base is 30 + 14 = 44 and the noise adds 0 to 39.
                for (int i = 0; i < row.size(); ++i)
                    row[i] = char((i * 3 + y * 7 + int(generator.bounded(40))) & 0xFF);
                rows.push_back(row);
            }
            QByteArray filtered;
            for (int y = 0; y < height; ++y) {
                const int filter = y % 5;
                // In PNG every row begins with one byte that names its filter, so the filtered
                // data is one byte per row longer than the pixels.
                filtered += char(filter);
                const QByteArray& row = rows[std::size_t(y)];
                // PNG takes the row above the first one to be all zeros.
                const QByteArray above = y ? rows[std::size_t(y) - 1] : QByteArray(row.size(), '\0');
                for (int i = 0; i < row.size(); ++i) {
                    // "Left" is the same byte of the pixel before, not the byte just before, and
                    // is zero within the first pixel of a row. The neighbours come from the
                    // unfiltered rows, because those are what a reader has recovered by the time
                    // it needs them.
                    const int left = i >= pixelBytes ? quint8(row[i - pixelBytes]) : 0, up = quint8(above[i]);
                    const int corner = i >= pixelBytes ? quint8(above[i - pixelBytes]) : 0;
                    // The average needs the full sum of the two bytes, which can reach 510, before
                    // halving, and int division rounds it down as the format demands.
                    const int predicted = filter == 1 ? left : filter == 2 ? up : filter == 3 ? (left + up) / 2
                                        : filter == 4 ? paeth(left, up, corner) : 0;
                    // Differences are kept modulo 256. A byte of 10 predicted as 20 is stored as
                    // 246, and adding 20 back gives 266, which is 10 again.
                    filtered += char((quint8(row[i]) - predicted) & 0xFF);
                }
            }
            QByteArray header(13, '\0');
            qToBigEndian<quint32>(width, header.data());
            qToBigEndian<quint32>(height, header.data() + 4);
            header[8] = char(depth);
            // Colour type 6 is RGBA and 2 is RGB. The three bytes left at zero choose the standard
            // compression, the standard set of filters and no interlacing.
            header[9] = char(alpha ? 6 : 2);
            // qCompress puts four bytes with the unpacked length in front of its result. PNG
            // expects the bare zlib stream, so they are cut off.
            const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
                                   chunk("IDAT", qCompress(filtered).mid(4)) + chunk("IEND", {});
            const QImage read = pictureFromBytes(png, "png", {}).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            ASSERT_EQ(read.size(), QSize(width, height));
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // Opacity starts at 255 and stays there for RGB, where the loop fills only
                    // three samples.
                    int sample[4] = {0, 0, 0, 255};
                    for (int c = 0; c < channels; ++c) {
                        const char* at = rows[std::size_t(y)].constData() + x * pixelBytes + c * depth / 8;
                        // 16 bits are scaled down to 8 with rounding, not by dropping the low
                        // byte. 65535 becomes 255, and 255 becomes (65025 + 32895) >> 16 = 1,
                        // where the high byte alone would give 0.
                        sample[c] = depth == 8 ? quint8(*at) : int((qFromBigEndian<quint16>(at) * 255u + 32895u) >> 16);
                    }
                    // Adding 127 before the division rounds to the nearest step: 100 at opacity
                    // 128 gives 12927 / 255 = 50. With opacity 255 the sample comes out unchanged.
                    const auto premultiplied = [&](int c) { return (sample[c] * sample[3] + 127) / 255; };
                    // No tolerance here, unlike in the averaging test, since the picture is shown
                    // at its own size. The first wrong pixel ends the test, because a filter
                    // undone wrongly can spoil the pixels that build on it.
                    ASSERT_EQ(read.pixel(x, y), qRgba(premultiplied(0), premultiplied(1), premultiplied(2), sample[3]))
                        << "at " << x << ", " << y << ", a row with filter " << y % 5;
                }
        }
    }
}

class ExternalDrops : public ProgramFixture {
protected:
    // The program starts on its title page, so the puzzle has to be opened before a box can be
    // dragged onto.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        click(FormId::Form1, "turn_page");
        ASSERT_TRUE(files.isValid());
    }

    OutsideDrag dragFromOutside(const QString& box, const QMimeData& data,
                                const std::function<void()>& beforeDrop = {})
    {
        // The qualified name is needed: this overload hides the fixture's own, which also takes
        // the form and the moment of letting go.
        return ProgramFixture::dragFromOutside(FormId::love1, box, data, LetGo::AfterTheAnswer, beforeDrop);
    }

    Picture pictureIn(const QString& name) { return pictureOf(control(FormId::love1, name)); }

    // Asks the question mark for its verdict. The trace is emptied first, so the result holds only
    // what this click caused.
    QStringList check()
    {
        services.trace.clear();
        click(FormId::love1, "Image1");
        return services.trace;
    }

    // Belongs to the test object and not to SetUp, so the folder and its files survive when a test
    // restarts the program.
    QTemporaryDir files;
};

TEST_F(ExternalDrops, TheDragIsToldWhatTheDropWillDoAndBadDataChangesNothing)
{
    // What the question mark reports with exactly one symbol in its right box. A foreign picture
    // must neither add to that score nor take from it.
    const QStringList scoreOne{"sound bubbles.wav", "message Keep trying....."};
    for (const DataCase& data : dataCases) {
        SCOPED_TRACE(data.what);
        TearDown();
        SetUp();
        // Puts the one right symbol in place after every restart. The foreign picture goes to
        // box3, so this box should still count at the end.
        drag(FormId::love1, "seq6", "box1");
        QWidget& box = widget(FormId::love1, "box3");
        const QRect before = box.geometry();
        const Picture blank = pictureIn("box3");
        // Emptied after the symbol's drag, so the later check for an empty trace concerns the
        // outside drag alone.
        services.trace.clear();

        const std::unique_ptr<QMimeData> mime = data.make(files);
        // The offer is kept in a variable because entering, hovering and dropping all refer to the
        // same data.
        const OutsideDrag answers = dragFromOutside("box3", *mime, [&] {
            if (data.betweenHoverAndDrop)
                data.betweenHoverAndDrop(files);
        });

        // The three answers can differ. For the truncated PNG the box accepts on entry, since the
        // header is sound, and then refuses the move and the drop once the read has failed.
        EXPECT_EQ(answers.entered, data.header != Header::Refuses) << "the promise of the header, at once";
        EXPECT_EQ(answers.moved, data.picture.has_value());
        EXPECT_EQ(answers.dropped, data.picture.has_value());
        EXPECT_TRUE(services.trace.isEmpty());
        EXPECT_EQ(puzzle().announcer().words(), data.picture ? "Box 3: a picture from another program"
                                                             : "Box 3: that file is not a picture it can show");
        if (data.picture) {
            ASSERT_TRUE(pictureIn("box3"));
            EXPECT_NE(pictureIn("box3"), blank);
            EXPECT_EQ(pictureIn("box3")->size(), *data.picture);
            // The box keeps its top left corner and takes on the size of the picture. A refused
            // offer leaves both as they were.
            EXPECT_EQ(box.geometry(), QRect(before.topLeft(), *data.picture));
        } else {
            EXPECT_TRUE(samePicture(pictureIn("box3"), blank));
            EXPECT_EQ(box.geometry(), before);
        }
        EXPECT_EQ(check(), scoreOne);
    }
}

TEST_F(ExternalDrops, EachVisitIsJudgedAfresh)
{
    // The same file refused while it is no picture, then taken once it has become one.
    const QUrl url = writeFile(files, "later.png", "not yet");
    // One data object serves both visits, so a verdict remembered for that object or for its path
    // would show up as a wrong second answer.
    const std::unique_ptr<QMimeData> data = withUrls({url});
    EXPECT_FALSE(dragFromOutside("box2", *data).moved);
    // Overwrites the file under the same path; the URL inside the data stays valid.
    writeFile(files, "later.png", pngBytes({12, 13}));
    const OutsideDrag answers = dragFromOutside("box2", *data);
    EXPECT_TRUE(answers.moved);
    EXPECT_TRUE(answers.dropped);
    EXPECT_EQ(pictureIn("box2")->size(), QSize(12, 13));
}

TEST_F(ExternalDrops, ADroppedInPictureCoversARightBoxAndNeverCountsAsASource)
{
    drag(FormId::love1, "seq6", "box1");
    const Picture right = pictureIn("box1");
    // The temporary data lives until the end of the statement, which is as long as the whole drag
    // takes. The picture replaces the right symbol in box1.
    dragFromOutside("box1", *withFile(files, "look-alike.png", pngBytes({65, 73})));
    const Picture foreign = pictureIn("box1");
    ASSERT_FALSE(samePicture(foreign, right));
    // The foreign picture is dropped first on its own box and then carried on to box2. Neither
    // drop may score, although box1 held the right symbol shortly before.
    drag(FormId::love1, "box1", "box1");
    drag(FormId::love1, "box1", "box2");
    EXPECT_TRUE(samePicture(pictureIn("box1"), foreign));
    EXPECT_TRUE(samePicture(pictureIn("box2"), foreign));
    // A different message from the one for a single right box: covering the symbol took its point
    // away, and moving the foreign picture gave none back.
    EXPECT_EQ(check(), (QStringList{"sound bubbles.wav", "message Sorry! I think you can do better than that!"}));
}

// Offered data that counts how often each of its types is asked for.
class CountingData : public QMimeData {
public:
    // Mutable because the function that counts is const in QMimeData. A type that was never asked
    // for has no entry, and value() then gives 0.
    mutable QMap<QString, int> asked;

protected:
    QVariant retrieveData(const QString& type, QMetaType wanted) const override
    {
        // QMimeData fetches its contents through this virtual function, so requests are counted
        // whichever of its readers the program uses.
        ++asked[type];
        return QMimeData::retrieveData(type, wanted);
    }
};

TEST_F(ExternalDrops, AReadableFileIsReadBeforeAnyBytesAreAskedForAndTheBytesOnlyOnce)
{
    struct Case {
        const char* what;
        bool fileThere;
        QSize shown;
        int bytesAsked;
    };
    // The file is 24 x 50 and the bytes are 30 x 20, so the size in the box tells which was used.
    // With the file there, the bytes are not asked for at all; without it they are fetched once
    // for hover and drop together.
    for (const Case& offer : {Case{"a picture file and its bytes", true, {24, 50}, 0},
                              Case{"a missing file and the bytes", false, {30, 20}, 1}}) {
        SCOPED_TRACE(offer.what);
        // New data for each row, so its counts start from nothing.
        CountingData data;
        const QUrl file = writeFile(files, "offered.png", pngBytes({24, 50}));
        if (!offer.fileThere)
            QFile::remove(file.toLocalFile());
        data.setUrls({file});
        data.setData("image/png", pngBytes({30, 20}));
        const OutsideDrag answers = dragFromOutside("box4", data);
        EXPECT_TRUE(answers.dropped);
        EXPECT_EQ(pictureIn("box4")->size(), offer.shown);
        EXPECT_EQ(data.asked.value("image/png"), offer.bytesAsked);
    }
}

// Let go on arrival: the drop waits for the read, then shows the picture or says why it does not.
TEST_F(ExternalDrops, ADropLetGoBeforeTheAnswerWaitsForIt)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        bool taken;
    };
    for (const Case& offer : {Case{"a picture", pngBytes({21, 22}), true},
                              Case{"a PNG with a bad data checksum", withBadDataChecksum(pngBytes({16, 16})), false}}) {
        SCOPED_TRACE(offer.what);
        // Taken anew for each row. In the second row the box already shows the first row's
        // picture, and the refused drop has to leave that one in place.
        const Picture before = pictureIn("box5");
        const std::unique_ptr<QMimeData> data = withFile(files, "quick.png", offer.bytes);
        // The fixture's own version is called because here the button is let go at once, without
        // waiting for the read to finish.
        const OutsideDrag answers = ProgramFixture::dragFromOutside(FormId::love1, "box5", *data, LetGo::AtOnce);
        EXPECT_TRUE(answers.entered) << "its header promises a picture";
        EXPECT_EQ(answers.dropped, offer.taken);
        // No read may still be going on when the drop returns; its outcome is already settled and
        // shown.
        EXPECT_FALSE(puzzle().readingForeignOffer());
        if (offer.taken) {
            ASSERT_TRUE(pictureIn("box5"));
            EXPECT_EQ(pictureIn("box5")->size(), QSize(21, 22));
        } else {
            EXPECT_TRUE(samePicture(pictureIn("box5"), before));
            EXPECT_EQ(puzzle().announcer().words(), "Box 5: that file is not a picture it can show");
        }
    }
}

// A drag carried across the row reads what it offers once, at the first box, and the box under the
// release takes it.
TEST_F(ExternalDrops, AnOfferIsReadOnceHoweverManyBoxesTheDragCrosses)
{
    CountingData data;
    data.setData("image/png", pngBytes({30, 20}));
    const Picture crossed = pictureIn("box2");
    // The events go to the platform window and not to a box, so the program itself has to find the
    // box under each point.
    QWindow& window = *puzzle().windowHandle();
    // Gives the middle of a box in the window's coordinates, which is what events sent to the
    // window must carry.
    const auto at = [&](const char* name) -> QPoint {
        QWidget& box = widget(FormId::love1, name);
        return box.mapTo(&puzzle(), box.rect().center());
    };
    // One enter event and then only moves, all with the same data: to the window this is a single
    // drag, even though it passes over five boxes.
    QDragEnterEvent enter(at("box2"), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    for (const char* name : {"box3", "box4", "box5", "box6"}) {
        QDragMoveEvent move(at(name), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        EXPECT_TRUE(move.isAccepted()) << name;
    }
    // Runs the event loop until the read is done, for ten seconds at most, so the drop below meets
    // a finished answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !puzzle().readingForeignOffer(); }, 10000));
    QDropEvent drop(at("box6"), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Five boxes and a drop, yet one request: the picture read at box2 is used again at box6.
    EXPECT_EQ(data.asked.value("image/png"), 1);
    ASSERT_TRUE(pictureIn("box6"));
    EXPECT_EQ(pictureIn("box6")->size(), QSize(30, 20));
    EXPECT_TRUE(samePicture(pictureIn("box2"), crossed));
}

// The symbols are at most 68 pixels wide (symbol 5) and 73 high (symbol 6).
TEST_F(ExternalDrops, ALargePictureIsShownNoLargerThanTheSymbolsAndThePageStaysUsable)
{
    struct Case {
        const char* what;
        // Each offer is made only when its turn comes, so the large pictures do not all take up
        // memory at once.
        std::function<std::unique_ptr<QMimeData>()> make;
        QSize shown;
    };
    // Pictures shrink to fit 68 x 73 and keep their proportions. 4000 x 1000 is limited by its
    // width and becomes 68 x 17; 300 x 900 is limited by its height, and 300 * 73 / 900 = 24.3
    // gives 24 x 73. A picture of 30 x 20 fits already and is not enlarged.
    const std::vector<Case> cases{
        {"a 4000 x 4000 PNG file", [&] { return withFile(files, "big.png", pngBytes({4000, 4000})); }, {68, 68}},
        {"4000 x 1000 JPEG bytes", [] { return withFormat("image/jpeg", encoded({4000, 1000}, "JPEG")); }, {68, 17}},
        {"a 300 x 900 picture object",
         [] {
             auto data = std::make_unique<QMimeData>();
             data->setImageData(QImage(300, 900, QImage::Format_RGB32));
             return data;
         },
         {24, 73}},
        {"a picture smaller than the symbols", [] { return withFormat("image/png", pngBytes({30, 20})); }, {30, 20}},
    };
    QWidget& window = *widget(FormId::love1, "box3").window();
    QWidget& next = widget(FormId::love1, "turn_page");
    QWidget& symbol = widget(FormId::love1, "seq2");
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.what);
        // Read anew in each round, since the box still has the size of the picture dropped before.
        const QRect before = widget(FormId::love1, "box3").geometry();
        EXPECT_TRUE(dragFromOutside("box3", *offer.make()).dropped);
        ASSERT_TRUE(pictureIn("box3"));
        EXPECT_EQ(pictureIn("box3")->size(), offer.shown);
        EXPECT_EQ(widget(FormId::love1, "box3").geometry(), QRect(before.topLeft(), offer.shown));
        // What lies beyond the box is still there to be clicked.
        EXPECT_EQ(window.childAt(next.geometry().center()), &next);
        // childAt gives the topmost widget at a point, so a box grown over the symbol would be
        // found in its place. The symbol's position is mapped to the window first, as childAt
        // expects window coordinates.
        EXPECT_EQ(window.childAt(symbol.mapTo(&window, symbol.rect().center())), &symbol);
    }
}

}  // namespace
}  // namespace vz::test
