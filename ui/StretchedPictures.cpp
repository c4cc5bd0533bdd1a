/*
 * Scales pictures to an exact size, ignoring their proportions, and shares the results through one
 * cache.
 */
#include "ui/StretchedPictures.h"

#include <QCache>
#include <QPair>

namespace vz {

QImage stretchedPicture(const QPixmap& picture, QSize size)
{
    static QCache<QPair<qint64, QSize>, QImage> scaled(8 << 20);  // bytes
    const QImage pixels = picture.toImage();
    const QPair<qint64, QSize> key(pixels.cacheKey(), size);
    if (const QImage* known = scaled.object(key))
        return *known;
    QImage stretched = pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The cache owns this copy and deletes it at once if it exceeds the limit.
    scaled.insert(key, new QImage(stretched), static_cast<qsizetype>(stretched.sizeInBytes()));
    return stretched;
}

}  // namespace vz
