#pragma once

// What the window system is told of a form's window: the window flags of its border style, and on
// X11 the window group that keeps a tool window from floating over the others.

#include "ui/FormTemplate.h"

#include <QWidget>

namespace vz {

Qt::WindowFlags flagsFor(const WindowTemplate& window);

// X11 window managers keep a utility window that is transient for no window on screen above every
// other window of its window group: mutter and xfwm4 do so with the tool windows that Qt makes
// (utility windows transient for Qt's unmapped group leader), openbox with utility windows that
// name no transient parent at all. The title window would cover the About dialog and every page
// that opens over it. A tool window therefore forms a window group of its own (the window group of
// ICCCM's WM_HINTS, which Qt offers no call for); its type, its state and its transient hint, and
// so its look and its missing taskbar button, stay as Qt made them. Elsewhere it does nothing.
void formOwnWindowGroup(QWidget& window);

}  // namespace vz
