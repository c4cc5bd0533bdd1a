#pragma once

#include <QPixmap>
#include <QString>

#include <memory>

namespace vz {

// Controls hold pictures by reference. Two controls show "the same picture" only when they hold
// the same object; equal pixels mean nothing.
using Picture = std::shared_ptr<const QPixmap>;

inline bool samePicture(const Picture& a, const Picture& b) { return a && a == b; }

// What a picture shows, in words, for those who cannot see it.
struct PictureWords {
    QString shows;    // a few words: "symbol 5", "empty"
    QString details;  // a sentence or two, where the picture needs them
};

// A picture object that carries its words, so that they go wherever the object is handed on.
class DescribedPicture : public QPixmap {
public:
    DescribedPicture(const QPixmap& pixmap, PictureWords words) : QPixmap(pixmap), words(std::move(words)) {}
    const PictureWords words;
};

// A new picture object with the pixels of this one and the given words; null for null.
inline Picture withWords(const Picture& picture, PictureWords words)
{
    if (!picture)
        return picture;
    return std::make_shared<const DescribedPicture>(*picture, std::move(words));
}

// The words of a picture; null for one that came without any, such as a picture dropped in from
// another program.
inline const PictureWords* wordsOf(const Picture& picture)
{
    const auto* described = dynamic_cast<const DescribedPicture*>(picture.get());
    return described ? &described->words : nullptr;
}

}  // namespace vz
