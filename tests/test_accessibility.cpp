// What a screen reader finds on every page, as Qt tells it: the tree from the window, each node's
// role, name and text, and the announcements of the puzzle. Whether a screen reader hears it is
// the end-to-end test's to show (tests/e2e/screen_reader.sh).

#include "app/QtServices.h"
#include "support/ProgramFixture.h"
#include "ui/Accessibility.h"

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
#include <map>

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

// What a screen reader calls each page: the page it is, told apart from every other.
const std::map<QString, QString> spokenNames{
    {"Form1", "Vozarovoza: the title page"},
    {"score", "Five hats: the answer"},
    {"love1", "Sequence puzzle"},
    {"love3", "Five hats"},
    {"love4", "The chicken, the fox and the grain"},
    {"About_Midi", "Solved! The sequence puzzle explained"},
    {"love5", "Two easy ones"},
    {"frm_AboutBox", "About the author"},
    {"score2_river", "The chicken, the fox and the grain: the answer"},
    {"score2_riddles", "Two easy ones: the answers"},
    {"Love6", "Castle and moat"},
    {"Score3", "Castle and moat: the answer"},
};

class EveryPage : public ProgramFixture, public ::testing::WithParamInterface<FormView> {
protected:
    FormWindow& shown()
    {
        registry->answerSelector = GetParam().answer;
        registry->Show(GetParam().form);
        return *registry->form(GetParam().form).window();
    }

    static QList<QAccessibleInterface*> childrenOf(QAccessibleInterface& node)
    {
        QList<QAccessibleInterface*> children;
        for (int i = 0; i < node.childCount(); ++i)
            children << node.child(i);
        return children;
    }
};

TEST_P(EveryPage, WindowIsNamedForItsPageAndIsADialogOnlyWhenItIsOne)
{
    FormWindow& window = shown();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(QAccessible::Name), spokenNames.at(GetParam().name));
    const bool dialog = GetParam().form == FormId::frm_AboutBox;
    EXPECT_EQ(node->role(), dialog ? QAccessible::Dialog : QAccessible::Window);
    // The caption on screen stays as it is.
    EXPECT_EQ(window.windowTitle(), registry->form(GetParam().form).formTemplate().window.caption);
}

// Everything a person sees is there to be found, in the order a person reads it, named, each child
// naming the window as its parent; lines, empty labels and Qt's inner widgets are not.
TEST_P(EveryPage, TreeHoldsEveryVisibleControlInReadingOrderThenTheStatusLine)
{
    FormWindow& window = shown();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(root, nullptr);
    const QList<QAccessibleInterface*> children = childrenOf(*root);
    ASSERT_FALSE(children.isEmpty());

    QList<QObject*> expected;
    for (Control* control : window.controls()) {
        QWidget& widget = control->widget();
        const auto* label = qobject_cast<QLabel*>(&widget);
        const bool empty = control->kind() == ControlKind::Label && label->text().trimmed().isEmpty();
        if (widget.isVisibleTo(&window) && control->kind() != ControlKind::Line && !empty)
            expected << &widget;
    }
    QList<QObject*> found;
    QRect previous;
    for (int i = 0; i + 1 < children.size(); ++i) {
        QAccessibleInterface* child = children[i];
        ASSERT_NE(child, nullptr);
        found << child->object();
        const std::string name = child->object()->objectName().toStdString();
        EXPECT_FALSE(child->text(QAccessible::Name).trimmed().isEmpty()) << name;
        EXPECT_EQ(root->indexOfChild(child), i) << name;
        ASSERT_NE(child->parent(), nullptr) << name;
        EXPECT_EQ(child->parent()->object(), &window) << name;
        EXPECT_FALSE(child->state().invisible) << name;
        // Reading order: a control further down begins below the middle of the one before it,
        // or on the same row further right.
        const QRect here = child->rect();
        if (previous.isValid()) {
            EXPECT_TRUE(here.top() > previous.center().y() || here.left() > previous.left())
                << name << " comes before what lies ahead of it";
        }
        if (!previous.isValid() || here.top() > previous.center().y())
            previous = here;
    }
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
    EXPECT_EQ(children.back()->role(), QAccessible::StatusBar);
    EXPECT_EQ(children.back()->childCount(), 0) << "nothing said yet, nothing to find";
}

