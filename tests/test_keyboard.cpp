// The whole program from the keyboard: Tab reaches every control that does something, Space and
// Enter click the clickable pictures, and on the sequence puzzle Space picks a picture up, the
// arrow keys choose where it goes and Space or Enter puts it there.

#include "forms/frm_AboutBox.h"
#include "forms/score2.h"
#include "support/ProgramFixture.h"

#include <vector>

namespace vz::test {
namespace {

// Drives the program as a user without a mouse would: the tests send key presses to one form and
// read back the focus, the picked-up picture, the visible forms and the trace kept by the
// services. The helpers work on the fixture's running program, so each key acts on whatever focus
// and picked-up picture the one before left behind. The trace collects across steps, and tests
// clear it before a step whose sounds or messages they compare.
class Keyboard : public ProgramFixture {
protected:
    QString focusOn(FormId form)
    {
        // With no focused widget the name comes back empty, so a lost focus shows up as a failed
        // comparison with the expected name and not as a crash.
        QWidget* focused = focusedWidget(form);
        return focused ? focused->objectName() : QString();
    }

    // Presses keys on a form, one after another.
    void keys(FormId form, std::initializer_list<Qt::Key> sequence)
    {
        // Backtab goes out with Shift held, as a real Shift+Tab does; callers list only the key
        // itself.
        for (Qt::Key key : sequence)
            press(form, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }

    // Tab until the focus rests on the control; fails after a whole round.
    void tabTo(FormId form, const QString& name)
    {
        for (int step = 0; step < 30 && focusOn(form) != name; ++step)
            press(form, Qt::Key_Tab);
        ASSERT_EQ(focusOn(form), name);
    }

    // Call this only once the puzzle form exists, since the result of existing() is dereferenced
    // as it comes.
    Control* held() { return registry->existing(FormId::love1)->window()->held(); }

    // Clears the trace last, so that the tests see only what happens on the puzzle itself. A
    // failed assertion leaves this helper but not the test that called it.
    void openPuzzleByKeys()
    {
        keys(FormId::Form1, {Qt::Key_Tab, Qt::Key_Return});
        ASSERT_EQ(visibleForms(), QList<FormId>{FormId::love1});
        services.trace.clear();
    }

    // Starts the whole program afresh inside a running test, so that a table of cases can share
    // one test without sharing placed pictures. GoogleTest runs SetUp before the body and TearDown
    // after it, so the order here, down and then up, keeps the calls paired.
    void restartWithPuzzle()
    {
        TearDown();
        SetUp();
        openPuzzleByKeys();
    }
};

TEST_F(Keyboard, KeysAloneSolveThePuzzleFromTheFirstFocus)
{
    openPuzzleByKeys();
    // The first row of the table counts its four Tabs from this control; another first focus would
    // shift them.
    ASSERT_EQ(focusOn(FormId::love1), "quits");
    using K = Qt::Key;
    // From the first focus to symbol 1, then each symbol to its box: Space picks it up, the
    // arrows go to the box, Space or Enter puts it down.
    struct Placement {
        // The key lists live only as long as the array initialised with them, so a Placement must
        // not be copied out to outlive it.
        std::initializer_list<Qt::Key> toSymbol;
        const char* symbol;
        std::initializer_list<Qt::Key> toBox;
        const char* box;
        Qt::Key putDown;
    };
    // The rows cannot be reordered, as each one starts from the box where the last one ended.
    // After seq6 lands on box1, Down goes to seq2 and three Rights reach seq5; Up gives box5 and
    // Left gives box4. The last column covers Return, the keypad's Enter and Space.
    const Placement placements[] = {
        {{K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab}, "seq1", {K::Key_Up, K::Key_Right}, "box2", K::Key_Return},
        {{K::Key_Down}, "seq2", {K::Key_Up, K::Key_Right}, "box3", K::Key_Space},
        {{K::Key_Down}, "seq3", {K::Key_Up, K::Key_Right, K::Key_Right, K::Key_Right}, "box6", K::Key_Space},
        {{K::Key_Down}, "seq6", {K::Key_Up, K::Key_Left, K::Key_Left, K::Key_Left, K::Key_Left, K::Key_Left}, "box1",
         K::Key_Space},
        {{K::Key_Down, K::Key_Right, K::Key_Right, K::Key_Right}, "seq5", {K::Key_Up, K::Key_Left}, "box4",
         K::Key_Enter},
        {{K::Key_Down}, "seq4", {K::Key_Up, K::Key_Right}, "box5", K::Key_Space},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.symbol);
        keys(FormId::love1, placement.toSymbol);
        ASSERT_EQ(focusOn(FormId::love1), placement.symbol);
        press(FormId::love1, Qt::Key_Space);
        ASSERT_EQ(held(), &control(FormId::love1, placement.symbol));
        keys(FormId::love1, placement.toBox);
        ASSERT_EQ(focusOn(FormId::love1), placement.box);
        press(FormId::love1, placement.putDown);
        EXPECT_EQ(held(), nullptr);
        EXPECT_TRUE(samePicture(pictureOf(control(FormId::love1, placement.box)),
                                pictureOf(control(FormId::love1, placement.symbol))));
    }
    // Picking up and putting down make no sound and show no message, even when the last box is
    // filled.
    EXPECT_TRUE(services.trace.isEmpty());

