#include "ui/PictureCatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>

#include <array>
#include <memory>

namespace vz {

namespace {

struct Entry {
    const char* key;
    const char* extension;
};

// Catalogue order. The files are embedded under :/pictures/ (resources/pictures.cmake).
constexpr std::array<Entry, 19> entries{{
    {"TitleIcon", "ico"},
    {"PageIcon", "ico"},
    {"Form1.Picture1", "bmp"},
    {"Form1.Image1", "bmp"},
    {"QuestionMark", "bmp"},
    {"love1.Picture1", "jpg"},
    {"BlankBox", "jpg"},
    {"love1.seq1", "jpg"},
    {"love1.seq2", "jpg"},
    {"love1.seq3", "jpg"},
    {"love1.seq4", "jpg"},
    {"love1.seq5", "jpg"},
    {"love1.seq6", "jpg"},
    {"About_Midi.Picture1", "jpg"},
    {"love3.Picture1", "gif"},
    {"love4.Picture1", "jpg"},
    {"Love6.Picture2", "bmp"},
    {"Score3.Picture1", "bmp"},
    {"frm_AboutBox.Image1", "bmp"},
}};

}  // namespace

const QStringList& PictureCatalogue::keys()
{
    static const QStringList all = [] {
        QStringList list;
        for (const Entry& entry : entries)
            list.append(QString::fromLatin1(entry.key));
        return list;
    }();
    return all;
}

QString PictureCatalogue::resourcePath(const QString& key)
{
    for (const Entry& entry : entries) {
        if (key != QLatin1String(entry.key))
            continue;
        const QLatin1String extension(entry.extension);
        // The program sets the default locale to the language it speaks, before any window is built.
        const QString translated = QStringLiteral(":/pictures/%1.%2.%3")
                                       .arg(key, QLocale::languageToCode(QLocale().language()), extension);
        return QFile::exists(translated) ? translated : QStringLiteral(":/pictures/%1.%2").arg(key, extension);
    }
    return {};
}

namespace {

// What a pixmap converts an image to on a screen of true colour: opaque pixels, or premultiplied
// alpha where some pixel is not opaque.
QImage inPaintingFormat(QImage image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return image;
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

// A reader for a catalogue file of a known format. Asked to guess, Qt would load and ask every
// image format plugin on the machine before it reads the first file.
std::unique_ptr<QImageReader> readerFor(const QString& path)
{
    auto reader = std::make_unique<QImageReader>(path, QFileInfo(path).suffix().toLatin1());
    reader->setAutoDetectImageFormat(false);
    return reader;
}

// Each file is decoded once per run, into the form the screen paints from, so that every later
// pixmap made from it shares its pixels instead of converting them again.
const QImage& decoded(const QString& path)
{
    static QHash<QString, QImage> images;
    auto found = images.find(path);
    if (found == images.end()) {
        found = images.insert(path, inPaintingFormat(readerFor(path)->read()));
    }
    return *found;
}

}  // namespace

Picture PictureCatalogue::picture(const QString& key)
{
    const QString path = resourcePath(key);
    if (path.isEmpty())
        return nullptr;
    // A picture object of its own for every control; only the decoded pixels are shared.
    return std::make_shared<const QPixmap>(QPixmap::fromImage(decoded(path)));
}

QIcon PictureCatalogue::icon(const QString& key)
{
    // Decoded once per run like the pictures: every image the file holds.
    static QHash<QString, QList<QImage>> decodedIcons;
    const QString path = resourcePath(key);
    QIcon icon;
    if (path.isEmpty())
        return icon;
    auto found = decodedIcons.find(path);
    if (found == decodedIcons.end()) {
        QList<QImage> images;
        const auto reader = readerFor(path);
        do {
            const QImage image = reader->read();
            if (image.isNull())
                break;
            images.append(inPaintingFormat(image));
        } while (reader->jumpToNextImage());
        found = decodedIcons.insert(path, images);
    }
    for (const QImage& image : *found)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace vz
