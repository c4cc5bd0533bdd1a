#pragma once

// The program's own texts that more than one part of it shows.

#include "ui/Translation.h"

#include <QString>

namespace vz {

// The title of every message box, and the program's name to the desktop.
inline const QString applicationTitle = QStringLiteral(QT_TRANSLATE_NOOP("ProgramTexts", "Vozarovoza"));

// Said by every way out of the program.
inline const QString partingQuote = QStringLiteral(QT_TRANSLATE_NOOP("ProgramTexts",
    "If you make people think, they will hate you, but if you make people think that they are thinking they "
    "will LOVE you!"));

// One of the texts above as the player reads it, in the program's language.
inline QString programText(const QString& text) { return translated(QStringLiteral("ProgramTexts"), text); }

}  // namespace vz
