// The sequence puzzle with a single pointer: a click picks a symbol up and a click on a box puts
// it there. Each case runs twice: on a window of the puzzle's own template whose events are only
// written down (which drops were raised, and with which source), and on the real program (what
// the drops counted, as the question mark reports it, and what the boxes show).

#include "support/ProgramFixture.h"
#include "ui/PictureCatalogue.h"

#include <QTest>
#include <QWindow>

#include <map>
#include <vector>

namespace vz::test {
namespace {

struct Step {
    enum Kind { Click, Drag, Esc, Hide, Unload };
    Kind kind;
    QString control{};  // Click: what is clicked ("ground": the bare form); Drag: the source
    QString target{};   // Drag: where it is let go
};

Step click(const char* control) { return {Step::Click, control}; }
Step dragOnto(const char* source, const char* target) { return {Step::Drag, source, target}; }
const Step esc{Step::Esc};
const Step hideAndShow{Step::Hide};
const Step unloadAndShow{Step::Unload};

struct PlaceCase {
    const char* what;
    std::vector<Step> steps;
    QStringList drops;  // "target from source", every DragDrop raised, in order
    int score;
    std::map<QString, QString> holds{};  // box -> the control whose first picture it shows at the end
};

const std::vector<PlaceCase> placeCases{
    {"symbol then box", {click("seq6"), click("box1")}, {"seq6 from seq6", "box1 from seq6"}, 1, {{"box1", "seq6"}}},
    {"symbol, another symbol, then box", {click("seq1"), click("seq6"), click("box1")},
     {"seq1 from seq1", "seq6 from seq6", "box1 from seq6"}, 1, {{"box1", "seq6"}}},
    {"wrong symbol then box", {click("seq1"), click("box1")}, {"seq1 from seq1", "box1 from seq1"}, 0,
     {{"box1", "seq1"}}},
    {"box without a hold drops on itself", {click("box3")}, {"box3 from box3"}, 0},
    {"box with a hold takes the held symbol, then is itself again",
     {click("seq6"), click("box1"), click("box1")}, {"seq6 from seq6", "box1 from seq6", "box1 from box1"}, 1,
     {{"box1", "seq6"}}},
    {"one placement per hold", {click("seq6"), click("box2"), click("box1")},
     {"seq6 from seq6", "box2 from seq6", "box1 from box1"}, 0, {{"box2", "seq6"}}},
    {"held symbol clicked again is put back", {click("seq6"), click("seq6"), click("box1")},
     {"seq6 from seq6", "seq6 from seq6", "box1 from box1"}, 0},
    {"hold then Esc", {click("seq6"), esc, click("box1")}, {"seq6 from seq6", "box1 from box1"}, 0},
    {"hold then the question mark", {click("seq6"), click("Image1"), click("box1")},
     {"seq6 from seq6", "box1 from box1"}, 0},
    {"hold then the ground", {click("seq6"), click("ground"), click("box1")}, {"seq6 from seq6", "box1 from box1"}, 0},
    {"hold then the strip", {click("seq6"), click("Picture1"), click("box1")}, {"seq6 from seq6", "box1 from box1"},
     0},
    {"hold then a drag elsewhere", {click("seq6"), dragOnto("seq1", "box2"), click("box1")},
     {"seq6 from seq6", "box2 from seq1", "box1 from box1"}, 1, {{"box2", "seq1"}}},
    {"hold across Hide", {click("seq6"), hideAndShow, click("box1")}, {"seq6 from seq6", "box1 from box1"}, 0},
    {"hold across Unload", {click("seq6"), unloadAndShow, click("box1")}, {"seq6 from seq6", "box1 from box1"}, 0},
};

class ClickToPlace : public ProgramFixture {
protected:
    void restart()
    {
        TearDown();
        SetUp();
        click(FormId::Form1, "turn_page");
        services.trace.clear();
    }

    // Where a click lands in the window: the middle of a control, the strip clear of its boxes,
    // or the bare ground.
    static QPoint spot(FormWindow& window, const QString& target)
    {
        if (target == "ground")
            return {720, 300};
        QWidget& widget = window.control(target)->widget();
        const QPoint inside = target == "Picture1" ? QPoint(10, widget.height() - 10) : widget.rect().center();
        return widget.mapTo(&window, inside);
    }

    // Press and release at one point, with no motion between.
    static void clickAt(FormWindow& window, const QString& target)
    {
        const QPoint point = spot(window, target);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, point);
    }

