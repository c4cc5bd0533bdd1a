/*
 * Presents the five-hats puzzle as one page in a chain between love1 and love4. Form_Load() fills
 * four empty labels from the untranslated constants below; after that the page keeps no state of
 * its own, and its handlers only move between forms or quit. Back and Next show the neighbour and
 * hide this page, while the question mark opens the answer and leaves the page up.
 */
#include "forms/love3.h"

#include "forms/PageScheme.h"

namespace vz {

namespace {

// The picture the riddle points to, for those who cannot see it.
const QString threeMenInWords = QStringLiteral(QT_TRANSLATE_NOOP("love3",
    "Three men stand in a line, one behind another, all facing left: man number 1 at the left, man number "
    "2 behind him and man number 3 at the right. They are drawn as plain silhouettes, seen down to the "
    "shins, and none of them wears a hat."));

}  // namespace

const QString love3::title = QStringLiteral(QT_TRANSLATE_NOOP("love3", "Five Hats Brain Teaser"));

// Man 1 sees no hat, man 2 sees one and man 3 sees two. The solution rests on this and on there
// being just two black hats, so a translation must keep the numbers and who sees whom.
const QString love3::setUp = QStringLiteral(QT_TRANSLATE_NOOP("love3",
    "This is a very old teaser that has been going around for a long time, but it is still well worth "
    "telling once again. A box holds five hats: three white ones and two black ones. Three men reach into "
    "the box without looking, and each one puts on a hat. Man number 1 stands facing a wall and cannot "
    "see his own hat. Man number 2 faces Man number 1; he can see the hat of Man number 1 but not his own. "
    "Man number 3 faces Man number 2 and Man number 1; he can see both of their hats but not his own. "
    "Take a look at the picture below."));

// The third answer is the one that tells something new: had man 3 seen two black hats, he would
// have known that his own was white. So at least one of the first two men wears white.
const QString love3::firstQuestioning = QStringLiteral(QT_TRANSLATE_NOOP("love3",
    "First, Man number 1 is asked what colour his hat is. He answers that he does not know. Next Man "
    "number 2 is asked the same question, and he too says that he does not know. Then Man number 3 is "
    "asked, and he gives the same answer: he does not know the colour of his hat either."));

// Man 2 has to be asked again after man 3 has answered. If he saw black on man 1, he would now
// know that his own hat is white; as he still does not know, man 1 must be wearing white. Without
// this second question man 1 could not work it out.
const QString love3::secondQuestioning = QStringLiteral(QT_TRANSLATE_NOOP("love3",
    "Man number 2 is asked once more, and he answers just as before. Then Man number 1 speaks up and "
    "says that he knows the colour of his hat. What colour is the hat of Man number 1, and how did he "
    "work it out? (Click on the question mark for the answer.)"));

// Picture1 has no click handler but stands in the focus order, so the keyboard can reach it and
// the words that describe it. The four labels have no text in the template, and a label added here
// needs its own line in Form_Load().
const FormTemplate& love3::layout()
{
    static const FormTemplate form{
        .name = "love3",
        .window = maximizedPage(QT_TRANSLATE_NOOP("love3", "Heartgauge Questionnaire "),
                                QT_TRANSLATE_NOOP("love3", "Five hats"), {1455, 960}, {11730, 7455},
                                StartUpPosition::CentreScreen),
        .controls = {
            {.name = "Title1", .kind = ControlKind::Label, .place = {120, 120}, .size = {8415, 615},
             .look = textPanel(13.5)},
            {.name = "Title2", .kind = ControlKind::Label, .place = {120, 840}, .size = {8415, 2205},
             .look = textPanel(9.75)},
            {.name = "Picture1", .kind = ControlKind::PictureBox, .text = "love3.Picture1", .place = {120, 3120},
             .size = {2055, 1695}, .description = QT_TRANSLATE_NOOP("love3", "Three men in a row"),
             .details = threeMenInWords},
            {.name = "Label1", .kind = ControlKind::Label, .place = {2280, 3120}, .size = {6255, 1665},
             .look = textPanel(9.75, Alignment::Left)},
            {.name = "Label2", .kind = ControlKind::Label, .place = {120, 4920}, .size = {8415, 1425},
             .look = textPanel(9.75, Alignment::Left)},
            {.name = "Image1", .kind = ControlKind::Image, .text = "QuestionMark", .place = {8715, 180},
             .size = {780, 880}, .look = {.stretch = true}, .events = {"Image1_Click"},
             .description = QT_TRANSLATE_NOOP("love3", "Question mark: show the answer")},
            {.name = "Command1", .kind = ControlKind::CommandButton, .text = QT_TRANSLATE_NOOP("love3", "<--Back"),
             .place = {156, 6725},
             .size = {1404, 324}, .look = {.back = buttonFace}, .events = {"Command1_Click"}},
            {.name = "quits", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("love3", "Exit Program"), .place = {3672, 6725},
             .size = {1332, 336}, .look = {.back = buttonFace}, .events = {"quits_Click"}},
            {.name = "turn_page", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("love3", "Next Page -->"), .place = {8136, 6725},
             .size = {1404, 324}, .look = {.back = buttonFace}, .events = {"turn_page_Click"}},
        },
        .focusOrder = {"quits", "turn_page", "Command1", "Picture1"},
        .formEvents = {"Form_Load"},
    };
    return form;
}

void love3::Form_Load()
{
    setCaption("Title1", translated(title));
    setCaption("Title2", translated(setUp));
    setCaption("Label1", translated(firstQuestioning));
    setCaption("Label2", translated(secondQuestioning));
}

// The answer opens in front; the puzzle stays visible behind it.
void love3::Image1_Click() { Show(FormId::score); }

// Back leads to love1. Showing comes before hiding, so one of the two pages is up throughout.
void love3::Command1_Click()
{
    Show(FormId::love1);
    Hide(FormId::love3);
}

void love3::turn_page_Click()
{
    Show(FormId::love4);
    Hide(FormId::love3);
}

void love3::quits_Click() { quitProgram(BusyPointer::None); }

}  // namespace vz
