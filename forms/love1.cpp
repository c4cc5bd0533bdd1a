#include "forms/love1.h"

#include "forms/PageScheme.h"
#include <array>

namespace vz {

namespace {


// An empty place in the row: blends into the strip, and takes symbols dragged onto it.
const Look box{.border = Border::None,
               .fore = SystemColour::WindowText,
               .back = SystemColour::WindowBackground,
               .autoSize = true,
               .draggable = true,
               .acceptsDrops = true};
const Look symbol{.draggable = true};
const Look button{.back = buttonFace};

// How to play without dragging, as the pointer rests on a symbol or a box.
const QString symbolTip =
    QStringLiteral("Click or press Space to pick up this symbol, then click a box to put it there.");
const QString boxTip = QStringLiteral("Click or press Space here to put down the symbol you picked up.");

// What the strip and the symbols show, told in words: where the X end and the Y end of each bar
// lie, which is all the puzzle asks one to see.
const QString stripInWords = QStringLiteral(
    "A row of nine places, each for a bar with an X at one end and a Y at the other. Place 1: the bar lies "
    "level, X at the left, Y at the right. Place 7: the bar stands upright, Y at the top, X at the bottom. "
    "Place 9: level, X at the left, Y at the right. Places 2 to 6 are boxes 1 to 5, and place 8 is box 6.");
const QString leaning = QStringLiteral("The bar leans at 45 degrees: ");

struct Answer {
    const char* box;
    const char* expectedSymbol;
};

// The row read from left to right: 6, 1, 2, 5, 4, 3.
constexpr std::array<Answer, 6> answers{{
    {"box1", "seq6"},
    {"box2", "seq1"},
    {"box3", "seq2"},
    {"box4", "seq5"},
    {"box5", "seq4"},
    {"box6", "seq3"},
}};

constexpr int guessLimit = 10;
constexpr int solvedScore = int(answers.size());  // every box right

// What the question mark says for a score below the solution, by score.
const std::array<QString, solvedScore> gradingMessages{
    QStringLiteral("Sorry! I think you can do better than that!"),
    QStringLiteral("Keep trying....."),
    QStringLiteral(" You are doing Better! Keep trying....."),
    QStringLiteral("You are close! Keep trying....."),
    QStringLiteral("You are getting closer...   THINK!"),
    QStringLiteral("It should be simple now...."),
};

}  // namespace

const QString love1::introduction = QStringLiteral(
    "I made up this little teaser all by myself. It is a bit like a problem that is in the Mensa IQ "
    "qualification test. I think many of you will have no trouble solving it fairly quickly. So here is "
    "the puzzle:");

const QString love1::instructions = QStringLiteral(
    "If X = 0 and Y = 10, fill in the blanks with the next logical sequence of the symbols numbered below. "
    "Each symbol has a number of its own assigned to it. Drag the symbols onto the line above in the order "
    "that you think is the right one, and then click on the question mark to check your progress.");

const FormTemplate& love1::layout()
{
    // box2 to box6 come before the strip so that they lie in front of it; box1 lives inside it.
    static const FormTemplate form{
        .name = "love1",
        .window = maximizedPage("Vozarovoza", "Sequence puzzle", {1455, 960}, {11730, 7710}),
        .controls = {
            {"Title1", ControlKind::Label, "", {240, 240}, {7335, 510}, textPanel(18), {}},
            {"Title2", ControlKind::Label, "", {120, 1080}, {9465, 1125}, textPanel(12), {}},
            {"Label1", ControlKind::Label, "", {120, 2280}, {9495, 1065}, textPanel(9.75), {}},
            {"Image1", ControlKind::Image, "QuestionMark", {8760, 120}, {1065, 930},
             {.border = Border::Single, .stretch = true}, {"Image1_Click"}, {},
             "Question mark: check your progress"},
            {"box2", ControlKind::PictureBox, "BlankBox", {1920, 3960}, {840, 900}, box, {"box2_DragDrop"}, {},
             "Box 2", "empty", "", boxTip},
            {"box3", ControlKind::PictureBox, "BlankBox", {2760, 3960}, {840, 900}, box, {"box3_DragDrop"}, {},
             "Box 3", "empty", "", boxTip},
            {"box4", ControlKind::PictureBox, "BlankBox", {3720, 3960}, {840, 900}, box, {"box4_DragDrop"}, {},
             "Box 4", "empty", "", boxTip},
            {"box5", ControlKind::PictureBox, "BlankBox", {4680, 3960}, {840, 900}, box, {"box5_DragDrop"}, {},
             "Box 5", "empty", "", boxTip},
            {"box6", ControlKind::PictureBox, "BlankBox", {6360, 3960}, {840, 900}, box, {"box6_DragDrop"}, {},
             "Box 6", "empty", "", boxTip},
            {"Picture1", ControlKind::PictureBox, "love1.Picture1", {120, 3720}, {8055, 1695}, {}, {}, {},
             "Strip of the sequence puzzle", "", stripInWords},
            {"box1", ControlKind::PictureBox, "BlankBox", {840, 240}, {840, 900}, box, {"box1_DragDrop"},
             "Picture1", "Box 1", "empty", "", boxTip},
            {"seq1", ControlKind::PictureBox, "love1.seq1", {120, 5520}, {675, 1095}, symbol, {}, {}, "Symbol 1",
             "symbol 1", "The bar stands upright: X at the top, Y at the bottom.", symbolTip},
            {"seq2", ControlKind::PictureBox, "love1.seq2", {1440, 5520}, {915, 1095}, symbol, {}, {}, "Symbol 2",
             "symbol 2", leaning + "X at the upper right, Y at the lower left.", symbolTip},
            {"seq3", ControlKind::PictureBox, "love1.seq3", {2880, 5520}, {915, 1095}, symbol, {}, {}, "Symbol 3",
             "symbol 3", leaning + "X at the lower left, Y at the upper right.", symbolTip},
            {"seq4", ControlKind::PictureBox, "love1.seq4", {4080, 5520}, {915, 1095}, symbol, {}, {}, "Symbol 4",
             "symbol 4", leaning + "X at the lower right, Y at the upper left.", symbolTip},
            {"seq5", ControlKind::PictureBox, "love1.seq5", {5400, 5760}, {1035, 615}, symbol, {}, {}, "Symbol 5",
             "symbol 5", "The bar lies level: X at the right, Y at the left.", symbolTip},
            {"seq6", ControlKind::PictureBox, "love1.seq6", {7080, 5520}, {1035, 1095}, symbol, {}, {}, "Symbol 6",
             "symbol 6", leaning + "X at the upper left, Y at the lower right.", symbolTip},
            {"Command1", ControlKind::CommandButton, "<--  Back", {120, 6725}, {1404, 324}, button,
             {"Command1_Click"}},
            {"quits", ControlKind::CommandButton, "Exit Program", {3720, 6725}, {1332, 336}, button,
             {"quits_Click"}},
            {"turn_page", ControlKind::CommandButton, "Next Page -->", {8160, 6725}, {1404, 324}, button,
             {"turn_page_Click"}},
        },
        .focusOrder = {"quits", "turn_page", "Command1", "Picture1", "seq1", "box1", "seq6", "box2", "box3",
                       "box4", "box5", "box6", "seq2", "seq3", "seq5", "seq4"},
        .formEvents = {"Form_Load"},
    };
    return form;
}

HandlerTable love1::handlers()
{
    return {VZ_HANDLER(love1::Form_Load),       VZ_HANDLER(love1::box1_DragDrop),
            VZ_HANDLER(love1::box2_DragDrop),   VZ_HANDLER(love1::box3_DragDrop),
            VZ_HANDLER(love1::box4_DragDrop),   VZ_HANDLER(love1::box5_DragDrop),
            VZ_HANDLER(love1::box6_DragDrop),   VZ_HANDLER(love1::Image1_Click),
            VZ_HANDLER(love1::Command1_Click),  VZ_HANDLER(love1::turn_page_Click),
            VZ_HANDLER(love1::quits_Click)};
}

void love1::Form_Load()
{
    setCaption("Title1", "Logical Sequencer Teaser.");
    setCaption("Title2", introduction);
    setCaption("Label1", instructions);
}

void love1::box1_DragDrop(const EventArgs& drop) { dropOnBox("box1", drop); }
void love1::box2_DragDrop(const EventArgs& drop) { dropOnBox("box2", drop); }
void love1::box3_DragDrop(const EventArgs& drop) { dropOnBox("box3", drop); }
void love1::box4_DragDrop(const EventArgs& drop) { dropOnBox("box4", drop); }
void love1::box5_DragDrop(const EventArgs& drop) { dropOnBox("box5", drop); }
void love1::box6_DragDrop(const EventArgs& drop) { dropOnBox("box6", drop); }

void love1::dropOnBox(const QString& box, const EventArgs& drop)
{
    const Control& source = *drop.source;
    if (source.kind() == ControlKind::PictureBox)
        setPicture(box, pictureOf(source));
}

void love1::Image1_Click()
{
    ++checkCount;
    // The row as the player sees it now: the guess warning may unload it before the grading.
    dropScore = rightBoxes();
    if (checkCount == guessLimit)
        warnOfGuessing();
    grade();
}

// A box is right when it holds its expected symbol's very picture, however it came there; each
// build of the window gives every symbol a new one, so a blank row counts nothing.
int love1::rightBoxes() const
{
    int right = 0;
    for (const Answer& answer : answers)
        if (samePicture(picture(answer.box), picture(answer.expectedSymbol)))
            ++right;
    return right;
}

void love1::warnOfGuessing()
{
    playSoundCue("donkey.wav");
    showMessage(" Are you just GUESSING??");
    checkCount = 0;
    Unload(FormId::love1);
    Show(FormId::Form1);
}

// Reads only the score: after the guess warning this form's controls are gone.
void love1::grade()
{
    if (dropScore < solvedScore) {
        playSoundCue("bubbles.wav");
        showMessage(gradingMessages[static_cast<std::size_t>(dropScore)]);
    } else {
        playSoundCue("appl.wav");
        Show(FormId::About_Midi);
    }
}

void love1::Command1_Click()
{
    Show(FormId::Form1);
    Hide(FormId::love1);
}

void love1::turn_page_Click()
{
    Show(FormId::love3);
    Hide(FormId::love1);
}

void love1::quits_Click() { quitProgram(true); }

}  // namespace vz
