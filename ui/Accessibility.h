#pragma once

// How screen readers find the program's windows and controls, beyond what Qt tells of a widget on
// its own: each window named for the page it is, with its text to read on arrival and its controls
// in reading order; pictures named in words, and those that do something as buttons; labels that
// offer their text line by line; and each window's status line.

class QAccessibleEvent;

namespace vz {

// Makes Qt use these descriptions from now on, and tell screen readers only what is worth telling;
// the second call and later ones do nothing.
void describeWindowsToScreenReaders();

// Whether a screen reader is told of the event. Not of what is inside a window that is not on
// screen: what its controls are called, or that they come or go as the window does. A reader learns all
// of it as the window comes; told of each control beforehand, it works through dozens of events
// before it can speak the page.
bool isWorthTelling(const QAccessibleEvent& event);

}  // namespace vz
