/*
 * Plays the sequence puzzle page inside the running program: it drags symbols and boxes about,
 * presses the page's buttons and compares the pictures shown with the sounds and messages
 * recorded. The fixture reaches the page through Form1 and then empties the trace, so a test sees
 * just what it causes itself; tests that loop over cases rebuild the program for each. The score
 * is read from the page's answer to a click on the question mark. Such a click is itself a check,
 * and each tenth check brings a warning and unloads the page, so the number of checks in a test
 * matters.
 */
#include "forms/Pages.h"
#include "ui/PictureCatalogue.h"
#include "forms/love1.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <map>
#include <vector>

namespace vz::test {
namespace {

const QStringList boxes{"box1", "box2", "box3", "box4", "box5", "box6"};
const QStringList symbols{"seq1", "seq2", "seq3", "seq4", "seq5", "seq6"};

class SequencePuzzle : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        openPuzzle();
    }

    // Form1 must be visible, as its button leads here. Clearing the trace afterwards drops
    // whatever the opening recorded.
    void openPuzzle()
    {
        click(FormId::Form1, "turn_page");
        services.trace.clear();
    }

    // Gives a loop the fresh start that otherwise only a new test gets. References to widgets
    // taken before the call must not be used after it.
    void restart()
    {
        TearDown();
        SetUp();
    }

    Picture pictureIn(const QString& name) { return pictureOf(control(FormId::love1, name)); }

    // Where a drop on a target lands: "ground" is bare form, "Picture1" the strip clear of its boxes.
    QPoint spotInWindow(const QString& target)
    {
        if (target == "ground") {
            const QPoint ground(720, 300);
            // Guards the fixed point: if a control ever lay there, drops meant for bare form would
            // hit that control instead.
            EXPECT_EQ(registry->existing(FormId::love1)->window()->childAt(ground), nullptr);
            return ground;
        }
        // The local variable hides the fixture's function of the same name, so the call needs
        // this->.
        QWidget& widget = this->widget(FormId::love1, target);
        // The strip's centre could fall on a box, so a point near its lower left corner is used;
        // other targets are hit in the middle.
        const QPoint inside = target == "Picture1" ? QPoint(10, widget.height() - 10) : widget.rect().center();
        return widget.mapTo(widget.window(), inside);
    }

    void dragOnto(const QString& source, const QString& target)
    {
        // The spot is worked out anew for each drag, because a box takes the size of the picture
        // it receives and its centre moves with that.
        drag(FormId::love1, source, spotInWindow(target));
    }

    // Clicks the question mark and reads the score back from its answer; -1 when none fits.
    int reportedScore()
    {
        // Only what the click adds is read, so entries already in the trace stay there and do not
        // disturb the score. The click counts as a check and, on a full row, opens About_Midi.
        const QStringList before = services.trace;
        click(FormId::love1, "Image1");
        return scoreTold(services.trace.mid(before.size()));
    }
};

TEST_F(SequencePuzzle, OpensBorderlessAndMaximizedWithItsTextsAndFocusOnExit)
{
    QWidget* window = registry->existing(FormId::love1)->window();
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->windowTitle(), "Vozarovoza");
    EXPECT_EQ(text(FormId::love1, "Title1"), "Logical Sequencer Teaser.");
    EXPECT_EQ(text(FormId::love1, "Title2"), love1::introduction);
    EXPECT_EQ(text(FormId::love1, "Label1"), love1::instructions);
    EXPECT_EQ(text(FormId::love1, "Command1"), "<--  Back");
    EXPECT_EQ(text(FormId::love1, "turn_page"), "Next Page -->");
    EXPECT_EQ(text(FormId::love1, "quits"), "Exit Program");
    EXPECT_EQ(focusedWidget(FormId::love1), &widget(FormId::love1, "quits"));
}

TEST_F(SequencePuzzle, TabWalksTheFocusOrderAndWrapsAround)
{
    // The page opens with the focus on quits, so 17 steps visit each entry once and end on quits
    // again.
    const QStringList order{"turn_page", "Command1", "Picture1", "seq1", "box1", "seq6", "box2", "box3",
                            "box4", "box5", "box6", "seq2", "seq3", "seq5", "seq4", "Image1", "quits"};
    QStringList walked;
    for (int step = 0; step < order.size(); ++step) {
        press(FormId::love1, Qt::Key_Tab);
        // Having no focused widget is noted as an empty name, which fails the comparison instead
        // of crashing the test.
        walked << (focusedWidget(FormId::love1) ? focusedWidget(FormId::love1)->objectName() : QString());
    }
    EXPECT_EQ(walked, order);
}

