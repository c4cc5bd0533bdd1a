#include "forms/love5.h"

#include "forms/PageScheme.h"

namespace vz {

const QString love5::title = QStringLiteral("Here are two easy ones. Stop and think!");

const QString love5::explorer = QStringLiteral(
    "A clever explorer is captured by savages, who force him to make a statement. If what he says is "
    "true, he will be hanged; if it is false, he will be shot. What can he say that will save his life?");

const QString love5::barrels = QStringLiteral(
    "A wine merchant dies and leaves his three sons seven barrels full of wine, seven barrels that are "
    "half full and seven empty barrels. In his will he says that each son must get exactly the same "
    "number of full, half-full and empty barrels. Can his wish be carried out, and if so, how?");

const FormTemplate& love5::layout()
{
    static const FormTemplate form{
        .name = "love5",
        .window = maximizedPage("Heartgauge Questionnaire ", "Two easy ones", {1455, 960}, {11760, 7515}, StartUpPosition::CentreScreen),
        .controls = {
            {"Title1", ControlKind::Label, "", {120, 120}, {8535, 1095}, textPanel(24), {}},
            {"Title2", ControlKind::Label, "", {120, 1320}, {8535, 1305}, textPanel(12), {}},
            {"Title3", ControlKind::Label, "", {120, 2880}, {8535, 2535}, textPanel(12), {}},
            {"Image1", ControlKind::Image, "QuestionMark", {8715, 180}, {780, 876},
             {.stretch = true}, {"Image1_Click"}, {}, "Question mark: show the answer"},
            {"turn_page", ControlKind::CommandButton, "<--Back", {96, 6725}, {1404, 324},
             {.back = buttonFace}, {"turn_page_Click"}},
            {"quits", ControlKind::CommandButton, "Exit Program", {3720, 6725}, {1332, 324},
             {.back = buttonFace}, {"quits_Click"}},
            {"Command1", ControlKind::CommandButton, "Next Page ->", {7560, 6725}, {1332, 324},
             {.back = buttonFace, .isDefault = true}, {"Command1_Click"}},
        },
        .focusOrder = {"turn_page", "quits", "Command1"},
        .formEvents = {"Form_Load"},
    };
    return form;
}

HandlerTable love5::handlers()
{
    return {VZ_HANDLER(love5::Form_Load), VZ_HANDLER(love5::Image1_Click), VZ_HANDLER(love5::turn_page_Click),
            VZ_HANDLER(love5::Command1_Click), VZ_HANDLER(love5::quits_Click)};
}

void love5::Form_Load()
{
    setCaption("Title1", title);
    setCaption("Title2", explorer);
    setCaption("Title3", barrels);
}

// The selector must be set before the answer page loads, since its Form_Load reads it.
void love5::Image1_Click()
{
    answerSelector() = AnswerSelector::TwoRiddles;
    Show(FormId::score2);
    Unload(FormId::love5);
}

void love5::turn_page_Click()
{
    Show(FormId::love4);
    Hide(FormId::love5);
}

void love5::Command1_Click()
{
    Show(FormId::Love6);
    Hide(FormId::love5);
}

void love5::quits_Click() { quitProgram(false); }

}  // namespace vz
