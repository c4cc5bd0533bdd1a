/*
 * Drives the program from the title page to the sequence puzzle, solves it by drag and drop, and
 * checks the page that the right order opens: its window, its texts, the way back and what a
 * second visit keeps. Each test acts through the fixture's clicks and drags, then compares the
 * trace of service calls, in order, and the list of visible forms. The trace accumulates, so it is
 * cleared after any step whose calls are not being checked.
 */
#include "forms/About_Midi.h"
#include "support/ProgramFixture.h"

#include <QLabel>

namespace vz::test {
namespace {

class SolutionPage : public ProgramFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the click needs its running program. The trace is
        // cleared last, so a test sees nothing of the page turn.
        ProgramFixture::SetUp();
        click(FormId::Form1, "turn_page");
        services.trace.clear();
    }

    // Only places the six symbols; the check itself is a separate click on Image1, so a test can
    // look at the filled row or clear the trace in between.
    void solvePuzzle()
    {
        const QStringList rightDrops[]{{"seq6", "box1"}, {"seq1", "box2"}, {"seq2", "box3"},
                                       {"seq5", "box4"}, {"seq4", "box5"}, {"seq3", "box6"}};
        for (const QStringList& drop : rightDrops)
            drag(FormId::love1, drop[0], drop[1]);
    }

    // The cast is unchecked, so the name must belong to a QLabel on this page.
    QLabel& label(const QString& name) { return static_cast<QLabel&>(widget(FormId::About_Midi, name)); }
};

TEST_F(SolutionPage, SixRightDropsOpenItOverThePuzzleWithBothTextsShown)
{
    solvePuzzle();
    click(FormId::love1, "Image1");
    EXPECT_EQ(services.trace, QStringList{"sound appl.wav"});
    EXPECT_EQ(visibleForms(), (QList<FormId>{FormId::love1, FormId::About_Midi}));

    QWidget* window = registry->existing(FormId::About_Midi)->window();
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->windowTitle(), "About the Midi Files");
    EXPECT_TRUE(label("Label2").isVisibleTo(window));
    EXPECT_TRUE(label("Label3").isVisibleTo(window));
    EXPECT_EQ(label("Label2").text(), About_Midi::explanation);
    EXPECT_EQ(label("Label3").text(), About_Midi::secondView);
    EXPECT_TRUE(pictureOf(control(FormId::About_Midi, "Picture1")));
    EXPECT_EQ(text(FormId::About_Midi, "quits1"), "I wanna to go Back ->");
    EXPECT_EQ(focusedWidget(FormId::About_Midi), &widget(FormId::About_Midi, "quits1"));
}

TEST_F(SolutionPage, BackButtonBringsThePuzzleBackAsItWasUnderTheBusyPointer)
{
    solvePuzzle();
    // Taken before the check, so that the comparison at the end spans both the opening of the page
    // and the way back.
    const Picture onBox1 = pictureOf(control(FormId::love1, "box1"));
    click(FormId::love1, "Image1");
    services.trace.clear();

    click(FormId::About_Midi, "quits1");
    EXPECT_EQ(services.trace, (QStringList{"pointer on", "pointer off"}));
    EXPECT_FALSE(services.busy);
    EXPECT_EQ(visibleForms(), QList<FormId>{FormId::love1});
    EXPECT_TRUE(isLoaded(FormId::About_Midi));
    EXPECT_TRUE(samePicture(pictureOf(control(FormId::love1, "box1")), onBox1));
}

TEST_F(SolutionPage, SecondVisitShowsTheSameWindowWithoutLoadingItAgain)
{
    solvePuzzle();
    click(FormId::love1, "Image1");
    const QWidget* firstWindow = registry->existing(FormId::About_Midi)->window();
    label("Label3").setText("left as it was");  // Form_Load would put the second view back
    click(FormId::About_Midi, "quits1");
    services.trace.clear();

    click(FormId::love1, "Image1");
    EXPECT_EQ(services.trace, QStringList{"sound appl.wav"});
    EXPECT_EQ(visibleForms(), (QList<FormId>{FormId::love1, FormId::About_Midi}));
    EXPECT_EQ(registry->existing(FormId::About_Midi)->window(), firstWindow);
    EXPECT_EQ(label("Label2").text(), About_Midi::explanation);
    EXPECT_EQ(label("Label3").text(), "left as it was");
}

TEST_F(SolutionPage, SixOnTheTenthCheckOpensItOverTheTitleAndBackBuildsThePuzzleAnew)
{
    // Runs for check 1 to 9 on a row that is still empty. The click after solvePuzzle is therefore
    // the tenth, which brings the guess warning even though the row is right.
    for (int check = 1; check < 10; ++check)
        click(FormId::love1, "Image1");
    solvePuzzle();
    services.trace.clear();

    click(FormId::love1, "Image1");
    EXPECT_EQ(services.trace,
              (QStringList{"sound donkey.wav", "message  Are you just GUESSING??", "sound appl.wav"}));
    EXPECT_EQ(visibleForms(), (QList<FormId>{FormId::Form1, FormId::About_Midi}));
    EXPECT_FALSE(isLoaded(FormId::love1));
    services.trace.clear();

    click(FormId::About_Midi, "quits1");
    EXPECT_EQ(services.trace, (QStringList{"pointer on", "pointer off"}));
    EXPECT_FALSE(services.busy);
    EXPECT_EQ(visibleForms(), (QList<FormId>{FormId::Form1, FormId::love1}));
    EXPECT_EQ(text(FormId::love1, "Title1"), "Logical Sequencer Teaser.");
    // solvePuzzle put seq6 into box1, so a box that still matched seq6 would show that the old row
    // had survived the unloading.
    EXPECT_FALSE(samePicture(pictureOf(control(FormId::love1, "box1")), pictureOf(control(FormId::love1, "seq6"))));
    services.trace.clear();

    // The rebuilt row is blank, and that is what the next check grades.
    click(FormId::love1, "Image1");
    EXPECT_EQ(services.trace, (QStringList{"sound bubbles.wav", "message " + gradingMessages[0]}));
    EXPECT_EQ(visibleForms(), (QList<FormId>{FormId::Form1, FormId::love1}));
}

}  // namespace
}  // namespace vz::test