TEST_F(SequencePuzzle, BoxesBlendIntoTheStripAndLieInFrontOfIt)
{
    QWidget& strip = widget(FormId::love1, "Picture1");
    QWidget& box1 = widget(FormId::love1, "box1");
    EXPECT_TRUE(strip.isAncestorOf(&box1));
    // Works out to (58, 18): 840 / 15 is 56 and 240 / 15 is 16, each plus 2.
    EXPECT_EQ(box1.mapTo(&strip, QPoint(0, 0)), QPoint(2 + 840 / 15, 2 + 240 / 15));
    QWidget* window = strip.window();
    for (const QString& name : boxes) {
        auto& box = static_cast<QLabel&>(widget(FormId::love1, name));
        // childAt returns the front widget at that point, so a box hidden behind the strip would
        // fail here, be it a child of the strip or not.
        EXPECT_EQ(window->childAt(box.mapTo(window, box.rect().center())), &box) << name.toStdString();
        EXPECT_EQ(box.frameWidth(), 0) << name.toStdString();
        EXPECT_EQ(box.palette().color(QPalette::Window), QColor(Qt::white)) << name.toStdString();
        EXPECT_TRUE(box.acceptDrops()) << name.toStdString();
    }
    for (const QString& name : symbols) {
        auto& symbol = static_cast<QLabel&>(widget(FormId::love1, name));
        EXPECT_EQ(symbol.frameWidth(), 2) << name.toStdString();
        EXPECT_FALSE(symbol.acceptDrops()) << name.toStdString();
    }
}

TEST_F(SequencePuzzle, EveryBoxAndSymbolHoldsAPictureOfItsOwn)
{
    // Other tests tell what a box shows by comparing pictures, which works only while all twelve
    // differ at the start.
    const QStringList holders = boxes + symbols;
    for (const QString& a : holders) {
        ASSERT_TRUE(pictureIn(a)) << a.toStdString();
        for (const QString& b : holders)
            if (a != b) {
                EXPECT_FALSE(samePicture(pictureIn(a), pictureIn(b))) << a.toStdString() << " " << b.toStdString();
            }
    }
}

struct Drag {
    QString source;
    QString target;  // a control, or "ground"
};

// One run of drags, made in order on a freshly opened page. The score is the number of boxes that
// are right at the end, not the number of right drops: seq6 and then seq2 on box1 gives 0.
struct DropCase {
    const char* what;
    std::vector<Drag> drags;
    int score;  // the boxes that show their expected symbol afterwards
    std::map<QString, QString> holds;  // box -> the control whose first picture it shows; others keep theirs
};

// The second name in holds means the picture that control had on opening, not its present one.
// When box2 carries seq6 to box1, box1 is therefore listed with seq6; when a blank box2 is dropped
// there, with box2.
const std::vector<DropCase> dropCases{
    {"right symbol", {{"seq6", "box1"}}, 1, {{"box1", "seq6"}}},
    {"wrong symbol", {{"seq1", "box1"}}, 0, {{"box1", "seq1"}}},
    {"box inside the strip and boxes over it alike", {{"seq6", "box1"}, {"seq3", "box6"}}, 2,
     {{"box1", "seq6"}, {"box6", "seq3"}}},
    {"every box its symbol",
     {{"seq6", "box1"}, {"seq1", "box2"}, {"seq2", "box3"}, {"seq5", "box4"}, {"seq4", "box5"}, {"seq3", "box6"}},
     6,
     {{"box1", "seq6"}, {"box2", "seq1"}, {"box3", "seq2"}, {"box4", "seq5"}, {"box5", "seq4"}, {"box6", "seq3"}}},
    {"wrong covering right stops counting", {{"seq6", "box1"}, {"seq2", "box1"}}, 0, {{"box1", "seq2"}}},
    {"covered right box mended counts again", {{"seq6", "box1"}, {"seq2", "box1"}, {"seq6", "box1"}}, 1,
     {{"box1", "seq6"}}},
    {"right drop repeated counts once", {{"seq6", "box1"}, {"seq6", "box1"}, {"seq6", "box1"}}, 1,
     {{"box1", "seq6"}}},
    {"one symbol on every box counts its own box only",
     {{"seq6", "box1"}, {"seq6", "box2"}, {"seq6", "box3"}, {"seq6", "box4"}, {"seq6", "box5"}, {"seq6", "box6"}},
     1,
     {{"box1", "seq6"}, {"box2", "seq6"}, {"box3", "seq6"}, {"box4", "seq6"}, {"box5", "seq6"}, {"box6", "seq6"}}},
    {"box carrying the expected symbol onto its box", {{"seq6", "box2"}, {"box2", "box1"}}, 1,
     {{"box2", "seq6"}, {"box1", "seq6"}}},
    {"box carrying a symbol onto a box that expects another", {{"seq6", "box1"}, {"box1", "box2"}}, 1,
     {{"box1", "seq6"}, {"box2", "seq6"}}},
    {"box showing its expected symbol onto itself", {{"seq6", "box1"}, {"box1", "box1"}}, 1, {{"box1", "seq6"}}},
    {"blank box onto itself", {{"box3", "box3"}}, 0, {}},
    {"blank box blanks a right one", {{"seq6", "box1"}, {"box2", "box1"}}, 0, {{"box1", "box2"}}},
    {"symbol onto another symbol", {{"seq6", "seq1"}}, 0, {}},
    {"symbol onto the strip", {{"seq6", "Picture1"}}, 0, {}},
    {"symbol onto a label", {{"seq6", "Title1"}}, 0, {}},
    {"symbol onto the form's ground", {{"seq6", "ground"}}, 0, {}},
    {"box onto the form's ground", {{"seq6", "box1"}, {"box1", "ground"}}, 1, {{"box1", "seq6"}}},
};

