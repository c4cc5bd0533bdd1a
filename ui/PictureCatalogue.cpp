#include "ui/PictureCatalogue.h"

#include <QImageReader>
#include <QPixmap>

#include <array>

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
    for (const Entry& entry : entries)
        if (key == QLatin1String(entry.key))
            return QStringLiteral(":/pictures/%1.%2").arg(key, QLatin1String(entry.extension));
    return {};
}

Picture PictureCatalogue::picture(const QString& key)
{
    const QString path = resourcePath(key);
    if (path.isEmpty())
        return nullptr;
    QImageReader reader(path);
    return std::make_shared<const QPixmap>(QPixmap::fromImageReader(&reader));
}

QIcon PictureCatalogue::icon(const QString& key)
{
    const QString path = resourcePath(key);
    QIcon icon;
    if (path.isEmpty())
        return icon;
    QImageReader reader(path);
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}

}  // namespace vz
