// artgen: draws every catalogue picture and writes it, one file per key, into a resources folder.
//
//   artgen <resources folder> [<contact sheet .png>]

#include "Artwork.h"
#include "Encoders.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTextStream>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using namespace vz::art;

// One file to write. The key and extension form its name, and the extension has to agree with what
// encode produces, since nothing here compares them. Nothing is drawn until encode is called.
struct CataloguePicture {
    QString key;
    QString extension;
    std::function<QByteArray()> encode;
};

// Four bits per pixel allow 16 colours, so the palette may hold no more than that.
QByteArray bmp16(const QImage& image, const QList<QRgb>& palette, bool dither = false)
{
    return encodeBmp(toIndexed(image, palette, dither), 4);
}

// The palette is chosen from the picture's own colours, unlike the fixed ones given to bmp16.
QByteArray bmp256(const QImage& image) { return encodeBmp(toIndexed(image, medianCutPalette(image, 256)), 8); }

QByteArray jpeg(const QImage& image) { return encodeJpeg(image); }

// The pictures that carry words, in the words of one language.
std::vector<CataloguePicture> picturesWithWords(const PictureWords& words, const QString& suffix)
{
    // The lambdas keep a reference to the caller's words and run only later, in main, so the words
    // must outlive the returned list. The same four keys stand in cataloguePictures for English; a
    // new picture with words belongs in both.
    return {
        {"Form1.Image1" + suffix, "bmp",
         [&words] { return bmp16(drawAboutThisProgram(words), aboutThisProgramPalette()); }},
        {"love4.Picture1" + suffix, "jpg", [&words] { return jpeg(drawRiverScene(words)); }},
        {"Score3.Picture1" + suffix, "bmp", [&words] { return bmp16(drawCastleAnswer(words), paperPalette(), true); }},
        {"frm_AboutBox.Image1" + suffix, "bmp", [&words] { return bmp256(drawAuthorBanner(words)); }},
    };
}

// Catalogue order: for the pictures that carry words, the English ones, whose keys have no suffix;
// after them every other language's, as "<key>.<language>".
std::vector<CataloguePicture> cataloguePictures()
{
    // The first entry must be English. The reference, and the address comparison further down,
    // need pictureWords() to return the same lasting list on each call.
    const PictureWords& english = pictureWords().front();
    std::vector<CataloguePicture> pictures{
        {"TitleIcon", "ico", [] { return encodeIco({drawTitleIcon(32), drawTitleIcon(16)}); }},
        {"PageIcon", "ico", [] { return encodeIco({drawPageIcon(32), drawPageIcon(16)}); }},
        {"Form1.Picture1", "bmp", [] { return bmp16(drawTitleArtwork(), titleArtworkPalette()); }},
        {"Form1.Image1", "bmp",
         [&english] { return bmp16(drawAboutThisProgram(english), aboutThisProgramPalette()); }},
        {"QuestionMark", "bmp", [] { return bmp256(drawQuestionMark()); }},
        {"love1.Picture1", "jpg", [] { return jpeg(drawStrip()); }},
        {"BlankBox", "jpg", [] { return jpeg(drawBlankBox()); }},
    };
    // The length is passed along with the key's data, so no terminating zero is needed. The lambda
    // refers to the table's own entry, not to a copy.
    for (const auto& symbol : vz::sequence::symbols)
        pictures.push_back({QString::fromLatin1(symbol.key.data(), qsizetype(symbol.key.size())), "jpg",
                            [&symbol] { return jpeg(drawSymbol(symbol)); }});
    pictures.insert(pictures.end(), {
        {"About_Midi.Picture1", "jpg", [] { return jpeg(drawSolvedRow()); }},
        {"love3.Picture1", "gif", [] { return encodeGif(toIndexed(drawThreeMen(), menPalette()), 0); }},
        {"love4.Picture1", "jpg", [&english] { return jpeg(drawRiverScene(english)); }},
        {"Love6.Picture2", "bmp", [] { return bmp16(drawCastlePuzzle(), paperPalette(), true); }},
        {"Score3.Picture1", "bmp", [&english] { return bmp16(drawCastleAnswer(english), paperPalette(), true); }},
        {"frm_AboutBox.Image1", "bmp", [&english] { return bmp256(drawAuthorBanner(english)); }},
    });
    // English is skipped by address because its pictures are already in the list. A language "de"
    // adds keys such as "Form1.Image1.de".
    for (const PictureWords& words : pictureWords())
        if (&words != &english)
            for (CataloguePicture& picture : picturesWithWords(words, '.' + words.language))
                pictures.push_back(std::move(picture));
    return pictures;
}