TEST_F(SequencePuzzle, DropsCountOnlyTheExpectedSymbolsPictureAndMoveOnlyPictures)
{
    for (const DropCase& drop : dropCases) {
        SCOPED_TRACE(drop.what);
        restart();
        // Recorded after the restart and before the first drag, since these are the opening
        // pictures and places that the expectations refer to.
        std::map<QString, Picture> first;
        std::map<QString, QRect> places;
        for (const QString& name : boxes + symbols) {
            first[name] = pictureIn(name);
            places[name] = widget(FormId::love1, name).geometry();
        }
        for (const Drag& step : drop.drags)
            dragOnto(step.source, step.target);

        // Has to come before reportedScore, whose click writes to the trace.
        EXPECT_TRUE(services.trace.isEmpty());
        for (const QString& name : boxes + symbols) {
            // A control without an entry must still show its own first picture; that covers
            // symbols too, which no drop may change.
            const auto expected = drop.holds.find(name);
            const QString shown = expected == drop.holds.end() ? name : expected->second;
            EXPECT_TRUE(samePicture(pictureIn(name), first[shown])) << name.toStdString();
            QWidget& holder = widget(FormId::love1, name);
            EXPECT_EQ(holder.pos(), places[name].topLeft()) << name.toStdString();
            // Boxes have no frame, so widget and picture agree in size. Symbols have a frame and
            // are left out.
            if (boxes.contains(name)) {
                EXPECT_EQ(holder.size(), first[shown]->size()) << name.toStdString();
            }
        }
        EXPECT_EQ(reportedScore(), drop.score);
    }
}

TEST_F(SequencePuzzle, BoxTakesTheSizeOfEachPictureItReceives)
{
    QWidget& box = widget(FormId::love1, "box4");
    const QPoint place = box.pos();
    const std::vector<std::pair<QString, QSize>> received{
        {"seq5", {68, 42}}, {"seq6", {65, 73}}, {"box2", {56, 60}}, {"seq1", {41, 68}}};
    // Nothing is reset between the drops, so a size left over from the picture before would show:
    // the box goes from 68 by 42 to 65 by 73, 56 by 60 and 41 by 68 while its top left corner
    // stays put.
    for (const auto& [source, size] : received) {
        dragOnto(source, "box4");
        EXPECT_EQ(box.size(), size) << source.toStdString();
        EXPECT_EQ(box.pos(), place) << source.toStdString();
    }
}

TEST_F(SequencePuzzle, PressingOnADraggableControlIsADropOnItselfNeverAClick)
{
    QStringList events;
    // A second window is built from the page's own template with a callback that just logs, so the
    // events themselves are seen and no page handler acts on them.
    FormWindow window(registry->form(FormId::love1).formTemplate(), &PictureCatalogue::picture,
                      &PictureCatalogue::icon, [&](const QString& control, const QString& event, const EventArgs& args) {
                          events << control + "_" + event + (args.source ? " from " + args.source->name() : "");
                          return true;
                      });
    registry->existing(FormId::love1)->window()->hide();
    window.showAsTemplate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const QString& name : boxes + symbols + QStringList{"Image1"}) {
        QWidget& target = window.control(name)->widget();
        const QPoint centre = target.mapTo(&window, target.rect().center());
        // Sent to the native window and not to the widget, so Qt itself finds the receiver, as it
        // does for the user's mouse. The window has to be exposed first, hence the wait above.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, centre);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, centre);
        // Image1 can't be dragged and serves as the counter-check: the same press and release
        // gives a click there, but a drop from the control onto itself on boxes and symbols.
        const QString expected = name == "Image1" ? "Image1_Click" : name + "_DragDrop from " + name;
        EXPECT_EQ(events, QStringList{expected}) << name.toStdString();
        events.clear();
    }
}

