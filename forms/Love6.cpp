/*
 * Sets out the castle and moat riddle and the ways to leave it. Form_Load puts the riddle into
 * Title1, while the plan comes from the layout as a picture with a description in words. The
 * question mark leads to the answer on Score3 and Command1 back to love5. Each of these shows the
 * other form before hiding this one, so the page's window survives and can be shown again as it
 * was.
 */
#include "forms/Love6.h"

#include "forms/PageScheme.h"

namespace vz {

namespace {

// The diagram the riddle points to, for those who cannot see it.
const QString planInWords = QStringLiteral(QT_TRANSLATE_NOOP("Love6",
    "A plan seen from above: a square moat, and inside it a square island with a castle on it. Arrows "
    "across the moat, at the left and below the island, mark it 10 feet wide on every side. Beside the "
    "plan stand the two planks, each marked 9 1/2 feet long."));

}  // namespace

// The lengths make the puzzle work, so change them only together. A 9.5 foot plank laid across the
// outer corner has its middle 4.75 feet from that corner. The island's corner is about 14.14 feet
// away, the diagonal of a 10 foot square, which leaves about 9.39 feet for the second plank.
const QString Love6::castleAndMoat = QStringLiteral(QT_TRANSLATE_NOOP("Love6",
    "You want to reach a castle surrounded by a moat ten feet wide (see the diagram). You have two planks, "
    "each nine and a half feet long, and nothing to fasten them together with. How can you use the planks "
    "to reach the castle?"));

// Sizable, yet with neither caption nor control box it has no title bar; every control names its
// own font, so the form's font shows nowhere.
const FormTemplate& Love6::layout()
{
    // The first call reads planInWords, which is set up during static initialization, so layout()
    // must not be called from another file's static initializer. Picture2 ends at 2160 + 4455 =
    // 6615, which leaves 110 twips above the buttons at 6725.
    static const FormTemplate form{
        .name = "Love6",
        .window = {.caption = "",
                   .borderStyle = BorderStyle::Sizable,
                   .controlBox = false,
                   .maxButton = false,
                   .minButton = false,
                   .state = WindowState::Maximized,
                   .place = {60, 60},
                   .size = {10425, 7380},
                   .startUp = StartUpPosition::CentreScreen,
                   .backColor = pageBlue,
                   .foreColor = pageBlue,
                   .icon = IconRef::none(),
                   .spokenName = QT_TRANSLATE_NOOP("Love6", "Castle and moat")},
        .controls = {
            {.name = "Title1", .kind = ControlKind::Label, .place = {240, 120}, .size = {7335, 1815},
             .look = textPanel(12)},
            {.name = "Image1", .kind = ControlKind::Image, .text = "QuestionMark", .place = {7920, 600},
             .size = {885, 1110}, .look = {.stretch = true}, .events = {"Image1_Click"},
             .description = QT_TRANSLATE_NOOP("Love6", "Question mark: show the answer")},
            {.name = "Picture2", .kind = ControlKind::PictureBox, .text = "Love6.Picture2", .place = {240, 2160},
             .size = {6015, 4455}, .description = QT_TRANSLATE_NOOP("Love6", "Castle and moat plan"),
             .details = planInWords},
            {.name = "Command1", .kind = ControlKind::CommandButton, .text = QT_TRANSLATE_NOOP("Love6", "<- Back"),
             .place = {240, 6725},
             .size = {1414, 324}, .look = {.back = buttonFace, .font = sansBold(8.25)}, .events = {"Command1_Click"}},
            {.name = "Exit", .kind = ControlKind::CommandButton, .text = QT_TRANSLATE_NOOP("Love6", "Exit"),
             .place = {8400, 6725},
             .size = {1414, 324}, .look = {.back = buttonFace, .font = sansBold(8.25)}, .events = {"Exit_Click"}},
        },
        .focusOrder = {"Command1", "Exit", "Picture2"},
        .formEvents = {"Form_Load"},
    };
    return form;
}

void Love6::Form_Load() { setCaption("Title1", translated(castleAndMoat)); }

void Love6::Image1_Click()
{
    // The first Show builds the answer's window; later ones find it still there, since Score3
    // hides itself on the way back.
    Show(FormId::Score3);
    Hide(FormId::Love6);
}

void Love6::Command1_Click()
{
    Show(FormId::love5);
    Hide(FormId::Love6);
}

// The sound cue and the quote still come before the end; only the busy pointer is left out.
void Love6::Exit_Click() { quitProgram(BusyPointer::None); }

}  // namespace vz
