#pragma once

// A page is built afresh whenever it is loaded, and its labels say the same each time. Laying out
// and drawing their text is most of the work of showing a page, so an opaque label that draws a
// look a second time keeps it, under everything that decides that look. The first time it draws
// directly: the first page of a run costs no more time or memory than it would. On a scaled screen
// it always draws afresh: the kept drawing is shown to match at one pixel to a pixel.

class QLabel;

namespace vz {

// Draws the label from its kept drawing and returns true; or returns false, having noted its look,
// and the label draws itself.
bool drawKept(QLabel& label);

}  // namespace vz
