#pragma once

// The template's values as Qt takes them: twips as pixels, colours, fonts.

#include "ui/FormTemplate.h"

#include <QColor>
#include <QFont>

namespace vz {

int toPixels(int twips);
QColor qColor(const Colour& colour);
QFont qFont(const Font& font);  // sizes in 96-dpi pixels, whatever the screen

}  // namespace vz
