// The program in the test language: every text it shows or gives a screen reader must have gone
// through the translations (marked ⟦…⟧), on every page and in every message. Labels and buttons
// that would not hold a text 40 % longer are listed for the translators, not failed: the real
// languages must fit (test_text_fit).

#include "support/ProgramFixture.h"
#include "support/TestLanguage.h"
#include "support/TextFit.h"
#include "ui/QtValues.h"

#include "app/QtServices.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QMessageBox>
#include <QTimer>

#include <iostream>
#include <memory>

namespace vz::test {
namespace {

// Where each text was found, for the failure's message.
using Found = QList<QPair<QString, QString>>;

void heard(QAccessibleInterface* node, const QString& where, Found& texts, int depth = 0)
{
    if (!node || depth > 4)
        return;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description})
        texts.append({where + (kind == QAccessible::Name ? " name" : " description"), node->text(kind)});
    for (int i = 0; i < node->childCount(); ++i)
        heard(node->child(i), where + "/" + QString::number(i), texts, depth + 1);
}

// Everything a page shows and gives a screen reader.
Found textsOf(FormWindow& window)
{
    Found texts{{"window title", window.windowTitle()}};
    heard(QAccessible::queryAccessibleInterface(&window), window.objectName(), texts);
    for (Control* control : window.controls()) {
        QWidget& widget = control->widget();
        texts.append({control->name() + " tip", widget.toolTip()});
        if (auto* label = qobject_cast<QLabel*>(&widget))
            texts.append({control->name(), label->text()});
        else if (auto* button = qobject_cast<QPushButton*>(&widget))
            texts.append({control->name(), button->text()});
    }
    return texts;
}

QStringList unmarked(const Found& texts)
{
    QStringList slipped;
    for (const auto& [where, text] : texts)
        if (!TestLanguage::isMarked(text))
            slipped << where + ": " + text;
    return slipped;
}

class InTheTestLanguage : public ProgramFixture {
protected:
    void SetUp() override
    {
        language = std::make_unique<TestLanguage>();
        ProgramFixture::SetUp();
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        language.reset();
    }

    QStringList unmarkedMessages() const
    {
        QStringList slipped;
        for (const QString& call : services.trace)
            if (call.startsWith("message ") && !TestLanguage::isMarked(call.mid(8)))
                slipped << call;
        return slipped;
    }

    std::unique_ptr<TestLanguage> language;
};

class EveryPage : public InTheTestLanguage, public ::testing::WithParamInterface<FormView> {};

