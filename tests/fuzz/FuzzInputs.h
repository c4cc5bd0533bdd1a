#pragma once

// What the fuzz targets do with one input: shared by the libFuzzer targets (*_fuzz.cpp, in the
// sanitized clang build) and by the replay of kept inputs in the normal tests.
//
// Each check turns an input into what the program meets from outside, runs the program's own code
// on it, and returns the promise that code broke, or an empty string. A crash, a hang or a report
// of a sanitizer is a finding as well. Files go into `scratch`, a folder the caller owns.

#include <QByteArray>
#include <QString>

namespace vz::fuzz {

// Data that another program drags onto a box: read while it hovers, then dropped.
//   byte 0: the types offered with the payload as raw bytes, one bit each: image/png, image/jpeg,
//           image/bmp, image/gif, application/x-qt-image, text/plain; bit 6: a picture object
//           as this program could put in a drag, of a size chosen by the payload's first byte;
//   byte 1: the URL list, in this order, one bit each: a named pipe, a folder, a missing file, a
//           remote URL, the scratch file on another host, the scratch file holding the payload;
//           bit 6: the scratch file vanishes between hover and drop;
//   byte 2: the scratch file's suffix (low 3 bits): png, jpg, bmp, gif, ico, txt, wav, none;
//           the rest: what the picture is shown within (none, a symbol's size, slivers);
//   the rest: the payload.
QString checkDrop(const QByteArray& input, const QString& scratch);

// A sound file, checked before a cue plays it.
//   byte 0: what stands at the file's name (low 2 bits): the payload in a regular file, nothing,
//           a folder, a named pipe; bit 2: a symbolic link to it stands there instead;
//   the rest: the payload.
QString checkWav(const QByteArray& input, const QString& scratch);

}  // namespace vz::fuzz
