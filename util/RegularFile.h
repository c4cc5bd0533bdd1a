#pragma once

// Opening a file that comes from outside the program, named by a user or found by name.

#include <QFile>

#include <memory>

namespace vz {

// The file at `path`, open for reading, only if it is a regular file (or a link to one). A named
// pipe would wait for a writer and a device may never end or may act on being opened, so neither
// is opened; the check is made again on the open file, in case another took the name meanwhile.
// Null when there is no such file or it cannot be read.
std::unique_ptr<QFile> openRegularFile(const QString& path);

}  // namespace vz
