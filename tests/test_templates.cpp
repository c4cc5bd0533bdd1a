/*
 * Checks each form's template against the code and against tables written out here. The first
 * tests compare bound event names with handlers and controls, and the focus order with the
 * controls it names. The later ones look up the form's line in focusLines or windowLines and
 * compare it with the template's buttons or with the window that registry->Show brings up. The
 * tests run once for each form in everyForm, so a new form needs a line in both maps.
 */
#include "support/ProgramFixture.h"

#include <QTest>

#include <map>

namespace vz::test {
namespace {

// Used as the suffix of the test's name, which GoogleTest requires to be unique and made of
// letters, digits and underscores.
std::string formName(const ::testing::TestParamInfo<FormId>& info) { return nameOf(info.param).toStdString(); }

class EveryTemplate : public ProgramFixture, public ::testing::WithParamInterface<FormId> {
protected:
    Form& form() { return registry->form(GetParam()); }
    const FormTemplate& layout() { return form().formTemplate(); }
};

// The names the template binds: each control's Event column, and the form's own events.
QStringList boundNames(const FormTemplate& layout)
{
    // A copy, so that appending the controls' events leaves the template untouched.
    QStringList names = layout.formEvents;
    for (const ControlTemplate& row : layout.controls)
        names += row.events;
    return names;
}

// The owner part of a handler name, "btn_Ok" in "btn_Ok_Click".
QString ownerOf(const QString& handlerName) { return handlerName.left(handlerName.lastIndexOf('_')); }

// Checks both directions: a bound name without a handler would do nothing, and a handler without a
// bound name would not be reached. Case is ignored on both sides, so names that differ only in
// case count as the same.
TEST_P(EveryTemplate, EveryBoundNameHasExactlyOneHandlerAndEveryHandlerIsBound)
{
    const HandlerTable handlers = form().handlers();
    const QStringList bound = boundNames(layout());
    for (const QString& name : bound) {
        // A count rather than a search, because 0 shows a missing handler and 2 shows two handlers
        // competing for one name.
        const auto matches = std::count_if(handlers.begin(), handlers.end(), [&](const Handler& handler) {
            return handler.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        EXPECT_EQ(matches, 1) << name.toStdString();
    }
    for (const Handler& handler : handlers)
        EXPECT_TRUE(bound.contains(handler.name, Qt::CaseInsensitive)) << handler.name.toStdString();
}

TEST_P(EveryTemplate, EveryBoundNameNamesItsOwnControlOrTheForm)
{
    for (const QString& name : layout().formEvents)
        EXPECT_EQ(ownerOf(name), "Form") << name.toStdString();
    // The owner ends at the last underscore, so a control whose own name has one still matches:
    // "btn_OK_Click" gives "btn_OK", not "btn".
    for (const ControlTemplate& row : layout().controls)
        for (const QString& name : row.events)
            EXPECT_EQ(ownerOf(name).compare(row.name, Qt::CaseInsensitive), 0) << name.toStdString();
}

TEST_P(EveryTemplate, FocusOrderNamesEachButtonOrPictureBoxOnce)
{
    const QStringList& order = layout().focusOrder;
    for (const QString& name : order) {
        const auto row = std::find_if(layout().controls.begin(), layout().controls.end(),
                                      [&](const ControlTemplate& control) { return control.name == name; });
        // Has to be an ASSERT: the next check dereferences row, which is not allowed for the end
        // iterator.
        ASSERT_NE(row, layout().controls.end()) << name.toStdString();
        EXPECT_TRUE(row->kind == ControlKind::CommandButton || row->kind == ControlKind::PictureBox)
            << name.toStdString();
        EXPECT_EQ(order.count(name), 1) << name.toStdString();
    }
}

// The page list gives each form the template of its own name, and the form builds its windows
// from that very template.
TEST_P(EveryTemplate, TheFormsEntryNamesItsTemplate)
{
    EXPECT_EQ(templateOf(GetParam()).name, nameOf(GetParam()));
    // Compares addresses, not contents, so a form that held an equal copy of the template would
    // fail.
    EXPECT_EQ(&form().formTemplate(), &templateOf(GetParam()));
    EXPECT_EQ(form().id(), GetParam());
}

// The layout tables, stated here again as the tests' own account of them.

// The focus table: the order, then the Default and the Cancel button; last, the clickable pictures
// that the focus reaches after the order.
struct FocusLine {
    QStringList order;
    QString defaultButton;
    QString cancelButton;
    QStringList thenClickable{};
};

// An empty string means that the form has no such button. Lookups use at(), which throws for a
// form without a line here instead of passing with an empty one.
const std::map<FormId, FocusLine> focusLines{
    {FormId::Form1, {{"quits", "turn_page", "Picture1"}, "", "", {"Image1"}}},
    {FormId::score, {{"turn_page", "quits"}, "quits", ""}},
    {FormId::love1, {{"quits", "turn_page", "Command1", "Picture1", "seq1", "box1", "seq6", "box2", "box3", "box4",
                      "box5", "box6", "seq2", "seq3", "seq5", "seq4"}, "", "", {"Image1"}}},
    {FormId::love3, {{"quits", "turn_page", "Command1", "Picture1"}, "", "", {"Image1"}}},
    {FormId::love4, {{"turn_page", "Command1", "quits", "Picture1"}, "", "", {"Image1"}}},
    {FormId::About_Midi, {{"quits1", "Picture1"}, "", ""}},
    {FormId::love5, {{"turn_page", "quits", "Command1"}, "Command1", "", {"Image1"}}},
    {FormId::frm_AboutBox, {{"btn_OK"}, "", "btn_OK", {"Image1"}}},
    {FormId::score2, {{"turn_page", "quits"}, "quits", ""}},
    {FormId::Love6, {{"Command1", "Exit", "Picture2"}, "", "", {"Image1"}}},
    {FormId::Score3, {{"Command1", "Command2", "Picture1"}, "", ""}},
};

// For Form1 the cycle is quits, turn_page, Picture1, Image1. Four steps record these four names
// and press Tab four times, which must leave the focus on quits again.
TEST_P(EveryTemplate, FirstShowFocusesTheHeadOfTheOrderAndTabWalksIt)
{
    const FocusLine& expected = focusLines.at(GetParam());
    const QStringList cycle = expected.order + expected.thenClickable;
    registry->Show(GetParam());
    QStringList walked;
    // Each step notes the focus before it presses Tab, so the first name recorded is the one
    // focused by Show itself.
    for (qsizetype step = 0; step < cycle.size(); ++step) {
        QWidget* focused = focusedWidget(GetParam());
        walked << (focused ? focused->objectName() : QString());
        // With nothing focused, the key goes to the window and an empty name is recorded, so the
        // walk goes on and the comparison shows where the focus was lost.
        QTest::keyClick(focused ? focused : form().window(), Qt::Key_Tab);
    }
    EXPECT_EQ(walked, cycle);
    EXPECT_EQ(focusedWidget(GetParam())->objectName(), expected.order.front()) << "Tab wraps round";
}

TEST_P(EveryTemplate, DefaultAndCancelButtonsAreTheTablesOnes)
{
    const FocusLine& expected = focusLines.at(GetParam());
    // Names are appended, not assigned, so two default buttons would join into one string that
    // matches no table entry.
    QString defaultButton, cancelButton;
    for (const ControlTemplate& row : layout().controls) {
        if (row.behaviour.isDefault)
            defaultButton += row.name;
        if (row.behaviour.isCancel)
            cancelButton += row.name;
    }
    EXPECT_EQ(defaultButton, expected.defaultButton);
    EXPECT_EQ(cancelButton, expected.cancelButton);
}

// The window line of each layout table. A page without a title bar still names its taskbar button
// with its caption.
struct WindowLine {
    const char* caption;
    bool maximized;
    bool frameless;
    bool titleBar;
    bool closeBox;
    bool taskbarButton;
    // Left empty for maximized windows, whose size depends on the screen and is not compared.
    QSize client;  // pixels, for a normal window
    bool fixedSize;
};

// Captions are compared exactly, so the trailing spaces in some of them count.
const std::map<FormId, WindowLine> windowLines{
    {FormId::Form1, {"Vozarovoza", false, false, true, true, false, {608, 455}, false}},
    {FormId::score, {"Mindtwine", true, true, false, false, true, {}, false}},
    {FormId::love1, {"Vozarovoza", true, true, false, false, true, {}, false}},
    {FormId::love3, {"Heartgauge Questionnaire ", true, true, false, false, true, {}, false}},
    {FormId::love4, {"Heartgauge Questionnaire ", true, true, false, false, true, {}, false}},
    {FormId::About_Midi, {"About the Midi Files", true, true, false, false, true, {}, false}},
    {FormId::love5, {"Heartgauge Questionnaire ", true, true, false, false, true, {}, false}},
    {FormId::frm_AboutBox, {"About the Author ", false, false, true, false, true, {590, 385}, true}},
    {FormId::score2, {"Heartgauge Questionnaire ", true, true, false, false, true, {}, false}},
    {FormId::Love6, {"", true, false, false, false, true, {}, false}},
    {FormId::Score3, {"Form2", false, true, false, false, false, {480, 494}, true}},
};

TEST_P(EveryTemplate, WindowIsBuiltAsItsLayoutTableSays)
{
    const WindowLine& expected = windowLines.at(GetParam());
    registry->Show(GetParam());
    const FormWindow& window = *form().window();
    const Qt::WindowFlags flags = window.windowFlags();

    EXPECT_EQ(window.windowTitle(), expected.caption);
    EXPECT_EQ(window.isMaximized(), expected.maximized);
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), expected.frameless);
    EXPECT_EQ(flags.testFlag(Qt::WindowTitleHint), expected.titleBar);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), expected.closeBox);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint) || flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The window type is a field of several bits, and Qt::Tool shares bits with other types. It
    // has to be masked out and compared whole; testing single flags would not tell the types
    // apart.
    EXPECT_EQ((flags & Qt::WindowType_Mask) != Qt::Tool, expected.taskbarButton);
    if (!expected.maximized) {
        EXPECT_EQ(window.size(), expected.client);
        // Qt keeps a window from being resized when its minimum and maximum sizes are equal, so
        // this equality stands for a fixed size.
        EXPECT_EQ(window.minimumSize() == window.maximumSize(), expected.fixedSize);
    }
}

INSTANTIATE_TEST_SUITE_P(AllForms, EveryTemplate, ::testing::ValuesIn(everyForm), formName);

}  // namespace
}  // namespace vz::test
