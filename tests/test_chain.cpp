/*
 * Walks the program page by page with real mouse clicks and key presses, then checks which forms
 * are visible, which window is active, whether controls were kept or rebuilt, and what the
 * services wrote to their trace. The fixture's registry shows, hides and finds forms by FormId.
 * Its state, like the trace and the busy flag, carries on from one step to the next within a test.
 * For that reason the table-driven tests hide the page they opened, close it, or call restart()
 * before the next row.
 */
#include "forms/frm_AboutBox.h"
#include "forms/love4.h"
#include "forms/love5.h"
#include "forms/score2.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <optional>

namespace vz::test {
namespace {

// One click, with the control looked up by name at the moment the step runs. A list of steps can
// therefore name controls on forms that are not loaded yet.
struct Step {
    FormId form;
    const char* control;
};

class Chain : public ProgramFixture {
protected:
    // A page on screen by itself, as if reached through the chain.
    void showAlone(FormId page)
    {
        // Only Form1 is put away here. A page that an earlier row left on screen would stay
        // visible, so a loop over pages has to hide each one itself.
        registry->Show(page);
        if (page != FormId::Form1)
            registry->Hide(FormId::Form1);
    }

    // A fresh run of the program, with a clean record.
    void restart()
    {
        // GoogleTest calls SetUp and TearDown once around each test, so the pair is called in this
        // order to leave a running program for the final TearDown. The record is emptied between
        // the two: what closing down wrote is dropped, and what starting up writes is kept.
        TearDown();
        services.trace.clear();
        services.busy = false;
        SetUp();
    }

    void run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
            click(step.form, step.control);
    }

    // Changes a caption behind the program's back: it survives only while the controls do.
    void mark(FormId form, const QString& name)
    {
        // Only labels and push buttons get a new caption; any other kind of control is left as it
        // is. A table row must therefore name one of these two kinds.
        QWidget& target = widget(form, name);
        if (auto* label = qobject_cast<QLabel*>(&target))
            label->setText("marked");
        else if (auto* button = qobject_cast<QPushButton*>(&target))
            button->setText("marked");
    }

    // Clicks the one button of a form that bears this caption, as a person reads the page.
    void clickButton(FormId form, const QString& caption)
    {
        // The matches are collected before anything is clicked, so a caption that is missing, or
        // that two buttons share, fails the test instead of clicking whichever button comes first.
        QList<QPushButton*> matches;
        for (Control* candidate : registry->form(form).window()->controls())
            if (auto* button = qobject_cast<QPushButton*>(&candidate->widget()); button && button->text() == caption)
                matches << button;
        // A failed ASSERT leaves only this helper, before front() is called on an empty list; the
        // calling test goes on with its own checks.
        ASSERT_EQ(matches.size(), 1) << caption.toStdString();
        QTest::mouseClick(matches.front(), Qt::LeftButton, {}, matches.front()->rect().center());
    }

