#include "support/ProgramFixture.h"

#include <QTest>

namespace vz::test {
namespace {

constexpr FormId everyForm[] = {FormId::Form1,        FormId::score,  FormId::love1, FormId::love3,
                                FormId::love4,        FormId::About_Midi, FormId::love5,
                                FormId::frm_AboutBox, FormId::score2, FormId::Love6, FormId::Score3};

std::string formName(const ::testing::TestParamInfo<FormId>& info)
{
    static const char* const names[] = {"Form1", "score", "love1", "love3", "love4", "About_Midi",
                                        "love5", "frm_AboutBox", "score2", "Love6", "Score3"};
    return names[static_cast<int>(info.param)];
}

class EveryTemplate : public ProgramFixture, public ::testing::WithParamInterface<FormId> {
protected:
    Form& form() { return registry->form(GetParam()); }
    const FormTemplate& layout() { return form().formTemplate(); }
};

// The names the template binds: each control's Event column, and the form's own events.
QStringList boundNames(const FormTemplate& layout)
{
    QStringList names = layout.formEvents;
    for (const ControlTemplate& row : layout.controls)
        names += row.events;
    return names;
}

// The owner part of a handler name, "btn_Ok" in "btn_Ok_Click".
QString ownerOf(const QString& handlerName) { return handlerName.left(handlerName.lastIndexOf('_')); }

TEST_P(EveryTemplate, EveryBoundNameHasExactlyOneHandlerAndEveryHandlerIsBound)
{
    const HandlerTable handlers = form().handlers();
    const QStringList bound = boundNames(layout());
    for (const QString& name : bound) {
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
        ASSERT_NE(row, layout().controls.end()) << name.toStdString();
        EXPECT_TRUE(row->kind == ControlKind::CommandButton || row->kind == ControlKind::PictureBox)
            << name.toStdString();
        EXPECT_EQ(order.count(name), 1) << name.toStdString();
    }
}

TEST_P(EveryTemplate, FirstShowFocusesTheHeadOfTheOrderAndTabWalksIt)
{
    registry->Show(GetParam());
    QStringList walked;
    for (qsizetype step = 0; step < layout().focusOrder.size(); ++step) {
        QWidget* focused = focusedWidget(GetParam());
        walked << (focused ? focused->objectName() : QString());
        QTest::keyClick(focused ? focused : form().window(), Qt::Key_Tab);
    }
    EXPECT_EQ(walked, layout().focusOrder);
}

TEST_P(EveryTemplate, WindowIsBuiltAsItsTemplateSays)
{
    const WindowTemplate& w = layout().window;
    registry->Show(GetParam());
    const FormWindow& window = *form().window();
    const Qt::WindowFlags flags = window.windowFlags();
    const bool titleBar = w.borderStyle != BorderStyle::None && (w.controlBox || !w.caption.isEmpty());
    const bool taskbarButton = w.showInTaskbar && w.borderStyle != BorderStyle::SizableToolWindow;
    const bool maximized = w.state == WindowState::Maximized;

    EXPECT_EQ(window.windowTitle(), w.caption);
    EXPECT_EQ(window.isMaximized(), maximized);
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), w.borderStyle == BorderStyle::None);
    EXPECT_EQ(flags.testFlag(Qt::WindowTitleHint), titleBar);
    EXPECT_EQ((flags & Qt::WindowType_Mask) == Qt::Tool, !taskbarButton);
    if (!w.controlBox) {
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    }
    if (!maximized) {
        const QSize client(w.size.width / twipsPerPixel, w.size.height / twipsPerPixel);
        EXPECT_EQ(window.size(), client);
        if (w.borderStyle == BorderStyle::FixedDialog || w.borderStyle == BorderStyle::None) {
            EXPECT_EQ(window.minimumSize(), client);
            EXPECT_EQ(window.maximumSize(), client);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllForms, EveryTemplate, ::testing::ValuesIn(everyForm), formName);

}  // namespace
}  // namespace vz::test
