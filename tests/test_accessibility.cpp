// What a screen reader finds on every page: it walks Qt's accessibility tree from the window, as
// assistive technology does, and reads each control's role and name.

#include "app/QtServices.h"
#include "support/ProgramFixture.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDropEvent>
#include <QHash>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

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

// The sequence puzzle as a screen reader follows it: what each picture is called and says, and
// the events that make it speak as pictures are picked up, put down and put back.
class PuzzleSpoken : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        openActivePuzzle();
        // Events go out only while a screen reader listens; here the test does.
        readerListens(true);
        heard.clear();
        previousHandler = QAccessible::installUpdateHandler(&PuzzleSpoken::hear);
    }

    void TearDown() override
    {
        QAccessible::installUpdateHandler(previousHandler);
        readerListens(false);
        ProgramFixture::TearDown();
    }

    static void readerListens(bool listens)
    {
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(platform, nullptr);
        platform->setActive(listens);
        ASSERT_EQ(QAccessible::isActive(), listens);
    }

    // Name and description, as the reader gets them.
    QAccessibleInterface& node(const QString& name)
    {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget(FormId::love1, name));
        if (!found)
            throw std::runtime_error("no accessible interface");
        return *found;
    }
    QString nameOf(const QString& control) { return node(control).text(QAccessible::Name); }
    QString descriptionOf(const QString& control) { return node(control).text(QAccessible::Description); }

    // Keys on a control of the puzzle.
    void keyOn(const QString& control, Qt::Key key)
    {
        widget(FormId::love1, control).setFocus(Qt::TabFocusReason);
        heard.clear();
        press(FormId::love1, key);
    }

    void clickOn(const QString& control)
    {
        heard.clear();
        QWidget& target = widget(FormId::love1, control);
        const QPoint centre = target.mapTo(target.window(), target.rect().center());
        QTest::mouseClick(target.window()->windowHandle(), Qt::LeftButton, {}, centre);
    }

    // What the reader was told of the puzzle's pictures: "Focus box4", "NameChanged box4 Box 4:
    // symbol 5", "StateChanged seq5 checked" (or "not checked").
    static void hear(QAccessibleEvent* event)
    {
        QAccessibleInterface* node = event->accessibleInterface();
        QObject* object = event->object() ? event->object() : (node ? node->object() : nullptr);
        if (!object || !node || !QRegularExpression("^(box|seq)[1-6]$").match(object->objectName()).hasMatch())
            return;
        const QString name = object->objectName();
        switch (event->type()) {
        case QAccessible::Focus: heard << "Focus " + name; break;
        case QAccessible::NameChanged: heard << "NameChanged " + name + " " + node->text(QAccessible::Name); break;
        case QAccessible::StateChanged:
            if (static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked)
                heard << "StateChanged " + name + (node->state().checked ? " checked" : " not checked");
            break;
        default: break;
        }
    }

    static QStringList heard;
    QAccessible::UpdateHandler previousHandler = nullptr;
};

QStringList PuzzleSpoken::heard;

TEST_F(PuzzleSpoken, SymbolsAndTheStripAreToldInWordsWithoutTheAnswer)
{
    QStringList told;
    for (int n = 1; n <= 6; ++n) {
        const QString symbol = QStringLiteral("seq%1").arg(n);
        EXPECT_EQ(nameOf(symbol), QStringLiteral("Symbol %1").arg(n));
        const QString words = descriptionOf(symbol);
        // Where the two ends of the bar lie, and nothing about where the symbol belongs.
        EXPECT_TRUE(words.contains("X at the") && words.contains("Y at the")) << words.toStdString();
        EXPECT_FALSE(words.contains("box", Qt::CaseInsensitive) || words.contains("place", Qt::CaseInsensitive))
            << words.toStdString();
        EXPECT_FALSE(told.contains(words)) << "two symbols sound alike: " << words.toStdString();
        told << words;
        EXPECT_FALSE(widget(FormId::love1, symbol).toolTip().isEmpty());
        EXPECT_TRUE(node(symbol).state().checkable);
        EXPECT_FALSE(node(symbol).state().checked);

        const QString box = QStringLiteral("box%1").arg(n);
        EXPECT_EQ(nameOf(box), QStringLiteral("Box %1: empty").arg(n));
        EXPECT_FALSE(widget(FormId::love1, box).toolTip().isEmpty());
    }
    const QString strip = descriptionOf("Picture1");
    for (const char* said : {"Place 1:", "Place 7:", "Place 9:", "Places 2 to 6 are boxes 1 to 5", "place 8 is box 6"})
        EXPECT_TRUE(strip.contains(said)) << said;
    EXPECT_FALSE(strip.contains("symbol", Qt::CaseInsensitive));
}