// The answer, box by box from the left.
const std::vector<Drag> answer{{"seq6", "box1"}, {"seq1", "box2"}, {"seq2", "box3"},
                               {"seq5", "box4"}, {"seq4", "box5"}, {"seq3", "box6"}};

TEST_F(SequencePuzzle, CheckGradesTheRightBoxesWithTheirSoundAndMessage)
{
    for (int right = 0; right <= 6; ++right) {
        SCOPED_TRACE(right);
        // Each count starts from an untouched row, and its check is the first one, so the
        // tenth-check warning can't interfere.
        restart();
        for (int box = 0; box < right; ++box)
            dragOnto(answer[box].source, answer[box].target);
        click(FormId::love1, "Image1");
        // Up to five right boxes, their number picks the message. Six bring no message but the
        // other sound and About_Midi, which opens while the puzzle stays visible.
        if (right < 6) {
            EXPECT_EQ(services.trace, QStringList({"sound bubbles.wav", "message " + gradingMessages[right]}));
            EXPECT_EQ(visibleForms(), QList<FormId>{FormId::love1});
        } else {
            EXPECT_EQ(services.trace, QStringList{"sound appl.wav"});
            EXPECT_EQ(visibleForms(), (QList<FormId>{FormId::love1, FormId::About_Midi}));
        }
    }
}

TEST_F(SequencePuzzle, ManyDropsOnOneBoxSolveNothingAndARowMadeRightAfterThemSolvesIt)
{
    // Eight right drops exceed the six boxes, so a count of drops in place of boxes would pass for
    // a solved row.
    for (int drop = 0; drop < 8; ++drop)
        dragOnto("seq6", "box1");
    EXPECT_EQ(reportedScore(), 1);
    dragOnto("seq2", "box1");  // covers the right symbol, as many drops over a game do
    for (const Drag& step : answer)
        dragOnto(step.source, step.target);
    dragOnto("box1", "box1");
    // The click behind this score is also what opens About_Midi for the next expectation.
    EXPECT_EQ(reportedScore(), 6);
    EXPECT_TRUE(isVisible(FormId::About_Midi));

    // Every check of a right row opens it, however often it is made.
    click(FormId::About_Midi, "quits1");
    services.trace.clear();
    click(FormId::love1, "Image1");
    EXPECT_EQ(services.trace, QStringList{"sound appl.wav"});
    EXPECT_TRUE(isVisible(FormId::About_Midi));
}

TEST_F(SequencePuzzle, EveryTenthCheckWarnsUnloadsShowsTheTitleAndStillGrades)
{
    const QStringList keepTrying{"sound bubbles.wav", "message Keep trying....."};
    QStringList whileShown;
    // Called while a message is up, so it catches the state in the middle of the page's handler,
    // which can't be seen once the click has returned.
    services.whileMessageShown = [&] {
        whileShown << QStringLiteral("love1 loaded %1, Form1 visible %2")
                          .arg(isLoaded(FormId::love1))
                          .arg(isVisible(FormId::Form1));
    };
    // The second round shows that the warning returns after ten more checks, although the page has
    // been rebuilt in between.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        dragOnto("seq6", "box1");  // on each build of the page
        // Nine checks with one right box get the plain answer. ASSERT stops at the first
        // deviation, since a miscount would make the rest meaningless.
        for (int check = 1; check < 10; ++check) {
            click(FormId::love1, "Image1");
            ASSERT_EQ(services.trace, keepTrying) << check;
            services.trace.clear();
        }
        // The nine checks before have left their own entries here; only the two messages of the
        // tenth are wanted.
        whileShown.clear();
        click(FormId::love1, "Image1");
        EXPECT_EQ(services.trace, QStringList({"sound donkey.wav", "message  Are you just GUESSING??"}) + keepTrying);
        // The order matters: the warning appears while the page is still up, then the page is
        // unloaded and Form1 shown, and only then does the grading message follow.
        EXPECT_EQ(whileShown, QStringList({"love1 loaded 1, Form1 visible 0", "love1 loaded 0, Form1 visible 1"}));
        EXPECT_EQ(visibleForms(), QList<FormId>{FormId::Form1});
        EXPECT_FALSE(isLoaded(FormId::love1));
        // Possible because the tenth check left Form1 visible; it also empties the trace for the
        // next round.
        openPuzzle();
    }
}

