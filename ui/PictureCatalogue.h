#pragma once

// The nineteen built-in pictures and icons, each embedded as the bytes of a standard image file
// and looked up by key ("QuestionMark", "love1.seq4", ...).

#include "ui/Picture.h"

#include <QIcon>
#include <QString>
#include <QStringList>

namespace vz {

class PictureCatalogue {
public:
    // Every key, in catalogue order.
    static const QStringList& keys();

    // The embedded file of a key (":/pictures/<key>.<ext>"), or an empty string for an unknown key.
    static QString resourcePath(const QString& key);

    // A freshly decoded picture object on every call; null for an unknown key.
    static Picture picture(const QString& key);

    // A window icon with every image the file holds; a null icon for an unknown key.
    static QIcon icon(const QString& key);
};

}  // namespace vz
