// Temporary stand-in until the catalogue lands; replaced by the full catalogue.
#include "forms/PictureCatalogue.h"

#include <QDir>
#include <QImageReader>

namespace vz {

const QStringList& PictureCatalogue::keys()
{
    static const QStringList keys;
    return keys;
}

QString PictureCatalogue::resourcePath(const QString& key)
{
    // The key carries no extension, so "PageIcon" matches "PageIcon.png" as well as
    // "PageIcon.ico". If several match, the first by name wins.
    const QStringList found = QDir(QStringLiteral(":/pictures")).entryList({key + QStringLiteral(".*")});
    return found.isEmpty() ? QString() : QStringLiteral(":/pictures/") + found.first();
}

Picture PictureCatalogue::picture(const QString& key)
{
    const QString path = resourcePath(key);
    // A missing key gives a null pointer, whereas an image that fails to read gives a pointer to a
    // null pixmap.
    if (path.isEmpty())
        return {};
    return std::make_shared<const QPixmap>(QPixmap::fromImage(QImageReader(path).read()));
}

QIcon PictureCatalogue::icon(const QString& key)
{
    const QString path = resourcePath(key);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

}  // namespace vz