TEST_P(EveryPage, ControlsHaveTheirRolesAndPicturesThatDoSomethingAreButtons)
{
    FormWindow& window = shown();
    QStringList pictureNames;
    for (Control* control : window.controls()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&control->widget());
        ASSERT_NE(node, nullptr);
        const std::string name = control->name().toStdString();
        const QString spoken = node->text(QAccessible::Name);
        switch (control->kind()) {
        case ControlKind::CommandButton:
            EXPECT_EQ(node->role(), QAccessible::PushButton) << name;
            EXPECT_EQ(spoken, text(GetParam().form, control->name())) << name;
            break;
        case ControlKind::Label:
            EXPECT_EQ(node->role(), QAccessible::StaticText) << name;
            EXPECT_EQ(spoken, text(GetParam().form, control->name())) << name;
            break;
        case ControlKind::PictureBox:
        case ControlKind::Image: {
            EXPECT_EQ(node->role(), control->isClickable() ? QAccessible::PushButton : QAccessible::Graphic) << name;
            const bool pressable = control->isClickable() || control->canBeHeld();
            ASSERT_NE(node->actionInterface(), nullptr) << name;
            EXPECT_EQ(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                      pressable)
                << name;
            EXPECT_FALSE(pictureNames.contains(spoken)) << name << ": two pictures of the page sound alike";
            pictureNames << spoken;
            break;
        }
        case ControlKind::Line: break;
        }
    }
}

// What a page says as one arrives: its texts, in reading order, and the words of the pictures
// that are there to be looked at.
TEST_P(EveryPage, PageTextHoldsEveryVisibleTextInReadingOrder)
{
    FormWindow& window = shown();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    const QString said = root->text(QAccessible::Description);
    qsizetype from = 0;
    for (QAccessibleInterface* child : childrenOf(*root)) {
        if (child->role() != QAccessible::StaticText)
            continue;
        const QString text = child->text(QAccessible::Name).simplified();
        const qsizetype at = said.indexOf(text, from);
        EXPECT_GE(at, from) << text.toStdString();
        from = at < 0 ? from : at + text.size();
    }
    for (Control* control : window.controls()) {
        auto* picture = dynamic_cast<PictureHolder*>(control);
        const bool toLookAt = picture && !picture->isClickable() && !picture->canBeHeld() && !picture->takesDrops();
        if (toLookAt && !picture->details().isEmpty()) {
            EXPECT_TRUE(said.contains(picture->details())) << control->name().toStdString();
        }
    }
}

