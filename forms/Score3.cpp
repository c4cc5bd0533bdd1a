/*
 * Shows the answer to the castle and moat riddle as one picture, with the same answer in words
 * attached to it. With no Load handler bound, loadAndShowWindow goes straight from building the
 * window to showing it. The two buttons are the only controls with events: one returns to Love6,
 * the other runs the exit sequence.
 */
#include "forms/Score3.h"

#include "forms/PageScheme.h"

namespace vz {

namespace {

// The whole answer, as the picture shows it, for those who cannot see it.
const QString answerInWords = QStringLiteral(QT_TRANSLATE_NOOP("Score3",
    "Lettered across the top: Simply lay one of the planks diagonally across the edge and the other from "
    "that plank to the castle. Below it, the plan of the square moat around the island with the castle. "
    "At the lower left, the first plank lies diagonally across the outer corner of the moat, its two ends "
    "resting on the bank on either side of the corner. The second plank runs from the middle of the first "
    "across the rest of the moat to the nearest corner of the island."));

}  // namespace

// The picture is the whole answer; there is no text and no Form_Load.
const FormTemplate& Score3::layout()
{
    // The details text repeats what is lettered and drawn in the picture, so the two must change
    // together. The picture spans 600 to 6615 of the 7200 twip width and ends at 600 + 5535 =
    // 6135, clear of the buttons at 6725.
    static const FormTemplate form{
        .name = "Score3",
        .window = {.caption = QT_TRANSLATE_NOOP("Score3", "Form2"),
                   .borderStyle = BorderStyle::None,
                   .controlBox = false,
                   .maxButton = false,
                   .minButton = false,
                   .place = {0, 0},
                   .size = {7200, 7410},
                   .startUp = StartUpPosition::CentreScreen,
                   .showInTaskbar = false,
                   .backColor = pageBlue,
                   .foreColor = pageBlue,
                   .icon = IconRef::none(),
                   .spokenName = QT_TRANSLATE_NOOP("Score3", "Castle and moat: the answer")},
        .controls = {
            {.name = "Picture1", .kind = ControlKind::PictureBox, .text = "Score3.Picture1", .place = {600, 600},
             .size = {6015, 5535},
             .description = QT_TRANSLATE_NOOP("Score3", "Answer: planks across the corner of the moat"),
             .details = answerInWords},
            {.name = "Command1", .kind = ControlKind::CommandButton, .text = QT_TRANSLATE_NOOP("Score3", "<-Back"),
             .place = {360, 6725},
             .size = {1414, 495}, .look = {.back = buttonFace, .font = sansBold(9.75)}, .events = {"Command1_Click"}},
            {.name = "Command2", .kind = ControlKind::CommandButton, .text = QT_TRANSLATE_NOOP("Score3", "Exit"),
             .place = {5280, 6725},
             .size = {1414, 495}, .look = {.back = buttonFace, .font = sansBold(9.75)}, .events = {"Command2_Click"}},
        },
        .focusOrder = {"Command1", "Command2", "Picture1"},
    };
    return form;
}

void Score3::Command1_Click()
{
    // Love6 was only hidden when it opened this page, so its window normally returns as it was,
    // without a second Form_Load.
    Show(FormId::Love6);
    Hide(FormId::Score3);
}

// Does not return: End, the last step of quitProgram, throws to unwind this handler, and
// runHandler catches it.
void Score3::Command2_Click() { quitProgram(BusyPointer::None); }

}  // namespace vz
