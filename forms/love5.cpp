/*
 * Puts two short riddles on one page, with a single question mark for both. A click on it sets the
 * shared selector to the value for this pair, opens the same answer page that love4 uses, and then
 * unloads this page. Control names do not tell the direction here: turn_page goes back and
 * Command1 goes on.
 */
#include "forms/love5.h"

#include "forms/PageScheme.h"

namespace vz {

const QString love5::title = QStringLiteral(QT_TRANSLATE_NOOP("love5", "Here are two easy ones. Stop and think!"));

const QString love5::explorer = QStringLiteral(QT_TRANSLATE_NOOP("love5",
    "A clever explorer is captured by savages, who force him to make a statement. If what he says is "
    "true, he will be hanged; if it is false, he will be shot. What can he say that will save his life?"));

// Seven does not divide by three, so the barrels cannot be shared out as they stand. Pouring four
// half-full ones together makes two full and two empty, which gives 9 full, 3 half-full and 9
// empty, or 3, 1 and 3 for each son.
const QString love5::barrels = QStringLiteral(QT_TRANSLATE_NOOP("love5",
    "A wine merchant dies and leaves his three sons seven barrels full of wine, seven barrels that are "
    "half full and seven empty barrels. In his will he says that each son must get exactly the same "
    "number of full, half-full and empty barrels. Can his wish be carried out, and if so, how?"));

const FormTemplate& love5::layout()
{
    static const FormTemplate form{
        .name = "love5",
        .window = maximizedPage(QT_TRANSLATE_NOOP("love5", "Heartgauge Questionnaire "),
                                QT_TRANSLATE_NOOP("love5", "Two easy ones"), {1455, 960}, {11760, 7515},
                                StartUpPosition::CentreScreen),
        .controls = {
            {.name = "Title1", .kind = ControlKind::Label, .place = {120, 120}, .size = {8535, 1095},
             .look = textPanel(24)},
            {.name = "Title2", .kind = ControlKind::Label, .place = {120, 1320}, .size = {8535, 1305},
             .look = textPanel(12)},
            {.name = "Title3", .kind = ControlKind::Label, .place = {120, 2880}, .size = {8535, 2535},
             .look = textPanel(12)},
            {.name = "Image1", .kind = ControlKind::Image, .text = "QuestionMark", .place = {8715, 180},
             .size = {780, 876}, .look = {.stretch = true}, .events = {"Image1_Click"},
             .description = QT_TRANSLATE_NOOP("love5", "Question mark: show the answer")},
            {.name = "turn_page", .kind = ControlKind::CommandButton, .text = QT_TRANSLATE_NOOP("love5", "<--Back"),
             .place = {96, 6725},
             .size = {1404, 324}, .look = {.back = buttonFace}, .events = {"turn_page_Click"}},
            {.name = "quits", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("love5", "Exit Program"), .place = {3720, 6725},
             .size = {1332, 324}, .look = {.back = buttonFace}, .events = {"quits_Click"}},
            {.name = "Command1", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("love5", "Next Page ->"), .place = {7560, 6725},
             .size = {1332, 324}, .look = {.back = buttonFace}, .behaviour = {.isDefault = true},
             .events = {"Command1_Click"}},
        },
        .focusOrder = {"turn_page", "quits", "Command1"},
        .formEvents = {"Form_Load"},
    };
    return form;
}

void love5::Form_Load()
{
    setCaption("Title1", translated(title));
    setCaption("Title2", translated(explorer));
    setCaption("Title3", translated(barrels));
}

// The selector must be set before the answer page loads, since its Form_Load reads it.
void love5::Image1_Click()
{
    answerSelector() = AnswerSelector::TwoRiddles;
    Show(FormId::score2);
    Unload(FormId::love5);
}

// Goes back to love4, whereas turn_page_Click() in love1, love3 and love4 goes forward. Go by the
// button's caption in layout() when copying a handler between pages.
void love5::turn_page_Click()
{
    Show(FormId::love4);
    Hide(FormId::love5);
}

// Goes forward to Love6. The template makes this the default button, so Enter triggers it as well.
void love5::Command1_Click()
{
    Show(FormId::Love6);
    Hide(FormId::love5);
}

void love5::quits_Click() { quitProgram(BusyPointer::None); }

}  // namespace vz
