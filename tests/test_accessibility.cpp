// What a screen reader finds on every page: it walks Qt's accessibility tree from the window, as
// assistive technology does, and reads each control's role and name.

#include "app/QtServices.h"
#include "support/ProgramFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QTimer>

namespace vz::test {
namespace {

// Every interface beneath a node, by the object it stands for.
void collect(QAccessibleInterface& node, QHash<QObject*, QAccessibleInterface*>& reached)
{
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface* child = node.child(i)) {
            reached.insert(child->object(), child);
            collect(*child, reached);
        }
    }
}

QAccessibleInterface* childWith(QAccessibleInterface& root, QAccessible::Role role, const QString& name)
{
    QHash<QObject*, QAccessibleInterface*> reached;
    collect(root, reached);
    for (QAccessibleInterface* node : std::as_const(reached))
        if (node->role() == role && node->text(QAccessible::Name) == name)
            return node;
    return nullptr;
}

// A form as it is shown; score2 once for each answer it can show.
struct Page {
    FormId form;
    std::int16_t selector;
    const char* name;
};

constexpr Page everyPage[] = {
    {FormId::Form1, 0, "Form1"},
    {FormId::score, 0, "score"},
    {FormId::love1, 0, "love1"},
    {FormId::love3, 0, "love3"},
    {FormId::love4, 0, "love4"},
    {FormId::About_Midi, 0, "About_Midi"},
    {FormId::love5, 0, "love5"},
    {FormId::frm_AboutBox, 0, "frm_AboutBox"},
    {FormId::score2, 1, "score2_riverCrossing"},
    {FormId::score2, 2, "score2_explorerAndBarrels"},
    {FormId::Love6, 0, "Love6"},
    {FormId::Score3, 0, "Score3"},
};

class EveryPage : public ProgramFixture, public ::testing::WithParamInterface<Page> {
protected:
    FormWindow& shown()
    {
        registry->answerSelector = GetParam().selector;
        registry->Show(GetParam().form);
        return *registry->form(GetParam().form).window();
    }
};

TEST_P(EveryPage, WindowIsNamedByItsDescriptionOrElseItsCaption)
{
    FormWindow& window = shown();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(node, nullptr);
    const WindowTemplate& layout = registry->form(GetParam().form).formTemplate().window;
    const QString expected = layout.description.isEmpty() ? layout.caption : layout.description;
    EXPECT_EQ(node->text(QAccessible::Name), expected);
    EXPECT_FALSE(expected.trimmed().isEmpty());
}

TEST_P(EveryPage, EveryVisibleControlIsReachedFromTheWindowWithItsRoleAndName)
{
    FormWindow& window = shown();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(root, nullptr);
    QHash<QObject*, QAccessibleInterface*> reached;
    collect(*root, reached);

    QStringList pictureNames;
    for (Control* control : window.controls()) {
        QWidget& widget = control->widget();
        if (!widget.isVisibleTo(&window))
            continue;
        const std::string name = control->name().toStdString();
        QAccessibleInterface* node = reached.value(&widget);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_FALSE(node->state().invisible) << name;
        const QString spoken = node->text(QAccessible::Name);
        switch (control->kind()) {
        case ControlKind::CommandButton:
            EXPECT_EQ(node->role(), QAccessible::PushButton) << name;
            EXPECT_EQ(spoken, text(GetParam().form, control->name())) << name;
            EXPECT_FALSE(spoken.trimmed().isEmpty()) << name;
            break;
        case ControlKind::Label:
            // Long texts too are read whole, as they stand on the page now.
            EXPECT_EQ(node->role(), QAccessible::StaticText) << name;
            EXPECT_EQ(spoken, text(GetParam().form, control->name())) << name;
            break;
        case ControlKind::PictureBox:
        case ControlKind::Image:
            EXPECT_EQ(node->role(), QAccessible::Graphic) << name;
            // A box that takes drops adds what it holds, at first its own picture: "Box 2: empty".
            EXPECT_EQ(spoken, control->row().description +
                                  (control->takesDrops() ? ": " + control->row().shows : QString()))
                << name;
            EXPECT_FALSE(spoken.trimmed().isEmpty()) << name;
            EXPECT_FALSE(pictureNames.contains(spoken)) << name << ": two pictures of the page sound alike";
            pictureNames << spoken;
            break;
        case ControlKind::Line:
            // Decoration: nothing to read, nothing to focus.
            EXPECT_FALSE(node->state().focusable) << name;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllForms, EveryPage, ::testing::ValuesIn(everyPage),
                         [](const ::testing::TestParamInfo<Page>& info) { return info.param.name; });

// The real message box, looked at while it is up and dismissed through its accessible OK button.
TEST(MessageBox, IsReadOutByTitleTextAndButtonAndClosesFromTheReader)
{
    const QString messages[] = {partingQuote, QStringLiteral(" Are you just GUESSING??")};
    for (const QString& message : messages) {
        QtServices services;
        bool inspected = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QAccessibleInterface* node = box ? QAccessible::queryAccessibleInterface(box) : nullptr;
            EXPECT_NE(node, nullptr) << "no message box is up";
            if (!node) {
                if (box)
                    box->done(0);
                return;
            }
            inspected = true;
            EXPECT_EQ(node->role(), QAccessible::AlertMessage);
            EXPECT_EQ(node->text(QAccessible::Name), applicationTitle);
            EXPECT_EQ(node->text(QAccessible::Value), message);
            EXPECT_NE(childWith(*node, QAccessible::StaticText, message), nullptr);
            QAccessibleInterface* ok = childWith(*node, QAccessible::PushButton, QStringLiteral("OK"));
            EXPECT_NE(ok, nullptr);
            if (ok && ok->actionInterface())
                ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            else
                box->done(0);
        });
        services.showMessage(message);  // returns once the box is dismissed
        EXPECT_TRUE(inspected) << message.toStdString();
    }
}

}  // namespace
}  // namespace vz::test
