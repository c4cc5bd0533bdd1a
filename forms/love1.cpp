/*
 * Runs the sequence puzzle: the player copies symbol pictures into six boxes and asks for a
 * verdict by clicking the question mark. Drops pass through dropOnBox(), which changes what a box
 * shows and records nothing else, so the state of the game is the pictures themselves. A check
 * counts the right boxes into dropScore, may scold the player for guessing, and then grades the
 * stored score. The order matters, because the scolding unloads the window whose pictures were
 * counted.
 */
#include "forms/love1.h"

#include "forms/PageScheme.h"
#include <array>

namespace vz {

namespace {

// An empty place in the row: blends into the strip, and takes symbols dragged onto it, from this
// program or from another.
const Look box{.border = Border::None,
               .fore = SystemColour::WindowText,
               .back = SystemColour::WindowBackground,
               .autoSize = true};
// Boxes can be dragged as well as dropped on, so a picture can be copied from one box to another,
// and dragging a blank box onto a filled one blanks it again.
const Behaviour boxBehaviour{.draggable = true, .acceptsDrops = true};
// Symbols take no drops: their pictures are the reference that rightBoxes() compares with, and
// replacing one would change what counts as right.
const Behaviour symbolBehaviour{.draggable = true};
const Look button{.back = buttonFace};

// How to play without dragging, as the pointer rests on a symbol or a box.
const char* const symbolTip =
    QT_TRANSLATE_NOOP("love1", "Click or press Space to pick up this symbol, then click a box to put it there.");
const char* const boxTip =
    QT_TRANSLATE_NOOP("love1", "Click or press Space here to put down the symbol you picked up.");
// What a screen reader hears that a box shows before a symbol is put there.
const char* const emptyBox = QT_TRANSLATE_NOOP("love1", "empty");

// What the strip and the symbols show, told in words: where the X end and the Y end of each bar
// lie, which is all the puzzle asks one to see.
const QString stripInWords = QStringLiteral(QT_TRANSLATE_NOOP("love1",
    "A row of nine places, each for a bar with an X at one end and a Y at the other. Place 1: the bar lies "
    "level, X at the left, Y at the right. Place 7: the bar stands upright, Y at the top, X at the bottom. "
    "Place 9: level, X at the left, Y at the right. Places 2 to 6 are boxes 1 to 5, and place 8 is box 6."));

// The boxes and symbols are named by number in the rows below ("Box 2", "symbol 5"); the window's
// builder translates such a name by its numbered form, marked here for the translators.
[[maybe_unused]] const char* const numberedNames[] = {
    QT_TRANSLATE_NOOP("love1", "Box %1"),
    QT_TRANSLATE_NOOP("love1", "Symbol %1"),
    QT_TRANSLATE_NOOP("love1", "symbol %1"),
};

// Pairs a box with the symbol that belongs in it, both by control name as in layout(). One rule
// gives the pairs: from place to place the bar turns 45 degrees clockwise. Place 1 has X at the
// left, so box1 needs X at the upper left (seq6), box2 at the top (seq1), box3 at the upper right
// (seq2), box4 at the right (seq5) and box5 at the lower right (seq4). Place 7 shows X at the
// bottom, box6 takes the lower left (seq3), and place 9 is back at the left.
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
// Doubles as the length of gradingMessages, which covers scores 0 to 5. A seventh pair in answers
// needs a seventh message too: std::array fills a missing entry with an empty string, and the code
// still compiles.
constexpr int solvedScore = int(answers.size());  // every box right

// What the question mark says for a score below the solution, by score.
const std::array<QString, solvedScore> gradingMessages{
    QStringLiteral(QT_TRANSLATE_NOOP("love1", "Sorry! I think you can do better than that!")),
    QStringLiteral(QT_TRANSLATE_NOOP("love1", "Keep trying.....")),
    QStringLiteral(QT_TRANSLATE_NOOP("love1", " You are doing Better! Keep trying.....")),
    QStringLiteral(QT_TRANSLATE_NOOP("love1", "You are close! Keep trying.....")),
    QStringLiteral(QT_TRANSLATE_NOOP("love1", "You are getting closer...   THINK!")),
    QStringLiteral(QT_TRANSLATE_NOOP("love1", "It should be simple now....")),
};

}  // namespace

const QString love1::introduction = QStringLiteral(QT_TRANSLATE_NOOP("love1",
    "I made up this little teaser all by myself. It is a bit like a problem that is in the Mensa IQ "
    "qualification test. I think many of you will have no trouble solving it fairly quickly. So here is "
    "the puzzle:"));

const QString love1::instructions = QStringLiteral(QT_TRANSLATE_NOOP("love1",
    "If X = 0 and Y = 10, fill in the blanks with the next logical sequence of the symbols numbered below. "
    "Each symbol has a number of its own assigned to it. Drag the symbols onto the line above in the order "
    "that you think is the right one, and then click on the question mark to check your progress."));

// The six boxes form one row although box1 stands inside Picture1: its (840, 240) within the strip
// at (120, 3720) lands at (960, 3960), level with the others. box5 ends at 4680 + 840 = 5520 and
// box6 starts at 6360, which leaves room for the bar drawn at place 7. Moving the strip takes box1
// along and leaves the other five behind, so their places must be changed with it.
const FormTemplate& love1::layout()
{
    // box2 to box6 come before the strip so that they lie in front of it; box1 lives inside it.
    static const FormTemplate form{
        .name = "love1",
        .window = maximizedPage(QT_TRANSLATE_NOOP("love1", "Vozarovoza"),
                                QT_TRANSLATE_NOOP("love1", "Sequence puzzle"), {1455, 960}, {11730, 7710}),
        .controls = {
            {.name = "Title1", .kind = ControlKind::Label, .place = {240, 240}, .size = {7335, 510},
             .look = textPanel(18)},
            {.name = "Title2", .kind = ControlKind::Label, .place = {120, 1080}, .size = {9465, 1125},
             .look = textPanel(12)},
            {.name = "Label1", .kind = ControlKind::Label, .place = {120, 2280}, .size = {9495, 1065},
             .look = textPanel(9.75)},
            {.name = "Image1", .kind = ControlKind::Image, .text = "QuestionMark", .place = {8760, 120},
             .size = {1065, 930}, .look = {.border = Border::Single, .stretch = true}, .events = {"Image1_Click"},
             .description = QT_TRANSLATE_NOOP("love1", "Question mark: check your progress")},
            {.name = "box2", .kind = ControlKind::PictureBox, .text = "BlankBox", .place = {1920, 3960},
             .size = {840, 900}, .look = box, .behaviour = boxBehaviour, .events = {"box2_DragDrop"},
             .description = "Box 2", .shows = emptyBox, .toolTip = boxTip},
            {.name = "box3", .kind = ControlKind::PictureBox, .text = "BlankBox", .place = {2760, 3960},
             .size = {840, 900}, .look = box, .behaviour = boxBehaviour, .events = {"box3_DragDrop"},
             .description = "Box 3", .shows = emptyBox, .toolTip = boxTip},
            {.name = "box4", .kind = ControlKind::PictureBox, .text = "BlankBox", .place = {3720, 3960},
             .size = {840, 900}, .look = box, .behaviour = boxBehaviour, .events = {"box4_DragDrop"},
             .description = "Box 4", .shows = emptyBox, .toolTip = boxTip},
            {.name = "box5", .kind = ControlKind::PictureBox, .text = "BlankBox", .place = {4680, 3960},
             .size = {840, 900}, .look = box, .behaviour = boxBehaviour, .events = {"box5_DragDrop"},
             .description = "Box 5", .shows = emptyBox, .toolTip = boxTip},
            {.name = "box6", .kind = ControlKind::PictureBox, .text = "BlankBox", .place = {6360, 3960},
             .size = {840, 900}, .look = box, .behaviour = boxBehaviour, .events = {"box6_DragDrop"},
             .description = "Box 6", .shows = emptyBox, .toolTip = boxTip},
            {.name = "Picture1", .kind = ControlKind::PictureBox, .text = "love1.Picture1", .place = {120, 3720},
             .size = {8055, 1695}, .description = QT_TRANSLATE_NOOP("love1", "Strip of the sequence puzzle"),
             .details = stripInWords},
            {.name = "box1", .kind = ControlKind::PictureBox, .text = "BlankBox", .place = {840, 240},
             .size = {840, 900}, .look = box, .behaviour = boxBehaviour, .events = {"box1_DragDrop"},
             .container = "Picture1", .description = "Box 1", .shows = emptyBox, .toolTip = boxTip},
            {.name = "seq1", .kind = ControlKind::PictureBox, .text = "love1.seq1", .place = {120, 5520},
             .size = {675, 1095}, .behaviour = symbolBehaviour, .description = "Symbol 1", .shows = "symbol 1",
             .details = QT_TRANSLATE_NOOP("love1", "The bar stands upright: X at the top, Y at the bottom."),
             .toolTip = symbolTip},
            {.name = "seq2", .kind = ControlKind::PictureBox, .text = "love1.seq2", .place = {1440, 5520},
             .size = {915, 1095}, .behaviour = symbolBehaviour, .description = "Symbol 2", .shows = "symbol 2",
             .details = QT_TRANSLATE_NOOP("love1",
                                          "The bar leans at 45 degrees: X at the upper right, Y at the lower left."),
             .toolTip = symbolTip},
            {.name = "seq3", .kind = ControlKind::PictureBox, .text = "love1.seq3", .place = {2880, 5520},
             .size = {915, 1095}, .behaviour = symbolBehaviour, .description = "Symbol 3", .shows = "symbol 3",
             .details = QT_TRANSLATE_NOOP("love1",
                                          "The bar leans at 45 degrees: X at the lower left, Y at the upper right."),
             .toolTip = symbolTip},
            {.name = "seq4", .kind = ControlKind::PictureBox, .text = "love1.seq4", .place = {4080, 5520},
             .size = {915, 1095}, .behaviour = symbolBehaviour, .description = "Symbol 4", .shows = "symbol 4",
             .details = QT_TRANSLATE_NOOP("love1",
                                          "The bar leans at 45 degrees: X at the lower right, Y at the upper left."),
             .toolTip = symbolTip},
            {.name = "seq5", .kind = ControlKind::PictureBox, .text = "love1.seq5", .place = {5400, 5760},
             .size = {1035, 615}, .behaviour = symbolBehaviour, .description = "Symbol 5", .shows = "symbol 5",
             .details = QT_TRANSLATE_NOOP("love1", "The bar lies level: X at the right, Y at the left."),
             .toolTip = symbolTip},
            {.name = "seq6", .kind = ControlKind::PictureBox, .text = "love1.seq6", .place = {7080, 5520},
             .size = {1035, 1095}, .behaviour = symbolBehaviour, .description = "Symbol 6", .shows = "symbol 6",
             .details = QT_TRANSLATE_NOOP("love1",
                                          "The bar leans at 45 degrees: X at the upper left, Y at the lower right."),
             .toolTip = symbolTip},
            {.name = "Command1", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("love1", "<--  Back"), .place = {120, 6725},
             .size = {1404, 324}, .look = button, .events = {"Command1_Click"}},
            {.name = "quits", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("love1", "Exit Program"), .place = {3720, 6725},
             .size = {1332, 336}, .look = button, .events = {"quits_Click"}},
            {.name = "turn_page", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("love1", "Next Page -->"), .place = {8160, 6725},
             .size = {1404, 324}, .look = button, .events = {"turn_page_Click"}},
        },
        .focusOrder = {"quits", "turn_page", "Command1", "Picture1", "seq1", "box1", "seq6", "box2", "box3",
                       "box4", "box5", "box6", "seq2", "seq3", "seq5", "seq4"},
        .formEvents = {"Form_Load"},
    };
    return form;
}

void love1::Form_Load()
{
    setCaption("Title1", translated(QT_TRANSLATE_NOOP("love1", "Logical Sequencer Teaser.")));
    setCaption("Title2", translated(introduction));
    setCaption("Label1", translated(instructions));
}

void love1::box1_DragDrop(const EventArgs& drop) { dropOnBox("box1", drop); }
void love1::box2_DragDrop(const EventArgs& drop) { dropOnBox("box2", drop); }
void love1::box3_DragDrop(const EventArgs& drop) { dropOnBox("box3", drop); }
void love1::box4_DragDrop(const EventArgs& drop) { dropOnBox("box4", drop); }
void love1::box5_DragDrop(const EventArgs& drop) { dropOnBox("box5", drop); }
void love1::box6_DragDrop(const EventArgs& drop) { dropOnBox("box6", drop); }

// Copies the picture and leaves the source as it was, so one symbol may sit in several boxes at
// once. With seq6 in all six, only box1 is right and the score is 1. Whatever the box showed
// before is replaced.
void love1::dropOnBox(const QString& box, const EventArgs& drop)
{
    const Control& source = *drop.source;
    // Symbols and boxes are both picture boxes, so either can be the source. A control of another
    // kind changes nothing and the box keeps its picture.
    if (source.kind() == ControlKind::PictureBox)
        setPicture(box, pictureOf(source));
}

void love1::Image1_Click()
{
    // Counted before the test against guessLimit, so clicks 1 to 9 are only graded and click 10
    // brings the warning as well.
    ++checkCount;
    // The row as the player sees it now: the guess warning may unload it before the grading.
    dropScore = rightBoxes();
    if (checkCount == guessLimit)
        warnOfGuessing();
    // Runs on the tenth click too. With three boxes right the player then sees two message boxes,
    // the guess warning and after it "You are close!"; with all six right, About_Midi opens after
    // the warning.
    grade();
}

// A box is right when it holds its expected symbol's very picture, however it came there; each
// build of the window gives every symbol a new one, so a blank row counts nothing.
int love1::rightBoxes() const
{
    int right = 0;
    // Each box is judged alone against its own symbol: exchanging the pictures of box1 and box2 in
    // a solved row lowers the score from 6 to 4. Both pictures come from the window's controls, so
    // the window must still be loaded.
    for (const Answer& answer : answers)
        if (samePicture(picture(answer.box), picture(answer.expectedSymbol)))
            ++right;
    return right;
}

void love1::warnOfGuessing()
{
    // The cue returns at once, so the sound plays while the modal box waits. The window goes only
    // after the player has dismissed the box.
    playSoundCue("donkey.wav");
    showMessage(translated(QT_TRANSLATE_NOOP("love1", " Are you just GUESSING??")));
    // The count outlives the window, so unloading does not clear it. Left at 10, it would go on to
    // 11 and the equality test in Image1_Click() would not match again.
    checkCount = 0;
    Unload(FormId::love1);
    Show(FormId::Form1);
}

// Reads only the score: after the guess warning this form's controls are gone.
void love1::grade()
{
    // Scores 0 to 5 index gradingMessages directly, so a score of 2 gives the message that begins
    // " You are doing Better!". A score of 6 has no entry there and must take the other branch.
    if (dropScore < solvedScore) {
        playSoundCue("bubbles.wav");
        showMessage(translated(gradingMessages[static_cast<std::size_t>(dropScore)]));
    } else {
        playSoundCue("appl.wav");
        // The puzzle is neither hidden nor unloaded here, and checkCount stays as it is: after a
        // solution on click 4, the next click counts as the fifth.
        Show(FormId::About_Midi);
    }
}

void love1::Command1_Click()
{
    // The other page comes up before this one goes, so the player is not left without a page in
    // between. Hiding, unlike the unloading in warnOfGuessing(), keeps the window and the symbols
    // already placed in it.
    Show(FormId::Form1);
    Hide(FormId::love1);
}

void love1::turn_page_Click()
{
    Show(FormId::love3);
    Hide(FormId::love1);
}

// Asks for a busy pointer while the sound starts, whereas love3, love4 and love5 pass
// BusyPointer::None.
void love1::quits_Click() { quitProgram(BusyPointer::WhileTheSoundStarts); }

}  // namespace vz
