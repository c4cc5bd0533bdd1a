#pragma once

// The program's own texts that more than one part of it shows.

#include <QString>

namespace vz {

// The title of every message box, and the program's name to the desktop.
inline const QString applicationTitle = QStringLiteral("Vozarovoza");

// Said by every way out of the program.
inline const QString partingQuote = QStringLiteral(
    "If you make people think, they will hate you, but if you make people think that they are thinking they "
    "will LOVE you!");

}  // namespace vz