    // The window the platform has activated last, once the pending events have been delivered.
    QWidget* front()
    {
        QCoreApplication::processEvents();
        return QApplication::activeWindow();
    }
    QWidget* windowOf(FormId form) { return registry->form(form).window(); }
};

TEST_F(Chain, WalksForwardsAndBackByButtonCaptionsOnePageAtATime)
{
    struct Move {
        FormId from;
        const char* caption;
        FormId to;
    };
    // The rows form one continuous path, five pages out and five back, so each row starts where
    // the one before it ended. The arrows and spaces differ from page to page, as in "Next Page
    // ->" on love5 and the two spaces in "<--  Back" on love1, and clickButton() compares captions
    // exactly.
    const Move walk[] = {
        {FormId::Form1, "Next Page -->", FormId::love1}, {FormId::love1, "Next Page -->", FormId::love3},
        {FormId::love3, "Next Page -->", FormId::love4}, {FormId::love4, "Next Page -->", FormId::love5},
        {FormId::love5, "Next Page ->", FormId::Love6},  {FormId::Love6, "<- Back", FormId::love5},
        {FormId::love5, "<--Back", FormId::love4},       {FormId::love4, "<--Back", FormId::love3},
        {FormId::love3, "<--Back", FormId::love1},       {FormId::love1, "<--  Back", FormId::Form1},
    };
    for (const Move& move : walk) {
        SCOPED_TRACE(move.caption);
        clickButton(move.from, move.caption);
        // Comparing with a list of one form checks two things at once: the new page is shown and
        // the page just left is gone.
        EXPECT_EQ(visibleForms(), QList<FormId>{move.to});
        EXPECT_EQ(front(), windowOf(move.to));
    }
    // Only the step onto the first puzzle shows the hourglass.
    EXPECT_EQ(services.trace, (QStringList{"pointer on", "pointer off"}));
}

TEST_F(Chain, AnswerPagesOpenOnTopOrInsteadAndTheirWayBackLeavesThePageAlone)
{
    struct Detour {
        const char* what;
        FormId page;
        QList<FormId> whileOpen;  // in slot order
        Step back;
        bool backShowsPage;  // OK only unloads the dialog: the title page never left the screen
    };
    // An answer either joins its page or replaces it. A click on love3 leaves score and love3 both
    // visible, while a click on love4 leaves score2 alone. love4 and love5 share the form score2.
    const Detour detours[] = {
        {"About dialog", FormId::Form1, {FormId::Form1, FormId::frm_AboutBox}, {FormId::frm_AboutBox, "btn_OK"}, false},
        {"five hats", FormId::love3, {FormId::score, FormId::love3}, {FormId::score, "turn_page"}, true},
        {"river crossing", FormId::love4, {FormId::score2}, {FormId::score2, "turn_page"}, true},
        {"riddles", FormId::love5, {FormId::score2}, {FormId::score2, "turn_page"}, true},
        {"castle", FormId::Love6, {FormId::Score3}, {FormId::Score3, "Command1"}, true},
    };
    for (const Detour& detour : detours) {
        SCOPED_TRACE(detour.what);
        showAlone(detour.page);
        click(detour.page, "Image1");
        EXPECT_EQ(visibleForms(), detour.whileOpen);
        EXPECT_EQ(front(), windowOf(detour.back.form));
        run({detour.back});
        EXPECT_EQ(visibleForms(), QList<FormId>{detour.page});
        if (detour.backShowsPage) {
            EXPECT_EQ(front(), windowOf(detour.page));
        }
        // showAlone() hides nothing but Form1, so this page would otherwise turn up in the next
        // row's list of visible forms.
        registry->Hide(detour.page);
    }
}

TEST_F(Chain, ShowingAgainKeepsLoadedControlsButRebuildsUnloadedForms)
{
    struct Reopen {
        const char* what;
        FormId start;
        // These steps run before the caption is changed and bring the target form up. The list is
        // empty when the target is the starting page itself.
        std::vector<Step> open;
        FormId target;
        const char* marked;
        std::vector<Step> leaveAndReturn;
        QString afterReturn;  // "marked" while the controls were kept
    };
    // In the row "love4 after its answer", Title1 of love4 is marked, Image1 opens score2, and
    // turn_page comes back. The caption is love4::title again, so love4 was unloaded and rebuilt
    // on the way. Love6 makes the same trip through Score3 and still reads "marked", so it was
    // only hidden.
    const Reopen cases[] = {
        {"score while still visible", FormId::love3, {{FormId::love3, "Image1"}}, FormId::score, "Title1",
         {{FormId::love3, "Image1"}}, "marked"},
        {"score after its back button", FormId::love3, {{FormId::love3, "Image1"}}, FormId::score, "Title1",
         {{FormId::score, "turn_page"}, {FormId::love3, "Image1"}}, "marked"},
        {"About dialog opened twice", FormId::Form1, {{FormId::Form1, "Image1"}}, FormId::frm_AboutBox, "Label1",
         {{FormId::Form1, "Image1"}}, "marked"},
        {"Score3 after its back button", FormId::Love6, {{FormId::Love6, "Image1"}}, FormId::Score3, "Command1",
         {{FormId::Score3, "Command1"}, {FormId::Love6, "Image1"}}, "marked"},
        {"Love6 behind Score3", FormId::Love6, {}, FormId::Love6, "Title1",
         {{FormId::Love6, "Image1"}, {FormId::Score3, "Command1"}}, "marked"},
        {"love4 after its answer", FormId::love4, {}, FormId::love4, "Title1",
         {{FormId::love4, "Image1"}, {FormId::score2, "turn_page"}}, love4::title},
        {"love5 after its answer", FormId::love5, {}, FormId::love5, "Title1",
         {{FormId::love5, "Image1"}, {FormId::score2, "turn_page"}}, love5::title},
        {"score2 opened again", FormId::love4, {{FormId::love4, "Image1"}}, FormId::score2, "Title1",
         {{FormId::score2, "turn_page"}, {FormId::love4, "Image1"}}, score2::riverCrossingAnswer},
        {"About dialog after OK", FormId::Form1, {{FormId::Form1, "Image1"}}, FormId::frm_AboutBox, "Label1",
         {{FormId::frm_AboutBox, "btn_OK"}, {FormId::Form1, "Image1"}}, "Click on my Picture for more information."},
    };
    for (const Reopen& reopen : cases) {
        SCOPED_TRACE(reopen.what);
        // A mark stays on controls that are kept, so without a new run it could carry over into a
        // later row about the same form.
        restart();
        showAlone(reopen.start);
        run(reopen.open);
        mark(reopen.target, reopen.marked);
        run(reopen.leaveAndReturn);
        EXPECT_TRUE(isVisible(reopen.target));
        EXPECT_EQ(text(reopen.target, reopen.marked), reopen.afterReturn);
    }
}

TEST_F(Chain, AboutDialogClosesByOkEscEnterOrSpaceAndLeavesTheTitlePage)
{
    // No key: a mouse click on "OK".
    const std::optional<Qt::Key> closers[] = {std::nullopt, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space};
    for (const std::optional<Qt::Key>& key : closers) {
        // The mouse row has no key and appears in a failure message as Key_unknown.
        SCOPED_TRACE(key.value_or(Qt::Key_unknown));
        click(FormId::Form1, "Image1");
        ASSERT_TRUE(isVisible(FormId::frm_AboutBox));
        if (key)
            press(FormId::frm_AboutBox, *key);
        else
            click(FormId::frm_AboutBox, "btn_OK");
        // Being unloaded is more than being hidden: the next round's click has to build the dialog
        // anew.
        EXPECT_FALSE(isLoaded(FormId::frm_AboutBox));
        EXPECT_EQ(visibleForms(), QList<FormId>{FormId::Form1});
    }
}

TEST_F(Chain, AboutDialogPutsBackTheDefaultPointerEachTimeItIsBuilt)
{
    // The flag is raised by hand, which writes nothing to the trace, so the entries counted at the
    // end come from the dialog alone.
    services.busy = true;
    click(FormId::Form1, "Image1");
    EXPECT_FALSE(services.busy);

    services.busy = true;
    click(FormId::Form1, "Image1");  // already open: no new Form_Load
    EXPECT_TRUE(services.busy);

    click(FormId::frm_AboutBox, "btn_OK");
    click(FormId::Form1, "Image1");
    EXPECT_FALSE(services.busy);
    // Three clicks open or re-show the dialog but only two build it, the first and the one after
    // OK, hence two entries.
    EXPECT_EQ(services.trace, (QStringList{"pointer off", "pointer off"}));
}

TEST_F(Chain, AboutDialogPictureShowsTheSelfIntroductionAndStaysOpen)
{
    click(FormId::Form1, "Image1");
    // Building the dialog writes "pointer off", which would otherwise stand in front of the two
    // messages.
    services.trace.clear();
    bool openWhileShown = false;
    services.whileMessageShown = [&] { openWhileShown = isVisible(FormId::frm_AboutBox); };
    click(FormId::frm_AboutBox, "Image1");
    click(FormId::frm_AboutBox, "Image1");
    EXPECT_TRUE(openWhileShown);
    // This constructor makes a list of two equal entries, one for each click on the picture.
    EXPECT_EQ(services.trace, QStringList(2, "message " + frm_AboutBox::selfIntroduction));
    EXPECT_EQ(visibleForms(), (QList<FormId>{FormId::Form1, FormId::frm_AboutBox}));
}

TEST_F(Chain, EnterOnAFreshAnswerPageGoesBackNotOut)
{
    // The focus starts on "<--Back", which Enter clicks in preference to the default "Exit Program".
    struct Opening {
        FormId page;
        FormId answer;
    };
    for (const Opening opening : {Opening{FormId::love3, FormId::score}, Opening{FormId::love4, FormId::score2}}) {
        SCOPED_TRACE(static_cast<int>(opening.answer));
        showAlone(opening.page);
        click(opening.page, "Image1");
        press(opening.answer, Qt::Key_Return);
        EXPECT_EQ(visibleForms(), QList<FormId>{opening.page});
        // Leaving through "Exit Program" would have written a sound, a message and "end", so an
        // empty trace shows that Enter did not reach that button.
        EXPECT_TRUE(services.trace.isEmpty());
        registry->Hide(opening.page);
    }
}

TEST_F(Chain, EveryExitButtonEndsWithSoundAndQuoteWithoutTheHourglass)
{
    struct ExitButton {
        FormId form;
        const char* control;
        const char* caption;
    };
    const ExitButton exits[] = {
        {FormId::love3, "quits", "Exit Program"}, {FormId::score, "quits", "Exit Program"},
        {FormId::love4, "quits", "Exit Program"}, {FormId::love5, "quits", "Exit Program"},
        {FormId::score2, "quits", "Exit Program"}, {FormId::Love6, "Exit", "Exit"},
        {FormId::Score3, "Command2", "Exit"},
    };
    for (const ExitButton& exit : exits) {
        // Several forms call their button "quits", so the form's number is added to tell the rows
        // apart.
        SCOPED_TRACE(exit.control + std::to_string(static_cast<int>(exit.form)));
        restart();
        // score2 is shown here without passing through love4 or love5, so the answer it is to
        // display is chosen by hand.
        registry->answerSelector = AnswerSelector::RiverCrossing;
        showAlone(exit.form);
        EXPECT_EQ(text(exit.form, exit.control), exit.caption);
        click(exit.form, exit.control);
        // The whole list is compared, so the order counts and a single pointer entry would fail
        // the row.
        EXPECT_EQ(services.trace, (QStringList{"sound think.wav", "message " + partingQuote, "end"}));
        EXPECT_TRUE(registry->hasEnded());
        EXPECT_TRUE(visibleForms().isEmpty());
    }
}

}  // namespace
}  // namespace vz::test
