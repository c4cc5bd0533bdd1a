/*
 * Checks the title page: how it opens, its two ways of ending the program, and the ways on to the
 * puzzle and the About dialog. Each test makes one move and compares the order of service calls or
 * the visible forms.
 */
#include "forms/Form1.h"
#include "support/ProgramFixture.h"

#include <QLabel>
#include <QTest>

namespace vz::test {
namespace {

using TitleForm = ProgramFixture;

TEST_F(TitleForm, OpensAloneWithItsIntroductionAndFocusOnExit)
{
    EXPECT_EQ(visibleForms(), QList<FormId>{FormId::Form1});
    EXPECT_EQ(text(FormId::Form1, "Title1"), Form1::introduction);
    EXPECT_EQ(text(FormId::Form1, "Title2"), QString());
    EXPECT_EQ(focusedWidget(FormId::Form1), &widget(FormId::Form1, "quits"));
    EXPECT_TRUE(services.trace.isEmpty());
}

TEST_F(TitleForm, ExitButtonRunsTheExitSequenceUnderTheBusyPointer)
{
    click(FormId::Form1, "quits");
    // The order matters: the pointer is back to normal before the quote appears, and the end comes
    // after it.
    EXPECT_EQ(services.trace, (QStringList{"pointer on", "sound think.wav", "pointer off",
                                           "message " + partingQuote, "end"}));
    EXPECT_TRUE(registry->hasEnded());
    EXPECT_TRUE(visibleForms().isEmpty());
}

TEST_F(TitleForm, EnterAndSpaceRightAfterStartExit)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        // Restarts the program for each key, since the key before has already ended it.
        TearDown();
        SetUp();
        press(FormId::Form1, key);
        // Entry 0 is "pointer on". value() gives an empty string for a trace that is too short, so
        // the check fails without an out-of-range access.
        EXPECT_EQ(services.trace.value(1), "sound think.wav") << key;
        EXPECT_EQ(services.trace.last(), "end") << key;
        services.trace.clear();
    }
}

TEST_F(TitleForm, CloseRequestShowsTheQuoteWithoutSoundThenEnds)
{
    registry->existing(FormId::Form1)->window()->close();
    EXPECT_EQ(services.trace, (QStringList{"message " + partingQuote, "end"}));
}

TEST_F(TitleForm, NextPageShowsTheFirstPuzzleUnderTheBusyPointerThenHides)
{
    click(FormId::Form1, "turn_page");
    EXPECT_EQ(services.trace, (QStringList{"pointer on", "pointer off"}));
    EXPECT_EQ(visibleForms(), QList<FormId>{FormId::love1});
    // The title page is only hidden, not unloaded.
    EXPECT_TRUE(isLoaded(FormId::Form1));
}

TEST_F(TitleForm, PictureOpensOneAboutDialogAndStaysVisible)
{
    click(FormId::Form1, "Image1");
    click(FormId::Form1, "Image1");
    EXPECT_EQ(visibleForms(), (QList<FormId>{FormId::Form1, FormId::frm_AboutBox}));
}

}  // namespace
}  // namespace vz::test
