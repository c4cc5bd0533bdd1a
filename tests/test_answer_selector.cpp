/*
 * Walks from two puzzle pages to the answer page they share and back again. A click on a page's
 * Image1 sets the registry's answerSelector, unloads the page and opens score2, which shows its
 * texts by that value; turn_page there follows the same value back and resets it to None. The
 * tests vary the route taken beforehand, so that nothing left from an earlier page decides the
 * text or the way back.
 */
#include "forms/love4.h"
#include "forms/love5.h"
#include "forms/score2.h"
#include "support/ProgramFixture.h"

#include <QApplication>

namespace vz::test {
namespace {

class AnswerSelector : public ProgramFixture {
protected:
    // A page on screen by itself, as if reached through the chain.
    void showAlone(FormId page)
    {
        // The page comes up before Form1 goes, so one window stays on screen throughout.
        registry->Show(page);
        registry->Hide(FormId::Form1);
    }
    // The window the platform has activated last, once the pending events have been delivered.
    QWidget* front()
    {
        QCoreApplication::processEvents();
        return QApplication::activeWindow();
    }
    // Asks for the panel's state relative to its window, so the answer does not hang on the window
    // itself being on screen.
    bool title2Shown() { return widget(FormId::score2, "Title2").isVisibleTo(registry->form(FormId::score2).window()); }
};

struct QuestionPage {
    FormId page;
    // Qualified, because the fixture of the same name hides the enumeration here.
    vz::AnswerSelector selector;
    const QString& pageTitle;
    const QString& answer;
    bool secondAnswer;
};

TEST_F(AnswerSelector, QuestionMarkOpensTheMatchingAnswerAndBackReturnsToARebuiltPage)
{
    const QuestionPage pages[] = {
        {FormId::love4, vz::AnswerSelector::RiverCrossing, love4::title, score2::riverCrossingAnswer, false},
        {FormId::love5, vz::AnswerSelector::TwoRiddles, love5::title, score2::explorerAnswer, true},
    };
    for (const QuestionPage& from : pages) {
        SCOPED_TRACE(static_cast<int>(from.page));
        showAlone(from.page);
        click(from.page, "Image1");
        EXPECT_EQ(registry->answerSelector, from.selector);
        EXPECT_EQ(visibleForms(), QList<FormId>{FormId::score2});
        // Unloaded, not merely hidden: the title checked after the return is that of a page built
        // again.
        EXPECT_FALSE(isLoaded(from.page));
        EXPECT_EQ(text(FormId::score2, "Title1"), from.answer);
        EXPECT_EQ(title2Shown(), from.secondAnswer);
        if (from.secondAnswer) {
            EXPECT_EQ(text(FormId::score2, "Title2"), score2::barrelsAnswer);
        }
        EXPECT_EQ(front(), registry->form(FormId::score2).window());

        click(FormId::score2, "turn_page");
        EXPECT_EQ(registry->answerSelector, vz::AnswerSelector::None);
        EXPECT_EQ(visibleForms(), QList<FormId>{from.page});
        EXPECT_FALSE(isLoaded(FormId::score2));
        EXPECT_EQ(text(from.page, "Title1"), from.pageTitle);
        EXPECT_EQ(front(), registry->form(from.page).window());
        // showAlone hides only Form1, so without this love4 would still be among the visible forms
        // in the round for love5.
        registry->Hide(from.page);
    }
}

TEST_F(AnswerSelector, RiverAnswerAfterTheRiddlesShowsNoSecondPanel)
{
    // The riddles go first so that Title2 has been shown once; the river answer must then hide it
    // again.
    showAlone(FormId::love5);
    click(FormId::love5, "Image1");
    ASSERT_TRUE(title2Shown());
    click(FormId::score2, "turn_page");
    click(FormId::love5, "turn_page");  // "<--Back" to love4
    click(FormId::love4, "Image1");
    EXPECT_EQ(text(FormId::score2, "Title1"), score2::riverCrossingAnswer);
    EXPECT_FALSE(title2Shown());
}

TEST_F(AnswerSelector, ForwardThenBackThenQuestionMarkOnTheRiverPageReturnsThere)
{
    showAlone(FormId::love4);
    click(FormId::love4, "turn_page");  // "Next Page -->"
    ASSERT_EQ(visibleForms(), QList<FormId>{FormId::love5});
    click(FormId::love5, "turn_page");  // "<--Back"
    ASSERT_EQ(visibleForms(), QList<FormId>{FormId::love4});
    click(FormId::love4, "Image1");
    EXPECT_EQ(text(FormId::score2, "Title1"), score2::riverCrossingAnswer);
    click(FormId::score2, "turn_page");
    EXPECT_EQ(visibleForms(), QList<FormId>{FormId::love4});
    EXPECT_FALSE(isVisible(FormId::love5));
}

TEST_F(AnswerSelector, AStrayValueShowsNothingAndBackDoesNothing)
{
    // A value matching neither page: both answers stay away, and turn_page leaves selector and
    // window as they were.
    registry->answerSelector = vz::AnswerSelector{7};
    showAlone(FormId::score2);
    EXPECT_EQ(text(FormId::score2, "Title1"), QString());
    EXPECT_FALSE(title2Shown());

    click(FormId::score2, "turn_page");
    EXPECT_EQ(registry->answerSelector, vz::AnswerSelector{7});
    EXPECT_EQ(visibleForms(), QList<FormId>{FormId::score2});
    EXPECT_FALSE(isLoaded(FormId::love4));
    EXPECT_FALSE(isLoaded(FormId::love5));
    EXPECT_TRUE(services.trace.isEmpty());
}

}  // namespace
}  // namespace vz::test