    static void dragAt(FormWindow& window, const QString& source, const QString& target)
    {
        const QPoint from = spot(window, source);
        const QPoint to = spot(window, target);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(window.windowHandle(), (from + to) / 2);
        QTest::mouseMove(window.windowHandle(), to);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, to);
    }

    // The steps on a window of the puzzle's template that writes its drops down.
    QStringList dropsRaised(const std::vector<Step>& steps)
    {
        QStringList drops;
        auto build = [&] {
            auto window = std::make_unique<FormWindow>(
                registry->form(FormId::love1).formTemplate(), &PictureCatalogue::picture, &PictureCatalogue::icon,
                [&](const QString& control, const QString& event, const EventArgs& args) {
                    if (event == "DragDrop")
                        drops << control + " from " + args.source->name();
                    return true;
                });
            window->showAsTemplate();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            return window;
        };
        puzzle().hide();  // this platform finds windows under a point by creation, not stacking
        std::unique_ptr<FormWindow> window = build();
        for (const Step& step : steps) {
            switch (step.kind) {
            case Step::Click: clickAt(*window, step.control); break;
            case Step::Drag: dragAt(*window, step.control, step.target); break;
            case Step::Esc: QTest::keyClick(window.get(), Qt::Key_Escape); break;
            case Step::Hide:
                window->hide();
                window->showAsTemplate();
                break;
            case Step::Unload:
                window = build();
                break;
            }
        }
        return drops;
    }

    // The steps on the real program; the question mark is clicked only where a step says so.
    void play(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            switch (step.kind) {
            case Step::Click: clickAt(puzzle(), step.control); break;
            case Step::Drag: dragAt(puzzle(), step.control, step.target); break;
            case Step::Esc: press(FormId::love1, Qt::Key_Escape); break;
            case Step::Hide:
                registry->Hide(FormId::love1);
                registry->Show(FormId::love1);
                break;
            case Step::Unload:
                registry->Unload(FormId::love1);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                registry->Show(FormId::love1);
                break;
            }
            QCoreApplication::processEvents();
        }
    }

    int reportedScore()
    {
        const QStringList before = services.trace;
        clickAt(puzzle(), "Image1");
        return scoreTold(services.trace.mid(before.size()));
    }
};

TEST_F(ClickToPlace, EachClickIsExactlyTheDropADragWouldMake)
{
    const QStringList boxes{"box1", "box2", "box3", "box4", "box5", "box6"};
    const QStringList symbols{"seq1", "seq2", "seq3", "seq4", "seq5", "seq6"};
    for (const PlaceCase& place : placeCases) {
        SCOPED_TRACE(place.what);
        restart();
        EXPECT_EQ(dropsRaised(place.steps), place.drops);

        restart();
        play(place.steps);
        // A symbol keeps its picture, so a box that shows one holds that symbol's very picture.
        auto pictureIn = [&](const QString& name) { return pictureOf(control(FormId::love1, name)); };
        for (const QString& box : boxes) {
            const auto shown = place.holds.find(box);
            for (const QString& symbol : symbols) {
                const bool expected = shown != place.holds.end() && shown->second == symbol;
                EXPECT_EQ(samePicture(pictureIn(box), pictureIn(symbol)), expected)
                    << box.toStdString() << " and " << symbol.toStdString();
            }
        }
        EXPECT_EQ(puzzle().held(), nullptr) << "a hold outlived the case";
        EXPECT_EQ(reportedScore(), place.score);
    }
}

TEST_F(ClickToPlace, SixClicksOnSymbolsAndSixOnBoxesSolveThePuzzle)
{
    restart();
    const std::pair<const char*, const char*> answer[] = {{"seq6", "box1"}, {"seq1", "box2"}, {"seq2", "box3"},
                                                          {"seq5", "box4"}, {"seq4", "box5"}, {"seq3", "box6"}};
    for (const auto& [symbol, box] : answer) {
        clickAt(puzzle(), symbol);
        EXPECT_EQ(puzzle().held(), puzzle().control(symbol));
        clickAt(puzzle(), box);
        EXPECT_EQ(puzzle().held(), nullptr);
    }
    clickAt(puzzle(), "Image1");
    EXPECT_EQ(services.trace, QStringList{"sound appl.wav"});
    EXPECT_EQ(visibleForms(), (QList<FormId>{FormId::love1, FormId::About_Midi}));
}

}  // namespace
}  // namespace vz::test