    // The question mark comes after the focus order.
    keys(FormId::love1, {K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab});
    ASSERT_EQ(focusOn(FormId::love1), "Image1");
    press(FormId::love1, Qt::Key_Space);
    // A solved puzzle answers with this sound and opens About_Midi; an untouched one gives
    // bubbles.wav and a message instead, as the grading hop further down expects.
    EXPECT_EQ(services.trace, QStringList{"sound appl.wav"});
    EXPECT_EQ(visibleForms(), (QList<FormId>{FormId::love1, FormId::About_Midi}));
}

// One run of key presses and what it leaves: the score told afterwards and the name of the control
// still held, or nullptr for none.
struct KeyCase {
    const char* what;
    std::vector<std::pair<const char*, Qt::Key>> presses;  // the control to focus, then the key
    int score;
    const char* heldAtEnd;
};

TEST_F(Keyboard, SpaceAndEnterPickUpAndPutDownAndEscPutsBack)
{
    const Qt::Key space = Qt::Key_Space, enter = Qt::Key_Return, esc = Qt::Key_Escape;
    // seq6 belongs on box1, so a case scores 1 when that picture ends up there and 0 otherwise.
    // Where seq6 was put back first, the last Space finds nothing held and picks up box1 instead,
    // which is why box1 is held at the end with a score of 0.
    const KeyCase cases[] = {
        {"symbol onto its box", {{"seq6", space}, {"box1", space}}, 1, nullptr},
        {"symbol onto another box", {{"seq6", enter}, {"box2", enter}}, 0, nullptr},
        {"another symbol picked up instead", {{"seq1", space}, {"seq6", space}, {"box1", space}}, 1, nullptr},
        {"held symbol put back by its own key", {{"seq6", space}, {"seq6", space}, {"box1", space}}, 0, "box1"},
        {"box onto another box carries its picture", {{"seq6", space}, {"box2", space}, {"box2", space},
                                                      {"box1", space}}, 1, nullptr},
        {"box held and put on itself drops on itself", {{"seq6", space}, {"box1", space}, {"box1", space},
                                                        {"box1", space}}, 1, nullptr},
        {"Esc puts back", {{"seq6", space}, {"seq6", esc}, {"box1", space}}, 0, "box1"},
        {"Esc with nothing held does nothing", {{"box1", esc}}, 0, nullptr},
    };
    for (const KeyCase& keyCase : cases) {
        SCOPED_TRACE(keyCase.what);
        restartWithPuzzle();
        for (const auto& [name, key] : keyCase.presses) {
            // Focus is set directly, so these cases do not depend on the Tab order or the arrow
            // keys.
            widget(FormId::love1, name).setFocus(Qt::TabFocusReason);
            press(FormId::love1, key);
        }
        EXPECT_TRUE(services.trace.isEmpty());
        EXPECT_EQ(visibleForms(), QList<FormId>{FormId::love1});
        // Checked before the click on Image1, so that asking for the score cannot influence what
        // is held.
        EXPECT_EQ(held() ? held()->name() : QString(), keyCase.heldAtEnd ? QString(keyCase.heldAtEnd) : QString());
        // The score is read out of the trace, so it must hold nothing but what this click causes.
        services.trace.clear();
        click(FormId::love1, "Image1");
        EXPECT_EQ(scoreTold(services.trace), keyCase.score);
    }
}

struct ArrowCase {
    const char* from;
    Qt::Key key;
    const char* to;
};

TEST_F(Keyboard, ArrowsGoAlongARowAndToTheNearestOfTheOtherRow)
{
    const Qt::Key left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
    // Rows do not wrap: Right on box6 stays there. Up and Down are not always each other's
    // reverse, since each takes the nearest control: Up from seq5 gives box5, but Down from box5
    // gives seq4. Equal names at both ends mean that the key leaves the focus alone.
    const ArrowCase cases[] = {
        {"box1", right, "box2"}, {"box2", right, "box3"}, {"box5", right, "box6"}, {"box6", right, "box6"},
        {"box1", left, "box1"},  {"box4", left, "box3"},  {"seq1", right, "seq2"}, {"seq4", right, "seq5"},
        {"seq5", right, "seq6"}, {"seq6", right, "seq6"}, {"seq1", left, "seq1"},  {"seq6", left, "seq5"},
        {"seq1", up, "box1"},    {"seq2", up, "box2"},    {"seq3", up, "box3"},    {"seq4", up, "box4"},
        {"seq5", up, "box5"},    {"seq6", up, "box6"},    {"box1", down, "seq2"},  {"box2", down, "seq2"},
        {"box3", down, "seq3"},  {"box4", down, "seq4"},  {"box5", down, "seq4"},  {"box6", down, "seq6"},
        {"box3", up, "box3"},    {"seq3", down, "seq3"},
        // Neither the strip nor the question mark moves the focus; a button walks the cycle.
        {"Picture1", down, "Picture1"}, {"Image1", left, "Image1"}, {"Command1", down, "Picture1"},
    };
    restartWithPuzzle();
    // The first round runs with the boxes empty, the second after three of them have been filled.
    for (int round = 0; round < 2; ++round) {
        for (const ArrowCase& arrow : cases) {
            widget(FormId::love1, arrow.from).setFocus(Qt::TabFocusReason);
            press(FormId::love1, arrow.key);
            EXPECT_EQ(focusOn(FormId::love1), arrow.to) << arrow.from << " " << arrow.key << " round " << round;
        }
        // The ways stay when boxes take the sizes of other pictures.
        for (const auto& [symbol, box] : {std::pair{"seq5", "box4"}, {"seq6", "box1"}, {"seq1", "box5"}}) {
            widget(FormId::love1, symbol).setFocus(Qt::TabFocusReason);
            press(FormId::love1, Qt::Key_Space);
            widget(FormId::love1, box).setFocus(Qt::TabFocusReason);
            press(FormId::love1, Qt::Key_Space);
        }
        // Proves that box4 really took another size; without that the second round would repeat
        // the first.
        ASSERT_EQ(widget(FormId::love1, "box4").size(), QSize(68, 42));
    }
}

// Walks each form's focus cycle with Tab and again with Shift+Tab, then compares the two lists.
TEST_F(Keyboard, ShiftTabGoesOnceAroundEveryFormTheOtherWay)
{
    for (FormId form : everyForm) {
        SCOPED_TRACE(nameOf(form).toStdString());
        registry->answerSelector = AnswerSelector::RiverCrossing;
        registry->Show(form);
        const QString first = focusOn(form);
        QStringList forwards{first};
        // The first press comes before the first comparison, as the walk would otherwise end at
        // its starting point. The limit of 30 ends it if the focus never returns there.
        for (press(form, Qt::Key_Tab); focusOn(form) != first && forwards.size() < 30; press(form, Qt::Key_Tab))
            forwards << focusOn(form);
        QStringList backwards{first};
        for (press(form, Qt::Key_Backtab, Qt::ShiftModifier); focusOn(form) != first && backwards.size() < 30;
             press(form, Qt::Key_Backtab, Qt::ShiftModifier))
            backwards << focusOn(form);
        // Backwards the walk gives A, D, C, B where forwards it gave A, B, C, D; reversing all but
        // the first entry makes the two equal.
        std::reverse(backwards.begin() + 1, backwards.end());
        EXPECT_EQ(backwards, forwards);
        registry->Hide(form);
    }
}

// Each answer page and the author's self-introduction, reached from the title page by keys alone.
TEST_F(Keyboard, EveryAnswerAndTheSelfIntroductionOpenByKeysAlone)
{
    const Qt::Key tab = Qt::Key_Tab, back = Qt::Key_Backtab, space = Qt::Key_Space, enter = Qt::Key_Return,
                  esc = Qt::Key_Escape;
    // One step of the tour: the form that gets the keys, then the forms visible and the trace
    // expected afterwards. A hop that names no trace must leave it empty.
    struct Hop {
        const char* what;
        FormId on;
        std::initializer_list<Qt::Key> keys;
        QList<FormId> visible;  // in slot order
        QStringList trace{};
    };
    // The hops form one chain, each starting from the forms and focus the last one left, so adding
    // or moving one changes the keys needed after it. The score page opens beside love3, while
    // score2 and Score3 take the place of the puzzle they answer.
    const Hop hops[] = {
        {"About dialog", FormId::Form1, {back, space}, {FormId::Form1, FormId::frm_AboutBox}, {"pointer off"}},
        {"self-introduction", FormId::frm_AboutBox, {tab, enter}, {FormId::Form1, FormId::frm_AboutBox},
         {"message " + frm_AboutBox::selfIntroduction}},
        {"About dialog closed", FormId::frm_AboutBox, {esc}, {FormId::Form1}},
        {"to the sequence puzzle", FormId::Form1, {back, back, enter}, {FormId::love1}, {"pointer on", "pointer off"}},
        {"its grading", FormId::love1, {back, space}, {FormId::love1},
         {"sound bubbles.wav", "message Sorry! I think you can do better than that!"}},
        {"to the five hats", FormId::love1, {tab, tab, enter}, {FormId::love3}},
        {"five hats answer", FormId::love3, {back, enter}, {FormId::score, FormId::love3}},
        {"back from it", FormId::score, {enter}, {FormId::love3}},
        {"to the river crossing", FormId::love3, {tab, tab, enter}, {FormId::love4}},
        {"river crossing answer", FormId::love4, {back, space}, {FormId::score2}},
        {"back from it", FormId::score2, {enter}, {FormId::love4}},
        {"to the two riddles", FormId::love4, {enter}, {FormId::love5}},
        {"riddles answer, Enter beating the Default button", FormId::love5, {back, enter}, {FormId::score2}},
        {"back from it", FormId::score2, {enter}, {FormId::love5}},
        {"to the castle", FormId::love5, {tab, tab, enter}, {FormId::Love6}},
        {"castle answer", FormId::Love6, {back, space}, {FormId::Score3}},
        {"back from it", FormId::Score3, {enter}, {FormId::Love6}},
    };
    for (const Hop& hop : hops) {
        SCOPED_TRACE(hop.what);
        services.trace.clear();
        keys(hop.on, hop.keys);
        // Stops the tour at the first wrong page, because later hops would send keys to forms that
        // are not showing. A wrong trace lets it go on.
        ASSERT_EQ(visibleForms(), hop.visible);
        EXPECT_EQ(services.trace, hop.trace);
        // score2 is reached from both love4 and love5, and the selector tells which of its two
        // texts must be showing.
        if (hop.visible.contains(FormId::score2)) {
            EXPECT_EQ(text(FormId::score2, "Title1"), registry->answerSelector == AnswerSelector::RiverCrossing ? score2::riverCrossingAnswer
                                                                                     : score2::explorerAnswer);
        }
    }
}

}  // namespace
}  // namespace vz::test