// Every image a written file holds, decoded as the program will decode it.
std::vector<QImage> decodeAll(const QString& path)
{
    // A file that can't be read gives an empty list, which main treats as a failure. The loop is
    // there for files that hold several images, such as the icons with their two sizes.
    std::vector<QImage> images;
    QImageReader reader(path);
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        images.push_back(image);
    } while (reader.jumpToNextImage());
    return images;
}

// All pictures on one sheet, each over a checkerboard (so transparency shows) with its key below.
QImage contactSheet(const std::vector<std::pair<QString, std::vector<QImage>>>& decoded)
{
    const int sheetWidth = 1180, margin = 14, captionHeight = 18;
    struct Placed {
        QPoint at;
        const std::pair<QString, std::vector<QImage>>* entry;
    };
    // Placing comes first and painting second, because the sheet's height is known only once the
    // last row is filled. The entries are pointed to, so decoded must stay unchanged until the
    // painting is done.
    std::vector<Placed> placed;
    int x = margin, y = margin, rowHeight = 0;
    for (const auto& entry : decoded) {
        int width = 0, height = 0;
        for (const QImage& image : entry.second) {
            // Images up to 32 pixels wide are shown at three times their size. An icon of 32 and
            // 16 takes 102 + 54 = 156 pixels. The painting loop repeats this rule and must agree
            // with it.
            width += image.width() * (image.width() <= 32 ? 3 : 1) + 6;
            height = std::max(height, image.height() * (image.width() <= 32 ? 3 : 1));
        }
        // A narrow picture still gets 130 pixels, to leave room for its caption.
        width = std::max(width, 130);
        // The limit is 1166: a picture that needs 456 pixels at x = 900 would reach 1356, so it
        // opens a new row.
        if (x + width > sheetWidth - margin) {
            x = margin;
            y += rowHeight + captionHeight + margin;
            rowHeight = 0;
        }
        placed.push_back({QPoint(x, y), &entry});
        x += width + margin;
        rowHeight = std::max(rowHeight, height);
    }
    // y is still the top of the last row, so that row's height, caption and margin are added here.
    // An empty list gives a sheet 46 pixels high.
    QImage sheet(sheetWidth, y + rowHeight + captionHeight + margin, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 240));
    QPainter painter(&sheet);
    painter.setFont(pixelFont("DejaVu Sans", 12, QFont::Bold));
    for (const Placed& item : placed) {
        int left = item.at.x();
        int bottom = item.at.y();
        for (const QImage& image : item.entry->second) {
            const int scale = image.width() <= 32 ? 3 : 1;
            const QRect target(left, item.at.y(), image.width() * scale, image.height() * scale);
            // The squares are 6 pixels wide, coloured by whether column plus row is odd, and cut
            // off at the image's edge.
            for (int cy = target.top(); cy <= target.bottom(); cy += 6)
                for (int cx = target.left(); cx <= target.right(); cx += 6)
                    painter.fillRect(QRect(cx, cy, 6, 6).intersected(target),
                                     ((cx - target.left()) / 6 + (cy - target.top()) / 6) % 2 ? QColor(200, 200, 200)
                                                                                               : QColor(255, 255, 255));
            painter.drawImage(target, image);
            left += target.width() + 6;
            bottom = std::max(bottom, target.bottom());
        }
        painter.setPen(QColor(30, 30, 60));
        painter.drawText(QPoint(item.at.x(), bottom + 15), item.entry->first);
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the platform variable while this object is built, so it has to be set before. A
    // value from the environment is kept.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: artgen <resources folder> [<contact sheet .png>]\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << '\n';
        return 1;
    }

    std::vector<std::pair<QString, std::vector<QImage>>> decoded;
    for (const CataloguePicture& picture : cataloguePictures()) {
        const QString path = folder.filePath(picture.key + '.' + picture.extension);
        QByteArray bytes;
        try {
            // Encoding comes before the file is opened, because opening empties it. If the words
            // don't fit, a file from an earlier run stays as it was.
            bytes = picture.encode();
        } catch (const std::runtime_error& error) {  // words that do not fit their picture
            err << picture.key << ": " << error.what() << '\n';
            return 1;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) {
            err << "cannot write " << path << '\n';
            return 1;
        }
        // Closing flushes what is still buffered; decodeAll opens the path anew and could
        // otherwise find a file cut short.
        file.close();
        decoded.emplace_back(picture.key, decodeAll(path));
        if (decoded.back().second.empty()) {
            err << "written but unreadable: " << path << '\n';
            return 1;
        }
    }
    if (argc > 2 && !contactSheet(decoded).save(QString::fromLocal8Bit(argv[2]))) {
        err << "cannot write the contact sheet " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
