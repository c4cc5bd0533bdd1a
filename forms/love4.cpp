/*
 * Presents the river-crossing puzzle and leads on to its answer or to a neighbouring page. The
 * answer page also serves love5, so a selector kept outside this class tells it which puzzle it
 * was opened for. Leaving by the question mark unloads this page, while Back and Next only hide
 * it.
 */
#include "forms/love4.h"

#include "forms/PageScheme.h"

namespace vz {

namespace {

// Reaches the page as the details of Picture1, next to its short description. It lists the three
// things in the order in which they are drawn, so it has to change along with the picture.
const QString riverInWords = QStringLiteral(QT_TRANSLATE_NOOP("love4",
    "Under a deep blue sky with a bright sun lies a broad river. On the green bank in front, from left "
    "to right: a small yellow chick, a framed picture of a fox's head, and a gloved hand holding a red "
    "sack lettered Grain."));

}  // namespace

const QString love4::title = QStringLiteral(
    QT_TRANSLATE_NOOP("love4", "'The Chicken, The Fox and The Grain', as told by my friend Marbelline."));

// Both dangerous pairs include the chicken, while the fox and the grain can be left together, so
// the chicken has to cross first. It must also come back once, when the fox or the grain is
// carried over, which makes seven crossings at the least. A translation must keep both rules and
// the limit of one passenger, or the puzzle changes.
const QString love4::riverCrossing = QStringLiteral(QT_TRANSLATE_NOOP("love4",
    "A farmer is taking a chicken, a fox and a sack of grain home to his farm when he comes to a river "
    "that he has to cross on his way. There is a small boat tied up on the bank, but it can carry only two "
    "things: the farmer and one of the animals, or the farmer and the grain, and never more than two at "
    "any one time. If the fox is left alone with the chicken, the fox will eat the chicken; if the chicken "
    "is left alone with the grain, the chicken will eat the grain. The fox does not eat grain, and none of "
    "the three may get wet on the way. How can the farmer get the chicken, the fox and the grain safely "
    "across to the other side of the river?"));

const FormTemplate& love4::layout()
{
    static const FormTemplate form{
        .name = "love4",
        .window = maximizedPage(QT_TRANSLATE_NOOP("love4", "Heartgauge Questionnaire "),
                                QT_TRANSLATE_NOOP("love4", "The chicken, the fox and the grain"), {1455, 960},
                                {11685, 7530}, StartUpPosition::CentreScreen),
        .controls = {
            {.name = "Title1", .kind = ControlKind::Label, .place = {120, 120}, .size = {8055, 975},
             .look = textPanel(13.5)},
            {.name = "Title2", .kind = ControlKind::Label, .place = {120, 1200}, .size = {8055, 2205},
             .look = textPanel(9.75)},
            {.name = "Picture1", .kind = ControlKind::PictureBox, .text = "love4.Picture1", .place = {360, 3480},
             .size = {6375, 3015}, .description = QT_TRANSLATE_NOOP("love4", "River scene: chick, fox and grain"),
             .details = riverInWords},
            {.name = "Image1", .kind = ControlKind::Image, .text = "QuestionMark", .place = {8520, 120},
             .size = {780, 870}, .look = {.stretch = true}, .events = {"Image1_Click"},
             .description = QT_TRANSLATE_NOOP("love4", "Question mark: show the answer")},
            {.name = "Command1", .kind = ControlKind::CommandButton, .text = QT_TRANSLATE_NOOP("love4", "<--Back"),
             .place = {120, 6725},
             .size = {1296, 324}, .look = {.back = buttonFace}, .events = {"Command1_Click"}},
            {.name = "quits", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("love4", "Exit Program"), .place = {4080, 6725},
             .size = {1332, 336}, .look = {.back = buttonFace}, .events = {"quits_Click"}},
            {.name = "turn_page", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("love4", "Next Page -->"), .place = {7800, 6725},
             .size = {1404, 324}, .look = {.back = buttonFace}, .events = {"turn_page_Click"}},
        },
        .focusOrder = {"turn_page", "Command1", "quits", "Picture1"},
        .formEvents = {"Form_Load"},
    };
    return form;
}

// Runs at each load, so the labels are filled again when the page returns after Image1_Click() has
// unloaded it.
void love4::Form_Load()
{
    setCaption("Title1", translated(title));
    setCaption("Title2", translated(riverCrossing));
}

// The selector must be set before the answer page loads, since its Form_Load reads it.
void love4::Image1_Click()
{
    answerSelector() = AnswerSelector::RiverCrossing;
    Show(FormId::score2);
    // Comes last, once score2 has been shown. love3 differs here: it stays up behind its answer.
    Unload(FormId::love4);
}

// Hiding keeps the page loaded, so its labels still hold their text when a neighbour shows it
// again.
void love4::Command1_Click()
{
    Show(FormId::love3);
    Hide(FormId::love4);
}

void love4::turn_page_Click()
{
    Show(FormId::love5);
    Hide(FormId::love4);
}

void love4::quits_Click() { quitProgram(BusyPointer::None); }

}  // namespace vz
