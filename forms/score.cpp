/*
 * Builds the page that answers the five hats riddle: one static template describes two text panels
 * and two buttons, and Form_Load fills the panels with the two halves of the argument. The back
 * button shows love3 and hides this page, and the other button quits the program. Unlike score2 it
 * reads no selector, so its text is the same on every load.
 */
#include "forms/score.h"

#include "forms/PageScheme.h"

namespace vz {

// QT_TRANSLATE_NOOP only marks the text for translation; Form_Load passes it to translated(). The
// hats of men 1 and 2 make four pairs, and the third man's answer rules out black with black.
const QString score::firstQuestioning = QStringLiteral(QT_TRANSLATE_NOOP("score",
    "When he was asked for the first time, Man number 1 had no useful information at all to go on, "
    "because, facing the wall, he could see neither his own hat nor the hats of the other two men. Man "
    "number 2 knew only the colour of the hat worn by Man number 1, and whatever colour he saw there, white "
    "or black, it was not enough on its own to tell him the colour of his own hat. Now, if Man number 3 "
    "had seen black hats on both Man number 1 and Man number 2, he would have known at once that his own "
    "hat had to be white, since there were only two black hats in the box to begin with. But Man number 3 "
    "said that he did not know either, and so it follows that Man number 1 or Man number 2, or perhaps "
    "both of them, must have been wearing a white hat."));

// This builds on firstQuestioning. Of the three pairs left, only black on man 1 with white on man
// 2 would let man 2 name his own colour, so his answer leaves white for man 1.
const QString score::secondQuestioning = QStringLiteral(QT_TRANSLATE_NOOP("score",
    "When the question was put to him a second time, Man number 2 still did not know the colour of his "
    "hat. By then Man number 2 knew very well that Man number 3 had not seen two black hats in front of "
    "him, or else Man number 3 would have worked out that his own hat was white and would have said so. "
    "Man number 1, however, had been listening very carefully to all of this, and he reasoned as follows: "
    "if Man number 2 had seen a black hat on Man number 1, then, knowing that the two of them were not "
    "both wearing black (or Man number 3 would have known his own colour), Man number 2 would have known "
    "straight away that his own hat was white. But Man number 2 still did not know, and so the only "
    "possible answer is that the hat of Man number 1 must be white."));

const FormTemplate& score::layout()
{
    // The panels stack without touching: Title1 ends at 120 + 2970 = 3090, Title2 runs from 3360
    // to 6555, and the buttons start at 6725. A longer text has to fit these heights.
    static const FormTemplate form{
        .name = "score",
        .window = maximizedPage(QT_TRANSLATE_NOOP("score", "Mindtwine"),
                                QT_TRANSLATE_NOOP("score", "Five hats: the answer"), {1455, 960}, {11745, 7485},
                                StartUpPosition::CentreScreen),
        .controls = {
            {.name = "Title1", .kind = ControlKind::Label, .place = {600, 120}, .size = {8055, 2970},
             .look = textPanel(9.75)},
            {.name = "Title2", .kind = ControlKind::Label, .place = {600, 3360}, .size = {8055, 3195},
             .look = textPanel(9.75)},
            {.name = "turn_page", .kind = ControlKind::CommandButton, .text = QT_TRANSLATE_NOOP("score", "<--Back"),
             .place = {96, 6725},
             .size = {1404, 324}, .look = {.back = buttonFace}, .events = {"turn_page_Click"}},
            {.name = "quits", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("score", "Exit Program"), .place = {4200, 6725},
             .size = {1332, 324}, .look = {.back = buttonFace}, .behaviour = {.isDefault = true},
             .events = {"quits_Click"}},
        },
        .focusOrder = {"turn_page", "quits"},
        .formEvents = {"Form_Load"},
    };
    return form;
}

void score::Form_Load()
{
    setCaption("Title1", translated(firstQuestioning));
    setCaption("Title2", translated(secondQuestioning));
}

void score::turn_page_Click()
{
    Show(FormId::love3);
    Hide(FormId::score);
}

void score::quits_Click() { quitProgram(BusyPointer::None); }

}  // namespace vz
