#pragma once

// How screen readers find the program's windows and controls, beyond what Qt tells of a widget on
// its own: each window named for the page it is, with its text to read on arrival and its controls
// in reading order; pictures named in words, and those that do something as buttons; labels that
// offer their text line by line; and each window's status line.

namespace vz {

// Makes Qt use these descriptions from now on; the second call and later ones do nothing.
void describeWindowsToScreenReaders();

}  // namespace vz
