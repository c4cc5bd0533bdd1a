/*
 * Builds the page that explains the solved sequence puzzle: two text panels, a picture of the
 * solved row and a button that leads back. The template from layout() sets out the controls and
 * names the handlers as strings, and the methods at the end carry those names. The two long texts
 * are not in the template: Form_Load puts them into the labels, which start out hidden and empty.
 * Leaving the page goes through quits1_Click, which brings up the love1 page.
 */
#include "forms/About_Midi.h"

#include "forms/PageScheme.h"

namespace vz {

namespace {

// Hidden until Form_Load has put its text in.
const Look hiddenTextPanel = hidden(textPanel(9.75));

// The figures the second text points to, for those who cannot see them.
const QString solvedRowInWords = QStringLiteral(QT_TRANSLATE_NOOP("About_Midi",
    "Nine places in a row, and on each the X-Y bar with one end resting on its line, rolling over to the "
    "right from place to place. Place 1: level, X at the left, Y at the right. Place 2, symbol 6: X raised "
    "to the upper left. Place 3, symbol 1: X straight up. Place 4, symbol 2: X raised to the upper right. "
    "Place 5, symbol 5: level, Y at the left, X at the right. Place 6, symbol 4: Y raised to the upper "
    "left. Place 7: Y straight up. Place 8, symbol 3: Y raised to the upper right. Place 9: level, X at the "
    "left, Y at the right."));

}  // namespace

// Has to agree with solvedRowInWords: places 2 to 6 and place 8 there carry the symbols 6, 1, 2,
// 5, 4, 3, while places 1, 7 and 9 have no number. Y third from the last is place 7 of 9, and its
// mirror, third from the start, is place 3, symbol 1.
const QString About_Midi::explanation = QStringLiteral(QT_TRANSLATE_NOOP("About_Midi",
    "The logical sequence is 6, 1, 2, 5, 4, 3. The values given to X and Y make NO difference whatsoever; the "
    "only logic in the problem is that X has a lower value than Y. Think of the X-Y bar as a scrolling value "
    "bar, with X at 0 and Y at some greater number, and picture the value being scrolled UP. Going from X to Y "
    "is scrolling from left to right, just the way we read a book, and whenever we push a lever up we take it "
    "for granted that the value goes up as well, like the slider on a car radio. Nearly everyone deals with "
    "everyday life in just this manner, and this IS what we call LOGICAL. Now for the sequence itself: with X-Y "
    "at both ends of the row, anything at all could be lying in between them. But Y stands third from the last, "
    "so the X-Y bar is reversed and put in the third position from the start, which gives X over Y, a match. "
    "All the other positions are filled in the very same way."));

// "Below" relies on the layout: Label3 ends at 3120 + 1095 = 4215 and Picture1 starts at 4560.
const QString About_Midi::secondView = QStringLiteral(QT_TRANSLATE_NOOP("About_Midi",
    "Another way to think of it: the X-Y bar rolls along towards the end of the box, X going first to the 10 "
    "o'clock position, then on to the 12 o'clock position, and so on. (See the figures below.)"));

const FormTemplate& About_Midi::layout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls get the same object.
    static const FormTemplate form{
        .name = "About_Midi",
        .window = maximizedPage(QT_TRANSLATE_NOOP("About_Midi", "About the Midi Files"),
                                QT_TRANSLATE_NOOP("About_Midi", "Solved! The sequence puzzle explained"), {1740, 1215},
                                {11715, 7365}),
        .controls = {
            {.name = "Label2", .kind = ControlKind::Label, .place = {0, 120}, .size = {9705, 2760},
             .look = hiddenTextPanel},
            {.name = "Label3", .kind = ControlKind::Label, .place = {0, 3120}, .size = {9735, 1095},
             .look = hiddenTextPanel},
            {.name = "Picture1", .kind = ControlKind::PictureBox, .text = "About_Midi.Picture1", .place = {120, 4560},
             .size = {8295, 1455}, .description = QT_TRANSLATE_NOOP("About_Midi", "The solved row"),
             .details = solvedRowInWords},
            {.name = "quits1", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("About_Midi", "I wanna to go Back ->"),
             .place = {6756, 6396}, .size = {2472, 336}, .look = {.back = buttonFace}, .events = {"quits1_Click"}},
        },
        .focusOrder = {"quits1", "Picture1"},
        .formEvents = {"Form_Load"},
    };
    return form;
}

// Each label needs both steps, since the template leaves it without text and out of sight. The
// constants hold the English text, so translated() is applied here, when the page loads.
void About_Midi::Form_Load()
{
    setVisible("Label2", true);
    setVisible("Label3", true);
    setCaption("Label2", translated(explanation));
    setCaption("Label3", translated(secondView));
}

// The busy pointer is turned on and off as a pair around Show; a return added between them would
// leave it on.
void About_Midi::quits1_Click()
{
    setBusyPointer(true);
    Show(FormId::love1);
    setBusyPointer(false);
    // Comes after Show, so the next page is up before this one goes. The page is hidden here, not
    // unloaded.
    Hide(FormId::About_Midi);
}

}  // namespace vz
