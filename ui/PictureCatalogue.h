#pragma once

// The nineteen built-in pictures and icons, each embedded as the bytes of a standard image file
// and looked up by key ("QuestionMark", "love1.seq4", ...). A picture that carries words is drawn
// in each language of the program too, and the key gives the one of the program's language.

#include "ui/Picture.h"

#include <QIcon>
#include <QString>
#include <QStringList>

namespace vz {

class PictureCatalogue {
public:
    // Every key, in catalogue order.
    static const QStringList& keys();

    // The embedded file of a key in the language of the default locale (":/pictures/<key>.<lang>.<ext>")
    // where there is one, else the English one (":/pictures/<key>.<ext>"); an empty string for an
    // unknown key.
    static QString resourcePath(const QString& key);

    // A freshly decoded picture object on every call; null for an unknown key.
    static Picture picture(const QString& key);

    // A window icon with every image the file holds; a null icon for an unknown key.
    static QIcon icon(const QString& key);
};

}  // namespace vz