TEST_P(EveryPage, ShowsAndSaysOnlyTranslatedTexts)
{
    registry->answerSelector = GetParam().answer;
    registry->Show(GetParam().form);
    FormWindow* window = registry->form(GetParam().form).window();
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(unmarked(textsOf(*window)), QStringList{});

    // For the translators: where a wording must stay short. A label holds the longer text only
    // at its own font; one that had to make its font smaller does not.
    for (Control* control : window->controls()) {
        const QWidget& widget = control->widget();
        const auto* label = qobject_cast<const QLabel*>(&widget);
        const auto* button = qobject_cast<const QPushButton*>(&widget);
        const Font& own = control->row().look.font ? *control->row().look.font : window->formTemplate().window.font;
        const bool labelHolds = !label || label->text().isEmpty() ||
                                (fits(*label) && label->font().pixelSize() == qFont(own).pixelSize());
        if (!labelHolds || (button && !fits(*button)))
            std::cout << "[ would not hold 40 % more ] " << window->objectName().toStdString() << "."
                      << control->name().toStdString() << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(AllForms, EveryPage, ::testing::ValuesIn(everyFormView()),
                         [](const ::testing::TestParamInfo<FormView>& info) { return info.param.name.toStdString(); });

// Each message of the program: the six grades of the sequence puzzle, the guess warning, the
// author's introduction and the parting quote.
TEST_F(InTheTestLanguage, EveryMessageIsTranslated)
{
    openActivePuzzle();
    services.trace.clear();
    const char* const rightRow[][2] = {{"seq6", "box1"}, {"seq1", "box2"}, {"seq2", "box3"},
                                       {"seq5", "box4"}, {"seq4", "box5"}, {"seq3", "box6"}};
    for (int right = 0; right < 6; ++right) {
        if (right > 0)
            drag(FormId::love1, rightRow[right - 1][0], rightRow[right - 1][1]);
        click(FormId::love1, "Image1");
        EXPECT_EQ(services.trace.count(), 2) << services.trace.join(" | ").toStdString();
        EXPECT_EQ(unmarkedMessages(), QStringList{}) << right << " right";
        services.trace.clear();
    }
    for (int check = 6; check < 10; ++check)
        click(FormId::love1, "Image1");
    ASSERT_TRUE(services.trace.contains("sound donkey.wav")) << "the tenth check warns of guessing";
    EXPECT_EQ(unmarkedMessages(), QStringList{}) << "the guess warning";
    services.trace.clear();

    registry->Show(FormId::frm_AboutBox);
    click(FormId::frm_AboutBox, "Image1");
    ASSERT_EQ(services.trace.filter("message ").size(), 1);
    EXPECT_EQ(unmarkedMessages(), QStringList{}) << "the author's introduction";
    services.trace.clear();

    click(FormId::frm_AboutBox, "btn_OK");
    click(FormId::Form1, "quits");
    ASSERT_EQ(services.trace.filter("message ").size(), 1);
    EXPECT_EQ(unmarkedMessages(), QStringList{}) << "the parting quote";
}

// What the status line announces as symbols are picked up, put down and put back.
TEST_F(InTheTestLanguage, EveryAnnouncementIsTranslated)
{
    openActivePuzzle();
    FormWindow& window = puzzle();
    QStringList said;
    const auto keyOn = [&](const QString& control, Qt::Key key) {
        widget(FormId::love1, control).setFocus(Qt::TabFocusReason);
        press(FormId::love1, key);
        said << window.announcer().words();
    };
    keyOn("seq5", Qt::Key_Space);     // picked up
    keyOn("seq5", Qt::Key_Escape);    // put back
    keyOn("seq5", Qt::Key_Space);
    keyOn("box4", Qt::Key_Space);     // put down: the box and what it shows
    keyOn("seq5", Qt::Key_Space);
    keyOn("box4", Qt::Key_Space);     // the same again: still
    // A picture from another program, which has no words of its own.
    QImage dropped(12, 10, QImage::Format_RGB32);
    dropped.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    dropped.save(&buffer, "PNG");
    QMimeData offer;
    offer.setData(QStringLiteral("image/png"), png);
    ASSERT_TRUE(dragFromOutside(FormId::love1, "box6", offer).dropped);
    said << window.announcer().words();
    said << QAccessible::queryAccessibleInterface(&widget(FormId::love1, "box6"))->text(QAccessible::Name);
    ASSERT_EQ(said.size(), 8);
    Found texts;
    for (const QString& words : said)
        texts.append({"status line", words});
    heard(QAccessible::queryAccessibleInterface(&window.announcer()), "status line", texts);
    EXPECT_EQ(unmarked(texts), QStringList{});
    EXPECT_EQ(QSet<QString>(said.begin(), said.end()).size(), 5) << said.join(" | ").toStdString();
}

// The real message box: its title and text are the program's, its button is Qt's own.
TEST(MessageBoxInTheTestLanguage, ShowsAndSaysTheProgramsWordsTranslated)
{
    const TestLanguage language;
    QtServices services;
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box is up";
        inspected = true;
        Found texts{{"title", box->windowTitle()}, {"text", box->text()}};
        heard(QAccessible::queryAccessibleInterface(box), "box", texts);
        const QString qtsOk = box->button(QMessageBox::Ok)->text();
        texts.removeIf([&](const QPair<QString, QString>& found) { return found.second == qtsOk; });
        EXPECT_EQ(unmarked(texts), QStringList{});
        box->done(0);
    });
    services.showMessage(programText(partingQuote));
    EXPECT_TRUE(inspected);
}

TEST(TestLanguageMarks, TellAMarkedTextFromOneThatSlippedPast)
{
    EXPECT_TRUE(TestLanguage::isMarked(QStringLiteral("\u27E6Box 2 lorem\u27E7")));
    EXPECT_TRUE(
        TestLanguage::isMarked(QStringLiteral("\u27E6\u27E6Box 2 lo\u27E7: \u27E6empty lo\u27E7 lorem\u27E7.")));
    EXPECT_TRUE(TestLanguage::isMarked(QString()));
    EXPECT_FALSE(TestLanguage::isMarked(QStringLiteral("Box 2")));
    EXPECT_FALSE(TestLanguage::isMarked(QStringLiteral("\u27E6Box 2 lorem\u27E7: empty")));
    EXPECT_FALSE(TestLanguage::isMarked(QStringLiteral("\u27E6Box 2 lorem\u27E7 6")));
}

}  // namespace
}  // namespace vz::test