// A label offers its text as text, line by line as it is wrapped on screen.
TEST_P(EveryPage, LabelsOfferTheirTextLineByLineWhereItStands)
{
    FormWindow& window = shown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (Control* control : window.controls()) {
        auto* label = dynamic_cast<LabelControl*>(control);
        if (!label || label->text().isEmpty() || !label->isVisibleTo(&window))
            continue;
        const std::string name = control->name().toStdString();
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(label)->textInterface();
        ASSERT_NE(text, nullptr) << name;
        ASSERT_EQ(text->characterCount(), label->text().size()) << name;
        EXPECT_EQ(text->text(0, text->characterCount()), label->text()) << name;

        QString joined;
        int lines = 0;
        const QRect onScreen(label->mapToGlobal(QPoint()), label->size());
        for (int offset = 0; offset < text->characterCount();) {
            int start = -1, end = -1;
            const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
            ASSERT_EQ(start, offset) << name;
            ASSERT_GT(end, start) << name;
            joined += line;
            ++lines;
            const QRect first = text->characterRect(start);
            EXPECT_TRUE(onScreen.contains(first.center())) << name << " line " << lines;
            if (lines > 1) {
                int before = -1, beforeEnd = -1;
                text->textBeforeOffset(offset, QAccessible::LineBoundary, &before, &beforeEnd);
                EXPECT_EQ(beforeEnd, offset) << name;
            }
            offset = end;
        }
        EXPECT_EQ(joined, label->text()) << name;
        // A label wrapped over several lines says so: its last line starts below its first.
        if (lines > 1) {
            EXPECT_GT(text->characterRect(text->characterCount() - 1).top(), text->characterRect(0).bottom()) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllForms, EveryPage, ::testing::ValuesIn(everyFormView()),
                         [](const ::testing::TestParamInfo<FormView>& info) { return info.param.name.toStdString(); });

// The sequence puzzle as a screen reader follows it: what each picture is called, and what the
// window announces as pictures are picked up, put down and put back.
class PuzzleSpoken : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        openActivePuzzle();
        // Events go out only while a screen reader listens; here the test does.
        readerListens(true);
        told.clear();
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

    QAccessibleInterface& node(const QString& name)
    {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget(FormId::love1, name));
        if (!found)
            throw std::runtime_error("no accessible interface");
        return *found;
    }
    QString nameOf(const QString& control) { return node(control).text(QAccessible::Name); }
    QString descriptionOf(const QString& control) { return node(control).text(QAccessible::Description); }

    void keyOn(const QString& control, Qt::Key key)
    {
        widget(FormId::love1, control).setFocus(Qt::TabFocusReason);
        press(FormId::love1, key);
    }

    void clickOn(const QString& control)
    {
        QWidget& target = widget(FormId::love1, control);
        const QPoint centre = target.mapTo(target.window(), target.rect().center());
        QTest::mouseClick(target.window()->windowHandle(), Qt::LeftButton, {}, centre);
    }

    // What the reader is told: each announcement, as the notification that comes into sight
    // reads it, and anything else it is told of a control.
    static void hear(QAccessibleEvent* event)
    {
        QAccessibleInterface* node = event->accessibleInterface();
        if (!node || !isWorthTelling(*event))
            return;
        if (event->type() == QAccessible::ObjectShow && node->role() == QAccessible::Notification)
            told << node->text(QAccessible::Name);
        else if (auto* control = dynamic_cast<Control*>(node->object());
                 control && event->type() != QAccessible::Focus && event->type() != QAccessible::StateChanged)
            told << QStringLiteral("event %1 of %2").arg(event->type()).arg(control->name());
    }

    static QStringList told;
    QAccessible::UpdateHandler previousHandler = nullptr;
};

QStringList PuzzleSpoken::told;

TEST_F(PuzzleSpoken, SymbolsAndTheStripAreToldInWordsWithoutTheAnswer)
{
    QStringList words;
    for (int n = 1; n <= 6; ++n) {
        const QString symbol = QStringLiteral("seq%1").arg(n);
        EXPECT_EQ(nameOf(symbol), QStringLiteral("Symbol %1").arg(n));
        const QString said = descriptionOf(symbol);
        // Where the two ends of the bar lie, and nothing about where the symbol belongs.
        EXPECT_TRUE(said.contains("X at the") && said.contains("Y at the")) << said.toStdString();
        EXPECT_FALSE(said.contains("box", Qt::CaseInsensitive) || said.contains("place", Qt::CaseInsensitive))
            << said.toStdString();
        EXPECT_FALSE(words.contains(said)) << "two symbols sound alike: " << said.toStdString();
        words << said;
        EXPECT_TRUE(node(symbol).state().checkable);
        EXPECT_FALSE(node(symbol).state().checked);

        const QString box = QStringLiteral("box%1").arg(n);
        EXPECT_EQ(nameOf(box), QStringLiteral("Box %1: empty").arg(n));
        // An empty box tells how to use it.
        EXPECT_EQ(descriptionOf(box), widget(FormId::love1, box).toolTip());
        EXPECT_FALSE(descriptionOf(box).isEmpty());
    }
    const QString strip = descriptionOf("Picture1");
    for (const char* said : {"Place 1:", "Place 7:", "Place 9:", "Places 2 to 6 are boxes 1 to 5", "place 8 is box 6"})
        EXPECT_TRUE(strip.contains(said)) << said;
    EXPECT_FALSE(strip.contains("symbol", Qt::CaseInsensitive));
}

