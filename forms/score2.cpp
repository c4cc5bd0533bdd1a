/*
 * Builds one answer page that serves two riddle pages, with answerSelector() as the state they
 * share. Form_Load reads the selector to choose the page name and the text. The back button reads
 * it again to choose the page to return to, then clears it and unloads this form. The selector
 * must therefore be set before the page loads and keep its value until the back button is clicked.
 */
#include "forms/score2.h"

#include "forms/PageScheme.h"

namespace vz {

namespace {

constexpr Colour answerBlue = 0x000080;

}  // namespace

// The answer takes seven crossings: chicken over, back alone, grain over, chicken back, fox over,
// back alone, chicken over. In none of them is the chicken left without the farmer beside the fox
// or the grain.
const QString score2::riverCrossingAnswer = QStringLiteral(QT_TRANSLATE_NOOP("score2",
    "First the farmer takes the chicken across, leaving the fox behind with the grain, which the fox will "
    "not eat. Then he goes back for the grain and takes it across, and on the far side he picks up the "
    "chicken and brings it back with him. He leaves the chicken there, takes the fox across to the grain, "
    "and at last goes back for the chicken. That chicken sure gets a lot of boat rides!"));

const QString score2::explorerAnswer = QStringLiteral(QT_TRANSLATE_NOOP("score2",
    "He says: 'I will be shot.' If that were true, then the terms of his sentence would have him hanged, "
    "which is a contradiction; if it were false, then he would be shot, again a contradiction. So the "
    "savages have no choice but to let him go... or so he hopes!"));

// The sums start from seven barrels of each kind: 7 + 2 = 9 full, 7 - 4 = 3 half-full and 7 + 2 =
// 9 empty. Each third is then 3 full, 1 half-full and 3 empty.
const QString score2::barrelsAnswer = QStringLiteral(QT_TRANSLATE_NOOP("score2",
    "Yes, it can. Pour four of the half-full barrels together to make two more full ones. That leaves "
    "nine full, three half-full and nine empty barrels, and each of these numbers divides by three."));

const FormTemplate& score2::layout()
{
    // Holds what both uses have in common. Title2 starts hidden because the river crossing needs
    // only one panel, and the general page name is replaced in Form_Load.
    static const FormTemplate form{
        .name = "score2",
        .window = maximizedPage(QT_TRANSLATE_NOOP("score2", "Heartgauge Questionnaire "),
                                QT_TRANSLATE_NOOP("score2", "The answer"), {1455, 960}, {11745, 7485},
                                StartUpPosition::Manual, answerBlue),
        .controls = {
            {.name = "Title1", .kind = ControlKind::Label, .place = {120, 0}, .size = {9135, 3330},
             .look = textPanel(12)},
            {.name = "Title2", .kind = ControlKind::Label, .place = {120, 3480}, .size = {9135, 2970},
             .look = hidden(textPanel(12))},
            {.name = "turn_page", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("score2", "<--Back"), .place = {96, 6725},
             .size = {1404, 324}, .look = {.back = buttonFace}, .events = {"turn_page_Click"}},
            {.name = "quits", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("score2", "Exit Program"), .place = {4080, 6725},
             .size = {1332, 336}, .look = {.back = buttonFace}, .behaviour = {.isDefault = true},
             .events = {"quits_Click"}},
        },
        .focusOrder = {"turn_page", "quits"},
        .formEvents = {"Form_Load"},
    };
    return form;
}

// Any other selector value shows nothing: Title1 stays empty and Title2 hidden.
void score2::Form_Load()
{
    if (answerSelector() == AnswerSelector::RiverCrossing) {
        setPageName(translated(QT_TRANSLATE_NOOP("score2", "The chicken, the fox and the grain: the answer")));
        setCaption("Title1", translated(riverCrossingAnswer));
    } else if (answerSelector() == AnswerSelector::TwoRiddles) {
        setPageName(translated(QT_TRANSLATE_NOOP("score2", "Two easy ones: the answers")));
        setCaption("Title1", translated(explorerAnswer));
        setVisible("Title2", true);
        setCaption("Title2", translated(barrelsAnswer));
    }
}

// Two separate tests: after the first has unloaded this form the second still runs, but it reads
// only the selector, which the first has set back to 0.
void score2::turn_page_Click()
{
    // The selector is cleared only after it has picked the page to show. The form is unloaded, not
    // hidden as score is, because the answer is chosen only in Form_Load. With any other selector
    // value neither test holds and the page stays.
    if (answerSelector() == AnswerSelector::RiverCrossing) {
        Show(FormId::love4);
        answerSelector() = AnswerSelector::None;
        Unload(FormId::score2);
    }
    if (answerSelector() == AnswerSelector::TwoRiddles) {
        Show(FormId::love5);
        answerSelector() = AnswerSelector::None;
        Unload(FormId::score2);
    }
}

void score2::quits_Click() { quitProgram(BusyPointer::None); }

}  // namespace vz
