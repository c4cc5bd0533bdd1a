#pragma once

// Pictures dragged onto a box from other programs: raw image bytes of a few types, or local image
// files named by URL. The data comes from outside, so Qt decodes it only after its header has
// shown an image of at most maxDroppedSide pixels on a side, and never with more memory than an
// image of that size needs.

#include "ui/Picture.h"

class QMimeData;

namespace vz {

// The largest side of a picture taken from another program.
inline constexpr int maxDroppedSide = 4096;

// Whether the data can become a picture, judged from headers alone: the bytes of an offered image
// type, or the start of a local regular file. Nothing is decoded, and no pipe, device or folder is
// opened, so it is quick enough to answer a drag while it hovers.
bool canBecomePicture(const QMimeData& data);

// The picture the data becomes: the first offered image that passes the header check and decodes,
// raw bytes before files. Null when there is none.
Picture pictureFromDrop(const QMimeData& data);

}  // namespace vz