TEST_F(PuzzleSpoken, EveryPickUpPutDownAndPutBackIsAnnounced)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList told;
    };
    const Step steps[] = {
        {"Space picks up", [&] { keyOn("seq5", Qt::Key_Space); }, {"Symbol 5 picked up"}},
        {"the arrows move the focus and say nothing", [&] {
             press(FormId::love1, Qt::Key_Up);
             press(FormId::love1, Qt::Key_Left);
         }, {}},
        {"Space puts down", [&] { press(FormId::love1, Qt::Key_Space); }, {"Box 4: symbol 5"}},
        {"the same again changes nothing, and says so",
         [&] { keyOn("seq5", Qt::Key_Space); keyOn("box4", Qt::Key_Space); },
         {"Symbol 5 picked up", "Box 4: still symbol 5"}},
        {"Esc puts back", [&] { keyOn("seq1", Qt::Key_Space); keyOn("seq1", Qt::Key_Escape); },
         {"Symbol 1 picked up", "Symbol 1 put back"}},
        {"Space on the held symbol puts it back", [&] { keyOn("seq2", Qt::Key_Space); keyOn("seq2", Qt::Key_Space); },
         {"Symbol 2 picked up", "Symbol 2 put back"}},
        {"a click picks up and a click puts down", [&] { clickOn("seq6"); clickOn("box1"); },
         {"Symbol 6 picked up", "Box 1: symbol 6"}},
        {"a drag of a box carries its words", [&] { drag(FormId::love1, "box1", "box2"); }, {"Box 2: symbol 6"}},
        {"a blank box blanks another", [&] { drag(FormId::love1, "box6", "box1"); }, {"Box 1: empty"}},
        {"a click elsewhere puts back", [&] { clickOn("seq2"); clickOn("Title1"); },
         {"Symbol 2 picked up", "Symbol 2 put back"}},
        {"a box is picked up by its name", [&] { keyOn("box2", Qt::Key_Space); keyOn("box2", Qt::Key_Escape); },
         {"Box 2 picked up", "Box 2 put back"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        told.clear();
        step.act();
        EXPECT_EQ(told, step.told);
    }
    // A box reads out the words of what it shows; a held picture is checked and selected.
    EXPECT_EQ(descriptionOf("box4"), descriptionOf("seq5"));
    EXPECT_EQ(descriptionOf("box2"), descriptionOf("seq6"));
    keyOn("seq3", Qt::Key_Space);
    EXPECT_TRUE(node("seq3").state().checked && node("seq3").state().selected);
    // The status line holds the last announcement, for a reader that asks again.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&puzzle());
    QAccessibleInterface* status = window->child(window->childCount() - 1);
    ASSERT_EQ(status->childCount(), 1);
    EXPECT_EQ(status->child(0)->role(), QAccessible::Notification);
    EXPECT_EQ(status->child(0)->text(QAccessible::Name), "Symbol 3 picked up");
    // Left and come back to, the page has nothing old to say.
    click(FormId::love1, "Command1");
    click(FormId::Form1, "turn_page");
    EXPECT_EQ(status->childCount(), 0);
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
    dragFromOutside(FormId::love1, "box3", data);

    EXPECT_EQ(told, QStringList{"Box 3: a picture from another program"});
    EXPECT_EQ(descriptionOf("box3"), widget(FormId::love1, "box3").toolTip());  // no words of its own
    drag(FormId::love1, "box3", "box5");
    EXPECT_EQ(nameOf("box5"), "Box 5: a picture from another program");
}

// Opening a page tells a reader nothing of its controls, one by one, before the page is there:
// neither what they are called nor that they come.
TEST_F(PuzzleSpoken, OpeningAPageTellsNothingOfItsControlsBeforeItIsThere)
{
    for (const auto& open : std::vector<std::function<void()>>{
             [&] {
                 registry->Unload(FormId::love1);
                 QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                 registry->Show(FormId::love1);
             },
             [&] { click(FormId::love1, "turn_page"); },
             [&] { click(FormId::love3, "Command1"); },
         }) {
        told.clear();
        open();
        EXPECT_EQ(told, QStringList{});
    }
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