TEST_F(PuzzleSpoken, PickingUpPuttingDownAndPuttingBackAreHeard)
{
    struct Heard {
        const char* what;
        std::function<void()> act;
        QStringList heard;
    };
    const Heard steps[] = {
        {"Space picks up", [&] { keyOn("seq5", Qt::Key_Space); }, {"StateChanged seq5 checked"}},
        {"the arrows move the focus", [&] { heard.clear(); press(FormId::love1, Qt::Key_Up); }, {"Focus box5"}},
        {"and on", [&] { heard.clear(); press(FormId::love1, Qt::Key_Left); }, {"Focus box4"}},
        {"Space puts down", [&] { heard.clear(); press(FormId::love1, Qt::Key_Space); },
         {"StateChanged seq5 not checked", "NameChanged box4 Box 4: symbol 5"}},
        {"the same again is told again", [&] { keyOn("seq5", Qt::Key_Space); keyOn("box4", Qt::Key_Space); },
         {"StateChanged seq5 not checked", "NameChanged box4 Box 4: symbol 5"}},
        {"Esc puts back", [&] { keyOn("seq1", Qt::Key_Space); keyOn("seq1", Qt::Key_Escape); },
         {"StateChanged seq1 not checked"}},
        {"a click picks up", [&] { clickOn("seq6"); }, {"StateChanged seq6 checked"}},
        {"a click puts down", [&] { clickOn("box1"); },
         {"StateChanged seq6 not checked", "NameChanged box1 Box 1: symbol 6"}},
        {"a drag of a box carries its words", [&] { heard.clear(); drag(FormId::love1, "box1", "box2"); },
         {"NameChanged box2 Box 2: symbol 6"}},
        {"a blank box blanks another", [&] { heard.clear(); drag(FormId::love1, "box6", "box1"); },
         {"NameChanged box1 Box 1: empty"}},
        {"a click elsewhere puts back", [&] { clickOn("seq2"); clickOn("Title1"); }, {"StateChanged seq2 not checked"}},
    };
    for (const Heard& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(heard, step.heard);
    }
    // A box reads out the words of what it shows; a held picture is checked and selected.
    EXPECT_EQ(descriptionOf("box4"), descriptionOf("seq5"));
    EXPECT_EQ(descriptionOf("box2"), descriptionOf("seq6"));
    keyOn("seq3", Qt::Key_Space);
    EXPECT_TRUE(node("seq3").state().checked && node("seq3").state().selected);
    EXPECT_TRUE(node("seq3").state().focused);
}

TEST_F(PuzzleSpoken, APictureFromAnotherProgramIsCalledSo)
{
    QByteArray png;
    {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    QMimeData data;
    data.setData("image/png", png);
    QWidget& box = widget(FormId::love1, "box3");
    QDragEnterEvent enter(box.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    QDropEvent drop(box.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);

    EXPECT_EQ(heard, QStringList{"NameChanged box3 Box 3: a picture from another program"});
    EXPECT_EQ(descriptionOf("box3"), widget(FormId::love1, "box3").toolTip());  // no words of its own
    drag(FormId::love1, "box3", "box5");
    EXPECT_EQ(nameOf("box5"), "Box 5: a picture from another program");
}

// A press on a clickable picture or on one that can be picked up does what Space does.
TEST_F(PuzzleSpoken, AReadersPressActsAsSpace)
{
    QAccessibleActionInterface* seq4 = node("seq4").actionInterface();
    ASSERT_NE(seq4, nullptr);
    ASSERT_TRUE(seq4->actionNames().contains(QAccessibleActionInterface::pressAction()));
    seq4->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(registry->existing(FormId::love1)->window()->held(), &control(FormId::love1, "seq4"));
    node("box5").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(nameOf("box5"), "Box 5: symbol 4");
    services.trace.clear();
    node("Image1").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(services.trace, (QStringList{"sound bubbles.wav", "message Keep trying....."}));
    EXPECT_FALSE(node("Picture1").actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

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