TEST_F(SequencePuzzle, TheGuessWarningGradesTheRowAsClickedAndTheRebuiltRowCountsNothing)
{
    // Uses up nine checks on an empty row, so the three right boxes placed next are first graded
    // by the tenth.
    for (int check = 1; check < 10; ++check)
        click(FormId::love1, "Image1");
    for (int box = 0; box < 3; ++box)
        dragOnto(answer[box].source, answer[box].target);
    services.trace.clear();
    click(FormId::love1, "Image1");
    ASSERT_FALSE(isLoaded(FormId::love1));
    // Skips the warning's sound and message. What remains is the grade for three right boxes,
    // although the page is already unloaded.
    EXPECT_EQ(services.trace.mid(2), QStringList({"sound bubbles.wav", "message You are close! Keep trying....."}));

    openPuzzle();
    EXPECT_EQ(text(FormId::love1, "Title1"), "Logical Sequencer Teaser.");
    for (const QString& box : boxes)
        for (const QString& symbol : symbols)
            EXPECT_FALSE(samePicture(pictureIn(box), pictureIn(symbol)));
    EXPECT_EQ(reportedScore(), 0);
    for (const Drag& step : answer)
        dragOnto(step.source, step.target);
    // Exactly 6 shows that the three boxes graded before the rebuild are not added to the new
    // ones.
    EXPECT_EQ(reportedScore(), 6);
}

TEST_F(SequencePuzzle, BackAndNextPageAgainFindThePageAsItWasLeft)
{
    dragOnto("seq6", "box1");
    dragOnto("seq5", "box4");
    // Eight checks, so that the two after the return are the ninth and the tenth.
    for (int check = 1; check < 9; ++check)
        click(FormId::love1, "Image1");
    const Picture seq6 = pictureIn("seq6");
    const Picture seq5 = pictureIn("seq5");
    auto& title2 = static_cast<QLabel&>(widget(FormId::love1, "Title2"));
    title2.setText("left as it was");  // Form_Load would put the introduction back

    click(FormId::love1, "Command1");
    EXPECT_EQ(visibleForms(), QList<FormId>{FormId::Form1});
    EXPECT_TRUE(isLoaded(FormId::love1));
    openPuzzle();

    EXPECT_EQ(visibleForms(), QList<FormId>{FormId::love1});
    EXPECT_EQ(text(FormId::love1, "Title2"), "left as it was");
    EXPECT_TRUE(samePicture(pictureIn("box1"), seq6));
    EXPECT_TRUE(samePicture(pictureIn("box4"), seq5));
    EXPECT_EQ(widget(FormId::love1, "box4").size(), QSize(68, 42));
    // The ninth check: the two right boxes still count after the page was hidden and shown again.
    click(FormId::love1, "Image1");
    EXPECT_EQ(services.trace, QStringList({"sound bubbles.wav", "message  You are doing Better! Keep trying....."}));
    services.trace.clear();
    click(FormId::love1, "Image1");  // the tenth since the start
    // value(0) yields an empty string for an empty trace, so a missing warning fails the
    // comparison and doesn't abort.
    EXPECT_EQ(services.trace.value(0), "sound donkey.wav");
}

struct LeaveCase {
    const char* button;
    QStringList trace;
    QList<FormId> visible;
};

TEST_F(SequencePuzzle, ButtonsLeaveThePage)
{
    const std::vector<LeaveCase> leaves{
        {"Command1", {}, {FormId::Form1}},
        {"turn_page", {}, {FormId::love3}},
        {"quits", {"pointer on", "sound think.wav", "pointer off", "message " + partingQuote, "end"}, {}},
    };
    for (const LeaveCase& leave : leaves) {
        SCOPED_TRACE(leave.button);
        // Needed above all after quits, which ends the program, and because each button can only
        // be pressed while the page is up.
        restart();
        click(FormId::love1, leave.button);
        EXPECT_EQ(services.trace, leave.trace);
        EXPECT_EQ(visibleForms(), leave.visible);
        // Leaving only hides the page; even the exit button does not unload it.
        EXPECT_TRUE(isLoaded(FormId::love1));
    }
}

}  // namespace
}  // namespace vz::test
